#pragma once
/// Two out-and-back throws that fly along a sideways-bulged path rather than a flight of the
/// catalogue: a boomerang (the sub-skill's effect flies out ahead of the caster and comes
/// home to wherever the caster is now), and a twin throw (two effects of the trigger's own fly
/// out on mirrored paths while the caster moves along, and come back when the end point lies
/// over a wall). No skill uses either yet.
///
/// Both run on one clock: out at 180 units a second up to 100, back at 3 units a frame down to
/// 0; the bulge is the sine of the clock's share, 2 units at its middle. Both finish their
/// sub-skill at the end.
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace engine {
class GameObject;
}

namespace game::SkillTrigger {
class SkillTrigger_DoubleFxFlyCurve;
class SkillTrigger_GoBackCurveDart;
}  // namespace game::SkillTrigger

namespace game::cast {

/// A boomerang thrown `distance` ahead of the caster, bulging to its left or right.
struct GoBackCurveDart {
    using Trigger = SkillTrigger::SkillTrigger_GoBackCurveDart;
    float distance = 0.0f;
    bool isLeft = true;
};
/// Two pooled effects thrown from beside the caster to `distance` ahead, the first bulging
/// left, the second right.
struct DoubleFxFlyCurve {
    using Trigger = SkillTrigger::SkillTrigger_DoubleFxFlyCurve;
    std::string fxName1{};
    std::string fxName2{};
    /// In the caster's local space.
    engine::Vec3 offset1{0.0f, 0.0f, 0.0f};
    engine::Vec3 offset2{0.0f, 0.0f, 0.0f};
    float distance = 0.0f;
};

}  // namespace game::cast

namespace game::SkillTrigger {

/// The clock of an out-and-back curve.
class CurveClock {
public:
    static constexpr float kFull = 100.0f;
    static constexpr float kOutPerSecond = 180.0f;
    static constexpr float kBackPerFrame = 3.0f;
    /// Sideways bulge at the middle of the path, in units.
    static constexpr float kBulge = 2.0f;

    /// Advances by one frame of `dt` seconds; true once the outward leg is complete.
    bool StepOut(float dt);
    /// Falls by one frame; true once back at 0.
    bool StepBack();
    /// 0 at the start of the path, 1 at its far end.
    float Share() const { return _clock / kFull; }
    /// The point at the current share between `from` and `to`, pushed along `side` (a unit
    /// vector) by the bulge.
    engine::Vec3 PointOn(engine::Vec3 from, engine::Vec3 to, engine::Vec3 side) const;

private:
    float _clock = 0.0f;
};

class SkillTrigger_GoBackCurveDart : public SkillTriggerBase {
public:
    SkillTrigger_GoBackCurveDart(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                 const cast::GoBackCurveDart& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)),
          _distance(params.distance),
          _isLeft(params.isLeft) {}

    void Start() override;
    void Action() override;
    void End() override;

    bool Returning() const { return _back; }

protected:
    float _distance = 0.0f;
    bool _isLeft = true;
    bool _back = false;
    CurveClock _clock;
    engine::Vec3 _startPos{0.0f, 0.0f, 0.0f};
    engine::Vec3 _endPos{0.0f, 0.0f, 0.0f};
    engine::Vec3 _side{0.0f, 0.0f, 0.0f};
};

class SkillTrigger_DoubleFxFlyCurve : public SkillTriggerBase {
public:
    SkillTrigger_DoubleFxFlyCurve(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                  const cast::DoubleFxFlyCurve& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)), _params(params) {}

    void Start() override;
    void Action() override;
    /// Gives both effects back.
    void End() override;

    bool Returning() const { return _back; }
    engine::GameObject* Fx(int which) const { return _fx[which].TryGet(); }

protected:
    // Places both effects and the caster at the clock's share.
    void Place();

    cast::DoubleFxFlyCurve _params;
    bool _back = false;
    CurveClock _clock;
    engine::Ref<engine::GameObject> _fx[2];
    engine::Vec3 _fxStart[2]{};
    engine::Vec3 _fxEnd{0.0f, 0.0f, 0.0f};
    engine::Vec3 _casterStart{0.0f, 0.0f, 0.0f};
    engine::Vec3 _casterEnd{0.0f, 0.0f, 0.0f};
    engine::Vec3 _side{0.0f, 0.0f, 0.0f};
};

}  // namespace game::SkillTrigger
