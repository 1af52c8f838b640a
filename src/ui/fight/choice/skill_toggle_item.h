#pragma once
/// One offer of the nine-offer choice: a passive card that is ticked or unticked by a tap
/// instead of confirming at once. The panel decides whether a tap may tick it.
#include "engine/core/ref.h"
#include "ui/fight/choice/ui_passive_item.h"

namespace game {

class NineSkillsPanel;

class SkillToggleItem : public UIPassiveItem {
public:
    /// Also finds the tick mark.
    void BindParts();
    /// An unticked card on the grid background of its quality; the description is drawn
    /// white and keeps its size.
    void Init(const PassiveData& data, SkillPanelBase& owner) override;
    /// Ticks the card exactly when the panel takes it as chosen.
    void OnClick(engine::GameObject* go) override;

    bool IsTicked() const;

    engine::Ref<engine::GameObject> toggleImgObj;

private:
    engine::Ref<NineSkillsPanel> _skillPanel;
};

}  // namespace game
