/*
 * Binds the parts of choosers and their rows by object name, and feeds a recycling grid from one
 * stored fill function. A derived chooser calls `Show` and then `Build`; the grid asks back
 * through `Cell` for an index, which takes a copy of the template and hands it to the fill. Copies
 * are reused for other items, so a fill has to set whatever can differ between two items.
 */
#include "ui/gear/choosers/chooser_list.h"

#include <fmt/format.h>

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/cells/item_look.h"

namespace game {
namespace {

using view_binding::Keep;

/// Hands every object below `root` to `visit`, parents before children.
template <class Visit>
void EachBelow(engine::Transform& root, const Visit& visit) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        engine::Transform& child = root.Child(i);
        visit(child.GameObject());
        EachBelow(child, visit);
    }
}

}  // namespace

void ChooserRow::FindParts() {
    if (found_) return;
    // The flag lives as long as the row component, so the tree below a copy is walked once,
    // however often the grid refills it.
    found_ = true;
    // `BindNode` is virtual, so a derived row sees each object first and can claim its extra parts
    // before passing the name on.
    EachBelow(Transform(), [this](engine::GameObject& object) { BindNode(object.Name(), object); });
}

void ChooserRow::BindNode(std::string_view name, engine::GameObject& object) {
    // The chain stops at the first field that keeps the object, so one object fills at most one
    // field.
    Keep(name, object, "quality_Img", quality_Img) || Keep(name, object, "icon_Img", icon_Img) ||
        Keep(name, object, "nameTxt", nameTxt) || Keep(name, object, "itemLvl", itemLvl) ||
        Keep(name, object, "mainPropertyDes", mainPropertyDes) ||
        Keep(name, object, "partPropertyDes", partPropertyDes) || Keep(name, object, "equipBtn", equipBtn) ||
        Keep(name, object, "equipBtnTxt", equipBtnTxt) || Keep(name, object, "equipOverBtn", equipOverBtn);
}

void ChooserRow::ShowItem(const BaseItemInfo& item, bool withQuality) {
    const ItemLook look = LookOf(item);
    ShowLook(look, quality_Img.TryGet(), icon_Img.TryGet(), nameTxt.TryGet());
    // Runs after `ShowLook`, which writes the bare name; in the other order the quality in
    // brackets would be lost.
    if (withQuality) CommonFunction::SetText(nameTxt, fmt::format("{0}({1})", look.name, look.qualityName));
    CommonFunction::SetText(itemLvl, LevelText(item.Level));
}

void ChooserRow::ShowButton(bool worn, int labelText, EventTriggerListener::VoidDelegate press) {
    CommonFunction::SetObjActive(equipBtn, !worn);
    CommonFunction::SetObjActive(equipOverBtn, worn);
    CommonFunction::SetText(equipBtnTxt.TryGet(), labelText);
    CommonFunction::SetButtonClick(equipBtn.TryGet(), std::move(press));
}

void ChooserList::BindNode(std::string_view name, engine::GameObject& object) {
    if (Keep(name, object, "rowTemplate", rowTemplate)) {
        object.SetActive(false);
        return;
    }
    Keep(name, object, "LoopListView", LoopListView) || Keep(name, object, "noneText", noneText) ||
        Keep(name, object, "closeBtn", closeBtn) || Keep(name, object, "objCloseBg", objCloseBg);
}

void ChooserList::Show(EventTriggerListener::VoidDelegate close) {
    GameObject().SetActive(true);
    CommonFunction::SetCloseClick(closeBtn.TryGet(), objCloseBg.TryGet(), close);
}

void ChooserList::Hide() { GameObject().SetActive(false); }

void ChooserList::SetNoneText(int textId) {
    if (engine::GameObject* none = noneText.TryGet())
        CommonFunction::SetText(none->GetComponentInChildren<engine::Label>(true), textId);
}

void ChooserList::BuildRows(int count, std::function<void(engine::GameObject&, int)> fill) {
    // Stored before the grid gets its provider and count, because `Cell` returns null for any
    // index while there is no fill.
    fill_ = std::move(fill);
    // Set before the grid check, so the empty-list text is right even in a view without a grid. A
    // negative count is treated like zero.
    CommonFunction::SetObjActive(noneText, count <= 0);
    engine::RecyclingGrid* grid = LoopListView.TryGet();
    if (!grid) return;
    grid->SetCellProvider([this](int index) { return Cell(index); });
    grid->SetCount(count);
}

engine::GameObject* ChooserList::Cell(int index) {
    engine::RecyclingGrid* grid = LoopListView.TryGet();
    const engine::GameObject* prototype = rowTemplate.TryGet();
    if (!grid || !prototype || !fill_) return nullptr;
    engine::GameObject* cell = grid->Take(*prototype);
    if (cell) fill_(*cell, index);
    return cell;
}

}  // namespace game
