#pragma once
/// The level-cost table: per item level, the surcharge on the upgrade costs of leaving that
/// level. Equipment and relics both use it: leaving level L costs
/// floor((1 + `CostGD` of row L / 100) × base gold), and likewise for materials.
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct EquipLevelData {
    /// The item level the row is for.
    int Id = 0;
    int Attack = 0;
    int Speed = 0;
    int Hp = 0;
    int Defense = 0;
    int Gold = 0;
    /// Surcharge in percent on the gold of a level-up from this level.
    int CostGD = 0;
    /// Surcharge in percent on the materials of a level-up from this level.
    int CostMat = 0;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Attack", Attack)("Speed", Speed)("Hp", Hp)("Defense", Defense)("Gold", Gold);
        v("CostGD", CostGD)("CostMat", CostMat);
    }
};

class RefEquipLevelList : public BaseRefDataSingleton<RefEquipLevelList, EquipLevelData> {
public:
    std::string_view AssetPath() const override { return "EquipLevel"; }

    EquipLevelData* Get(int Id) { return First(&EquipLevelData::Id, Id); }
    EquipLevelData* GetLevelData(int lvl) { return First(&EquipLevelData::Id, lvl); }

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
