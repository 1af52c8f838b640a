#pragma once
/// The player level-up table: experience to leave each player level and its diamond reward.
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct LevelUpData {
    /// The player level.
    int Id = 0;
    /// Experience needed to leave this level.
    int LvlUpExp = 0;
    /// Diamonds for reaching the next level (doubled for watching an advertisement).
    int RewardDiamond = 0;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("LvlUpExp", LvlUpExp)("RewardDiamond", RewardDiamond);
    }
};

class RefLevelUpList : public BaseRefDataSingleton<RefLevelUpList, LevelUpData> {
public:
    std::string_view AssetPath() const override { return "LevelUp"; }

    LevelUpData* Get(int Id) { return First(&LevelUpData::Id, Id); }

    /// Ids run from 1 without gaps, in file order.
    void CheckRows(TableCheck& check) override;
};

}  // namespace game
