/*
 * Declares a row with six attribute values and a gold figure for each, and a singleton table that
 * finds rows by `Id`.
 */
#pragma once
/// An older table of power upgrades, loaded with the others and read by nothing.
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct PowerData {
    int Id = 0;
    float Size = 0;
    float Range = 0;
    float Damage = 0;
    float Thrust = 0;
    float Speed = 0;
    float Wealth = 0;
    int SizeGold = 0;
    int RangeGold = 0;
    int DamageGold = 0;
    int ThrustGold = 0;
    int SpeedGold = 0;
    int WealthGold = 0;

    // Pairs each column name with the member that takes its cell. A new column needs both a member
    // with a default and an entry here, because the visitor sees only what is listed.
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Size", Size)("Range", Range)("Damage", Damage)("Thrust", Thrust)("Speed", Speed);
        v("Wealth", Wealth)("SizeGold", SizeGold)("RangeGold", RangeGold)("DamageGold", DamageGold);
        v("ThrustGold", ThrustGold)("SpeedGold", SpeedGold)("WealthGold", WealthGold);
    }
};

class RefPowerList : public BaseRefDataSingleton<RefPowerList, PowerData> {
public:
    std::string_view AssetPath() const override { return "Power"; }

    PowerData* Get(int Id) { return First(&PowerData::Id, Id); }
};

}  // namespace game
