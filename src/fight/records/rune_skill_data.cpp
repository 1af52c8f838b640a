/*
 * Builds the skill records and turns their '|'-separated effect columns into lists of effect
 * entries. The RuneSkillData constructor does the work once: it takes its base numbers from the
 * arguments, the pointer and the presentation record, then fills the caster's list from the
 * "function" group and the hit list from the "damage" group. Both lists put ready-made entries
 * before parsed ones, and both go through ParseEffectColumns. The effect record must therefore be
 * complete before a skill is built from it, as columns set later do not reach the lists.
 */
#include "fight/records/rune_skill_data.h"

#include "engine/core/text.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

// Parsed entries all carry this distance parameter.
constexpr int kParsedEffectDistance = 4;

// Cell `i` of a split column; a column shorter than its type column reads empty there.
std::string_view Cell(const std::vector<std::string_view>& cells, size_t i) {
    return i < cells.size() ? cells[i] : std::string_view{};
}

}  // namespace

// The fields without a parameter keep their defaults, `disappear` and both sounds empty and
// `HitCount` 1, until they are set on the object.
RuneFxData::RuneFxData(std::string cast_, std::string projectile_, std::string hit_, float delay_,
                       float fxDelay_, std::string animation_, std::string position_, int skillTarget_,
                       float fxScale_)
    : cast(std::move(cast_)),
      projectile(std::move(projectile_)),
      hit(std::move(hit_)),
      delay(delay_),
      fxDelay(fxDelay_),
      animation(std::move(animation_)),
      position(std::move(position_)),
      skillTarget(skillTarget_),
      fxScale(fxScale_) {}

// Replaces the nine texts but keeps the description: the old `FxDescription` is moved into the new
// group before that group is assigned over `damage`. The ready-made `DamageBuff` list is left
// alone, so a record can carry both forms.
void BuffRuneData::SetDamageBuff(std::string probability, std::string target, std::string type,
                                 std::string time, std::string interval, std::string damageType,
                                 std::string value, std::string fxName, std::string superposition) {
    damage = {std::move(probability),   std::move(target),
              std::move(type),          std::move(time),
              std::move(interval),      std::move(damageType),
              std::move(value),         std::move(fxName),
              std::move(superposition), std::move(damage.FxDescription)};
}

void BuffRuneData::SetFunctionBuff(std::string function_BuffProbability, std::string function_BuffTarget,
                                   std::string function_BuffType, std::string function_BuffTime,
                                   std::string function_BuffInterval, std::string function_BuffDamageType,
                                   std::string function_BuffValue, std::string function_FxName,
                                   std::string function_Superposition) {
    // The values are matched to the fields of `Columns` by position, and all are strings, so a
    // changed field order would still compile and put texts in the wrong columns.
    function = {std::move(function_BuffProbability), std::move(function_BuffTarget),
                std::move(function_BuffType),        std::move(function_BuffTime),
                std::move(function_BuffInterval),    std::move(function_BuffDamageType),
                std::move(function_BuffValue),       std::move(function_FxName),
                std::move(function_Superposition),   std::move(function.FxDescription)};
}

SkillEffectList ParseEffectColumns(const BuffRuneData::Columns& columns, const std::string& skillId,
                                   bool casterOnly) {
    // The pieces are views into the strings of `columns`, which must stay unchanged until the loop
    // is done.
    const auto types = engine::Split(columns.BuffType, '|');
    const auto targets = engine::Split(columns.BuffTarget, '|');
    const auto intervals = engine::Split(columns.BuffInterval, '|');
    const auto times = engine::Split(columns.BuffTime, '|');
    const auto damageTypes = engine::Split(columns.BuffDamageType, '|');
    const auto values = engine::Split(columns.BuffValue, '|');
    const auto probabilities = engine::Split(columns.BuffProbability, '|');
    const auto fxNames = engine::Split(columns.FxName, '|');
    const auto stacks = engine::Split(columns.Superposition, '|');

    SkillEffectList entries;
    // The type column alone sets the number of rows; surplus cells in other columns are not read.
    // Types "3||5" with values "10||20" give two entries, type 3 with value 10 and type 5 with
    // value 20.
    for (size_t i = 0; i < types.size(); ++i) {
        // Skipping a row still advances `i`, which keeps the later cells of all columns lined up.
        if (types[i].empty()) continue;
        const int target = ValueParseTool::ToInt(Cell(targets, i));
        // Tested before the entry is made, so entries aimed at others leave no trace in a caster's
        // list.
        if (casterOnly && target != static_cast<int>(SkillEffect::BuffTargetType::Atker)) continue;
        auto entry = std::make_shared<SkillEffect>();
        entry->skillId = skillId;
        entry->effectType = static_cast<SkillEffectType>(ValueParseTool::ToInt(types[i]));
        entry->buffTarget = static_cast<SkillEffect::BuffTargetType>(target);
        entry->effectInterval = ValueParseTool::ToFloat(Cell(intervals, i));
        entry->effectTime = ValueParseTool::ToFloat(Cell(times, i));
        entry->effectDis = kParsedEffectDistance;
        entry->damageType = static_cast<DamageType>(ValueParseTool::ToInt(Cell(damageTypes, i)));
        entry->effectValue = ValueParseTool::ToFloat(Cell(values, i));
        entry->buffProbability = ValueParseTool::ToFloat(Cell(probabilities, i));
        // Copied into a string of its own, since the entry outlives the column views.
        entry->FxName = std::string(Cell(fxNames, i));
        entry->SuperpositionMax = ValueParseTool::ToInt(Cell(stacks, i));
        entries.push_back(std::move(entry));
    }
    return entries;
}

