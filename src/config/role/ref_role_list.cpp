/*
 * Picks a hero's texts by system language, answers which property is the hero's strong one, and
 * checks the hero table. The strong property is stored by name and asked for by code, and the same
 * small table of names serves both the lookup and the check. CheckRows goes through the rows field
 * by field and continues after a fault, so one run can report several. It also looks into the item
 * table and loads the models, so both must be available when it runs.
 */
#include "config/role/ref_role_list.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/text/system_language.h"
#include "engine/assets/resources.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "engine/model/model.h"

namespace game {

namespace {

// Pairs the spelling used in the StrongProperty_Name cell with the code that callers of
// IsStrongProperty pass.
struct StrongProperty {
    std::string_view name;
    int code;
};
// "NULL" names no property, so it matches no code.
constexpr std::array<StrongProperty, 5> kStrongProperties = {{
    {"Attack", 101},
    {"HP", 201},
    {"Defence", 301},
    {"Crit", 401},
    {"CritDamage", 501},
}};
// Kept out of the table above so that no code matches it, yet accepted by CheckRows as a valid
// cell.
constexpr std::string_view kNoStrongProperty = "NULL";

// The pieces of a "|" list; an empty cell is an empty list.
std::vector<std::string_view> ListCell(std::string_view cell) {
    // Makes an empty cell count as 0 entries, so a hero with no passives and no unlocks passes the
    // comparison in CheckRows.
    if (cell.empty()) return {};
    return engine::Split(cell, '|');
}

void CheckIntegerList(TableCheck& check, size_t row, const std::string& key, std::string_view field,
                      std::string_view cell) {
    check.Cell(row, key, field, [&] {
        // The parsed numbers are dropped: the pieces are parsed only to find one that is no 32-bit
        // integer.
        for (std::string_view piece : ListCell(cell)) engine::Parse<int32_t>(piece);
    });
}

// A hero needs two models: "Knight" stands for both "Models/Knight" and "Models/Knight_UI". Each
// is loaded and reported on its own, so one hero can get two faults.
void CheckModel(TableCheck& check, size_t row, const std::string& key, const std::string& model) {
    for (const std::string& path : {fmt::format("Models/{}", model), fmt::format("Models/{}_UI", model)}) {
        if (!engine::Resources::Current().Load<engine::Model>(path)) {
            check.Fault(row, key, "Model", fmt::format("no model \"{}\"", path));
        }
    }
}

}  // namespace

// The language is read on each call, so a change shows at the next one. The result refers to the
// row's own text and is valid only as long as the row is.
const std::string& RoleData::Name_Local() const {
    return Language::ReadsChinese(SystemLanguage.Get()) ? Name : Name_enUS;
}

// There is no fallback to the other language: an empty text is returned as it is, which is why
// CheckRows demands both.
const std::string& RoleData::Desc_Local() const {
    return Language::ReadsChinese(SystemLanguage.Get()) ? Desc : Desc_enUS;
}

bool RoleData::IsStrongProperty(int propertyCode) const {
    for (const StrongProperty& property : kStrongProperties) {
        // The first matching name decides: with "HP", code 201 gives true and 101 gives false. A
        // name that is not in the table gives false for any code.
        if (property.name == StrongProperty_Name) return property.code == propertyCode;
    }
    return false;
}

void RefRoleList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const RoleData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        if (row.Name.empty()) check.Fault(i, key, "Name", "is empty, so Chinese players see no name");
        if (row.Name_enUS.empty())
            check.Fault(i, key, "Name_enUS", "is empty, so English players see no name");
        if (row.Desc.empty()) check.Fault(i, key, "Desc", "is empty, so Chinese players see no description");
        if (row.Desc_enUS.empty())
            check.Fault(i, key, "Desc_enUS", "is empty, so English players see no description");

        CheckIntegerList(check, i, key, "PassiveSkill_UnlockImprove", row.PassiveSkill_UnlockImprove);
        // The two lists run in parallel, one unlock entry per passive: "a|b|c" needs three
        // numbers, such as "0|1|2".
        const size_t passives = ListCell(row.PassiveSkill_IDs).size();
        const size_t unlocks = ListCell(row.PassiveSkill_UnlockImprove).size();
        if (passives != unlocks) {
            check.Fault(
                i, key, "PassiveSkill_UnlockImprove",
                fmt::format("has {} entries for the {} passives of PassiveSkill_IDs", unlocks, passives));
        }
        for (std::string_view passive : ListCell(row.PassiveSkill_IDs)) {
            // Trimmed first, so a piece of blanks counts as empty too.
            if (engine::Trim(passive).empty())
                check.Fault(i, key, "PassiveSkill_IDs", "holds an empty passive id");
        }
        CheckIntegerList(check, i, key, "ImproveLimit", row.ImproveLimit);

        if (row.Model.empty()) {
            check.Fault(i, key, "Model", "is empty");
        } else {
            CheckModel(check, i, key, row.Model);
        }
        if (row.Icon.empty()) check.Fault(i, key, "Icon", "is empty");
        // The tests build on each other: the item must exist before its kind is read, and be a
        // hero fragment before its id is matched to the hero. At most one of the three faults is
        // reported per row.
        const EquipData* fragment = RefEquipList::Instance().Get(row.FragmentID);
        if (!fragment) {
            // An unknown type name also lands in the kind fault below, because an empty optional
            // differs from HeroFragment.
            check.Fault(i, key, "FragmentID", fmt::format("names no item {}", row.FragmentID));
        } else if (EquipTypeByName(fragment->TypeString) != EquipType::HeroFragment) {
            check.Fault(i, key, "FragmentID",
                        fmt::format("names item {} of kind {}, not HeroFragment", row.FragmentID,
                                    fragment->TypeString));
        } else if (HeroOfFragment(row.FragmentID) != row.Id) {
            check.Fault(i, key, "FragmentID",
                        fmt::format("names item {}, whose id modulo {} is not the hero's, so shard rewards "
                                    "show another hero",
                                    row.FragmentID, kFragmentIdStep));
        }
        if (row.Upgrade <= 0) check.Fault(i, key, "Upgrade", "must be above 0, or levels cost nothing");
        if (row.Improve <= 0) check.Fault(i, key, "Improve", "must be above 0, or improving costs nothing");
        // Unlike the two costs above, 0 is allowed here.
        if (row.UnlockCost < 0) check.Fault(i, key, "UnlockCost", "is below 0");
        if (row.Crit < 0 || row.Crit > 100) check.Fault(i, key, "Crit", "is a percentage, from 0 to 100");
        if (row.CritDamage < 0) check.Fault(i, key, "CritDamage", "is a percentage and may not be below 0");

        // Starts true for "NULL", and a match in the table can only turn it true. The comparison
        // is exact, so "hp" is refused.
        bool knownStrong = row.StrongProperty_Name == kNoStrongProperty;
        for (const StrongProperty& property : kStrongProperties)
            knownStrong |= property.name == row.StrongProperty_Name;
        if (!knownStrong) {
            check.Fault(i, key, "StrongProperty_Name",
                        fmt::format("\"{}\" is none of Attack, HP, Defence, Crit, CritDamage, NULL",
                                    row.StrongProperty_Name));
        }
    }
    // Belongs to the table rather than to a row, so it stands after the loop and also catches an
    // empty table.
    if (!Get(kStarterId)) check.Fault(fmt::format("no row for the starting hero {}", kStarterId));
}

}  // namespace game
