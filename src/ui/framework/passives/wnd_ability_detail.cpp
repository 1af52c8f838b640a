/*
 * Shows a combined passive with a row of its ingredients, reusing the row's objects between
 * fillings. RefreshData empties the row through Hide, fills the card, then takes cells and plus
 * signs from two pools or clones them from the hidden templates. Hide is the way back: it sorts
 * the row's children into the pools by whether they carry a WndAbilityDetailItem. OnBound drops
 * both pools, since a new view brings its own row and templates.
 */
#include "ui/framework/passives/wnd_ability_detail.h"

#include <string>
#include <vector>

#include "foundation/core/value_parse_tool.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"

namespace game {

using CommonFunction::SetIcon;
using CommonFunction::SetObjActive;

WndAbilityDetailItem& WndAbilityDetailItem::AttachTo(engine::GameObject& cell) {
    // A pooled cell already has the component and keeps it, and a fresh clone gets it here unless
    // the template carries one. The parts are searched again each time, so the references belong
    // to this cell.
    WndAbilityDetailItem& view = cell.GetOrAddComponent<WndAbilityDetailItem>();
    view.FindParts();
    return view;
}

void WndAbilityDetailItem::FindParts() {
    engine::Transform& root = Transform();
    passive_parts::Find(root, "SkillName", SkillName);
    passive_parts::Find(root, "Icon", Icon);
    passive_parts::Find(root, "Quality_Icon", Quality_Icon);
    passive_parts::Find(root, "QualityBG_Icon", QualityBG_Icon);
    passive_parts::Find(root, "IconParent", IconParent);
    passive_parts::Find(root, "Empty", Empty);
}

void WndAbilityDetailItem::SetData(const PassiveData* passive, bool hasLearn) {
    // The null test stands first because the branch reads the passive. A null passive and one not
    // learned take the same path below.
    if (passive && hasLearn) {
        CommonFunction::SetText(SkillName.TryGet(), RefPassiveList::Instance().GetName(*passive));
        passive_parts::SetPassiveIcon(Icon.TryGet(), passive->Icon_Id);
        SetIcon(Quality_Icon.TryGet(), WndAbilitySubItem::FrameName(passive->Quality));
        SetIcon(QualityBG_Icon.TryGet(), WndAbilitySubItem::BackgroundName(passive->Quality));
        SetObjActive(Empty.TryGet(), false);
        SetObjActive(IconParent.TryGet(), true);
        return;
    }
    // Both branches set the same six parts, because a pooled cell may come from the other state
    // and would keep what is not overwritten.
    SetIcon(Quality_Icon.TryGet(), WndAbilitySubItem::FrameName(1));
    SetIcon(QualityBG_Icon.TryGet(), WndAbilitySubItem::BackgroundName(1));
    SetObjActive(Empty.TryGet(), true);
    CommonFunction::SetText(SkillName.TryGet(), std::string(WndAbilitySubItem::kLockedName));
    SetObjActive(IconParent.TryGet(), false);
}

void WndAbilityDetailMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first entry that accepts the object. The card's own names are tried
    // first, so a name taken by BindCard does not reach the fields of this popup.
    BindCard(name, object) || Keep(name, object, "Txt_GetWay", Txt_GetWay) ||
        Keep(name, object, "Txt_Tip", Txt_Tip) || Keep(name, object, "ItemTemplate", ItemTemplate) ||
        Keep(name, object, "Plus", Plus) || Keep(name, object, "GridTrans", GridTrans);
}

void WndAbilityDetail::OnBound() {
    // The pools belonged to the earlier view.
    _queue.clear();
    _plusQueue.clear();
    WndAbilityDetailMono* view = mono.TryGet();
    if (!view) return;
    // The templates stay hidden in the view; RefreshData activates the copies it puts in the row.
    SetObjActive(view->ItemTemplate.TryGet(), false);
    SetObjActive(view->Plus.TryGet(), false);
    CommonFunction::SetCloseClick(view->CloseBtn.TryGet(), view->objCloseBg.TryGet(),
                                  CommonFunction::VoidDelegate::Bind<&WndAbilityDetail::OnClickClose>(*this));
}

