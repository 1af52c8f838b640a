/*
 * Looks up, draws and values the rows of the item table, and checks its content. Rows store kinds,
 * elements and key properties as text, so small constant tables near the top translate between
 * those names and their codes, and both the lookups and the rules go through them. The lookups
 * scan refList in table order; RandomData also records its result in lastRandomId. CheckRows first
 * indexes the rows by Id, then tests each row, and last tests what the table as a whole must
 * contain, using the counts gathered on the way.
 */
#include "config/gear/ref_equip_list.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "config/content_art.h"
#include "config/text/system_language.h"
#include "engine/core/rounding.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

struct TypeName {
    EquipType type;
    std::string_view name;
};

// Read in both directions, by EquipTypeByName and EquipTypeName, so a new kind needs one entry
// here to be known to both. The size is part of the type and has to grow with the list.
constexpr std::array<TypeName, 10> kTypeNames = {{
    {EquipType::None, "None"},
    {EquipType::Weapon, "Weapon"},
    {EquipType::SubWeapon, "SubWeapon"},
    {EquipType::Armor, "Armor"},
    {EquipType::Ring, "Ring"},
    {EquipType::Necklace, "Necklace"},
    {EquipType::Bracelet, "Bracelet"},
    {EquipType::Item, "Item"},
    {EquipType::Material, "Material"},
    {EquipType::HeroFragment, "HeroFragment"},
}};

struct PropertyName {
    EquipProperty property;
    std::string_view name;
};

// EquipData::KeyName is compared with these texts, so renaming one here silently turns off the
// bonus of the rows that use it.
constexpr std::array<PropertyName, 12> kPropertyNames = {{
    {EquipProperty::AtkPer, "AtkPer"},
    {EquipProperty::AtkFixed, "AtkFixed"},
    {EquipProperty::HpPer, "HpPer"},
    {EquipProperty::HpFixed, "HpFixed"},
    {EquipProperty::DecPer, "DecPer"},
    {EquipProperty::DecFixed, "DecFixed"},
    {EquipProperty::Critical, "Critical"},
    {EquipProperty::CriticalDmg, "CriticalDmg"},
    {EquipProperty::EleFire, "EleFire"},
    {EquipProperty::EleThunder, "EleThunder"},
    {EquipProperty::EleWater, "EleWater"},
    {EquipProperty::EleIce, "EleIce"},
}};

/// The element names of item rows, by value.
constexpr std::array<std::string_view, 5> kElementNames = {"None", "Fire", "Ice", "Water", "Thunder"};

