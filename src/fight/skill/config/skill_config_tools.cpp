/*
 * Builds, through `CastBuilder`, the one-step cast that property passives can share, taking its
 * presentation and hit values from the passive's data record.
 */
#include "fight/skill/config/skill_config_tools.h"

#include "fight/skill/cast_builder.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"

namespace game::SkillTrigger::SkillConfigTools {

namespace {
// Only these three numbers are set by hand; the aim and the hit, chained behind the effect, follow
// as 3 and 4.
constexpr int kAnimationIndex = 0;
constexpr int kSoundIndex = 1;
constexpr int kFxIndex = 2;
}  // namespace

SubSkillQueue NormalPassiveProperty(const RuneSkillData& dt, CharacterBaseCtrl& ctrl) {
    const RuneFxData& fx = dt.runeFxData();
    CastBuilder cast(ctrl, dt);
    SubSkillBuilder sub = cast.Sub("1");
    sub.Opening();
    // The animation ignores `fxDelay`: with a delay of 0.5 it starts at 0, while sound and effect
    // start at 0.5.
    if (!fx.animation.empty()) sub.Index(kAnimationIndex).At(0.0f, cast::PlayAnimation{fx.animation});
    if (!fx.fxSound.empty())
        sub.Index(kSoundIndex)
            .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound, .type = SoundType::Sound3D});
    // Added without a test for an empty name, unlike the animation and the sound, because the aim
    // and the hit hang on this effect through `OnFx`; leaving it out would take them away too.
    sub.Index(kFxIndex)
        .At(fx.fxDelay, cast::PlayFx{.fxName = fx.projectile,
                                     .fxOffset = fx.position,
                                     .isAddToTarget = false,
                                     .lifeTime = 0.0f,
                                     .fxScale = dt.FxScale,
                                     .delayShowTime = 0.0f,
                                     .relativeOffset = true,
                                     .bip = BodyBips::BodyEffectRoot})
        .OnFx(cast::Aim{})
        .OnFx(cast::Hit{.damageType = dt.damageType,
                        .hitCount = 1,
                        .hitFxName = fx.hit,
                        .buffList = dt.BuffList(),
                        .damage = dt.Damage,
                        .hitSound = fx.hitSound,
                        .body = BodyBips::BodySurroundRoot});
    // The sub-skill is closed before the cast hands out its first step.
    sub.Done();
    return cast.FirstStep();
}

}  // namespace game::SkillTrigger::SkillConfigTools
