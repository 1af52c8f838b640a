#include "content/skills/monster_opening.h"

#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"

namespace game::content {

namespace {
constexpr int kHoldIndex = 1;
}  // namespace

SubSkillBuilder& MonsterHold(SubSkillBuilder& sub, bool limitMove) {
    return sub.Index(kHoldIndex).At(0.0f, cast::AttackMoveHolding{.limitMove = limitMove});
}

SubSkillBuilder& MonsterOpening(SubSkillBuilder& sub, const RuneSkillData& data,
                                MonsterOpeningValues values) {
    const RuneFxData& fx = data.runeFxData();
    return MonsterHold(sub, values.limitMove)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::AimTarget{.once = true, .update = values.aimUpdate});
}

}  // namespace game::content
