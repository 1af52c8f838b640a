/*
 * Turns a passive card into one that can be ticked, leaving the decision to the owning
 * `NineSkillsPanel`.
 */
#include "ui/fight/choice/skill_toggle_item.h"

#include <algorithm>
#include <string>

#include "config/passive/ref_passive_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "ui/fight/choice/nine_skills_panel.h"

namespace game {

// Hides the base method rather than overriding it, so a call through `UIPassiveItem` would leave
// the tick mark unbound.
void SkillToggleItem::BindParts() {
    UIPassiveItem::BindParts();
    if (engine::Transform* tick = Transform().Find("toggleImgObj")) toggleImgObj = &tick->GameObject();
}

void SkillToggleItem::Init(const PassiveData& data, SkillPanelBase& owner) {
    // Runs first, since it sets the ordinary background that is replaced below.
    UIPassiveItem::Init(data, owner);
    // Under any other kind of panel this is null and taps do nothing.
    _skillPanel = dynamic_cast<NineSkillsPanel*>(&owner);
    SetSprite(ImageBgBg, "nine_skill_item_bg_" + std::to_string(std::clamp(data.Quality, 1, 3)));
    if (DescTxt) DescTxt->SetColor(engine::Color::White());
    if (toggleImgObj) toggleImgObj->SetActive(false);
}

void SkillToggleItem::OnClick(engine::GameObject* /*go*/) {
    if (!_skillPanel) return;
    const bool chosen = _skillPanel->SetChosen(*this);
    if (toggleImgObj) toggleImgObj->SetActive(chosen);
}

bool SkillToggleItem::IsTicked() const { return toggleImgObj && toggleImgObj->ActiveSelf(); }

}  // namespace game
