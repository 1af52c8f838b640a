/*
 * Keeps the player's equipment, relics, items, hero fragments and roles as JSON maps in saved
 * preferences. A change reads the map, edits it and writes the whole map back, and many changes
 * then broadcast an event so that open views refresh. Item and fragment counts are read from maps
 * held in `InventoryCache`, which are loaded on first use; the other maps are parsed anew on each
 * call. The cache also holds the marks of new equipment and a tally of what was taken away. Worn
 * equipment and worn relics live in maps of their own, apart from the bags.
 */
#include "profile/common/common_inventory.h"

#include <algorithm>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "foundation/core/debug_game.h"
#include "foundation/core/string_helper.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_time.h"
#include "profile/common/common_upgrade.h"
#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/report/event_report_manager.h"

namespace game::CommonFunction {
namespace {

namespace GDM = GameDataManager;

/// The lobby tab that item icons fly to.
constexpr std::string_view kEquipTab = "equip";

/// The map saved under `pref`; a new empty object while the text is empty or damaged.
JsonPtr ReadMap(const TextPref& pref) {
    JsonPtr map = ReadSavedJson(pref.key, pref.fallback);
    // Callers can therefore use the result without a null check. A damaged text reads as empty,
    // and the next save replaces it.
    return map && map->IsObject() ? map : JsonValue::Object();
}

void SaveMap(const TextPref& pref, const JsonPtr& map) { pref.Set(JsonUtilityPlus::ToString(map)); }

void Send(std::string_view event) { Messenger::Broadcast(event); }

// Null when no lobby is present, so callers check it before playing an effect.
InventoryLobby* Lobby() { return InventoryCache::Current().lobby.Get(); }

bool MainWindowBound() {
    InventoryLobby* lobby = Lobby();
    return lobby != nullptr && lobby->IsMainWindowBound();
}

// Rings, necklaces and bracelets count as one deed and armor as another; every other type stays
// with the weapon deed set at the start. The quality is passed as text.
void CountNewEquip(const EquipData& row) {
    using TaskType = MgrSeasonPass::TaskType;
    TaskType deed = TaskType::GetWeapon;
    switch (row.EquipType()) {
        case EquipType::Ring:
        case EquipType::Necklace:
        case EquipType::Bracelet:
            deed = TaskType::GetRing;
            break;
        case EquipType::Armor:
            deed = TaskType::GetArmor;
            break;
        default:
            break;
    }
    MgrSeasonPass::Broadcast(deed, std::to_string(row.Quality), 1);
}

const EquipData* EquipRow(std::string_view equipId) {
    try {
        // The id is a text and may not parse as a number. An exception from the parse or the
        // lookup becomes null, so callers have a single failure to handle.
        return RefEquipList::Instance().Get(ValueParseTool::ToInt(equipId));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Both ids are stored as text and the three numbers as 32-bit integers.
JsonPtr EquipRecord(const std::string& id, const std::string& equipId, int lvl, int exp, int improveLvl) {
    JsonPtr record = JsonValue::Object();
    record->Add("Id", JsonHeld(std::string_view(id)));
    record->Add("EquipId", JsonHeld(std::string_view(equipId)));
    record->Add("EquipLvl", JsonHeld(static_cast<int32_t>(lvl)));
    record->Add("EquipExp", JsonHeld(static_cast<int32_t>(exp)));
    record->Add("EquipImproveLvl", JsonHeld(static_cast<int32_t>(improveLvl)));
    return record;
}

/// A saved count of `pref`'s map; 0 when absent, and 0 and logged when not a count.
int CountIn(const TextPref& pref, const JsonPtr& map, const std::string& id) {
    try {
        return JsonUtilityPlus::GetInt(map, id, 0);
    } catch (const std::exception& error) {
        // The damaged value is logged and then treated as 0, so adding 3 to it stores 3 and
        // repairs the entry.
        LogDamagedRecord(pref.key, id + ":" + JsonUtilityPlus::ToString(map->Get(id)), error.what());
        return 0;
    }
}

/// The shared walk of the item and fragment counts. False for a refused spend.
bool ProcessCount(JsonPtr& cache, const TextPref& pref, const std::string& id, int num, bool isAdd) {
    if (!cache) cache = ReadMap(pref);
    const int count = CountIn(pref, cache, id);
    if (isAdd) {
        cache->Add(id, JsonHeld(static_cast<int32_t>(count + num)));
    } else {
        // A refused spend changes nothing: with 5 held, spending 6 returns false, while spending 5
        // succeeds and leaves an entry of 0.
        if (count < num) return false;
        cache->Add(id, JsonHeld(static_cast<int32_t>(count - num)));
        // The tally key joins the preference key and the id, so equal ids in different maps stay
        // apart. Refused spends do not reach it.
        InventoryCache::Current().taken[std::string(pref.key) + "/" + id] += num;
    }
    SaveMap(pref, cache);
    return true;
}

// Without a lobby or an equipment row for the id nothing is played and `landed` is not called, so
// nothing essential may depend on that callback.
void FlyItemIcon(const std::string& id, const Callback<>& landed) {
    InventoryLobby* lobby = Lobby();
    if (lobby == nullptr) return;
    if (const EquipData* row = EquipRow(id)) lobby->PlayFx_ItemFlyToBottom(row->IconName, kEquipTab, landed);
}

// Returns the cached list itself, so a caller's edit stays in the cache. The loaded flag tells an
// empty list from one not yet read and spares later calls the parsing.
std::vector<std::string>& NewEquipMarks() {
    InventoryCache& cache = InventoryCache::Current();
    if (!cache.newEquipFlagLoaded) {
        cache.newEquipFlagLoaded = true;
        const std::string saved = GDM::NewEquipFlag.Get();
        cache.newEquipFlag.clear();
        if (!saved.empty()) cache.newEquipFlag = ValueParseTool::ToStrs(saved, ';');
    }
    return cache.newEquipFlag;
}

}  // namespace

// An existing record under `id` is replaced whole, so the caller must pass every value it wants to
// keep, including experience and improvement level.
JsonPtr AddNewOrUpdateEquip(const std::string& id, const std::string& equipId, int lvl, int exp,
                            int improveLvl) {
    JsonPtr bag = ReadMap(GDM::PlayerEquipData);
    JsonPtr record = EquipRecord(id, equipId, lvl, exp, improveLvl);
    bag->Add(id, record);
    SaveMap(GDM::PlayerEquipData, bag);
    // Ids of nine characters or fewer are not counted as a season pass deed. The check does not
    // look at whether the record is new.
    if (id.size() > 9) {
        if (const EquipData* row = EquipRow(equipId)) CountNewEquip(*row);
    }
    Send(MessengerEvent::RefreshEquipWhenUpdate);
    return record;
}

void AddNewEquip(const std::string& id, const std::string& equipId, int lvl, bool newFlag) {
    JsonPtr bag = ReadMap(GDM::PlayerEquipData);
    // An id already in the bag is left untouched: no deed is counted, no mark set and no report
    // sent.
    if (bag->HasKey(id)) return;
    // A new piece starts with 0 experience and improvement level 1.
    bag->Add(id, EquipRecord(id, equipId, lvl, 0, 1));
    SaveMap(GDM::PlayerEquipData, bag);
    const EquipData* row = EquipRow(equipId);
    if (row != nullptr && id.size() > 9) CountNewEquip(*row);
    // Without the flag the piece is stored and counted, but it gets neither a mark nor a report.
    if (!newFlag) return;
    SetNewEquipFlag(id, true);
    // This range check also protects the index into the three report types below: quality 3 reads
    // entry 0 and quality 5 entry 2.
    if (row == nullptr || row->Quality < 3 || row->Quality > 5) return;
    EventReportManager* reports = EventReportManager::Ins();
    if (reports == nullptr) return;
    static constexpr ReportType kByQuality[] = {
        ReportType::Equip_Uncommon_Count, ReportType::Equip_Epic_Count, ReportType::Equip_Legendary_Count};
    reports->Report(kByQuality[row->Quality - 3], "1");
}

// Raises one piece by a single level and returns its new state. Null means that nothing was saved:
// the record or its row is missing, the piece could not be built, or it is at its top level. No
// cost is charged and no event is sent here.
std::unique_ptr<EquipInfo> EquipUpgrade(const std::string& id) {
    JsonPtr bag = ReadMap(GDM::PlayerEquipData);
    // This is the node inside `bag`, not a separate record: the changes below reach the save
    // because `bag` is written afterwards.
    const JsonPtr record = bag->Get(id);
    if (!record || !record->IsObject()) return nullptr;
    const EquipData* row = EquipRow(JsonUtilityPlus::GetString(record, "EquipId"));
    if (row == nullptr) {
        engine::log::Error("owned equipment {} has no equipment row and cannot be upgraded", id);
        return nullptr;
    }
    const std::unique_ptr<EquipInfo> piece = EquipInfo::Create(record, row);
    if (!piece) return nullptr;
    const int level = piece->Level;
    const int improve = piece->ImproveLvl;
    // With a top level of 20, a piece at 19 rises to 20 and a piece at 20 is refused.
    if (level >= row->MaxLevel) {
        DebugGame::Log("装备超过最大等级");
        return nullptr;
    }
    record->Add("EquipLvl", JsonHeld(static_cast<int32_t>(level + 1)));
    record->Add("EquipImproveLvl", JsonHeld(static_cast<int32_t>(improve)));
    SaveMap(GDM::PlayerEquipData, bag);
    // Built again from the changed record, as `piece` still holds the old level.
    return EquipInfo::Create(record, row);
}

// Works on the bag alone; a slot that wears the piece is cleared by `TakeOffEquipFromUniID`.
void RemoveEquip(const std::string& uniID) {
    JsonPtr bag = ReadMap(GDM::PlayerEquipData);
    // Tallied before the removal, while the bag can still tell whether the piece was held. An
    // unknown id adds nothing to the tally, yet the save and the event still follow.
    if (bag->HasKey(uniID))
        ++InventoryCache::Current().taken[std::string(GDM::PlayerEquipData.key) + "/" + uniID];
    bag->Remove(uniID);
    SaveMap(GDM::PlayerEquipData, bag);
    Send(MessengerEvent::RefreshEquipWhenUpdate);
}

// The map goes from slot to unique id, so putting a piece on replaces whatever the slot held.
// Ownership is not checked and no event is sent.
void UseEquip(const std::string& partID, const std::string& equipUniID) {
    JsonPtr worn = ReadMap(GDM::PlayerEquips);
    worn->Add(partID, JsonHeld(std::string_view(equipUniID)));
    SaveMap(GDM::PlayerEquips, worn);
}

void TakeOffEquip(const std::string& partID) {
    JsonPtr worn = ReadMap(GDM::PlayerEquips);
    worn->Remove(partID);
    SaveMap(GDM::PlayerEquips, worn);
}

// Finds the slot by its value, for callers that know the piece but not where it is worn. The first
// match ends the search, and a piece that is not worn causes no save and no event.
void TakeOffEquipFromUniID(const std::string& equipUniID) {
    JsonPtr worn = ReadMap(GDM::PlayerEquips);
    for (const std::string& slot : worn->GetKeys()) {
        if (worn->Get(slot)->ToString() != equipUniID) continue;
        // The keys are being walked here, so the function returns after this removal instead of
        // continuing the loop.
        worn->Remove(slot);
        SaveMap(GDM::PlayerEquips, worn);
        Send(MessengerEvent::RefreshEquipWhenUpdate);
        Send(MessengerEvent::RefreshEquipedWhenUpdate);
        return;
    }
}

// Asks by value, since the keys of this map are the slots.
bool HasEquiped(std::string_view id) { return ReadMap(GDM::PlayerEquips)->IsGetValue(id); }

// The two extra slots are usable strictly before their saved end time: with an end of 1000, 999
// passes and 1000 does not. Any other slot name is allowed.
bool CanUseExtWeapon(std::string_view partIndexName) {
    const int now = NowIntTime();
    if (partIndexName == "Weapon_2") return now < GDM::PlayerExtWeapon_OutSide_UseDate.Get();
    if (partIndexName == "SubWeapon_2") return now < GDM::PlayerExtWeapon_Inside_UseDate.Get();
    return true;
}

bool CheckNewEquipFlag(std::string_view id) {
    const std::vector<std::string>& marks = NewEquipMarks();
    return std::find(marks.begin(), marks.end(), id) != marks.end();
}

void SetNewEquipFlag(const std::string& id, bool add) {
    // The first call unlocks the equipment button, even when it removes a mark or changes nothing.
    if (!GDM::IsUnLockEquip.Get()) {
        GDM::IsUnLockEquip.Set(true);
        Messenger::Broadcast<std::string_view>(MessengerEvent::UnlockScrollButton, "Equip");
    }
    std::vector<std::string>& marks = NewEquipMarks();
    const auto found = std::find(marks.begin(), marks.end(), id);
    if (add && found == marks.end()) {
        marks.push_back(id);
    } else if (!add && found != marks.end()) {
        marks.erase(found);
    } else {
        // Adding a mark twice or removing one that is absent ends here, without a save or a red
        // dot event.
        return;
    }
    std::string saved;
    // Two marks "a" and "b" are saved as "a;b". The text is split at ';' when loaded, so an id
    // must not contain that character.
    for (size_t i = 0; i < marks.size(); ++i) saved += (i ? ";" : "") + marks[i];
    GDM::NewEquipFlag.Set(saved);
    // The event carries "New" while at least one mark is left and an empty text once the last is
    // gone.
    Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Equip, saved.empty() ? "" : "New");
}

// Clears the saved text and the cached list together, so neither can bring old marks back. No red
// dot event is sent from here.
void ClearNewEquipFlag() {
    GDM::NewEquipFlag.Set("");
    InventoryCache& cache = InventoryCache::Current();
    cache.newEquipFlag.clear();
    // Marks the empty list as loaded, so the next query does not read the preference again.
    cache.newEquipFlagLoaded = true;
}

void AddRelicNewOrUpdate(const RelicInfo& relicInfo, bool ignoreEffect) {
    JsonPtr bag = ReadMap(GDM::PlayerRelicBagData);
    // Has to come before the relic is added, because afterwards the bag would contain every id.
    // Updating a held relic plays nothing, and `Data` must be set whenever the effect can run.
    if (!bag->HasKey(relicInfo.UniID) && !ignoreEffect) {
        if (InventoryLobby* lobby = Lobby())
            lobby->PlayFx_ItemFlyToBottom(relicInfo.Data->Icon, kEquipTab, {});
    }
    bag->Add(relicInfo.UniID, relicInfo.ToJsonValue());
    SaveMap(GDM::PlayerRelicBagData, bag);
    // The refresh is sent only while the lobby's main window is bound; removals below send it
    // regardless.
    if (MainWindowBound()) Send(MessengerEvent::RefreshRelicWhenUpdate);
}

void RemoveRelic(const std::string& uniID) {
    JsonPtr bag = ReadMap(GDM::PlayerRelicBagData);
    // As with equipment, only a relic that is really in the bag enters the tally.
    if (bag->HasKey(uniID))
        ++InventoryCache::Current().taken[std::string(GDM::PlayerRelicBagData.key) + "/" + uniID];
    bag->Remove(uniID);
    SaveMap(GDM::PlayerRelicBagData, bag);
    Send(MessengerEvent::RefreshRelicWhenUpdate);
}

bool HasRelicEquiped(std::string_view uniid) { return ReadMap(GDM::PlayerRelicData)->IsGetValue(uniid); }

// Worn relics are keyed by their type number written as text. The relic itself stays in the bag.
void RemoveEquipedRelic(int typeNum) {
    JsonPtr worn = ReadMap(GDM::PlayerRelicData);
    worn->Remove(std::to_string(typeNum));
    SaveMap(GDM::PlayerRelicData, worn);
    Send(MessengerEvent::RefreshRelicWhenUpdate);
}

// Item types other than weapon and relic are ignored.
void RemoveBaseItem(const BaseItemInfo& baseItem) {
    if (baseItem.ItemType == BaseItemType::Weapon) {
        RemoveEquip(baseItem.UniID);
    } else if (baseItem.ItemType == BaseItemType::Relic) {
        RemoveRelic(baseItem.UniID);
    }
}

bool IsTheSameProperty(int relicProperID, std::string_view equipProperName) {
    // Only these ids may be cast to `EquipProperty` and compared by name. An id such as 103 gives
    // false whatever name is passed.
    static constexpr int kShared[] = {101, 102, 202, 301, 302, 401, 501};
    if (std::find(std::begin(kShared), std::end(kShared), relicProperID) == std::end(kShared)) return false;
    return EquipPropertyName(static_cast<EquipProperty>(relicProperID)) == equipProperName;
}

void ProcessingPlayerItem(const std::string& _id, int _num, bool isAdd, const Callback<>& _ac, bool playFx) {
    InventoryCache& cache = InventoryCache::Current();
    // A refused spend returns before the callback, so `_ac` running tells the caller that the
    // change was made and saved.
    if (!ProcessCount(cache.PlayerItemData, GDM::PlayerItems, _id, _num, isAdd)) return;
    if (isAdd && playFx) {
        // This refresh is tied to the icon's landing, so it is not sent for a spend or when no
        // icon flies.
        FlyItemIcon(_id, Callback<>::From([] { Send(MessengerEvent::RefreshEquipData); }));
    }
    if (_ac) _ac();
}

void ProcessingPlayerHeroFragment(const std::string& _id, int _num, bool isAdd, const Callback<>& _ac,
                                  bool playFx) {
    InventoryCache& cache = InventoryCache::Current();
    if (!ProcessCount(cache.PlayerHeroFragmentData, GDM::PlayerHeroFragments, _id, _num, isAdd)) return;
    if (isAdd && playFx) FlyItemIcon(_id, {});
    // The callback runs before the refresh event, so whatever it changes is in place when the
    // listeners read.
    if (_ac) _ac();
    Send(MessengerEvent::RefreshRelicWhenUpdate);
}

int GetPlayerItemCount(const std::string& _id) {
    InventoryCache& cache = InventoryCache::Current();
    // Loads the same cached map that `ProcessingPlayerItem` edits, so a count read after a change
    // includes it.
    if (!cache.PlayerItemData) cache.PlayerItemData = ReadMap(GDM::PlayerItems);
    return CountIn(GDM::PlayerItems, cache.PlayerItemData, _id);
}

int GetHeroFragmentNum(const std::string& fID) {
    InventoryCache& cache = InventoryCache::Current();
    if (!cache.PlayerHeroFragmentData) cache.PlayerHeroFragmentData = ReadMap(GDM::PlayerHeroFragments);
    return CountIn(GDM::PlayerHeroFragments, cache.PlayerHeroFragmentData, fID);
}

std::optional<RoleMsg> GetRoleMsgFromID(const std::string& roleID) {
    JsonPtr roles;
    // An empty preference means no roles were ever saved: role 1001 is then stored at level 1,
    // whichever role was asked for. A damaged text is not empty, so it gives no starter role and
    // the lookup finds nothing.
    if (GDM::PlayerRoles.Get().empty()) {
        roles = JsonValue::Object();
        JsonPtr starter = JsonValue::Object();
        starter->Add("Level", JsonHeld(int32_t{1}));
        starter->Add("ImproveLevel", JsonHeld(int32_t{0}));
        roles->Add("1001", starter);
        SaveMap(GDM::PlayerRoles, roles);
    } else {
        roles = ReadMap(GDM::PlayerRoles);
    }
    if (!roles->HasKey(roleID)) return std::nullopt;
    // A record without a level reads as level 0 here.
    return ReadRoleMsg(roleID, roles->Get(roleID), 0);
}

// `absentLevel` lets each caller choose the level of a record that has none. A field of the wrong
// kind is logged and gives no role at all, so a damaged record differs from one that merely lacks
// a field.
std::optional<RoleMsg> ReadRoleMsg(const std::string& roleID, const JsonPtr& entry, int absentLevel) {
    try {
        return RoleMsg{.roleID = roleID,
                       .Level = JsonUtilityPlus::GetInt(entry, "Level", absentLevel),
                       .ImproveLevel = JsonUtilityPlus::GetInt(entry, "ImproveLevel", 0)};
    } catch (const std::exception& error) {
        LogDamagedRecord(GDM::PlayerRoles.key, JsonUtilityPlus::ToString(entry), error.what());
        return std::nullopt;
    }
}

void AddOrUpdateRole(const RoleMsg& roleMsg) {
    JsonPtr roles = ReadMap(GDM::PlayerRoles);
    // The entry is built new, so fields other than these two do not survive an update.
    JsonPtr entry = JsonValue::Object();
    entry->Add("Level", JsonHeld(static_cast<int32_t>(roleMsg.Level)));
    entry->Add("ImproveLevel", JsonHeld(static_cast<int32_t>(roleMsg.ImproveLevel)));
    roles->Add(roleMsg.roleID, entry);
    SaveMap(GDM::PlayerRoles, roles);
    // Saving a role at a level divisible by ten starts the upgrade wait: level 20 stores the
    // present time plus the wait for level 20, while level 21 leaves the stored time alone. The
    // key takes no role id.
    if (roleMsg.Level % 10 == 0) {
        GDM::SetInt(GDM::PrefKey_PlayerRolesUpgradeCD(), NowIntTime() + GetUpgradeCDTime(roleMsg.Level));
    }
    if (MainWindowBound()) Send(MessengerEvent::RefreshRoleWhenUpdate);
}

}  // namespace game::CommonFunction
