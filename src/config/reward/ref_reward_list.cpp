/*
 * Turns the text parameters of reward rows into icons and fragment counts, and checks that what
 * the tables promise can be paid. Init loads the rows and then fills in missing icons from the
 * item table. FreezeRandom and FragmentCount share one drawn amount kept on the row. CheckRows
 * first judges each row alone, then makes table-wide passes over required ids, paid blocks, the
 * sign-in and the tutorial's chest. NameFault and RangeFault answer the same kind of question for
 * a reference to a reward. The helpers return the fault as text, and an empty text means none.
 */
#include "config/reward/ref_reward_list.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "config/content_art.h"
#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/text/ref_language_list.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

constexpr std::string_view kKey1Icon = "Icon_Key_1";
constexpr std::string_view kKey2Icon = "Icon_Key_2";
/// A random fragment reward holds item id, min and max.
constexpr size_t kFixedFragmentFields = 2;

}  // namespace

// Tells the two fragment forms apart by field count alone: "1001_5" has two fields and is fixed,
// "1001_3_6" has three and is drawn. The numbers themselves are not looked at here.
bool RewardData::isRandomParam() const {
    return RewardType == game::RewardType::HeroFragment &&
           engine::Split(RewardParam, '_').size() > kFixedFragmentFields;
}

// Draws again on each call, even when an amount is already frozen. A call between showing a reward
// and granting it can therefore change the count.
void RewardData::FreezeRandom() { Draw(); }

// Const so that FragmentCount can draw on a row it only reads; both fields written here are
// mutable. Callers must not take constness to mean that the row stays unchanged.
void RewardData::Draw() const {
    if (!isRandomParam()) return;
    const std::vector<int> fields = ValueParseTool::ToInts(RewardParam, '_');
    // The upper bound is excluded: "1001_3_6" gives 3, 4 or 5. Field 0 is the item id and takes no
    // part.
    const int drawn = engine::World::Current().Random().Range(fields[1], fields[2]);
    freezeRandomParam = drawn;
    // This flag, not a non-zero amount, marks the draw as done. freezeRandomParam is also a table
    // field, so a value loaded from there does not count as drawn and is replaced at the first
    // look.
    frozen_ = true;
}

int RewardData::FragmentCount() const {
    if (!isRandomParam()) {
        const std::vector<int> fields = ValueParseTool::ToInts(RewardParam, '_');
        // "1001_5" gives 5, while a parameter with a single field holds no count and gives 0.
        return fields.size() < kFixedFragmentFields ? 0 : fields[1];
    }
    if (!frozen_) Draw();
    return freezeRandomParam;
}

// The rows must be loaded before FillIcons, which walks refList and would otherwise find nothing
// to fill.
void RefRewardList::Init() {
    BaseRefDataSingleton::Init();
    FillIcons();
}

void RefRewardList::FillIcons() {
    RefEquipList& items = RefEquipList::Instance();
    for (size_t i = 0; i < refList.size(); ++i) {
        RewardData& row = refList[i];
        // An icon set in the table wins over the derived one.
        if (!row.Icon.empty()) continue;
        try {
            switch (row.RewardType) {
                case RewardType::Key_1:
                    row.Icon = kKey1Icon;
                    break;
                case RewardType::Key_2:
                    row.Icon = kKey2Icon;
                    break;
                case RewardType::Equip:
                case RewardType::Chest:
                case RewardType::Item: {
                    // Equipment holds a bare item id, so the whole text is one number. Chests and
                    // items put the id first: "1001_20" takes the icon of item 1001.
                    const int itemId = row.RewardType == RewardType::Equip
                                           ? ValueParseTool::ToInt(row.RewardParam)
                                           : ValueParseTool::ToInts(row.RewardParam, '_')[0];
                    // An unknown item is no error at load: the icon stays empty, and CheckRows
                    // later reports the id through ParamFault.
                    const EquipData* item = items.Get(itemId);
                    row.Icon = item ? item->IconName : std::string();
                    break;
                }
                default:
                    break;
            }
        } catch (const std::exception& error) {
            // One unreadable parameter must not stop the tables after this one from loading;
            // the row keeps no icon and the content check names it as well.
            engine::log::Error("Table Reward: rows[{}] (ID {}).RewardParam: {}", i, row.ID, error.what());
        }
    }
}

