#pragma once
/// The special effects that an owned equipment item can carry, each with a description in
/// Chinese and English.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "engine/core/fields.h"
#include "engine/scene/world.h"

namespace game {

/// The kind of an effect row, and with it the form of its `Value` ('|'-separated fields).
enum class EquipEffectType : int32_t {
    PassiveData = 1,                // a passive id
    HpPercent = 2,                  // integer percent added to health
    AttackPercent = 3,              // integer percent added to attack
    SpeedPercent = 4,               // description arguments only
    GoldPercent = 5,                // description arguments only
    DefensePercent = 6,             // a number added to the damage reduction
    ProbDamageMultipler = 7,        // interval|probability|value
    ProbDamageVampire = 8,          // interval|probability|value
    KillAndLiftHpPercent = 9,       // interval|value|limit
    KillAndLiftAttackPercent = 10,  // interval|value|limit
    Dot = 11,                       // value|duration
    ProbStun = 12,                  // probability|duration
    Chain = 13,                     // no numbers
    Division = 14,                  // no numbers
};

struct EquipEffectData {
    /// The key; owned items list these ids.
    int Id = 0;
    EquipEffectType Type = EquipEffectType::PassiveData;
    std::string Value;
    /// Chinese format text; {0}, {1}, … are the fields of `GetValue`.
    std::string Description;
    std::string Description_English;
    std::string Description_Traditional;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Type", Type)("Value", Value)("Description", Description);
        v("Description_English", Description_English)("Description_Traditional", Description_Traditional);
    }

    /// The description's arguments: the passive's display name for a passive effect whose
    /// passive exists, else `Value` split at '|' (one empty text for an empty `Value`).
    std::vector<std::string> GetValue() const;
    /// The description in the saved language, formatted with `GetValue`; throws
    /// `engine::FormatError` when it asks for more arguments than that gives.
    std::string GetDesc() const;
};

class RefEquipEffectList : public BaseRefDataSingleton<RefEquipEffectList, EquipEffectData> {
public:
    std::string_view AssetPath() const override { return "EquipEffect"; }

    EquipEffectData* Get(int Id) { return First(&EquipEffectData::Id, Id); }

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
