#pragma once
/// The common functions that change what the player owns: equipment, worn equipment, relics,
/// worn relics, items, hero fragments and heroes. Each reads one JSON map from the save,
/// changes it, writes the whole text back at once and announces the change by a lobby event.
/// A map whose text does not parse is logged and read as absent, so the next write starts
/// it afresh. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"
#include "foundation/events/callback.h"
#include "foundation/json/json_value.h"
#include "profile/items/role_msg.h"

namespace game {

class BaseItemInfo;
class EquipInfo;
class RelicInfo;

/// What the inventory functions need of the lobby's windows, as the window layer provides
/// it.
class InventoryLobby {
public:
    virtual ~InventoryLobby() = default;
    /// Flies `icon` from the middle of the screen to the lobby tab `tab`; `landed` (may be
    /// empty) runs when it arrives.
    virtual void PlayFx_ItemFlyToBottom(std::string_view icon, std::string_view tab,
                                        const Callback<>& landed) = 0;
    /// Whether the lobby's main window is bound to its scene object.
    virtual bool IsMainWindowBound() = 0;
};

/// The inventory state of the running world: the maps kept in memory after their first read
/// (every write goes through them) and the connection to the lobby. While no lobby is connected nothing
/// flies, and the events that wait for the main window are not sent.
class InventoryCache : public engine::Service {
public:
    static InventoryCache& Current() { return engine::World::Current().Get<InventoryCache>(); }

    UpwardLink<InventoryLobby> lobby;

    /// The parsed item map.
    JsonPtr PlayerItemData;
    /// The parsed hero-fragment map.
    JsonPtr PlayerHeroFragmentData;
    /// The unique ids marked new, in the saved order.
    std::vector<std::string> newEquipFlag;
    bool newEquipFlagLoaded = false;
    /// What the functions below took away since this was last cleared, by "SAVE_KEY/ID" (an
    /// item's or fragment's count, or 1 for a piece of equipment or a relic), so that a check
    /// can tell a spend from a loss.
    std::map<std::string, int64_t, std::less<>> taken;
};

namespace CommonFunction {

// Equipment.
/// Writes the piece's record under `id` (replacing one of that id) and saves. A new piece (an
/// id longer than 9 characters) whose row exists counts as a deed by its slot. Sends
/// "RefreshEquipWhenUpdate" and returns the record.
JsonPtr AddNewOrUpdateEquip(const std::string& id, const std::string& equipId, int lvl, int exp,
                            int improveLvl);
/// Adds a piece at experience 0 and improve level 1 unless one of `id` exists, counted as a
/// deed as above; with `newFlag` it is marked new and its quality (3 to 5) reported.
void AddNewEquip(const std::string& id, const std::string& equipId, int lvl, bool newFlag);
/// One level more for the saved piece; null when there is none, when its row is missing or
/// when it is at its row's `MaxLevel`.
std::unique_ptr<EquipInfo> EquipUpgrade(const std::string& id);
/// Removes the piece from the bag (not from the worn slots).
void RemoveEquip(const std::string& uniID);
void UseEquip(const std::string& partID, const std::string& equipUniID);
void TakeOffEquip(const std::string& partID);
/// Takes the piece off the first slot that wears it.
void TakeOffEquipFromUniID(const std::string& equipUniID);
/// Whether the piece is worn in some slot.
bool HasEquiped(std::string_view id);
/// The extra slots "Weapon_2" and "SubWeapon_2" only while their unlock lasts; every other
/// slot always.
bool CanUseExtWeapon(std::string_view partIndexName);

// New-equipment marks.
bool CheckNewEquipFlag(std::string_view id);
/// Unlocks the equipment page on first use, then marks or unmarks the piece.
void SetNewEquipFlag(const std::string& id, bool add);
void ClearNewEquipFlag();

// Relics.
/// Writes the relic under its unique id and saves; a new one flies to the equipment tab
/// unless `ignoreEffect`.
void AddRelicNewOrUpdate(const RelicInfo& relicInfo, bool ignoreEffect);
void RemoveRelic(const std::string& uniID);
bool HasRelicEquiped(std::string_view uniid);
/// Takes off the relic worn for the relic type.
void RemoveEquipedRelic(int typeNum);
/// `RemoveEquip` or `RemoveRelic` by the item's kind.
void RemoveBaseItem(const BaseItemInfo& baseItem);
/// Whether a relic property and an equipment key property are the same property (only for
/// 101, 102, 202, 301, 302, 401 and 501).
bool IsTheSameProperty(int relicProperID, std::string_view equipProperName);

// Items and hero fragments.
/// Adds or spends `_num` of the item and saves, then runs `_ac`. A spend beyond the count
/// does nothing at all. An add with `playFx` flies the item's icon to the equipment tab,
/// which sends "RefreshEquipData" on landing.
void ProcessingPlayerItem(const std::string& _id, int _num, bool isAdd, const Callback<>& _ac = {},
                          bool playFx = false);
/// The same for hero fragments; afterwards "RefreshRelicWhenAdded" is sent.
void ProcessingPlayerHeroFragment(const std::string& _id, int _num, bool isAdd, const Callback<>& _ac = {},
                                  bool playFx = false);
int GetPlayerItemCount(const std::string& _id);
int GetHeroFragmentNum(const std::string& fID);

// Heroes.
/// The saved hero; none when it is not owned. An empty hero map is first given the starting
/// hero.
std::optional<RoleMsg> GetRoleMsgFromID(const std::string& roleID);
/// One saved hero record of "PrefKey_PlayerRoles"; an absent "Level" reads as `absentLevel`, an
/// absent "ImproveLevel" as 0. None, logged as a damaged record, when either is not a number.
std::optional<RoleMsg> ReadRoleMsg(const std::string& roleID, const JsonPtr& entry, int absentLevel);
/// Writes the hero and saves; a level that is a multiple of 10 starts the upgrade cool-down
/// of the selected hero.
void AddOrUpdateRole(const RoleMsg& roleMsg);

}  // namespace CommonFunction
}  // namespace game