// The position in kElementNames is the element value, so reordering that list changes every
// result: "Water" stands at index 3 and gives 3. Ring passives carry the same value as a digit.
std::optional<int> ElementByName(std::string_view name) {
    for (size_t i = 0; i < kElementNames.size(); ++i) {
        if (kElementNames[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

struct MaterialOf {
    EquipType type;
    int materialId;
};

// Both weapon kinds share one material. A kind left out of this list has no upgrade material, and
// GetMaterialId gives 0 for it.
constexpr std::array<MaterialOf, 6> kMaterials = {{
    {EquipType::Weapon, kWeaponMaterialId},
    {EquipType::SubWeapon, kWeaponMaterialId},
    {EquipType::Armor, kArmorMaterialId},
    {EquipType::Ring, kRingMaterialId},
    {EquipType::Necklace, kNecklaceMaterialId},
    {EquipType::Bracelet, kBraceletMaterialId},
}};

// Relies on the wearable kinds being numbered without gaps from Weapon (0) to Bracelet (5); a kind
// inserted between them would count as wearable.
bool IsWearable(EquipType type) { return type >= EquipType::Weapon && type <= EquipType::Bracelet; }

// The kinds that RandomData may give; asking it for another kind, such as "Ring", leaves its pool
// empty and makes it throw.
bool IsRandomDrawn(EquipType type) {
    return type == EquipType::Weapon || type == EquipType::Material || type == EquipType::HeroFragment;
}

}  // namespace

std::optional<EquipType> EquipTypeByName(std::string_view name) {
    for (const TypeName& entry : kTypeNames) {
        if (entry.name == name) return entry.type;
    }
    return std::nullopt;
}

// A value without an entry gives an empty text rather than an error.
std::string_view EquipTypeName(EquipType type) {
    for (const TypeName& entry : kTypeNames) {
        if (entry.type == type) return entry.name;
    }
    return {};
}

std::string EquipPropertyName(EquipProperty property) {
    for (const PropertyName& entry : kPropertyNames) {
        if (entry.property == property) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(property));
}

game::EquipType EquipData::EquipType() const {
    const std::optional<game::EquipType> type = EquipTypeByName(TypeString);
    if (!type) throw std::invalid_argument(fmt::format("item {}: \"{}\" names no item kind", Id, TypeString));
    return *type;
}

const std::string& EquipData::Name_Local() const {
    return Language::ReadsChinese(SystemLanguage.Get()) ? Name : Name_enUS;
}

const std::string& EquipData::Desc_Local() const {
    return Language::ReadsChinese(SystemLanguage.Get()) ? Desc : Desc_enUS;
}

// Throws like EquipType() when TypeString names no kind, so 0 means a known kind without a
// material.
int EquipData::GetMaterialId() const {
    const game::EquipType type = EquipType();
    for (const MaterialOf& entry : kMaterials) {
        if (entry.type == type) return entry.materialId;
    }
    return 0;
}

void EquipData::GetRange(int value, int (&range)[2]) {
    range[0] = value;
    range[1] = value;
}

std::vector<std::string> RefEquipList::GetEquipSkill(std::string_view skills) {
    // Splitting an empty text would give one empty skill instead of none.
    if (skills.empty()) return {};
    return ValueParseTool::ToStrs(skills, '|');
}

// The growth starts above level 1. With a base of 500 and 50 per level, level 11 gives (500 + 50 ×
// 10) × 0.01 = 10. The level is not clamped to MaxLevel.
float RefEquipList::GetLevelValue(const EquipData& row, int level, EquipProperty property) {
    if (row.KeyName != EquipPropertyName(property)) return 0;
    const float grown = row.KeyNameLevelAdd * static_cast<float>(level - 1);
    return (row.KeyNameBase + grown) * 0.01f;
}

// Level and improve level both count from 1, where they leave Attack unchanged, because a power of
// 0 is 1. With Attack 100, 10 per level and a factor of 1.5, level 5 at improve level 3 gives (100
// + 40) × 2.25 = 315. Rounding up happens once, after both steps.
int RefEquipList::GetAttack(const EquipData& row, int level, int improveLevel) {
    const float base = static_cast<float>(row.Attack) + row.AttackLevelAdd * static_cast<float>(level - 1);
    const float factor = std::pow(row.ImproveLevelAdd, static_cast<float>(improveLevel - 1));
    return engine::CeilToInt(base * factor);
}

// The pointers lead to the table's own rows, not to copies, so a change made through them changes
// the table.
std::vector<EquipData*> RefEquipList::GetEquipsByType(std::string_view type, int quality) {
    std::vector<EquipData*> rows;
    for (EquipData& row : refList) {
        if (row.TypeString == type && row.Quality == quality) rows.push_back(&row);
    }
    return rows;
}

EquipData& RefEquipList::RandomData(std::string_view type, int minQuality, int maxQuality) {
    std::vector<EquipData*> pool;
    for (EquipData& row : refList) {
        // The empty type is tested first, so it skips every row and ends in the out_of_range
        // below. For any other type each row's kind is resolved before the names are compared, so
        // a row with an unknown TypeString makes the draw throw std::invalid_argument even when
        // another kind was asked for.
        if (type.empty() || !IsRandomDrawn(row.EquipType()) || row.TypeString != type) continue;
        if (row.Quality < minQuality || row.Quality > maxQuality) continue;
        if (row.EquipType() == EquipType::Material && row.Id == kUndrawnMaterialId) continue;
        pool.push_back(&row);
    }
    // Has to come before the draw, which needs at least one row to choose from.
    if (pool.empty()) {
        throw std::out_of_range(
            fmt::format("no item of kind \"{}\" between quality {} and {}", type, minQuality, maxQuality));
    }
    // The result is used directly as an index, so the upper bound given here must be one that
    // Range never returns.
    const int index = engine::World::Current().Random().Range(0, static_cast<int>(pool.size()));
    lastRandomId = pool[static_cast<size_t>(index)]->Id;
    return *pool[static_cast<size_t>(index)];
}

int RefEquipList::GetEquipElement(std::string_view skillId) {
    for (const EquipData& row : refList) {
        // A substring search over the whole '|' list, so the id is found at any position in it. An
        // empty skillId matches the first row of the table.
        if (row.SkillId.find(skillId) == std::string::npos) continue;
        // Only the matching row's element is resolved, so a bad element text elsewhere in the
        // table does not disturb this lookup.
        const std::optional<int> element = ElementByName(row.Element);
        if (!element) {
            throw std::invalid_argument(fmt::format("item {}: \"{}\" names no element", row.Id, row.Element));
        }
        return *element;
    }
    return 0;
}

// ---- content rules -------------------------------------------------------------------

namespace {

constexpr int kMaxItemLevel = 90;
constexpr int kLowestQuality = 1;
constexpr int kHighestQuality = 5;
/// A merge of two weapons of one row makes the row this much further, one quality up.
constexpr int kMergeStep = 16;
// Quality 5 is the top, so rows of that quality need no row to merge into.
constexpr int kHighestMergedQuality = 4;
constexpr int kStartingWeaponId = 10017;
/// The daily shop offers this many rows of quality above 1 without repeats.
constexpr int kDailyShopOffers = 3;

/// The key properties that do something; AtkFixed has a code but no effect.
constexpr std::array<std::string_view, 11> kWorkingKeyNames = {
    "AtkPer",      "HpPer",   "HpFixed",    "DecPer",   "DecFixed", "Critical",
    "CriticalDmg", "EleFire", "EleThunder", "EleWater", "EleIce"};

bool IsWorkingKeyName(std::string_view name) {
    for (std::string_view known : kWorkingKeyNames) {
        if (known == name) return true;
    }
    return false;
}

// An empty text is not a number, although the loop alone would accept it.
bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return !text.empty();
}

/// A ring passive 2E00NN: element E and weapon NN.
struct RingPassive {
    // An index into kElementNames, 0 to 4 once ReadRingPassive has accepted the id.
    int element;
    int weapon;
};

std::optional<RingPassive> ReadRingPassive(std::string_view id) {
    // The length is tested first because the later tests and the digit arithmetic read positions 0
    // to 5. The id "230027" gives element 3 (Water) and weapon 27.
    if (id.size() != 6 || !AllDigits(id) || id[0] != '2' || id[2] != '0' || id[3] != '0') return std::nullopt;
    const RingPassive ring{id[1] - '0', (id[4] - '0') * 10 + (id[5] - '0')};
    // The digit can be 5 to 9, which no element has.
    if (ring.element >= static_cast<int>(kElementNames.size())) return std::nullopt;
    return ring;
}

/// The ring weapons that an item row can carry: pairs 22-29 and 32-39, the fists 42 and 43,
/// and the gun's outer ring 40 (plain only; its inner ring 41 cannot be built from a row).
bool IsRingWeapon(const RingPassive& ring) {
    const int nn = ring.weapon;
    if (nn == 40) return ring.element == 0;
    return (nn >= 22 && nn <= 29) || (nn >= 32 && nn <= 39) || nn == 42 || nn == 43;
}

/// The drones' outer ring fires a laser that the row must give as its active skill.
constexpr int kDroneRing = 32;

/// The rules of a weapon's skill column: outer ring, inner ring, optional active skill.
void CheckWeaponSkills(TableCheck& check, size_t i, const std::string& key, const EquipData& row,
                       int rowElement) {
    // Three rules follow: the two rings with their side and element, the form of the third skill,
    // and the laser that drones need. A wrong number of skills returns early, because the code
    // below reads the first two entries without asking.
    const std::vector<std::string_view> skills = engine::Split(row.SkillId, '|');
    if (row.SkillId.empty() || skills.size() < 2 || skills.size() > 3) {
        check.Fault(i, key, "SkillId",
                    "needs the outer and the inner ring's passives, and at most an active skill");
        return;
    }
    for (size_t s = 0; s < 2; ++s) {
        const std::optional<RingPassive> ring = ReadRingPassive(skills[s]);
        const bool outer = s == 0;
        // Outer rings have even numbers and inner rings odd ones, so "210022|210023" is a valid
        // Fire pair and the same two swapped give two faults. The empty case comes first, since
        // the other tests and the branch after this one read the ring.
        if (!ring || !IsRingWeapon(*ring) || (ring->weapon % 2 == 0) != outer) {
            check.Fault(i, key, "SkillId",
                        fmt::format("\"{}\" is not an {} ring passive (2E00NN, NN {})", skills[s],
                                    outer ? "outer" : "inner", outer ? "even" : "odd"));
        } else if (ring->element != rowElement) {
            check.Fault(i, key, "SkillId",
                        fmt::format("\"{}\" hits with element {}, the row is {}", skills[s], ring->element,
                                    row.Element));
        }
    }
    if (skills.size() == 3 && (skills[2].size() != 8 || !AllDigits(skills[2]))) {
        check.Fault(i, key, "SkillId",
                    fmt::format("\"{}\" is not an active skill id (eight digits)", skills[2]));
    }
    // Read again because the loop's result is gone. An id that cannot be read was already reported
    // above, and the drone rule is then skipped.
    const std::optional<RingPassive> outer = ReadRingPassive(skills[0]);
    if (outer && outer->weapon == kDroneRing) {
        // The laser has the same element as the outer ring: "210032" asks for "21000052" as the
        // third skill.
        const std::string laser = fmt::format("2{}000052", outer->element);
        if (skills.size() != 3 || skills[2] != laser)
            check.Fault(i, key, "SkillId",
                        fmt::format("drones need their laser {} as the third skill", laser));
    }
}

}  // namespace

void RefEquipList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    // Filled before the rows are checked, because a weapon can merge into a row further down the
    // table. With a repeated Id, emplace keeps the first row; FirstOfKey deals with the repeats.
    std::map<int, const EquipData*> byId;
    for (const EquipData& row : refList) byId.emplace(row.Id, &row);

    std::set<int> weaponQualities;
    int shopRows = 0;
    for (size_t i = 0; i < refList.size(); ++i) {
        const EquipData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);

        const std::optional<game::EquipType> type = EquipTypeByName(row.TypeString);
        // "None" is in the name table, but it is not a kind that an item row may have.
        if (!type || *type == EquipType::None) {
            check.Fault(i, key, "TypeString", fmt::format("\"{}\" names no item kind", row.TypeString));
            // The remaining rules depend on the kind, so the row is left here. It also counts
            // neither towards the weapon qualities nor towards the shop rows tested after the
            // loop.
            continue;
        }
        // Kept for the weapon rules below: without a valid element the skill check is skipped, as
        // there would be nothing to compare the rings with.
        const std::optional<int> element = ElementByName(row.Element);
        if (!element) check.Fault(i, key, "Element", fmt::format("\"{}\" names no element", row.Element));
        if (row.Quality < kLowestQuality || row.Quality > kHighestQuality)
            check.Fault(i, key, "Quality", fmt::format("{} is outside 1-5", row.Quality));
        if (row.Name.empty()) check.Fault(i, key, "Name", "is empty, so Chinese players see no name");
        if (row.Name_enUS.empty())
            check.Fault(i, key, "Name_enUS", "is empty, so English players see no name");
        if (!ContentArt::IconExists(row.IconName))
            check.Fault(i, key, "IconName", fmt::format("no sprite or model \"{}\"", row.IconName));
        if (*type == EquipType::Material && row.IconName.find("Item") == std::string::npos)
            check.Fault(i, key, "IconName",
                        "of a material must contain \"Item\", or its drop is not sized as one");

        // Items, materials and hero fragments skip these two rules, so their MaxLevel and KeyName
        // may hold anything.
        if (IsWearable(*type)) {
            if (row.MaxLevel < 1 || row.MaxLevel > kMaxItemLevel)
                check.Fault(i, key, "MaxLevel", fmt::format("{} is outside 1-90", row.MaxLevel));
            if (!IsWorkingKeyName(row.KeyName))
                check.Fault(i, key, "KeyName",
                            fmt::format("\"{}\" is no key property that does something", row.KeyName));
        }
        if (*type == EquipType::Weapon || *type == EquipType::SubWeapon) {
            if (element) CheckWeaponSkills(check, i, key, row, *element);
            if (!ContentArt::ModelExists(row.ModeName + "_L"))
                check.Fault(i, key, "ModeName",
                            fmt::format("no model \"Models/{}_L\" for the lobby", row.ModeName));
            // A row whose quality is out of range was reported above and is not tested for a merge
            // as well.
            if (row.Quality >= kLowestQuality && row.Quality <= kHighestMergedQuality) {
                const auto merged = byId.find(row.Id + kMergeStep);
                // The target must exist, be of the same kind and be exactly one quality higher. A
                // Weapon with Id 10020 and quality 2 needs a Weapon with Id 10036 and quality 3.
                // The test for a missing row comes first because the others read through the
                // iterator.
                if (merged == byId.end() || merged->second->TypeString != row.TypeString ||
                    merged->second->Quality != row.Quality + 1) {
                    check.Fault(i, key, "Id",
                                fmt::format("merges into {}, which must be a {} of quality {}",
                                            row.Id + kMergeStep, row.TypeString, row.Quality + 1));
                }
            }
        }
        // Sub-weapons do not count here, although they share the skill and merge rules above.
        if (*type == EquipType::Weapon) weaponQualities.insert(row.Quality);
        const bool inDailyShop = (*type == EquipType::Weapon || *type == EquipType::SubWeapon ||
                                  *type == EquipType::HeroFragment) &&
                                 row.Quality > 1;
        if (inDailyShop) {
            // Counted before the price test, so a row with a bad price gives one fault and does
            // not also lower the total.
            ++shopRows;
            if (row.Price <= 0)
                check.Fault(i, key, "Price", "must be above 0: the daily shop sells this row");
        }
    }

    // These rules concern the table as a whole, so they wait until all rows have been seen, and
    // their faults name no row.
    for (int quality = kLowestQuality; quality <= kHighestQuality; ++quality) {
        if (!weaponQualities.contains(quality))
            check.Fault(
                fmt::format("no Weapon row of quality {}: adventure events draw every quality", quality));
    }
    if (shopRows < kDailyShopOffers)
        check.Fault(
            fmt::format("{} weapon, sub-weapon or fragment rows above quality 1; the daily shop needs {}",
                        shopRows, kDailyShopOffers));

    // Either weapon kind passes, since IsWeapon accepts sub-weapons too.
    const auto start = byId.find(kStartingWeaponId);
    if (start == byId.end() || !start->second->IsWeapon())
        check.Fault(
            fmt::format("row {} must be a weapon: every player starts wearing it", kStartingWeaponId));
    // Counts through the material ids, which works because 3001 to 3005 follow each other without
    // gaps. A material added outside that run would not be tested here.
    for (int id = kWeaponMaterialId; id <= kBraceletMaterialId; ++id) {
        const auto material = byId.find(id);
        if (material == byId.end() || material->second->TypeString != "Material")
            check.Fault(fmt::format("row {} must be a Material: upgrades spend it", id));
    }
}

}  // namespace game
