/*
 * Finds events by id, draws them by chapter, translates action kinds to numbers and checks the
 * table's rows. CheckRows passes each filled action list to CheckActionList, which resolves the
 * kind with ActionKind and looks ids up in the passive and equipment tables, so both must be
 * loaded before the check runs. Random returns 0 for no event, which is why CheckRows refuses ids
 * of 0 or below.
 */
#include "config/event/ref_game_event_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/passive/ref_passive_list.h"
#include "engine/core/parse.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

// The action kinds of an event's lists, by number; the fight gives them their meaning.
constexpr std::array<std::string_view, 16> kActionNames = {
    "Null",  "Weapon",      "Armor", "Hp",       "HpMax", "Defense",   "Gold",      "RandomGold",
    "Skill", "RemoveSkill", "Equip", "Material", "Atk",   "AddBlade1", "AddBlade2", "HeroFragment"};

// These three must match the positions of "Weapon", "Skill" and "RemoveSkill" in kActionNames.
constexpr int kWeaponAction = 1;
constexpr int kSkillAction = 8;
constexpr int kRemoveSkillAction = 9;

}  // namespace

// Names are tried first, and case counts. The position in kActionNames is the number, so
// reordering that array would change what the numbers in the table mean. Both "Skill" and "8" give
// 8, while "skill" and "16" give -1.
int GameEventData::ActionKind(std::string_view kind) {
    const auto named = std::find(kActionNames.begin(), kActionNames.end(), kind);
    if (named != kActionNames.end()) return static_cast<int>(named - kActionNames.begin());
    int number = -1;
    if (engine::TryParse(kind, number) && number >= 0 && number < static_cast<int>(kActionNames.size()))
        return number;
    return -1;
}

namespace {

// Checks an action list as the fight reads it: entries split at ';' (none empty), each
// "kind|value|extra" with the kind a name or number and the other two integers. A passive to
// learn or remove, and a fixed weapon to lend, must have their rows (0 draws one).
void CheckActionList(std::string_view list) {
    for (const std::string& entry : ValueParseTool::ToStrs(list, ';')) {
        if (entry.empty()) throw std::out_of_range("holds an empty entry");
        const std::vector<std::string> fields = ValueParseTool::ToStrs(entry, '|');
        const int kind = GameEventData::ActionKind(fields.front());
        if (kind < 0) throw std::out_of_range(fmt::format("entry \"{}\" names no action kind", entry));
        // Numbers left out stay 0, and fields after the third are ignored. "Skill|12" gives kind 8
        // with 12 in slot 1 and 0 in slot 2, so passive 12 must exist. Slot 0 stays unused,
        // because the kind is resolved separately.
        std::array<int, 3> numbers{};
        for (size_t i = 1; i < fields.size() && i < numbers.size(); ++i)
            numbers[i] = ValueParseTool::ToInt(fields[i]);
        if ((kind == kSkillAction || kind == kRemoveSkillAction) && numbers[1] != 0 &&
            !RefPassiveList::Instance().Get(std::to_string(numbers[1])))
            throw std::out_of_range(fmt::format("entry \"{}\" names no passive {}", entry, numbers[1]));
        // A weapon's id stands in the extra field, while a passive's stands in the value field. A
        // row in the equipment table is not enough: its type must also be Weapon.
        if (kind == kWeaponAction && numbers[2] != 0) {
            const EquipData* weapon = RefEquipList::Instance().Get(numbers[2]);
            if (!weapon || EquipTypeByName(weapon->TypeString) != EquipType::Weapon)
                throw std::out_of_range(
                    fmt::format("entry \"{}\" lends {}, which is no Weapon item", entry, numbers[2]));
        }
    }
}

}  // namespace

// Searches in table order, so the first row wins when an id is repeated. The pointer leads into
// refList and is valid only while that list is unchanged.
const GameEventData* RefGameEventList::Get(int ID) const {
    for (const GameEventData& row : refList) {
        if (row.ID == ID) return &row;
    }
    return nullptr;
}

int RefGameEventList::Random(int chapter) const {
    std::vector<int> candidates;
    for (const GameEventData& row : refList) {
        // In chapter 3, rows with UnLockChapter 0, 1 or 3 become candidates; rows with 5 or -1 do
        // not.
        if (row.UnlockedIn(chapter)) candidates.push_back(row.ID);
    }
    if (candidates.empty()) return 0;
    const int pick = RandomTool::Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(pick)];
}

void RefGameEventList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    bool drawable = false;
    for (size_t i = 0; i < refList.size(); ++i) {
        const GameEventData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        check.FirstOfKey(seen, i, key, "ID", row.ID);
        if (row.ID <= 0) check.Fault(i, key, "ID", "must be above 0: 0 means no event");
        if (row.Type != GameEventData::kChoiceType && row.Type != GameEventData::kShopType)
            check.Fault(i, key, "Type", "must be 1 (choices) or 2 (shop)");
        // A single row of this kind satisfies the whole table; rows with a negative chapter are
        // reached only by id and do not count.
        if (row.UnLockChapter >= 0) drawable = true;
        if (row.IconName.empty()) check.Fault(i, key, "IconName", "is empty, so the panel shows no picture");
        if (row.Title.empty()) check.Fault(i, key, "Title", "is empty");
        if (row.TitleEnglish.empty()) check.Fault(i, key, "TitleEnglish", "is empty");
        if (row.EventItem1.empty())
            check.Fault(i, key, "EventItem1", "is empty: every event offers its first choice");
        const std::array<const std::string*, 3> items = {&row.EventItem1, &row.EventItem2, &row.EventItem3};
        const std::array<std::pair<const std::string*, const std::string*>, 3> buttons = {
            std::pair{&row.Choice1, &row.Choice1English}, std::pair{&row.Choice2, &row.Choice2English},
            std::pair{&row.Choice3, &row.Choice3English}};
        for (size_t n = 0; n < items.size(); ++n) {
            // An empty list means the choice is absent, so its button texts may be empty too. They
            // are required in both languages once the list is filled.
            if (items[n]->empty()) continue;
            const std::string field = fmt::format("EventItem{}", n + 1);
            check.Cell(i, key, field, [&] { CheckActionList(*items[n]); });
            if (buttons[n].first->empty())
                check.Fault(i, key, fmt::format("Choice{}", n + 1), "is empty although the choice exists");
            if (buttons[n].second->empty())
                check.Fault(i, key, fmt::format("Choice{}English", n + 1),
                            "is empty although the choice exists");
        }
    }
    if (!drawable) check.Fault("has no event that a draw may give (UnLockChapter 0 or above)");
}

}  // namespace game
