#pragma once
/// What a cast names of the game's content: effect templates, sounds, and the caster's animator
/// states and clip events; and how many of its triggers strike for damage. A cast builder given one fills it
/// as the tree is written (each trigger's parameters list their names with `Names`), so that a check can look
/// every name up in the content without running the cast.
#include <set>
#include <string>
#include <string_view>

#include "fight/records/skill_effect.h"

namespace game {

struct CastContent {
    std::set<std::string, std::less<>> effects;
    std::set<std::string, std::less<>> sounds;
    std::set<std::string, std::less<>> states;
    std::set<std::string, std::less<>> events;
    /// Hit triggers that deal damage.
    int strikes = 0;

    /// One effect name, or several joined by '|'; empty pieces name nothing.
    void Effect(std::string_view names);
    /// The effects that buff entries show; "0" shows nothing.
    void Effects(const SkillEffectList& buffs);
    void Sound(std::string_view name);
    void State(std::string_view name);
    void Event(std::string_view name);
};

}  // namespace game
