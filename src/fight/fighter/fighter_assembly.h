#pragma once
/// The makers of a fighter's parts that live above the fighters: a buff from an effect entry,
/// a table fighter's skill, movement and AI components, the hero's skills and AI, the hero's
/// stick, and the hero's equipment. The fight's setup fills the slots once per process
/// (`RegisterFightComponents`); the fighter calls them at the points where it makes each part.
/// A call of an empty slot logs an error and makes nothing.
#include <string>
#include <vector>

#include "fight/fighter/buff_base.h"
#include "fight/records/skill_effect.h"

namespace game {

class CharacterBaseCtrl;
class PlayerCtrl;

class FighterAssembly {
public:
    using MakeBuffSlot = BuffPtr (*)(CharacterBaseCtrl& c, const std::string& buffId,
                                     const SkillEffectPtr& info);
    using InitAISlot = void (*)(CharacterBaseCtrl& c, const std::string& actions,
                                const std::vector<std::string>& skills);
    using HeroPartSlot = void (*)(PlayerCtrl& hero);

    /// The process's slots.
    static FighterAssembly& Slots();

    /// The initialised buff of `buffId` for `c`, or null when the entry is refused or makes
    /// no buff (or the slot is empty). It does not add the buff.
    static BuffPtr MakeBuff(CharacterBaseCtrl& c, const std::string& buffId, const SkillEffectPtr& info);
    /// A table monster's or ghost's runtime components: skills, movement, then AI.
    static void InitAI(CharacterBaseCtrl& c, const std::string& actions,
                       const std::vector<std::string>& skills);
    /// The hero's skill component (its equipment's skills and weapon slots) and its AI.
    static void InitPlayerAI(PlayerCtrl& hero);
    /// The hero's movement by the stick, and the fight controls that hold the stick.
    static void BindJoyStick(PlayerCtrl& hero);
    /// The hero's equipment component.
    static void InitEquipment(PlayerCtrl& hero);

    MakeBuffSlot makeBuff = nullptr;
    InitAISlot initAI = nullptr;
    HeroPartSlot initPlayerAI = nullptr;
    HeroPartSlot bindJoyStick = nullptr;
    HeroPartSlot initEquipment = nullptr;
};

}  // namespace game
