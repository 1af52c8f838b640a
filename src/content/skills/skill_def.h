#pragma once
/// A skill written as a definition: its id, the values of its data record and its cast tree.
/// Skills that differ only in values share one tree, written once as a function of a values
/// struct; each id is then one definition with its own values.
///
///     const SkillDef Skill_20000030 = ChargeSkill({.id = "20000030", ...});
///     RegisterSkill(Skill_20000030);
///
/// Registering makes one configuration object for the definition, which builds the record once
/// and a fresh tree for every cast. The definitions themselves hold only values: the effect
/// entries that a record or a cast hands out are made new from `SelfBuff` rows each time.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_effect.h"
#include "fight/records/skill_target.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"

namespace game {
class CharacterBaseCtrl;
class SkillMain;
}  // namespace game

namespace game::content {

/// An effect on the caster itself, with a sure chance.
struct SelfBuff {
    SkillEffectType type = SkillEffectType::None;
    float value = 0.0f;
    /// Seconds; -1 is endless.
    float time = -1.0f;
    /// Seconds between ticks; -1 never ticks.
    float interval = -1.0f;
    DamageType damageType = DamageType::Fixed;
    int maxStacks = 0;
    std::string fxName{};
    /// The entry's id: the skill id, "_" and this number; none keeps the default "0".
    std::optional<int> idNumber{};
    /// The skill that an effect giving a skill gives (`AddActiveSkill`, `Chain`, ...).
    std::string objStr{};
};

/// An effect that a skill's hits hand out, on the struck fighter unless aimed otherwise.
struct HitBuff {
    SkillEffectType type = SkillEffectType::None;
    float value = 0.0f;
    /// Seconds; -1 is endless.
    float time = -1.0f;
    /// Seconds between ticks; -1 never ticks.
    float interval = -1.0f;
    int maxStacks = 0;
    std::string fxName{};
    DamageType damageType = DamageType::Fixed;
    SkillEffect::BuffTargetType target = SkillEffect::BuffTargetType::Beattacker;
    /// The entry's id as it stands; empty keeps the default "0".
    std::string skillId{};
};

/// A new effect entry of `buff` for the skill `skillId`.
SkillEffectPtr MakeSelfBuff(const SelfBuff& buff, const std::string& skillId);
/// New entries of `buffs`, in order.
SkillEffectList MakeSelfBuffs(const std::vector<SelfBuff>& buffs, const std::string& skillId);
/// New entries of `buffs` for hits, in order; each is sure to land.
SkillEffectList MakeHitBuffs(const std::vector<HitBuff>& buffs);

/// A camera kick that the record carries (`SetCameraShake`): seconds of delay, power, seconds.
struct CameraShake {
    SkillShakeType type = SkillShakeType::Cast;
    float delay = 0.0f;
    float power = 0.0f;
    float duration = 0.0f;
};

/// What the data set-up passes to the record, in the order it is built: the pointer, the
/// presentation (and its hit count), the buff columns, the record and its later fields.
struct SkillData {
    PointerType pointer = PointerType::Appoint;
    float speed = 0.0f;
    float distance = 0.0f;
    std::string cast{};
    std::string projectile{};
    std::string hit{};
    float delay = 0.0f;
    float fxDelay = 0.0f;
    std::string animation{};
    std::string position = "0|0|0";
    float fxScale = 1.0f;
    std::string fxSound{};
    std::string hitSound{};
    /// Shown where a projectile ends without striking; several joined by '|'.
    std::string disappear{};
    /// Written after the presentation is made; none keeps its default of 1.
    std::optional<int> hitCount{};
    /// None passes no buff columns at all; an empty list passes empty columns.
    std::optional<std::vector<SelfBuff>> functionBuffs{};
    /// The caster's effects in their text form, parsed by the record; none passes no columns.
    std::optional<BuffRuneData::Columns> functionColumns{};
    /// What the hits hand out; only a `Damage` record keeps them.
    std::vector<HitBuff> damageBuffs{};
    /// The side the skill affects (the presentation's `skillTarget`).
    SkillTargetEnum side = SkillTargetEnum::Enemy;
    FunctionType functionType = FunctionType::Function;
    DamageType damageType = DamageType::AttackPercent;
    float damage = 1.0f;
    /// Seconds.
    float cd = 0.0f;
    Element element = Element::None;
    bool ignoreInitCd = false;
    /// Whether the auto-fighting hero's AI may cast it by itself; set on the record after it is
    /// made.
    bool isAuto = true;
    /// Set on the record after it is made.
    RuneSkillData::SearchEnemyType searchType = RuneSkillData::SearchEnemyType::MinDis;
    /// Set on the record after it is made; none sets no kick.
    std::optional<CameraShake> cameraShake{};
};

/// The record of `data` under `id`.
std::shared_ptr<RuneSkillData> MakeRecord(const std::string& id, const SkillData& data);

/// The passive item that an active skill may register under its own id, so that a fighter
/// holding the id as a passive casts it on `type`.
struct PassiveEntry {
    ConditionType type{};
    /// Percent chance of each event.
    int chance = 100;
    bool canCancelSkill = false;
};

struct SkillDef {
    std::string id;
    SkillData data;
    /// Writes one cast for `cast.Caster()`; the sub-skills put in the first step are the cast.
    std::function<void(CastBuilder& cast)> tree;
    std::optional<PassiveEntry> passive{};
    /// Makes each cast's main skill in place of the plain one, for a cast whose main skill
    /// keeps state from the caster's previous cast; `firstStep` builds the cast's first step.
    std::function<std::shared_ptr<SkillMain>(CharacterBaseCtrl& caster,
                                             const std::function<SubSkillQueue()>& firstStep)>
        main{};
};

/// Makes the configuration of `def`, which builds its record and registers under its id.
void RegisterSkill(const SkillDef& def);

/// The collision layers that skill colliders hit: fighters, certain monsters and the hero.
std::vector<int> FighterLayers();

/// A hit volume on the fighter layers that strikes enemies while they stay in it, each one
/// again after `checkInterval` s (999: once), opening `startTime` s after the effect exists.
cast::CheckCollider StayingVolume(float checkInterval, float startTime = 0.0f);

/// The record's cast sound under its effect delay; nothing when the record names no sound.
SubSkillBuilder& PlaySoundIfNamed(SubSkillBuilder& sub, const RuneFxData& fx);

/// The record's hit: its damage formula and amount, its hit effect, sound and hit list, for at
/// most `hitCount` hits (999: no limit).
cast::Hit RecordHit(const RuneSkillData& record, int hitCount);

/// The record's hit volume: fighters of the record's side entering or standing in the effect's
/// volume, each again after `checkInterval` s (999, the default: once per sub-skill), from
/// `startTime` s on.
cast::CheckCollider RecordCollider(const RuneSkillData& record, float checkInterval = 999.0f,
                                   float startTime = 0.0f);

/// The record's cast flash, one unit above the caster's effect point and following it.
cast::PlayCastFx RecordCastFx(const RuneSkillData& record);

/// The record's projectile at the caster's effect point plus the record's offset, at the
/// record's scale: the usual look of a thrown weapon or an orbiting blade.
cast::PlayFx RecordFx(const RuneSkillData& record);

/// A number as the default decimal formatting writes it: no trailing zeros, "0" for zero.
std::string ShortNumber(float value);

/// The ground offset `length` units along +X turned by `yawDegrees` about the up axis, as the
/// offset text "x|0|z".
std::string TurnedOffsetText(float length, float yawDegrees);

/// An offset as the effect triggers read it: "x|y|z", each number as `ShortNumber` writes it.
std::string OffsetText(engine::Vec3 offset);

/// A volume check that hits each fighter in it once for the sub-skill (re-hit interval 999 s),
/// on the record's side, from `startTime` seconds on.
cast::CheckCollider OncePerFighter(const RuneFxData& fx, std::vector<int> hitLayers, float startTime = 0.0f,
                                   OnTriggerType triggerType = OnTriggerType::EnterAndStay);

/// The target that most sub-skills aim with, turned by `euler` (degrees): no point, target
/// "0", the record's side, absolute angles.
SkillTargetPtr TurnedTarget(const RuneSkillData& data, engine::Vec3 euler);

}  // namespace game::content