// ---- content rules -------------------------------------------------------------------

namespace {

/// The block of rewards that drop ranges of levels, endless stages and lotteries name by
/// "first_last": every id in it must be a reward.
constexpr int kDropBlockFirst = 5001;
constexpr int kDropBlockLast = 5099;
/// Every player's first chest drop, after which the tutorial waits for a weapon to wear.
constexpr int kFirstChestRewardId = 5041;
/// Blocks that other tables name as ranges, and the kinds their readers can pay.
struct PaidBlock {
    // Both ends belong to the block. The kinds are a view that owns nothing, so it must point at
    // an array that lives as long as the program, as the constexpr arrays here do.
    int first;
    int last;
    std::span<const RewardType> kinds;
    const char* readers;
};
constexpr std::array kTimedTaskKinds = {RewardType::Gold, RewardType::Item};
// The blocks do not overlap, and they leave gaps: ids 5023-5040 and 5090-5099 must exist as part
// of the drop block, but their kind is not limited here.
const PaidBlock kPaidBlocks[] = {
    {5001, 5022, kResultKinds,
     "endless stages and wheels pay only gold, diamonds, equipment, passives and relics"},
    {5041, 5089, kItemDropKinds, "chapter drop ranges pay only equipment and relics"},
    {RefRewardList::kTimedTaskFirst, RefRewardList::kTimedTaskLast, kTimedTaskKinds,
     "the timed-task window rewrites the amounts of gold and item rows only"},
};

/// The sign-in days: the first week, then every later week.
constexpr int kSignInFirst = 22001;
constexpr int kSignInLast = 22014;
constexpr int kHighestChestKind = 2;
// Must follow the last enumerator of RewardType. It bounds the kind check in CheckRows and sizes
// kKindNames, where a forgotten name would compile and read as empty text.
constexpr int kHighestRewardType = static_cast<int>(RewardType::HeroExp);
constexpr size_t kPassiveIdDigits = 6;

/// A plain decimal integer above 0 that fits 32 bits: the reward cell reads an amount as one
/// number.
bool IsCount(std::string_view text) {
    // Nine digits reach 999999999, which fits an int. Ten digits might not, so all of them are
    // refused, even 2000000000, which would fit.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    // Refuses "0" and "000"; leading zeros before another digit pass, so "007" counts as 7.
    return text.find_first_not_of('0') != std::string_view::npos;
}

/// A plain decimal integer, 0 included.
bool IsDigits(std::string_view text) { return text == "0" || IsCount(text); }

/// The '_' fields of a parameter, each a plain integer above 0; empty when one is not.
std::vector<int> Counts(std::string_view param) {
    std::vector<int> out;
    for (std::string_view field : engine::Split(param, '_')) {
        // One bad field voids the whole list, so "1001_x" gives no fields rather than one. Callers
        // can then test form and digits together through the size.
        if (!IsCount(field)) return {};
        out.push_back(ValueParseTool::ToInt(field));
    }
    return out;
}

// Accepts null, and an unknown type name gives an empty optional, which equals no kind. Callers
// can pass the result of a lookup directly.
bool IsKind(const EquipData* item, EquipType type) {
    return item && EquipTypeByName(item->TypeString) == type;
}

bool IsWearable(const EquipData* item) {
    if (!item) return false;
    const std::optional<EquipType> type = EquipTypeByName(item->TypeString);
    // Relies on the order of EquipType: the wearable kinds must stay together between Weapon and
    // Bracelet. A kind added outside that span is not seen as wearable.
    return type && *type >= EquipType::Weapon && *type <= EquipType::Bracelet;
}

// Splits the parameter itself instead of using Counts, because chest kind 0 is valid: Counts would
// return nothing for "1001_0".
std::string ChestFault(std::string_view param) {
    const std::vector<std::string_view> fields = engine::Split(param, '_');
    if (fields.size() != 2 || !IsCount(fields[0]) || !IsDigits(fields[1]))
        return fmt::format("\"{}\" must be \"item_kind\"", param);
    if (!IsKind(RefEquipList::Instance().Get(ValueParseTool::ToInt(fields[0])), EquipType::Item))
        return fmt::format("{} is no Item row", fields[0]);
    if (ValueParseTool::ToInt(fields[1]) > kHighestChestKind)
        return fmt::format("chest kind {} is outside 0-2", fields[1]);
    return "";
}

/// Why the parameter does not fit its kind, or empty.
std::string ParamFault(const RewardData& row) {
    RefEquipList& items = RefEquipList::Instance();
    const std::string_view param = row.RewardParam;
    // Empty when a field is not a whole number above 0, so the size tests below also refuse bad
    // digits, and indexing p after them stays in range.
    const std::vector<int> p = Counts(param);
    switch (row.RewardType) {
        case RewardType::Energy:
        case RewardType::Gold:
        case RewardType::Diamond:
        case RewardType::Key_1:
        case RewardType::Key_2:
        case RewardType::HeroExp:
            return p.size() == 1 ? "" : fmt::format("\"{}\" must be one whole amount above 0", param);
        case RewardType::Equip:
            if (p.size() != 1) return fmt::format("\"{}\" must be an item id", param);
            return IsWearable(items.Get(p[0])) ? "" : fmt::format("{} is no wearable item", p[0]);
        case RewardType::Skill:
            // The length is tested on the text, since leading zeros vanish in the number. The
            // lookup takes the text as well.
            if (p.size() != 1 || param.size() != kPassiveIdDigits)
                return fmt::format("\"{}\" is no passive id", param);
            return RefPassiveList::Instance().Get(param) ? "" : fmt::format("no passive {}", param);
        case RewardType::Chest:
            return ChestFault(param);
        case RewardType::Item:
            if (p.size() != 2) return fmt::format("\"{}\" must be \"item_count\"", param);
            return items.Get(p[0]) ? "" : fmt::format("no item {}", p[0]);
        case RewardType::HeroFragment:
            if (p.size() != 2 && p.size() != 3)
                return fmt::format("\"{}\" must be \"item_count\" or \"item_min_max\"", param);
            if (!IsKind(items.Get(p[0]), EquipType::HeroFragment))
                return fmt::format("{} is no HeroFragment row", p[0]);
            // Equal bounds are allowed and pay that amount; only a maximum below the minimum is a
            // fault. "1001_6_3" fails, "1001_3_3" passes.
            if (p.size() == 3 && p[2] < p[1]) return fmt::format("max {} is below min {}", p[2], p[1]);
            return "";
        case RewardType::Relic:
            if (p.size() != 1) return fmt::format("\"{}\" must be a relic id", param);
            return RefRelicList::Instance().Get(p[0]) ? "" : fmt::format("no relic {}", p[0]);
    }
    return "";
}

constexpr std::array<std::string_view, kHighestRewardType + 1> kKindNames = {
    "energy",    "gold",    "diamonds", "first keys",  "second keys", "equipment",
    "a passive", "a chest", "items",    "hero shards", "a relic",     "hero experience"};

std::string_view KindName(RewardType type) {
    const int kind = static_cast<int>(type);
    // The range test guards the array index, as a row may hold a number outside the enum.
    return kind >= 0 && kind <= kHighestRewardType ? kKindNames[static_cast<size_t>(kind)] : "no known kind";
}

// A reader's kinds as a list of names ("gold, diamonds or a relic").
std::string KindNames(std::span<const RewardType> kinds) {
    std::string names;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Puts " or " before the last name and commas before the others: two kinds read "equipment
        // or a relic", three read "a, b or c".
        if (i > 0) names += i + 1 == kinds.size() ? " or " : ", ";
        names += KindName(kinds[i]);
    }
    return names;
}

}  // namespace