RuneSkillData::RuneSkillData(std::string skillId, std::shared_ptr<BuffRuneData> buffRune,
                             FunctionType functionType, DamageType damageType_, float damage, float cd,
                             std::shared_ptr<PointerDt> pointerDt, std::shared_ptr<RuneFxData> fxDt,
                             Element element_)
    : RuneSkillData(true, std::move(skillId), std::move(buffRune), functionType, damageType_, damage, cd,
                    std::move(pointerDt), std::move(fxDt), element_) {}

RuneSkillData::RuneSkillData(bool isauto, std::string skillId, std::shared_ptr<BuffRuneData> buffRune,
                             FunctionType functionType, DamageType damageType_, float damage, float cd,
                             std::shared_ptr<PointerDt> pointerDt, std::shared_ptr<RuneFxData> fxDt,
                             Element element_)
    : IsAuto(isauto),
      damageType(damageType_),
      element(element_),
      _skillId(std::move(skillId)),
      _functionType(functionType),
      _buffRuneData(std::move(buffRune)),
      _pointerDt(std::move(pointerDt)),
      _runeFxData(std::move(fxDt)) {
    // The pointer and presentation records are read without a test, so both must be given. The
    // effect record may be null, which leaves both effect lists empty.
    InitDistance = _pointerDt->Distance();
    InitSpeed = _pointerDt->Speed();
    InitFxScale = _runeFxData->fxScale;
    InitDamage = Damage = damage;
    InitCD = CD = cd;
    // Both list builders read `_skillId` and `_buffRuneData`, and the second also `_functionType`,
    // so they run only once the members are initialised.
    _startBuffList = BuildStartBuffList();
    GetBuffList();
    Damage = InitDamage;
    // Speed, scale and reach start out equal to their `Init` values, as damage and cool-down
    // already do.
    Speed = InitSpeed;
    FxScale = InitFxScale;
    Distance = InitDistance;
}

// Runs for both function types, so a damage skill can also put effects on its caster. Only the
// parsed columns are filtered by target; ready-made entries are all taken, whatever they aim at.
// Copying that list copies pointers, so skills built from one effect record share those entries.
SkillEffectList RuneSkillData::BuildStartBuffList() const {
    if (!_buffRuneData) return {};
    SkillEffectList entries;
    if (_buffRuneData->FunctionBuff) entries = *_buffRuneData->FunctionBuff;
    for (auto& entry : ParseEffectColumns(_buffRuneData->function, _skillId, true))
        entries.push_back(std::move(entry));
    return entries;
}

void RuneSkillData::GetBuffList() {
    // A skill of type `Function` keeps an empty hit list even when its "damage" group is filled.
    if (!_buffRuneData || _functionType != FunctionType::Damage) return;
    if (_buffRuneData->DamageBuff) {
        for (const auto& entry : *_buffRuneData->DamageBuff) _buffList.push_back(entry);
    }
    // Entries are appended without clearing the list, so a second call would double them; the
    // constructor calls this once. No target filter applies here.
    for (auto& entry : ParseEffectColumns(_buffRuneData->damage, _skillId, false))
        _buffList.push_back(std::move(entry));
}

void RuneSkillData::SetCameraShake(SkillShakeType type, float delay, float power, float duration) {
    // Follows the field order of `CamShakeItem`, where duration comes before power. Delay 0.1,
    // power 5 and duration 0.3 are stored as 0.1, 0.3, 5. Both are floats, so a swap would compile
    // unnoticed. A second call for the same type replaces the earlier shake.
    const CamShakeItem shake{type, delay, duration, power};
    switch (type) {
        case SkillShakeType::Cast:
            CastShake = shake;
            break;
        case SkillShakeType::Fire:
            FireShake = shake;
            break;
        case SkillShakeType::Hit:
            HitShake = shake;
            break;
        default:
            break;
    }
}

}  // namespace game
