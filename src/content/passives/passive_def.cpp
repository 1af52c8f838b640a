/*
 * Turns a `PassiveDef` into a configuration that the skill system can fire, and supplies the
 * values that definitions share. `RegisterPassive` makes a `DefinedPassive`, whose `InitConfig`
 * builds the record once and registers the passive item. Each firing goes through
 * `GetFirstSkillBase`, which reads that record and returns the first step of the cast, so
 * `InitConfig` has to run before the first firing.
 */
#include "content/passives/passive_def.h"

#include <memory>
#include <sstream>
#include <utility>

#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/config/skill_config_tools.h"
#include "fight/skill/triggers/trigger_conditions.h"

namespace game::content {

namespace {

constexpr int kSurePercent = 100;

// Streams at most six significant digits without trailing zeros: 0.5 becomes "0.5", where
// `std::to_string` would give "0.500000".
std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

/// The one configuration of a passive definition. The registry keeps it for the process; it
/// keeps nothing of a cast.
class DefinedPassive : public SkillTrigger::SkillConfigBase_Abs {
public:
    explicit DefinedPassive(const PassiveDef& def) : _def(&def) {}

    void InitConfig() override {
        _id = _def->id;
        // A copy, so that `fromTables` can write into it while the shared definition stays
        // unchanged; it has to be filled in before `MakeRecord` takes it.
        SkillData data = _def->data;
        if (_def->fromTables) _def->fromTables(data);
        _dt = MakeRecord(_id, data);
        Register();
        // A definition whose `condition` is an empty function falls back to the sure one.
        RegisterPassive(_def->event, _def->condition ? _def->condition() : SureCondition(), _def->canCancel);
    }
    std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId) override {
        return _def->orbits ? MakePlainRing(ownerId) : SkillConfigBase_Abs::GetSkillMain(ownerId);
    }
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override {
        // Comes before both paths, so a passive without a tree runs its `onFire` too.
        if (_def->onFire) _def->onFire(ctrl);
        if (!_def->tree) return SkillTrigger::SkillConfigTools::NormalPassiveProperty(*_dt, ctrl);
        CastBuilder cast(ctrl, *_dt);
        _def->tree(cast);
        return cast.FirstStep();
    }

private:
    // Definitions are constants of the program, so they outlive every registry.
    const PassiveDef* _def;
};

}  // namespace

ConditionPtr SureCondition() {
    return std::make_unique<SkillTrigger::SkillTriggerCondition_NoParam>(kSurePercent);
}

SkillData PropertyData() {
    return SkillData{.pointer = PointerType::Appoint,
                     .position = "0|0|0",
                     .fxScale = 1.0f,
                     .side = SkillTargetEnum::Self,
                     .functionType = FunctionType::Function,
                     .damageType = DamageType::Fixed,
                     .damage = 0.0f};
}

BuffRuneData::Columns OwnerBuffColumns(SkillEffectType type, float value, int maxStacks) {
    BuffRuneData::Columns columns;
    columns.BuffProbability = std::to_string(kSurePercent);
    columns.BuffTarget = "0";
    columns.BuffType = TypeNumber(type);
    columns.BuffTime = "-1";
    columns.BuffInterval = "-1";
    columns.BuffDamageType = "0";
    columns.BuffValue = Text(value);
    columns.FxName = "0";
    columns.Superposition = std::to_string(maxStacks);
    return columns;
}

void RegisterPassive(const PassiveDef& def) { SkillTrigger::SkillConfigBase_Abs::Make<DefinedPassive>(def); }

}  // namespace game::content
