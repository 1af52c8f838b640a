#include "ui/gear/dormant/wnd_relic_upgrade_item.h"

#include <string>

#include "profile/common/common_upgrade.h"
#include "profile/items/relic_info.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {
namespace {

/// The picture of an empty slot.
constexpr std::string_view kEmptyIcon = "Detail_Plus";

engine::GameObject* ObjectOf(const engine::Ref<engine::UiImage>& image) {
    return image.TryGet() ? &image->GameObject() : nullptr;
}

}  // namespace

void WndRelicUpgradeItem::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "icon_Img", icon_Img) || Keep(name, object, "quality_Img", quality_Img) ||
        Keep(name, object, "qualitybar_Img", qualitybar_Img) || Keep(name, object, "upNum", upNum) ||
        Keep(name, object, "addBtn", addBtn) || Keep(name, object, "reduceBtn", reduceBtn);
}

void WndRelicUpgradeItem::SetData(const RelicPtr& relic) {
    relicInfo = relic;
    CommonFunction::SetObjActive(reduceBtn, true);
    if (!relic) return;
    upNumInt = CommonFunction::GetRelicEatExp(*relic);
    CommonFunction::SetText(upNum, "+" + std::to_string(upNumInt));
    CommonFunction::SetObjActive(ObjectOf(qualitybar_Img), true);
    CommonFunction::SetIcon(qualitybar_Img.TryGet(), CommonFunction::GetRelicQualityImgName(relic->Quality));
    CommonFunction::SetIcon(icon_Img.TryGet(), relic->ItemIcon);
}

void WndRelicUpgradeItem::Empty() {
    relicInfo = nullptr;
    upNumInt = 0;
    CommonFunction::SetIcon(icon_Img.TryGet(), kEmptyIcon);
    CommonFunction::SetObjActive(ObjectOf(qualitybar_Img), false);
    CommonFunction::SetText(upNum, std::string());
    CommonFunction::SetObjActive(reduceBtn, false);
}

void WndRelicUpgradeItem::ClearInfo(int index) {
    Empty();
    itemIndex = index;
    using Delegate = EventTriggerListener::VoidDelegate;
    CommonFunction::SetButtonClick(addBtn.TryGet(), Delegate::Bind<&WndRelicUpgradeItem::ClickAddBtn>(*this));
    CommonFunction::SetButtonClick(reduceBtn.TryGet(),
                                   Delegate::Bind<&WndRelicUpgradeItem::ClickReduceBtn>(*this));
}

void WndRelicUpgradeItem::ClickReduceBtn(engine::GameObject* /*go*/) {
    Empty();
    if (WndRelicUpgrade* panel = WndRelicPanel::Instance().RelicUpgrade()) panel->RefreshSlider();
}

}  // namespace game
