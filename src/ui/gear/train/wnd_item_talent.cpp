/*
 * Fills a talent list cell from the saved record and passes icon clicks to the caller's callback.
 * `AttachTo` has to run first, since it finds the parts that `SetData` writes to. The click
 * listener carries only the talent id; the callback stays in the cell and is looked up when the
 * click arrives.
 */
#include "ui/gear/train/wnd_item_talent.h"

#include "engine/core/format.h"
#include "profile/items/talent_data.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/passives/passive_parts.h"

namespace game {

WndItemTalent& WndItemTalent::AttachTo(engine::GameObject& object) {
    WndItemTalent& cell = object.GetOrAddComponent<WndItemTalent>();
    cell.FindParts();
    return cell;
}

void WndItemTalent::FindParts() {
    using passive_parts::Find;
    engine::Transform& root = Transform();
    Find(root, "imgQuality", imgQuality);
    Find(root, "imgIcon", imgIcon);
    Find(root, "txtLv", txtLv);
    Find(root, "txtName", txtName);
    Find(root, "txtDesc", txtDesc);
    Find(root, "goMask", goMask);
}

void WndItemTalent::SetData(const TalentEffectData& row, Callback<int> onClick) {
    const TalentData::Info* info = TalentData::Instance().GetInfo(row.ID);
    engine::GameObject* icon = imgIcon ? &imgIcon->GameObject() : nullptr;
    // A record at level 0 is drawn like a missing one. Both branches write all three texts, so a
    // reused cell shows none of its previous talent's.
    if (info && info->Level > 0) {
        CommonFunction::SetText(txtName, row.GetName());
        CommonFunction::SetText(txtDesc, row.GetDescriptionByLevel(info->Level));
        CommonFunction::SetText(txtLv, engine::Format("Lv.{0}", info->Level));
        CommonFunction::SetColor(txtLv.TryGet(), CommonFunction::GetQualityColor(row.Quality));
        CommonFunction::SetGray(icon, false, false);
    } else {
        CommonFunction::SetText(txtName, std::string());
        CommonFunction::SetText(txtDesc, std::string());
        CommonFunction::SetText(txtLv, std::string());
        CommonFunction::SetGray(icon, true, false);
    }
    // Replaced even by an empty callback, which leaves a listener from an earlier call with
    // nothing to do.
    onClick_ = std::move(onClick);
    if (onClick_ && icon) {
        ClickEventListener::Get(*icon).RegistOnClick(
            engine::Delegate<void(const std::any&)>::Bind<&WndItemTalent::OnIconClick>(*this), row.ID);
    }
}

void WndItemTalent::SetData(int id) {
    if (const TalentEffectData* row = RefTalentEffectList::Instance().Get(id)) SetData(*row);
}

void WndItemTalent::SetSelected(bool value) { CommonFunction::SetObjActive(goMask, value); }

void WndItemTalent::OnIconClick(const std::any& id) {
    // The pointer form of `any_cast` yields null for a payload that is not an `int`, so such a
    // click is dropped without throwing.
    if (const int* talent = std::any_cast<int>(&id); talent && onClick_) onClick_(*talent);
}

}  // namespace game
