/*
 * Builds in memory the controller that the animation tests run against, so no asset has to be
 * loaded. Three small helpers make clips, trigger transitions and end-of-clip transitions, and
 * FighterController puts them together into a complete graph. Each call returns a new object, so a
 * test may edit or break its copy without touching another test. The tests work out their expected
 * times and indices from the numbers here, so a changed length, speed or position in a list
 * changes their results.
 */
#pragma once
// A small controller for the animation tests: a looping idle, an attack that returns to idle by
// itself, a death reached from any state, and a looping run.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/controller.h"

namespace test {

inline engine::AnimationClip Clip(std::string name, float length, bool loop,
                                  std::vector<engine::AnimationEvent> events = {}) {
    engine::AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

inline engine::AnimatorTransition OnTrigger(std::string from, std::string to, std::string trigger) {
    engine::AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions.push_back({engine::AnimatorConditionMode::If, std::move(trigger), 0});
    return t;
}

// No condition is added, so the exit time alone decides. It counts passes of the clip, not
// seconds: at 1, Attack leaves after 0.6 / 2 = 0.3 s and Skill2 after 0.6 s.
inline engine::AnimatorTransition AtEnd(std::string from, std::string to) {
    engine::AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.hasExitTime = true;
    t.exitTime = 1;
    return t;
}

inline std::shared_ptr<engine::AnimatorController> FighterController() {
    using namespace engine;
    auto c = std::make_shared<AnimatorController>();
    c->name = "Fighter";
    // The attack events are deliberately left out of time order, because a test expects them to
    // fire sorted by time.
    c->clips = {
        Clip("idle", 1.0f, true, {{0.5f, "Breathe", ""}}),
        Clip("attack", 0.6f, false,
             {{0.4f, "EndAttack", ""}, {0.1f, "StartAttack", "slash"}, {0.25f, "Attack1", ""}}),
        Clip("death", 2.0f, false, {{2.0f, "EndAni", ""}}),
        Clip("run", 0.5f, true, {{0.0f, "Step", "left"}, {0.25f, "Step", "right"}}),
    };
    c->parameters = {
        {"Attack", AnimatorParameterType::Trigger},
        {"Death", AnimatorParameterType::Trigger},
        {"Run", AnimatorParameterType::Trigger},
        {"SkillNum", AnimatorParameterType::Int},
        {"Speed", AnimatorParameterType::Int},
        {"Blend", AnimatorParameterType::Float},
        {"Grounded", AnimatorParameterType::Bool, 0, 0, true},
    };
    c->states = {
        {"Idle", "idle", 1.0f, {}}, {"Attack", "attack", 2.0f, {}}, {"Death", "death", 1.0f, {}},
        {"Run", "run", 1.0f, {}},   {"Skill2", "attack", 1.0f, {}},
    };
    // An empty source name means the transition can start from any state.
    AnimatorTransition death = OnTrigger("", "Death", "Death");
    AnimatorTransition skill;
    skill.from = "Idle";
    skill.to = "Skill2";
    skill.conditions.push_back({AnimatorConditionMode::Equals, "SkillNum", 2});
    // The order matters to the tests: the one on controller problems edits entry 1 and expects it
    // to be Idle to Attack.
    c->transitions = {death,
                      OnTrigger("Idle", "Attack", "Attack"),
                      OnTrigger("Idle", "Run", "Run"),
                      skill,
                      AtEnd("Attack", "Idle"),
                      AtEnd("Skill2", "Idle")};
    c->defaultState = "Idle";
    return c;
}

}  // namespace test
