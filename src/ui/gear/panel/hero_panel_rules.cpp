/*
 * Turns hero, relic and worn-equipment data into plain values, with no state kept between calls.
 * SumProperties builds totals by property id, the form in which GearBonus reads relics; GearBonus
 * joins them with the shares from WornSharesOf and the hero's own stats. The other functions
 * answer separate questions about upgrades, slots and carousel movement from their arguments
 * alone.
 */
#include "ui/gear/panel/hero_panel_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/json/json_utility_plus.h"

namespace game::hero_panel {

namespace {

constexpr int kAtkPer = 101;
constexpr int kAtkFixed = 102;
constexpr int kHpPer = 201;
constexpr int kHpFixed = 202;
constexpr int kDecPer = 301;
constexpr int kDecFixed = 302;
constexpr int kCritical = 401;
constexpr int kCriticalDmg = 501;
// Turns percent into a fraction: a relic total of 15 becomes a share of 0.15.
constexpr float kPercent = 0.01f;

bool Has(const std::map<int, PropertyEntity>& relics, int id) { return relics.count(id) > 0; }

int RelicInt(const std::map<int, PropertyEntity>& relics, int id) {
    const auto found = relics.find(id);
    return found == relics.end() ? 0 : ValueParseTool::ToInt(found->second.Value);
}

float Strong(const RoleInfo& hero, int id) {
    return hero.roleData.IsStrongProperty(id) ? hero.StrongValue() : 0.0f;
}

/// A fixed total raised by a share of itself and the hero's base stat.
int WithShare(int total, float share, int base) {
    // Rounds up, so a positive share of a positive sum adds at least 1. With total 100, share 0.1
    // and base 205, the 30.5 becomes 31 and the result is 131.
    if (share > 0) total += static_cast<int>(std::ceil(share * static_cast<float>(total + base)));
    return total;
}

}  // namespace

// A stamp equal to `now` already counts as passed: with `now` at 1000, stamp 1000 gives Free and
// 1001 gives Video. The test for no stamp comes first, since 0 would otherwise read as long
// passed.
UpgradeFace UpgradeFaceOf(int stamp, int now) {
    if (stamp < 1) return UpgradeFace::Cost;
    if (stamp - now < 1) return UpgradeFace::Free;
    return UpgradeFace::Video;
}

std::vector<int> ImproveLimits(const RoleData& row) { return ValueParseTool::ToInts(row.ImproveLimit, '|'); }

// The price grows by one `Improve` a step: with `Improve` at 10, leaving level 0 costs 10 and
// leaving level 2 costs 30.
int ImproveCost(const RoleData& row, int improveLevel) { return row.Improve * (improveLevel + 1); }

std::map<int, PropertyEntity> SumProperties(std::vector<PropertyEntity> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const PropertyEntity& a, const PropertyEntity& b) { return a.ID < b.ID; });
    std::map<int, PropertyEntity> totals;
    for (const PropertyEntity& entry : entries) {
        const auto found = totals.find(entry.ID);
        if (found == totals.end()) {
            totals.emplace(entry.ID, entry);
            continue;
        }
        // When + yields no sum for two entries, the total so far stays as it is.
        if (std::optional<PropertyEntity> sum = found->second + entry) found->second = *sum;
    }
    return totals;
}

float RelicTotal(const std::map<int, PropertyEntity>& relics, int id) {
    const auto found = relics.find(id);
    return found == relics.end() ? 0.0f : ValueParseTool::ToFloat(found->second.Value);
}

// The shares are fractions, 0.05 for 5%: GearBonus applies them directly and multiplies the
// critical ones by 100. An item adds to one share at most, chosen by its row's `KeyName`.
WornShares WornSharesOf(const std::vector<const EquipInfo*>& worn) {
    WornShares shares;
    for (const EquipInfo* item : worn) {
        if (!item || !item->Data) continue;
        const std::string& key = item->Data->KeyName;
        if (key == "AtkPer")
            shares.atkPer += item->AttackPer();
        else if (key == "DecPer")
            shares.defPer += item->DefensePer();
        else if (key == "Critical")
            shares.crit += item->Critical();
        else if (key == "CriticalDmg")
            shares.critDmg += item->CriticalDmg();
    }
    return shares;
}

