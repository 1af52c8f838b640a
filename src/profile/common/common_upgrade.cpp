/*
 * Builds upgrade cost tables from formulas and walks them. Levelling spends experience along a
 * table, feeding prices an item by the entries it has passed, and two reward amounts start from
 * the costliest weapon in the saved bag or the highest hero in the panel. Tables are built anew on
 * each call, so callers may change their copy. Both reward amounts shrink their factor as the
 * level rises, while the cost they multiply comes from that same level.
 */
#include "profile/common/common_upgrade.h"

#include <algorithm>
#include <cmath>

#include "config/role/ref_role_list.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/rounding.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/common/common_inventory.h"
#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"
#include "profile/items/role_info.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"

namespace game::CommonFunction {
namespace {

/// ceil(base^exponent × scale), the power and the product in single precision.
int PowerCeil(float base, int exponent, float scale) {
    return engine::CeilToInt(std::pow(base, static_cast<float>(exponent)) * scale);
}

/// Three quarters of what an item has gathered, rounded up.
int GatheredWorth(const std::vector<int>& table, int level, int exp) {
    int gathered = exp;
    // Starts at 1 because entry 0 is never paid. The size check also covers a level beyond the
    // table and the empty table of an unlisted quality, where the item counts for its own
    // experience alone.
    for (int i = 1; i < level && i < static_cast<int>(table.size()); ++i) gathered += table[i];
    return engine::CeilToInt(0.75f * static_cast<float>(gathered));
}

}  // namespace

std::vector<int> GetRelicUpgradeExp(int _quality) {
    static constexpr float kRates[] = {1.05f, 1.10f, 1.15f, 1.20f, 1.25f};
    if (_quality < 0 || _quality > 4) return {};
    std::vector<int> table(4 + 4 * _quality);
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        table[i] = PowerCeil(kRates[_quality], i, 1000.0f);
    return table;
}

std::vector<int> GetEquipUpgradeExp(int _quality) {
    if (_quality < 1 || _quality > 5) return {};
    std::vector<int> table(90);
    for (int i = 0; i < 90; ++i) {
        // Qualities 1 and 2 rise by a fixed step per level; 3 to 5 add a part that grows by 6
        // percent a level to a fixed base. Entry 2 of quality 3 is 2000 + ceil(561.8) = 2562.
        switch (_quality) {
            case 1:
                table[i] = 1000 + 200 * i;
                break;
            case 2:
                table[i] = 1500 + 250 * i;
                break;
            case 3:
                table[i] = 2000 + PowerCeil(1.06f, i, 500.0f);
                break;
            case 4:
                table[i] = 2500 + PowerCeil(1.06f, i, 550.0f);
                break;
            // Only quality 5 arrives here, since the check at the top has turned away everything
            // outside 1 to 5.
            default:
                table[i] = 3000 + PowerCeil(1.06f, i, 600.0f);
                break;
        }
    }
    return table;
}

int GetUpgradeCDTime(int tarLvl) {
    // Whole division puts 10 to 19 in the first case. Targets below 10 take the default of 3600,
    // as do those from 40 up.
    switch (tarLvl / 10) {
        case 1:
            return 300;
        case 2:
            return 600;
        case 3:
            return 1800;
        default:
            return 3600;
    }
}

bool PrepareUpdate(const std::vector<int>& upgradeExp, int nowlevel, int add, int& addlevel, int& surplus) {
    addlevel = 0;
    surplus = 0;
    const int length = static_cast<int>(upgradeExp.size());
    for (int i = std::max(nowlevel, 0); i < length; ++i) {
        // An exact payment buys the level. With costs 1000, 1050, 1103, 1158 and 2500 experience
        // at level 1, the walk pays 1050 and 1103, stops with a surplus of 347 and returns false.
        // With 4000 it pays all three entries from level 1, drops the last 689 and returns true.
        if (add < upgradeExp[i]) {
            surplus = add;
            break;
        }
        addlevel += 1;
        add -= upgradeExp[i];
    }
    // An item already at the table's end takes no step and also gives true.
    return nowlevel + addlevel == length;
}

int GetRelicEatExp(const RelicInfo& relic) {
    static constexpr int kBonus[] = {500, 1000, 2000, 4000, 8000};
    const int bonus = relic.Quality >= 0 && relic.Quality <= 4 ? kBonus[relic.Quality] : 0;
    // A quality 0 relic of level 3 with 200 experience has gathered 200 + 1050 + 1103 = 2353.
    // Three quarters rounded up is 1765, and the bonus of 500 makes 2265.
    return GatheredWorth(GetRelicUpgradeExp(relic.Quality), relic.Level, relic.Exp) + bonus;
}

int GetEquipEatExp(const EquipInfo& equip) {
    static constexpr int kBonus[] = {1000, 2000, 4000, 15000, 40000};
    const int quality = equip.Data->Quality;
    // Equipment qualities start at 1, hence the shift by one that the relic bonus does not have.
    const int bonus = quality >= 1 && quality <= 5 ? kBonus[quality - 1] : 0;
    return GatheredWorth(GetEquipUpgradeExp(quality), equip.Level, equip.Exp) + bonus;
}

int GetBagEquipsUpgradeCostMax(int& maxLevel) {
    maxLevel = 1;
    // The lowest table entry is 1000, so this floor is returned only when no weapon was counted.
    int best = 500;
    const JsonPtr bag =
        ReadSavedJson(GameDataManager::PlayerEquipData.key, GameDataManager::PlayerEquipData.fallback);
    if (!bag || !bag->IsObject()) return best;
    for (const std::string& uniId : bag->GetKeys()) {
        const JsonPtr record = bag->Get(uniId);
        if (!record || record->IsNull()) continue;
        const std::unique_ptr<EquipInfo> equip = EquipInfo::Create(record);
        if (!equip) continue;
        const EquipType type = equip->Data->EquipType();
        if (type != EquipType::Weapon && type != EquipType::SubWeapon) continue;
        const std::vector<int> table = GetEquipUpgradeExp(equip->Data->Quality);
        if (table.empty()) continue;
        // The clamp lets a piece at level 90, one past the last index, read entry 89.
        const int cost = table[engine::Clamp(equip->Level, 0, static_cast<int>(table.size()) - 1)];
        // Strictly greater, so among equal costs the first in the bag's key order gives the level.
        if (cost > best) {
            best = cost;
            maxLevel = equip->Level;
        }
    }
    return best;
}

int GetBagEquipsCostMatMax() {
    int level = 1;
    const int cost = GetBagEquipsUpgradeCostMax(level);
    // The upper bound is 89/90, which keeps the factor below above 0.21. With no weapon in the
    // bag, level 1 and cost 500 give 1.486, rounded up to 2.
    const float progress = engine::Clamp(static_cast<float>(level) / 90.0f, 0.0f, 0.98888886f);
    return engine::CeilToInt((1.5f - 1.3f * progress) * static_cast<float>(cost) / 500.0f);
}

int GetRoleUpdateCostMax() {
    std::vector<RoleMsg> owned;
    if (HeroPanelRoles* panel = UpgradeLinks::Current().heroPanel.Get()) owned = panel->rolesDic();
    std::string heroId = std::to_string(GameDataManager::PlayerCurrentRole.Get());
    int bar = 1;
    for (const RoleMsg& role : owned) {
        // Strictly greater from a bar of 1, so the first hero in panel order wins a tie, and the
        // selected hero stays when all are at level 1.
        if (role.Level > bar) {
            bar = role.Level;
            heroId = role.roleID;
        }
    }
    const auto inPanel =
        std::find_if(owned.begin(), owned.end(), [&](const RoleMsg& role) { return role.roleID == heroId; });
    // The panel's record comes first, then the saved one; a hero found in neither is reckoned at
    // level 1.
    RoleMsg record{.roleID = heroId, .Level = 1, .ImproveLevel = 0};
    if (inPanel != owned.end()) {
        record = *inPanel;
    } else if (const std::optional<RoleMsg> saved = GetRoleMsgFromID(heroId)) {
        record = *saved;
    }
    const RoleData* row = RefRoleList::Instance().Get(ValueParseTool::ToInt(heroId));
    if (row == nullptr) {
        engine::log::Error("no hero row for hero {}", heroId);
        return 0;
    }
    const RoleInfo info(*row, record);
    const float progress = engine::Clamp(static_cast<float>(info.Level) / 100.0f, 0.0f, 1.0f);
    return engine::CeilToInt((1.5f - 1.3f * progress) * static_cast<float>(info.Upgrade()));
}

}  // namespace game::CommonFunction
