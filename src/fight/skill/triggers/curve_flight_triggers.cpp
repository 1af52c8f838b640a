/*
 * Moves thrown effects, and in one trigger the caster too, by setting their positions frame by
 * frame. Start fixes the far end and the sideways direction; Action then steps a CurveClock and
 * places everything from its share alone, so no error builds up between frames. The _back flag
 * picks the leg: the clock rises until it is full and falls from the next frame on. Both End
 * methods return early once the trigger has ended, so SkillFinish goes out on the sub-skill's bus
 * a single time.
 */
#include "fight/skill/triggers/curve_flight_triggers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/fx/particle_effect.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/effect_triggers.h"

namespace game::SkillTrigger {

namespace {

using engine::Vec3;

// The throws fly at this height above the ground.
constexpr float kFlightHeight = 0.8f;

float FrameTime() { return engine::World::Current().Time().deltaTime; }

// Replaces the height rather than adding to it, so both ends of a curve are level whatever the
// ground or the caster's height.
Vec3 AtFlightHeight(Vec3 p) { return {p.x, kFlightHeight, p.z}; }

// The unit vector square to the caster's facing on the ground, to its left or right.
Vec3 SideOf(const CharacterBaseCtrl& caster, bool left) {
    // Flattened before it is normalised, so a tilted caster still gives a unit vector. A facing of
    // (0, 0, 1) gives (1, 0, 0) as right and (-1, 0, 0) as left.
    Vec3 forward = caster.SelfTrans().Forward();
    forward.y = 0.0f;
    forward = forward.Normalized();
    const Vec3 right{forward.z, 0.0f, -forward.x};
    return left ? right * -1.0f : right;
}

Vec3 AheadOf(const CharacterBaseCtrl& caster, float distance) {
    // The tilt is dropped so that it can't shorten the distance; the result keeps the caster's own
    // height.
    Vec3 forward = caster.SelfTrans().Forward();
    forward.y = 0.0f;
    return caster.SelfTrans().Position() + forward.Normalized() * distance;
}

// A thrown effect that turns round leaves no streak back across its path.
void ClearTrails(engine::GameObject& fx) {
    std::vector<engine::ParticleEffect*> effects;
    fx.GetComponentsInChildren(effects, true);
    for (engine::ParticleEffect* effect : effects) effect->ClearTrails();
}

void Finish(SubSkillBase& subSkill) { FightBus<FightMsg::SkillFinish>::Send(subSkill.Notify(), false); }

}  // namespace

// --- CurveClock ----------------------------------------------------------------------------

bool CurveClock::StepOut(float dt) {
    // With dt 0.1 the clock goes 18, 36, 54, 72, 90 and then 100, cut from 108, so the sixth step
    // returns true.
    _clock = std::min(kFull, _clock + kOutPerSecond * dt);
    return _clock >= kFull;
}

bool CurveClock::StepBack() {
    // Takes no dt, so this leg lasts a count of frames: from 100, 33 steps leave 1, and the 34th
    // is cut to 0 and returns true.
    _clock = std::max(0.0f, _clock - kBackPerFrame);
    return _clock <= 0.0f;
}

Vec3 CurveClock::PointOn(Vec3 from, Vec3 to, Vec3 side) const {
    // At share 0.5 the point lies midway and 2 units to the side; at 0 and 1 the sine vanishes, so
    // the path meets both ends.
    const float share = Share();
    return engine::Lerp(from, to, share) + side * (std::sin(share * std::numbers::pi_v<float>) * kBulge);
}

// --- GoBackCurveDart -----------------------------------------------------------------------

void SkillTrigger_GoBackCurveDart::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    engine::GameObject* fx = SubSkill().Fx();
    if (!caster || !fx) {
        End();
        return;
    }
    _startPos = AtFlightHeight(fx->Transform().Position());
    _endPos = AtFlightHeight(AheadOf(*caster, _distance));
    _side = SideOf(*caster, _isLeft);
    fx->Transform().SetPosition(_startPos);
}

void SkillTrigger_GoBackCurveDart::Action() {
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    engine::GameObject* fx = SubSkill().Fx();
    if (!caster || !fx) {
        End();
        return;
    }
    if (!_back) {
        const bool turned = _clock.StepOut(FrameTime());
        fx->Transform().SetPosition(_clock.PointOn(_startPos, _endPos, _side));
        if (turned) {
            ClearTrails(*fx);
            _back = true;
        }
        return;
    }
    // Home is wherever the caster stands now, so the path bends after a moving thrower.
    const bool home = _clock.StepBack();
    // At share 1 the near end has no weight, so changing it from _startPos to the caster's
    // position makes no jump at the turn.
    fx->Transform().SetPosition(
        _clock.PointOn(AtFlightHeight(caster->SelfTrans().Position()), _endPos, _side));
    if (home) End();
}

void SkillTrigger_GoBackCurveDart::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    Finish(SubSkill());
}

// --- DoubleFxFlyCurve ----------------------------------------------------------------------

void SkillTrigger_DoubleFxFlyCurve::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!caster) {
        End();
        return;
    }
    const engine::Transform& body = caster->SelfTrans();
    const std::string* names[2] = {&_params.fxName1, &_params.fxName2};
    const Vec3 offsets[2] = {_params.offset1, _params.offset2};
    for (int i = 0; i < 2; ++i) {
        _fx[i] = fx::Take(*names[i], true);
        _fxStart[i] = AtFlightHeight(fx::Offset(body, offsets[i], true));
    }
    // The caster's line keeps the caster's height, while _fxEnd is the same ground point at flight
    // height.
    _casterStart = body.Position();
    _casterEnd = AheadOf(*caster, _params.distance);
    _fxEnd = AtFlightHeight(_casterEnd);
    _side = SideOf(*caster, true);
    Place();
}

void SkillTrigger_DoubleFxFlyCurve::Place() {
    for (int i = 0; i < 2; ++i) {
        // Mirrored: the first bulges left, the second right.
        if (_fx[i])
            _fx[i]->Transform().SetPosition(
                _clock.PointOn(_fxStart[i], _fxEnd, i == 0 ? _side : _side * -1.0f));
    }
    // The caster follows the straight line at the same share as the effects, without the bulge.
    if (CharacterBaseCtrl* caster = SubSkill().Ctrl().Live()) {
        caster->SelfTrans().SetPosition(engine::Lerp(_casterStart, _casterEnd, _clock.Share()));
    }
}

void SkillTrigger_DoubleFxFlyCurve::Action() {
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!caster || caster->HasDead) {
        End();
        return;
    }
    if (!_back) {
        const bool arrived = _clock.StepOut(FrameTime());
        Place();
        if (!arrived) return;
        // Over a wall the throw comes back, and the caster with it, rather than stop there.
        if (!SkillTools::IsOverWall(_fxEnd)) {
            End();
            return;
        }
        _back = true;
        return;
    }
    const bool home = _clock.StepBack();
    // This leg runs back to the points recorded in Start, so the caster finishes where the throw
    // began.
    Place();
    if (home) End();
}

void SkillTrigger_DoubleFxFlyCurve::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    // The references are cleared so that Fx can't hand out an effect already given back to the
    // pool.
    for (engine::Ref<engine::GameObject>& fx : _fx) {
        fx::Return(fx.TryGet());
        fx = {};
    }
    Finish(SubSkill());
}

}  // namespace game::SkillTrigger