SheetBonus GearBonus(const std::vector<const EquipInfo*>& worn, const std::map<int, PropertyEntity>& relics,
                     const RoleInfo& hero, float talentCrit, float talentCritDamage) {
    int atkSum = 0;
    for (const EquipInfo* item : worn)
        if (item) atkSum += item->Attack();
    WornShares shares = WornSharesOf(worn);
    const float crit = talentCrit * kPercent + shares.crit;
    const float critDmg = talentCritDamage * kPercent + shares.critDmg;
    const RoleData& row = hero.roleData;
    SheetBonus bonus;

    int attack = atkSum;
    if (Has(relics, kAtkFixed) || Has(relics, kAtkPer) || shares.atkPer > 0 ||
        row.IsStrongProperty(kAtkPer)) {
        attack += RelicInt(relics, kAtkFixed);
        const float share =
            shares.atkPer + RelicTotal(relics, kAtkPer) * kPercent + Strong(hero, kAtkPer) * kPercent;
        // With worn attack 200, a fixed relic bonus of 50, a worn share of 0.1, a relic share of 5
        // percent and hero attack 1000, the share is 0.15 of 1250. That is 187.5, rounded up to
        // 188, and the line shows 438.
        attack = WithShare(attack, share, hero.Attack());
    }
    if (attack >= 1) bonus.attack = attack;

    // Unlike attack, health is set as soon as one of its sources exists, even when the amount
    // comes to 0.
    if (Has(relics, kHpFixed) || Has(relics, kHpPer) || row.IsStrongProperty(kHpPer)) {
        const float share = RelicTotal(relics, kHpPer) * kPercent + Strong(hero, kHpPer) * kPercent;
        bonus.health = WithShare(RelicInt(relics, kHpFixed), share, hero.HP());
    }
    if (Has(relics, kDecFixed) || Has(relics, kDecPer) || shares.defPer > 0 ||
        row.IsStrongProperty(kDecPer)) {
        const float share =
            shares.defPer + RelicTotal(relics, kDecPer) * kPercent + Strong(hero, kDecPer) * kPercent;
        bonus.defence = WithShare(RelicInt(relics, kDecFixed), share, hero.Defence());
    }
    // `crit` is a fraction while the relic and strong values are already in percent, hence the
    // factor on the first term alone. A talent value of 5, a worn share of 0.02 and a relic total
    // of 3 give 7 + 3 = 10.
    if (Has(relics, kCritical) || crit > 0 || row.IsStrongProperty(kCritical))
        bonus.crit = crit * 100 + RelicTotal(relics, kCritical) + Strong(hero, kCritical);
    if (Has(relics, kCriticalDmg) || critDmg > 0 || row.IsStrongProperty(kCriticalDmg))
        bonus.critDamage = critDmg * 100 + RelicTotal(relics, kCriticalDmg) + Strong(hero, kCriticalDmg);
    return bonus;
}

std::string BonusPiece(int value) { return "<color=green>+" + std::to_string(value) + "</color>"; }

std::string BonusPercentPiece(float value) {
    return "<color=green>+" + engine::Format("{0:f1}", value) + "%</color>";
}

// A slot is of the kind when its key starts with `type`. A lone slot is returned even when it is
// taken, unless `allSlot` is set, so the caller cannot read a returned key as proof of an empty
// slot.
std::optional<std::string> PickEmptySlot(const std::vector<std::pair<std::string, bool>>& slots,
                                         std::string_view type, bool allSlot) {
    std::vector<const std::pair<std::string, bool>*> ofType;
    for (const auto& slot : slots)
        if (std::string_view(slot.first).starts_with(type)) ofType.push_back(&slot);
    if (ofType.empty()) return std::nullopt;
    if (ofType.size() == 1 && !allSlot) return ofType.front()->first;
    for (const auto* slot : ofType)
        if (slot->second) return slot->first;
    return std::string();
}

std::string WornSlotOf(const std::vector<std::string>& slotKeys, const JsonPtr& worn, std::string_view id) {
    if (JsonUtilityPlus::IsNull(worn)) return {};
    for (const std::string& key : slotKeys) {
        const JsonPtr entry = worn->Get(key);
        if (!JsonUtilityPlus::IsNull(entry) && entry->GetString() == id) return key;
    }
    return {};
}

// The side on which `nearest` sticks out decides whether it already lies in the direction of the
// fling. At velocity 80 and `nearest` 3, `cornerX` -20 gives 3 and `cornerX` 20 gives 2. The
// result is not clamped, so keeping it within the list is up to the caller.
int SnapAfterFling(float velocity, int nearest, float cornerX) {
    if (std::fabs(velocity) < kFlingSpeed) return nearest;
    if (velocity > 0) return cornerX < 0 ? nearest : nearest - 1;
    return cornerX > 0 ? nearest : nearest + 1;
}

// The move is one step however far away the dot is: from 2, a tap on dot 5 of 6 gives 3.
int SnapTowardsDot(int nearest, int dot, int dotCount) {
    if (nearest < 0 || dot == nearest || nearest >= dotCount) return -1;
    return nearest < dot ? nearest + 1 : nearest - 1;
}

}  // namespace game::hero_panel
