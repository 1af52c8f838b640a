/*
 * A cell is attached to its node with a relic type and then switches between two looks: SetData
 * for a worn relic, ClearInfo for none. Both scan WndRelicPanel::Instance().relicInfos to decide
 * the red dot, so that list has to be up to date before either runs. A tap goes to OnClick, which
 * chooses the panel to open from relicInfo, the field that both looks keep in step with what is
 * drawn.
 */
#include "ui/gear/panel/wnd_relic_panel_item.h"

#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {

using CommonFunction::SetObjActive;

// Attaching twice to one node reuses the component and sets its type, parts and click again.
WndRelicPanelItem& WndRelicPanelItem::AttachTo(engine::GameObject& cell, RelicType type) {
    WndRelicPanelItem& item = cell.GetOrAddComponent<WndRelicPanelItem>();
    item.Type = type;
    const engine::Transform& root = cell.Transform();
    passive_parts::Find(root, "redDot", item.redDot);
    passive_parts::Find(root, "quality_Img", item.quality_Img);
    passive_parts::Find(root, "icon_Img", item.icon_Img);
    passive_parts::Find(root, "level_Img", item.level_Img);
    passive_parts::Find(root, "itemLvl", item.itemLvl);
    item.BindClick();
    return item;
}

void WndRelicPanelItem::BindClick() {
    // On the whole cell: an empty type's icon may have no picture to take the tap.
    CommonFunction::SetButtonClick(&GameObject(),
                                   CommonFunction::VoidDelegate::Bind<&WndRelicPanelItem::OnClick>(*this));
}

void WndRelicPanelItem::SetData(const RelicPtr& relic) {
    relicInfo = relic;
    if (!relic) {
        ClearInfo();
        return;
    }
    // One look for every piece: the frame on the equipment scale, the icon from the row.
    const ItemLook look = LookOf(*relic);
    ShowLook(look, quality_Img.TryGet(), icon_Img.TryGet());
    if (engine::UiImage* frame = quality_Img.TryGet()) frame->SetColor(engine::Color::White());
    CommonFunction::SetText(itemLvl.TryGet(), LevelText(relic->Level));
    bool better = false;
    for (const RelicPtr& other : WndRelicPanel::Instance().relicInfos) {
        // The worn relic is in the scanned list too, so it is left out by UniID; entries without a
        // table row have no type to compare.
        if (!other || other->UniID == relic->UniID || !other->Data || !relic->Data) continue;
        // Quality must be strictly higher: over a worn piece of quality 3, another 3 leaves the
        // dot off and a 4 lights it.
        better = better || (other->Data->Type == relic->Data->Type && other->Quality > relic->Quality);
    }
    SetObjActive(redDot.TryGet(), better);
    SetObjActive(level_Img.TryGet(), false);
}

void WndRelicPanelItem::ClearInfo() {
    relicInfo = nullptr;
    CommonFunction::SetIcon(icon_Img.TryGet(), CommonFunction::GetMainRelicTypeIcon(Type));
    CommonFunction::SetText(itemLvl.TryGet(), std::string());
    // The cell may have shown a relic before, so its frame has to be put back to gray.
    if (engine::UiImage* frame = quality_Img.TryGet()) {
        frame->SetColor(engine::Color::White());
        CommonFunction::SetIcon(frame, "Quality_Gray");
    }
    SetObjActive(level_Img.TryGet(), false);
    // With nothing worn, one relic of this type is enough for the dot, whatever its quality.
    bool any = false;
    for (const RelicPtr& other : WndRelicPanel::Instance().relicInfos)
        any = any || (other && other->Data && other->Data->Type == Type);
    SetObjActive(redDot.TryGet(), any);
}

void WndRelicPanelItem::OnClick(engine::GameObject* /*go*/) {
    WndRelicPanel& panel = WndRelicPanel::Instance();
    // Copied first: opening a panel can refill the cells.
    const RelicPtr relic = relicInfo;
    if (relic) {
        if (WndRelicUpgrade* upgrade = panel.RelicUpgrade()) upgrade->OnOpen(relic, false, true);
        return;
    }
    if (WndRelicChosenList* chooser = panel.RelicChosenList()) chooser->OnOpen(Type);
}

}  // namespace game
