/*
 * Shows what a merge used and what it made. Binding a view collects its effect lines and hooks up
 * the mask, whose click closes the window. A `Show` overload then fills the cells, the effect
 * lines and the texts, in that order, and opens the window last. The order matters because
 * `SetTexts` looks at which effect lines are active. Without a bound view, or when either piece
 * lacks its table row, `Show` returns and nothing opens.
 */
#include "ui/gear/merge/wnd_combine_result.h"

#include <algorithm>

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/gear/merge/wnd_item_equip_effect_mono.h"

namespace game {

using CommonFunction::SetText;

namespace {

// Effect lines are found by the start of their name, so the view's objects must keep it:
// "equipEffect1" is taken.
constexpr std::string_view kEffectLinePrefix = "equipEffect";
constexpr std::string_view kPartDesColor = "#35FFABFF";

// `AttachTo` runs only on a name match, so other objects don't get a reward cell.
void KeepCell(std::string_view name, engine::GameObject& object, std::string_view fieldName,
              engine::Ref<WndItemRewardMono>& field) {
    if (name == fieldName) field = engine::Ref<WndItemRewardMono>(&WndItemRewardMono::AttachTo(object));
}

/// The effect lines below `root`, hidden ones included, in tree order.
void FindEffectLines(engine::Transform& root, std::vector<engine::Ref<WndItemEquipEffectMono>>& lines) {
    // A matching object is not searched further, so a line nested in another line is not
    // collected. Tree order matters, because `Show` pairs line `i` with effect `i`.
    for (int i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& child = root.Child(i).GameObject();
        if (child.Name().starts_with(kEffectLinePrefix))
            lines.emplace_back(&WndItemEquipEffectMono::AttachTo(child));
        else
            FindEffectLines(child.Transform(), lines);
    }
}

// Visits the cells that show a used piece: the three inputs and the "old" side of the comparison.
// `itemNew` and `itemResult` are left out because they show the made piece. Unbound cells are
// skipped.
template <class F>
void EachCell(WndCombineResultMono& view, F&& fill) {
    for (engine::Ref<WndItemRewardMono>* cell :
         {&view.itemUsed1, &view.itemUsed2, &view.itemUsed3, &view.itemOld})
        if (WndItemRewardMono* c = cell->TryGet()) fill(*c);
}

}  // namespace

void WndCombineResultMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // `KeepCell` returns nothing to chain on, so all six calls run for each object; the names
    // differ, so at most one takes it.
    KeepCell(name, object, "itemUsed1", itemUsed1);
    KeepCell(name, object, "itemUsed2", itemUsed2);
    KeepCell(name, object, "itemUsed3", itemUsed3);
    KeepCell(name, object, "itemResult", itemResult);
    KeepCell(name, object, "itemOld", itemOld);
    KeepCell(name, object, "itemNew", itemNew);
    Keep(name, object, "txtResult", txtResult) || Keep(name, object, "goAttr", goAttr) ||
        Keep(name, object, "txtAttr", txtAttr) || Keep(name, object, "txtValueOld", txtValueOld) ||
        Keep(name, object, "txtValueNew", txtValueNew) || Keep(name, object, "txtDetail", txtDetail) ||
        Keep(name, object, "goMask", goMask) || Keep(name, object, "txtClose", txtClose) ||
        Keep(name, object, "txtRelicPartDes", txtRelicPartDes);
}

void WndCombineResult::OnInit(WndCombineResultMono* view) {
    // The base call comes first because `Bind` reads `mono`.
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndCombineResult::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndCombineResult::Bind() {
    // The lines belong to this binding's view; the last view's lines are gone with it.
    equipEffects.clear();
    WndCombineResultMono* view = mono.TryGet();
    if (!view) return;
    // Without `goAttr` the list stays empty, and the effect caption is then hidden by `SetTexts`.
    if (engine::GameObject* attr = view->goAttr.TryGet()) FindEffectLines(attr->Transform(), equipEffects);
    CommonFunction::SetButtonClick(view->goMask.TryGet(),
                                   CommonFunction::VoidDelegate::Bind<&WndCombineResult::OnClickMask>(*this));
}

// Writes the fixed captions on each opening; the texts that depend on the merge are already set by
// `Show`.
void WndCombineResult::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndCombineResultMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtResult.TryGet(), kResultText);
    SetText(view->txtAttr.TryGet(), kAttrText);
    SetText(view->txtClose.TryGet(), kCloseText);
}

