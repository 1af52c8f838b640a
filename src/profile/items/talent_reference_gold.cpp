/*
 * Unlocks the talents that are due, then adds up their weighted upgrade prices. The unlock pass
 * runs first, so a talent reached just now already counts in the sum.
 */
#include "profile/items/talent_reference_gold.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/rounding.h"
#include "profile/items/talent_data.h"
#include "profile/save/game_data_manager.h"

namespace game {
namespace {

constexpr int kLeastReferenceGold = 1440;

}  // namespace

int TalentReferenceGold() {
    TalentData& talents = TalentData::Instance();
    const int currentLevel = GameDataManager::CurrentLevel.Get();
    const auto& rows = RefTalentEffectList::Instance().Rows();
    for (const TalentEffectData& row : rows) {
        if (row.UnlockLv > 0 && currentLevel >= row.UnlockLv) talents.Unlock(row.ID);
    }
    int sum = 0;
    for (const TalentEffectData& row : rows) {
        if (row.UnlockLv <= 0) continue;
        const TalentData::Info* info = talents.GetInfo(row.ID);
        if (info == nullptr) continue;
        // The weight falls from about 1.49 at level 1 through 0.85 at level 50 to 0.2 at level
        // 100, and stays there for higher levels.
        const float progress = engine::Clamp(static_cast<float>(info->Level) / 100.0f, 0.0f, 1.0f);
        sum += engine::CeilToInt((1.5f - 1.3f * progress) * static_cast<float>(info->GetUpgradeCost(row)));
    }
    return std::max(sum, kLeastReferenceGold);
}

}  // namespace game
