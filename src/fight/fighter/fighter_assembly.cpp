#include "fight/fighter/fighter_assembly.h"

#include "engine/core/log.h"

namespace game {

namespace {

// A slot is empty only when the fight's setup has not run: a fault of the program, not of
// the fighter, which then goes on without the part.
bool Filled(bool filled, const char* name) {
    if (filled) return true;
    engine::log::Error("FighterAssembly: the slot {} is empty", name);
    return false;
}

}  // namespace

FighterAssembly& FighterAssembly::Slots() {
    static FighterAssembly slots;
    return slots;
}

BuffPtr FighterAssembly::MakeBuff(CharacterBaseCtrl& c, const std::string& buffId,
                                  const SkillEffectPtr& info) {
    const MakeBuffSlot slot = Slots().makeBuff;
    if (!Filled(slot != nullptr, "makeBuff")) return nullptr;
    return slot(c, buffId, info);
}

void FighterAssembly::InitAI(CharacterBaseCtrl& c, const std::string& actions,
                             const std::vector<std::string>& skills) {
    const InitAISlot slot = Slots().initAI;
    if (Filled(slot != nullptr, "initAI")) slot(c, actions, skills);
}

void FighterAssembly::InitPlayerAI(PlayerCtrl& hero) {
    const HeroPartSlot slot = Slots().initPlayerAI;
    if (Filled(slot != nullptr, "initPlayerAI")) slot(hero);
}

void FighterAssembly::BindJoyStick(PlayerCtrl& hero) {
    const HeroPartSlot slot = Slots().bindJoyStick;
    if (Filled(slot != nullptr, "bindJoyStick")) slot(hero);
}

void FighterAssembly::InitEquipment(PlayerCtrl& hero) {
    const HeroPartSlot slot = Slots().initEquipment;
    if (Filled(slot != nullptr, "initEquipment")) slot(hero);
}

}  // namespace game
