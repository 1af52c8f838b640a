#pragma once
/// The tutorial hand's animation events: they pass the animation's beats (hand moves, skill
/// used, hand stops) to the hero's automatic fighting, and end the hand after `PlayTimes`
/// plays. Also the guide's list of start positions, which nothing reads.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class HandGuide : public engine::Component, public engine::AnimationEventListener {
public:
    /// The beats that the hero's automatic fighting receives (`ReceiveGuideMsg`).
    static constexpr int kMoveStart = 1;
    static constexpr int kUseSkill = 2;
    static constexpr int kMoveEnd = 3;

    void Fields(engine::FieldVisitor& v) override;

    /// One play ended; after `PlayTimes` the top object of the hierarchy hides.
    void PlayEnd();
    void UseSkill();
    void HandMoveStart();
    void HandMoveEnd();
    /// A beat that changes nothing.
    void HandMoveEnd2() {}

    /// The hand's clip events, by function name.
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    int PlayTimes = 2;
    int PlayTime() const { return _playTime; }

protected:
    void OnEnable() override { _playTime = 0; }

private:
    static void PostToHero(int message);

    int _playTime = 0;
};

/// Positions that a guided mode was to be born at; nothing uses them.
class GuideModeManager : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    std::vector<engine::Vec3> BornPos;
};

}  // namespace game