void WndAbilityDetail::OnClickClose(engine::GameObject* /*go*/) { Close(); }

void WndAbilityDetail::Close() {
    // The row is emptied before the window closes. Hide does nothing without a view or a row, so
    // closing still goes through then.
    Hide();
    OnClose();
}

void WndAbilityDetail::Hide() {
    WndAbilityDetailMono* view = mono.TryGet();
    engine::GameObject* grid = view ? view->GridTrans.TryGet() : nullptr;
    if (!grid) return;
    engine::Transform& row = grid->Transform();
    engine::Transform* outside = row.Parent();
    // Moving a child out shortens the row, so child 0 is the next one each time and the loop ends
    // when none is left. Without the SetParent call it would never end. A row of cell, plus, cell
    // leaves two entries in _queue and one in _plusQueue.
    while (row.ChildCount() > 0) {
        engine::GameObject& child = row.Child(0).GameObject();
        if (child.GetComponent<WndAbilityDetailItem>())
            _queue.emplace_back(&child);
        else
            _plusQueue.emplace_back(&child);
        child.Transform().SetParent(outside, false);
        child.SetActive(false);
    }
}

engine::GameObject* WndAbilityDetail::Take(std::deque<engine::Ref<engine::GameObject>>& pool,
                                           engine::GameObject* tmpl) {
    // References whose object is gone are dropped on the way. The template is cloned only when the
    // pool has nothing usable left, and without a template the result is null, which RefreshData
    // skips.
    while (!pool.empty()) {
        engine::GameObject* object = pool.front().TryGet();
        pool.pop_front();
        if (object) return object;
    }
    if (!tmpl) return nullptr;
    return engine::Instantiate(*tmpl).TryGet();
}

void WndAbilityDetail::RefreshData(const PassiveData& passive, std::string_view learnSkill, bool isLock) {
    WndAbilityDetailMono* view = mono.TryGet();
    if (!view) return;
    // Any way of closing may have left the earlier combination's row behind.
    Hide();
    CommonFunction::SetText(view->Txt_GetWay.TryGet(), kGetWayText);
    CommonFunction::SetText(view->Txt_Tip.TryGet(), kTipText);
    // Two empty arguments let a description with two placeholders be formatted without showing
    // numbers.
    const std::vector<std::string> noValues = {std::string(), std::string()};
    view->FillCard(kTitleText, passive, isLock, noValues);

    engine::GameObject* grid = view->GridTrans.TryGet();
    if (!grid) return;
    RefPassiveList& table = RefPassiveList::Instance();
    // "11|12|13" gives three pieces, and so three cells with two plus signs between them.
    const std::vector<std::string> pieces = ValueParseTool::ToStrs(learnSkill, '|');
    for (size_t i = 0; i < pieces.size(); ++i) {
        // An id without a row shows as a passive not learned yet.
        const PassiveData* row = table.Get(pieces[i]);
        // A locked combination shows its ingredients as unknown too, even those already learned.
        // The null test on the row has to come before its id is read.
        const bool learned = !isLock && row && table.GetHasLearn(row->Id);
        if (engine::GameObject* cell = Take(_queue, view->ItemTemplate.TryGet())) {
            cell->Transform().SetParent(&grid->Transform(), false);
            cell->Transform().SetLocalScale(engine::Vec3::One());
            cell->SetActive(true);
            // This call also marks the object as a cell: Hide looks for the component to choose
            // the pool.
            WndAbilityDetailItem::AttachTo(*cell).SetData(row, learned);
        }
        // Leaving before the plus sign keeps one from following the last ingredient.
        if (i + 1 == pieces.size()) break;
        if (engine::GameObject* plus = Take(_plusQueue, view->Plus.TryGet())) {
            plus->SetActive(true);
            plus->Transform().SetParent(&grid->Transform(), false);
            plus->Transform().SetLocalScale(engine::Vec3::One());
        }
    }
}

}  // namespace game