std::string RefRewardList::NameFault(int id, std::span<const RewardType> kinds) {
    const RewardData* row = Get(id);
    if (!row) return fmt::format("names no reward {}", id);
    // Tested before the kinds, so a timed task's row is refused even when the caller accepts any
    // kind.
    if (IsTimedTaskRow(id))
        return fmt::format("names reward {}, a timed task's row, which the task window rewrites in place",
                           id);
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), row->RewardType) == kinds.end())
        return fmt::format("names reward {}, which pays {}; this reader pays only {}", id,
                           KindName(row->RewardType), KindNames(kinds));
    return "";
}

std::string RefRewardList::RangeFault(int first, int last, std::span<const RewardType> kinds) {
    for (int id = first; id <= last; ++id) {
        // Stops at the first fault. When `first` is above `last` there is no id to test and the
        // answer is empty.
        if (std::string fault = NameFault(id, kinds); !fault.empty()) return fault;
    }
    return "";
}

void RefRewardList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const RewardData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        if (row.ID <= 0) check.Fault(i, key, "ID", "must be above 0: code-built records use 0");
        // Comes before the kind test and its `continue`, so a row with an unknown kind still
        // counts as present when the drop block is checked against `seen`.
        check.FirstOfKey(seen, i, key, "ID", row.ID);
        const int type = static_cast<int>(row.RewardType);
        if (type < 0 || type > kHighestRewardType) {
            check.Fault(i, key, "RewardType", fmt::format("{} is no reward kind (0-11)", type));
            continue;
        }
        if (const std::string fault = ParamFault(row); !fault.empty())
            check.Fault(i, key, "RewardParam", fault);
        const bool named = row.RewardType == RewardType::Chest || row.RewardType == RewardType::Item;
        if (named && row.Name >= 1 && !RefLanguageList::Instance().Get(row.Name))
            check.Fault(i, key, "Name", fmt::format("no text {}", row.Name));
        // Also covers the icons that FillIcons derived from items. An empty icon is no fault here.
        if (!row.Icon.empty() && !ContentArt::IconExists(row.Icon))
            check.Fault(i, key, "Icon", fmt::format("no sprite or model \"{}\"", row.Icon));
    }

    for (int id = kDropBlockFirst; id <= kDropBlockLast; ++id) {
        if (!seen.contains(id))
            check.Fault(fmt::format("no reward {}: drop ranges name every id from {} to {}", id,
                                    kDropBlockFirst, kDropBlockLast));
    }
    for (size_t i = 0; i < refList.size(); ++i) {
        const RewardData& row = refList[i];
        // Tests the kind only; whether the ids of a block exist is not asked here. Row 5010
        // holding an Item fails the first block, since kResultKinds lacks that kind.
        for (const PaidBlock& block : kPaidBlocks) {
            if (row.ID < block.first || row.ID > block.last) continue;
            if (std::find(block.kinds.begin(), block.kinds.end(), row.RewardType) == block.kinds.end())
                check.Fault(i, fmt::format("ID {}", row.ID), "RewardType",
                            fmt::format("{} is no kind for {}-{}: {}", static_cast<int>(row.RewardType),
                                        block.first, block.last, block.readers));
        }
    }
    for (int id = kSignInFirst; id <= kSignInLast; ++id) {
        const RewardData* day = First(&RewardData::ID, id);
        if (!day) {
            check.Fault(fmt::format("no reward {}: the sign-in pays one of {}-{} each day", id, kSignInFirst,
                                    kSignInLast));
        } else if (day->RewardType == RewardType::Energy || day->RewardType == RewardType::Skill ||
                   day->isRandomParam()) {
            check.Fault(fmt::format(
                "reward {} pays the sign-in, which shows no energy, passives or drawn amounts", id));
        }
    }
    const RewardData* first = First(&RewardData::ID, kFirstChestRewardId);
    // Ends as null when the row is missing, is no equipment, has an unreadable parameter or names
    // no item. IsKind refuses null, so these cases share the one fault below.
    const EquipData* weapon =
        first && first->RewardType == RewardType::Equip && Counts(first->RewardParam).size() == 1
            ? RefEquipList::Instance().Get(Counts(first->RewardParam)[0])
            : nullptr;
    if (!IsKind(weapon, EquipType::Weapon) && !IsKind(weapon, EquipType::SubWeapon))
        check.Fault(fmt::format("reward {} must give a weapon: the tutorial's first chest drops it",
                                kFirstChestRewardId));
}

}  // namespace game
