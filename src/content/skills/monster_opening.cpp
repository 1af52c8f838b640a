#include "content/skills/monster_opening.h"

#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"

namespace game::content {

namespace {
constexpr int kFirstOpeningIndex = 2;
}  // namespace

SubSkillBuilder& MonsterOpening(SubSkillBuilder& sub, const RuneSkillData& data,
                                MonsterOpeningValues values) {
    const RuneFxData& fx = data.runeFxData();
    return sub.Index(kFirstOpeningIndex)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::AimTarget{.once = true, .update = values.aimUpdate});
}

}  // namespace game::content
