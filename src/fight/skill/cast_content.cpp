/*
 * Collects the names a cast uses into sets, so a name given by several triggers is kept once.
 */
#include "fight/skill/cast_content.h"

#include "engine/core/text.h"

namespace game {

namespace {

void Insert(std::set<std::string, std::less<>>& names, std::string_view name) {
    if (!name.empty()) names.emplace(name);
}

}  // namespace

void CastContent::Effect(std::string_view names) {
    // "a||b" enters "a" and "b"; `Insert` drops empty pieces.
    for (std::string_view name : engine::Split(names, '|')) Insert(effects, name);
}

void CastContent::Effects(const SkillEffectList& buffs) {
    for (const SkillEffectPtr& buff : buffs) {
        // Null entries are skipped, and "0" is filtered here because `Effect` would store it as a
        // name.
        if (buff && buff->FxName != "0") Effect(buff->FxName);
    }
}

void CastContent::Sound(std::string_view name) { Insert(sounds, name); }
void CastContent::State(std::string_view name) { Insert(states, name); }
void CastContent::Event(std::string_view name) { Insert(events, name); }

}  // namespace game
