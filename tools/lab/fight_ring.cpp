/*
 * Builds a ring of sword blades round the hero, each one a sub-skill put together by the cast
 * builder, and runs it for as long as the object lives. The blades share one skill record made in
 * the constructor, and the kind picks the orbit trigger they get. For the kinds other than plain,
 * two listeners drive ActiveFly: one on the blade's own notifier sends it out at the start, one on
 * the hero's follows the joystick. The destructor takes the joystick listener off before it stops
 * the blades.
 */
#include "fight_ring.h"

#include <string>

#include "fight/fighter/character_base_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/orbit/flying_orbits.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/orbit/shaped_orbits.h"
#include "fight/skill/orbit/volley_orbits.h"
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

// One blade of the orbit kind `Orbit` on `blade`'s builder. Shown from the start: no ring's
// main skill is there to show it when the mission starts.
template <class Orbit>
void AddOrbit(game::SubSkillBuilder& blade, float startAngle) {
    blade.OnFx(Orbit{.speed = kBladeSpeed,
                     .radius = kRingRadius,
                     .startAngle = startAngle,
                     .angleOffset = kTurnedAway,
                     .hide = false});
}

}  // namespace

// The match is exact, case included; `kind` is left as it was when nothing matches.
bool StandInRing::ParseKind(std::string_view name, Kind& kind) {
    constexpr struct {
        std::string_view name;
        Kind kind;
    } kKinds[] = {{"plain", Kind::Plain}, {"fly", Kind::Fly}, {"volley", Kind::Volley}, {"long", Kind::Long}};
    for (const auto& row : kKinds) {
        if (row.name != name) continue;
        kind = row.kind;
        return true;
    }
    return false;
}

StandInRing::StandInRing(game::CharacterBaseCtrl& hero, int blades, Kind kind) : hero_(&hero) {
    using namespace game;
    auto fx = std::make_shared<RuneFxData>();
    fx->skillTarget = static_cast<int>(SkillTargetEnum::Enemy);
    // Kept in a member because the builders take it by reference; `record_` is declared before
    // `blades_`, so it is destroyed after them.
    record_ =
        std::make_shared<RuneSkillData>(kRingId, nullptr, FunctionType::Damage, DamageType::AttackPercent,
                                        1.0f, 0.0f, std::make_shared<PointerDt>(), fx, Element::None);
    for (int i = 0; i < blades; ++i) {
        CastBuilder cast(hero, *record_);
        SubSkillBuilder blade = cast.Sub<SubSkillAround>("_" + std::to_string(i + 1), i);
        blade.Opening().Now(cast::PlayFx{.fxName = kSword});
        // Spreads the blades evenly: four of them start at 0, 90, 180 and 270 degrees. With a
        // count of zero or less the loop never runs, so nothing is divided by zero.
        const float startAngle = static_cast<float>(i) * 360.0f / blades;
        switch (kind) {
            case Kind::Plain:
                AddOrbit<cast::PlayAround>(blade, startAngle);
                break;
            case Kind::Fly:
                AddOrbit<cast::PlayAround_Fly>(blade, startAngle);
                break;
            case Kind::Volley:
                AddOrbit<cast::PlayAround_FlyBulletGroup>(blade, startAngle);
                break;
            case Kind::Long:
                AddOrbit<cast::PlayAround_Longer>(blade, startAngle);
                break;
        }
        blade.OnFx(cast::CheckCollider{.checkInterval = 0.5f})
            .OnFx(cast::Hit{.damageType = DamageType::AttackPercent, .damage = 1.0f});
        SubSkillPtr made = blade.Done();
        if (kind != Kind::Plain) {
            // The hero stands still at the start: out as soon as the sword is there.
            auto* ring = static_cast<SubSkillAround*>(made.get());
            // Set before StartLogic, so a broadcast raised during the start is heard. The capture
            // is a raw pointer, which keeps the listener from owning the blade it hangs on.
            FightBus<FightMsg::BroadTrigger>::Listen(made->Notify(),
                                                     Callback<>::From([ring] { ring->ActiveFly(true); }));
        }
        made->StartLogic(hero.OwnerID());
        blades_.push_back(std::move(made));
    }
    if (kind == Kind::Plain) return;
    // Kept as a member because the destructor hands the same callback to Release; it stays empty
    // for a plain ring.
    onJoystick_ = Callback<bool>::From([this](bool pressed) { OnJoystick(pressed); });
    FightBus<FightMsg::JoystickStateChange>::Listen(hero.Notify(), onJoystick_);
}

void StandInRing::OnJoystick(bool pressed) {
    for (const game::SubSkillPtr& blade : blades_)
        static_cast<game::SubSkillAround&>(*blade).ActiveFly(!pressed);
}

StandInRing::~StandInRing() {
    // The callback holds `this`, so it must be off the hero's notifier before the object is gone.
    if (onJoystick_ && hero_)
        game::FightBus<game::FightMsg::JoystickStateChange>::Release(hero_->Notify(), onJoystick_);
    for (const game::SubSkillPtr& blade : blades_) blade->FastStop();
}

}  // namespace lab
