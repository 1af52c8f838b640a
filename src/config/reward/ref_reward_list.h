#pragma once
/// The reward table: every designed gain of the meta game under a numeric id. Drops, tasks,
/// season-pass levels, VIP bonuses, lotteries and levels name rewards by these ids; windows
/// and fight panels build records of the same form on the spot, with id 0.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

/// The kind of a gain, and with it the form of `RewardParam` (decimal integers; several
/// fields joined by '_').
enum class RewardType : int32_t {
    Energy = 0,        // amount
    Gold = 1,          // amount
    Diamond = 2,       // amount
    Key_1 = 3,         // count, only shown: granting opens three chest draws per unit
    Key_2 = 4,         // amount
    Equip = 5,         // item id of a wearable row
    Skill = 6,         // passive id, for the running fight
    Chest = 7,         // chest item id _ chest kind 0-2
    Item = 8,          // item id _ count
    HeroFragment = 9,  // item id _ count, or item id _ min _ max (max excluded)
    Relic = 10,        // relic id
    HeroExp = 11,      // amount
};

/// What the fight's result panel and wheels can pay: gold, diamonds, equipment, passives
/// and relics.
inline constexpr std::array kResultKinds = {RewardType::Gold, RewardType::Diamond, RewardType::Equip,
                                            RewardType::Skill, RewardType::Relic};
/// What a monster's drop shows and pays: an item or a relic, whose id is its parameter.
inline constexpr std::array kItemDropKinds = {RewardType::Equip, RewardType::Relic};
/// What the lobby pays: every kind but the passive, which counts only in a fight.
inline constexpr std::array kLobbyKinds = {RewardType::Energy, RewardType::Gold,   RewardType::Diamond,
                                           RewardType::Key_1,  RewardType::Key_2,  RewardType::Equip,
                                           RewardType::Chest,  RewardType::Item,   RewardType::HeroFragment,
                                           RewardType::Relic,  RewardType::HeroExp};

struct RewardData {
    /// The key; 0 in records built by code.
    int ID = 0;
    game::RewardType RewardType = game::RewardType::Energy;
    std::string RewardParam;
    /// A text id of a display name, read for chests and items when it is 1 or more.
    int Name = 0;
    /// Sprite or model of the icon; filled in at load when empty.
    std::string Icon;
    std::string Remark;
    /// The amount of a random fragment reward that `FreezeRandom` drew. Mutable: the first look
    /// at a random row draws it, however the row is held.
    mutable int freezeRandomParam = 0;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID)("RewardType", RewardType)("RewardParam", RewardParam)("Name", Name)("Icon", Icon);
        v("Remark", Remark)("freezeRandomParam", freezeRandomParam);
    }

    /// A fragment reward "id_min_max", whose count is drawn.
    bool isRandomParam() const;
    /// Draws the count of a random fragment reward from min up to max − 1 (min when the two
    /// are equal) and keeps it on the row until the next draw; nothing for other rewards.
    void FreezeRandom();
    /// The fragments per unit of the multiple that showing and granting the reward use: the
    /// fixed count, or the frozen amount of a random reward. A random row that was never
    /// frozen is frozen now, so what is shown and what is granted lie inside its range.
    int FragmentCount() const;

private:
    void Draw() const;
    mutable bool frozen_ = false;
};

/// A plain record of an item grant.
struct RewardInfo {
    std::string itemId;
    std::string itemType;
    std::string itemValue;
    std::string itemInstanceId;
    int itemIsConvert = 0;
    std::string itemConvertId;
    std::string itemConvertType;
    int itemConvertValue = 0;
};

class RefRewardList : public BaseRefDataSingleton<RefRewardList, RewardData> {
public:
    std::string_view AssetPath() const override { return "Reward"; }

    /// Loads the table, then gives every row without an icon the icon of its kind: the key
    /// sprites, or the icon of the item that an equipment, chest or item reward names.
    void Init() override;
    RewardData* Get(int ID) { return First(&RewardData::ID, ID); }

    /// The rows of the timed tasks, whose window rewrites their amounts in place: no other
    /// table may name them.
    static constexpr int kTimedTaskFirst = 23001;
    static constexpr int kTimedTaskLast = 23006;
    static bool IsTimedTaskRow(int id) { return id >= kTimedTaskFirst && id <= kTimedTaskLast; }

    /// Why another table's row cannot name reward `id` where its reader pays only `kinds` (any
    /// kind when empty): no such row, a timed task's row, or a kind the reader cannot pay.
    /// Empty when it may.
    std::string NameFault(int id, std::span<const RewardType> kinds = {});
    /// The first `NameFault` of the ids from `first` to `last`, both included.
    std::string RangeFault(int first, int last, std::span<const RewardType> kinds = {});

    void CheckRows(TableCheck& check) override;

private:
    void FillIcons();
};

}  // namespace game
