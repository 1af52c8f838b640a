#include "fight/mode/fight_panels.h"

#include "engine/core/log.h"

namespace game {

FightInterfaceField& FightInterfaceField::Slots() {
    static FightInterfaceField slots;
    return slots;
}

void FightInterfaceField::Visit(engine::FieldVisitor& visitor, std::string_view name,
                                engine::Ref<UIFightBase>& field) {
    const VisitSlot slot = Slots().visit;
    // Empty only when the fight's setup has not run: a fault of the program, not of the scene.
    if (!slot) {
        engine::log::Error("FightInterfaceField: the slot visit is empty (field {})", name);
        return;
    }
    slot(visitor, name, field);
}

}  // namespace game
