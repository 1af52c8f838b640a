#pragma once
/// The talent cell of the talent list: the talent's icon, name, level and its value at that
/// level, greyed while the talent has no level; a click on the icon hands its id on.
#include <any>

#include "config/role/ref_talent_effect_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/events/callback.h"

namespace game {

class WndItemTalent : public engine::Component {
public:
    engine::Ref<engine::UiImage> imgQuality;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::Label> txtLv;
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::Label> txtDesc;
    /// The selection cover; a cell may have none.
    engine::Ref<engine::GameObject> goMask;

    /// The cell on `object`, with its parts found.
    static WndItemTalent& AttachTo(engine::GameObject& object);

    /// Shows the talent as the save holds it; with `onClick`, a click on the icon calls it
    /// with the talent id.
    void SetData(const TalentEffectData& row, Callback<int> onClick = {});
    /// The same for the table row of `id`, without a click; nothing for an unknown id.
    void SetData(int id);
    void SetSelected(bool value);

private:
    void FindParts();
    void OnIconClick(const std::any& id);

    Callback<int> onClick_;
};

}  // namespace game
