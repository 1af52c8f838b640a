#include "fight_ring.h"

#include <string>

#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/records/rune_skill_data.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"

namespace lab {

namespace {

// The first outer ring's values: the global blade speed and the outer ring's distance.
constexpr float kBladeSpeed = 240.0f;
constexpr float kRingRadius = 4.5f;
constexpr float kTurnedAway = -20.0f;
constexpr const char* kSword = "Sword";
// Not a skill of the tables, so that nothing else answers to it.
constexpr const char* kRingId = "209999";

}  // namespace

StandInRing::StandInRing(game::CharacterBaseCtrl& hero, int blades) {
    using namespace game;
    auto fx = std::make_shared<RuneFxData>();
    fx->skillTarget = static_cast<int>(SkillTargetEnum::Enemy);
    record_ =
        std::make_shared<RuneSkillData>(kRingId, nullptr, FunctionType::Damage, DamageType::AttackPercent,
                                        1.0f, 0.0f, std::make_shared<PointerDt>(), fx, Element::None);
    for (int i = 0; i < blades; ++i) {
        CastBuilder cast(hero, *record_);
        SubSkillPtr blade = cast.Sub<SubSkillAround>("_" + std::to_string(i + 1), i)
                                .Opening()
                                .Now(cast::PlayFx{.fxName = kSword})
                                .OnFx(cast::PlayAround{.speed = kBladeSpeed,
                                                       .radius = kRingRadius,
                                                       .startAngle = static_cast<float>(i) * 360.0f / blades,
                                                       .angleOffset = kTurnedAway})
                                .OnFx(cast::CheckCollider{.checkInterval = 0.5f})
                                .OnFx(cast::Hit{.damageType = DamageType::AttackPercent, .damage = 1.0f})
                                .Done();
        blade->StartLogic(hero.OwnerID());
        blades_.push_back(std::move(blade));
    }
}

StandInRing::~StandInRing() {
    for (const game::SubSkillPtr& blade : blades_) blade->FastStop();
}

}  // namespace lab
