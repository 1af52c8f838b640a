/*
 * Works out the equipment page's lists, texts and choices from two JSON maps and the equipment
 * table. The worn map leads from a slot key to a unique id; the equipment map holds a record per
 * piece, with its Id and the EquipId of its row. UnwornEquipment builds the pieces, and Sort and
 * MoveRowFirst then reorder that list in place. CheckUpgrade fills the struct that MaterialText
 * and GoldText print. SwapSlots changes the map it is given and does not store it, so saving is up
 * to the caller.
 */
#include "ui/gear/dormant/equip/equip_rules.h"

#include <algorithm>
#include <stdexcept>

#include "config/text/ref_language_list.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_format.h"

namespace game::equip_rules {

namespace {

constexpr int kAttackText = 1301;
constexpr int kHealthText = 1302;
constexpr int kReductionText = 1306;
constexpr std::string_view kShortStart = "<color=#EC2F2FFF>";
constexpr std::string_view kShortEnd = "</color>";

// Red("3/5", true) puts the colour start before the 3 and its end after the 5; with false the text
// comes back unchanged.
std::string Red(std::string text, bool shortOf) {
    if (!shortOf) return text;
    return std::string(kShortStart) + text + std::string(kShortEnd);
}

/// The kind of a row; none for a type name that names no kind.
std::optional<EquipType> KindOf(const EquipData& row) {
    // An unknown type name arrives as an exception; turning it into an empty result lets
    // MaxMaterialNeed skip that row and go on counting.
    try {
        return row.EquipType();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<EquipPtr> UnwornEquipment(const JsonPtr& worn, const JsonPtr& equipMap) {
    std::vector<EquipPtr> items;
    if (JsonUtilityPlus::IsNull(equipMap)) return items;
    for (const std::string& key : equipMap->GetKeys()) {
        const JsonPtr record = equipMap->Get(key);
        if (JsonUtilityPlus::IsNull(record)) continue;
        const std::string id = JsonUtilityPlus::GetString(record, "Id");
        // Compared by the record's Id and not by its map key, since unique ids are what the worn
        // map stores.
        if (FirstKeyHolding(worn, id)) continue;
        const EquipData* row = RefEquipList::Instance().Get(JsonUtilityPlus::GetInt(record, "EquipId"));
        if (!row) continue;
        EquipPtr item(EquipInfo::Create(record, row));
        if (!item) continue;
        item->CheckUpgradable();
        items.push_back(std::move(item));
    }
    return items;
}

void Sort(std::vector<EquipPtr>& items, int sortType) {
    std::stable_sort(items.begin(), items.end(), [sortType](const EquipPtr& a, const EquipPtr& b) {
        // Has to be a strict less-than: with <= two equal pieces would each go before the other,
        // which std::stable_sort does not allow.
        return a->CompareTo(*b, sortType) < 0;
    });
}

bool MoveRowFirst(std::vector<EquipPtr>& items, int rowId) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [rowId](const EquipPtr& item) { return item->Data->Id == rowId; });
    if (found == items.end()) return false;
    // Shifts the pieces before the match back by one and keeps their order: A B C D with C found
    // becomes C A B D.
    std::rotate(items.begin(), found, found + 1);
    return true;
}

std::optional<std::string> FirstKeyHolding(const JsonPtr& worn, std::string_view uniqueId) {
    if (JsonUtilityPlus::IsNull(worn)) return std::nullopt;
    for (const std::string& key : worn->GetKeys()) {
        const JsonPtr entry = worn->Get(key);
        if (!JsonUtilityPlus::IsNull(entry) && entry->GetString() == uniqueId) return key;
    }
    return std::nullopt;
}

void SwapSlots(const JsonPtr& worn, const std::string& a, const std::string& b) {
    if (JsonUtilityPlus::IsNull(worn) || a == b) return;
    const JsonPtr atA = worn->Get(a);
    const JsonPtr atB = worn->Get(b);
    // Both ids are copied out before either key is removed, as the second Add needs what the first
    // slot held.
    const std::string idA = JsonUtilityPlus::IsNull(atA) ? "" : atA->GetString();
    const std::string idB = JsonUtilityPlus::IsNull(atB) ? "" : atB->GetString();
    worn->Remove(a);
    worn->Remove(b);
    // An empty id is not written, so a slot that receives no piece ends up without a key: x in a
    // and nothing in b becomes nothing in a and x in b.
    if (!idB.empty()) worn->Add(a, JsonHeld(std::string_view(idB)));
    if (!idA.empty()) worn->Add(b, JsonHeld(std::string_view(idA)));
}

std::string StatsLine(int attack, int health, float damageReduction) {
    const RefLanguageList& texts = RefLanguageList::Instance();
    std::string line = texts.GetNewLanguage(kAttackText, attack) + "  " +
                       texts.GetNewLanguage(kHealthText, health) + "  " +
                       texts.GetNewLanguage(kReductionText, damageReduction);
    std::string out;
    for (char c : line) {
        // A text such as "X+12" comes out as "X: 12"; the other characters pass through as they
        // are.
        if (c == '+')
            out += ": ";
        else
            out += c;
    }
    return out;
}

std::string RedDotText(bool ignoreNewEquipFlag, std::string_view newEquipFlag, int canUpgrade) {
    // The mark wins over the count: with the flag set and 3 upgradable pieces this gives "New",
    // with the flag ignored "3".
    if (!ignoreNewEquipFlag && !newEquipFlag.empty()) return "New";
    if (canUpgrade > 0) return std::to_string(canUpgrade);
    return {};
}

int MaxMaterialNeed(const JsonPtr& equipMap, EquipType type) {
    if (JsonUtilityPlus::IsNull(equipMap)) return 0;
    // Starts below 0 so that a piece of quality 0 still counts as the best so far.
    int bestQuality = -1;
    int need = 0;
    for (const std::string& key : equipMap->GetKeys()) {
        const JsonPtr record = equipMap->Get(key);
        if (JsonUtilityPlus::IsNull(record)) continue;
        const EquipData* row = RefEquipList::Instance().Get(JsonUtilityPlus::GetInt(record, "EquipId"));
        const std::optional<EquipType> kind = row ? KindOf(*row) : std::nullopt;
        if (!kind) continue;
        // The wider match goes one way: asked for SubWeapon, a main weapon does not fit.
        const bool fits = *kind == type || (type == EquipType::Weapon && *kind == EquipType::SubWeapon);
        if (!fits) continue;
        std::unique_ptr<EquipInfo> item = EquipInfo::Create(record, row);
        if (!item) continue;
        const int mat = item->UpgradeMat();
        // A higher quality replaces the need even by a smaller one: quality 2 needing 9, then
        // quality 3 needing 4 and 6, gives 6.
        if (row->Quality > bestQuality) {
            bestQuality = row->Quality;
            need = mat;
        } else if (row->Quality == bestQuality) {
            need = std::max(need, mat);
        }
    }
    return need;
}

DetailButtons ButtonsFor(bool worn, EquipType type) {
    const bool weapon = type == EquipType::Weapon || type == EquipType::SubWeapon;
    DetailButtons buttons;
    buttons.weaponSlots = weapon;
    buttons.equip = !worn && !weapon;
    buttons.unequip = worn && !weapon;
    // A worn weapon is not dismantled; it has to leave its slot first.
    buttons.resolve = !(worn && weapon);
    return buttons;
}

UpgradeCheck CheckUpgrade(EquipInfo& item, int have, int64_t gold) {
    UpgradeCheck check;
    check.belowMax = item.Level < item.Data->MaxLevel;
    // At the cap the other fields keep their zeros, and CanPay() is then true for a gold of 0 or
    // more, so callers have to test belowMax first.
    if (!check.belowMax) return check;
    check.materialId = item.Data->GetMaterialId();
    check.materialRow = RefEquipList::Instance().Get(check.materialId) != nullptr;
    check.have = have;
    check.need = item.UpgradeMat();
    check.gold = gold;
    check.cost = item.CostGD();
    return check;
}

std::string MaterialText(const UpgradeCheck& check) {
    return Red(std::to_string(check.have) + "/" + std::to_string(check.need), check.have < check.need);
}

std::string GoldText(const UpgradeCheck& check) {
    // The colour follows the full amounts, so two values that look alike in the short format can
    // still show red.
    return Red(CommonFunction::GetGoldValueToNewFormat(check.gold) + "/" +
                   CommonFunction::GetGoldValueToNewFormat(check.cost),
               !check.EnoughGold());
}

}  // namespace game::equip_rules
