#pragma once
/// A worn-relic slot of the hero panel: one per relic type, showing the relic worn for it or
/// the type's empty look, with a red dot when a better relic of the type is in the bag.
#include "config/gear/ref_relic_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndRelicPanelItem : public engine::Component {
public:
    RelicType Type = RelicType::Flower;
    engine::Ref<engine::GameObject> redDot;
    engine::Ref<engine::UiImage> quality_Img;
    engine::Ref<engine::UiImage> icon_Img;
    engine::Ref<engine::GameObject> level_Img;
    engine::Ref<engine::Label> itemLvl;
    /// The worn relic, or null.
    RelicPtr relicInfo;

    /// Puts the component on a slot node and finds its parts below it by name.
    static WndRelicPanelItem& AttachTo(engine::GameObject& cell, RelicType type);

    void SetData(const RelicPtr& relic);
    void ClearInfo();
    /// Opens the relic upgrade panel for the worn relic, or the relic chooser for the type.
    void OnClick(engine::GameObject* go);

private:
    void BindClick();
};

}  // namespace game
