#pragma once
/// One special effect of a piece of equipment as a line: the passive's icon for a passive
/// effect, and the effect's description. Used by the merge result and the equipment detail.
#include "config/gear/ref_equip_effect_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace game {

class WndItemEquipEffectMono : public engine::Component {
public:
    engine::Ref<engine::UiImage> Icon;
    engine::Ref<engine::Label> Text;

    /// The line on `line`, added when missing, with its parts ("Icon", "Text") found below it.
    static WndItemEquipEffectMono& AttachTo(engine::GameObject& line);

    /// Shows the effect; no effect hides the line.
    void SetData(const EquipEffectData* effect);
};

}  // namespace game