void WndCombineResult::OnClickMask(engine::GameObject* /*go*/) { OnClose(); }

// Must run after the effect lines are filled, since the caption's visibility is derived from them.
void WndCombineResult::SetTexts(const std::string& valueOld, const std::string& valueNew,
                                const std::string& partDes) {
    WndCombineResultMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtValueOld.TryGet(), valueOld);
    SetText(view->txtValueNew.TryGet(), valueNew);
    SetText(view->txtRelicPartDes.TryGet(), partDes);
    SetText(view->txtDetail.TryGet(), kDetailText);
    // The caption heads the special effects: with none shown it would head an empty space.
    const bool anyEffect =
        std::ranges::any_of(equipEffects, [](const engine::Ref<WndItemEquipEffectMono>& line) {
            // Tests the line's own flag rather than its visibility on screen: the window may still
            // be closed here, as `Show` opens it last.
            return line && line->GameObject().ActiveSelf();
        });
    if (engine::Label* detail = view->txtDetail.TryGet()) detail->GameObject().SetActive(anyEffect);
}

void WndCombineResult::Show(EquipInfo& used, EquipInfo& made) {
    WndCombineResultMono* view = mono.TryGet();
    if (!view || !used.Data || !made.Data) return;
    // One used piece fills all four cells, because a merge takes pieces of the same row.
    EachCell(*view, [&](WndItemRewardMono& cell) { cell.SetEquipData(*used.Data, true); });
    if (WndItemRewardMono* cell = view->itemNew.TryGet()) cell->SetEquipData(*made.Data, true);
    if (WndItemRewardMono* cell = view->itemResult.TryGet()) {
        cell->SetEquipData(*made.Data, false);
        cell->AttachFx(0);
    }
    const std::vector<EquipEffectData*> effects = made.GetEffectData();
    // With three lines and two effects, the third line gets null, which also removes what an
    // earlier merge left there. Effects beyond the last line are not shown.
    for (size_t i = 0; i < equipEffects.size(); ++i)
        if (WndItemEquipEffectMono* line = equipEffects[i].TryGet())
            line->SetData(i < effects.size() ? effects[i] : nullptr);
    const std::string madeAttr = made.GetAttrStr();
    // Equipment has no part description, so that label repeats the made piece's attributes.
    SetTexts(used.GetAttrStr(), madeAttr, madeAttr);
    OnOpen();
}

// Follows the same steps as the equipment overload, with the relic's main property as the old and
// new value.
void WndCombineResult::Show(const RelicInfo& used, const RelicInfo& made) {
    WndCombineResultMono* view = mono.TryGet();
    if (!view || !used.Data || !made.Data) return;
    EachCell(*view, [&](WndItemRewardMono& cell) { cell.SetRelicData(*used.Data); });
    if (WndItemRewardMono* cell = view->itemNew.TryGet()) cell->SetRelicData(*made.Data);
    if (WndItemRewardMono* cell = view->itemResult.TryGet()) {
        cell->SetRelicData(*made.Data);
        cell->AttachFx(0);
    }
    // Relics have no special effects: the lines of an earlier equipment merge must not stay.
    for (const engine::Ref<WndItemEquipEffectMono>& line : equipEffects)
        if (WndItemEquipEffectMono* l = line.TryGet()) l->SetData(nullptr);
    std::string partDes = made.GetPartPropertyDes();
    // An empty description stays empty instead of becoming a pair of colour tags around nothing.
    if (!partDes.empty()) partDes = "<color=" + std::string(kPartDesColor) + ">" + partDes + "</color>";
    SetTexts(used.GetMainPropertyDes(), made.GetMainPropertyDes(), partDes);
    OnOpen();
}

}  // namespace game
