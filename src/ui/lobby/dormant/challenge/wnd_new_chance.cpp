/*
 * Fills six reward rows from a fixed table, each with a name and a percentage. BindNode matches
 * row nodes by name and stores the table's values on a component there, OnInit wraps each bound
 * row in an item, and OnOpen has the items write their labels. The nodes must be bound before
 * OnInit, since it makes items just for rows the view already holds.
 */
#include "ui/lobby/dormant/challenge/wnd_new_chance.h"

#include <string>

#include "config/text/ref_language_list.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

constexpr std::string_view kItemPrefix = "item_";

/// The place (0 to 5) of a node named "item_1" to "item_6"; -1 for another name.
int RowPlace(std::string_view name) {
    // Exactly one character may follow the prefix, so "item_6" gives place 5, "item_7" is out of
    // range and "item_10" is rejected by its length.
    if (!name.starts_with(kItemPrefix) || name.size() != kItemPrefix.size() + 1) return -1;
    const int row = name.back() - '0';
    return row >= 1 && row <= static_cast<int>(WndNewChanceMono::kRows) ? row - 1 : -1;
}

}  // namespace

WndNewChanceItemMono& WndNewChanceItemMono::AttachTo(engine::GameObject& row,
                                                     challenge_rules::ChanceRow data) {
    WndNewChanceItemMono& item = row.GetOrAddComponent<WndNewChanceItemMono>();
    // Kept on the component, because SetData runs later and reads the row's values from the view
    // alone.
    item.itemId = data.textId;
    item.itemValue = data.percent;
    passive_parts::Find(item.Transform(), "txtItemName", item.txtItemName);
    passive_parts::Find(item.Transform(), "txtItemValue", item.txtItemValue);
    return item;
}

void WndNewChanceItem::SetData() {
    WndNewChanceItemMono* view = mono.TryGet();
    if (!view) return;
    const std::string text = RefLanguageList::Instance().GetNewLanguage(view->itemId);
    // An id without a name rule leaves the label untouched, while the percentage is written either
    // way. The row {1054, 5} shows its text with "x20" and "5%".
    if (const std::optional<std::string> name = challenge_rules::ChanceName(view->itemId, text))
        SetText(view->txtItemName, *name);
    SetText(view->txtItemValue, challenge_rules::ChanceValue(view->itemValue));
}

void WndNewChanceMono::BindNode(std::string_view name, engine::GameObject& object) {
    if (const int place = RowPlace(name); place >= 0) {
        const challenge_rules::ChanceRow row = challenge_rules::kChanceRows[static_cast<size_t>(place)];
        items[static_cast<size_t>(place)] =
            engine::Ref<WndNewChanceItemMono>(&WndNewChanceItemMono::AttachTo(object, row));
        return;
    }
    using view_binding::Keep;
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "txtTitle", txtTitle);
}

void WndNewChance::OnInit(WndNewChanceMono* view) {
    BaseWndSingleton::OnInit(view);
    // Old items go even when the new view is null, so none stays tied to a former view.
    for (std::unique_ptr<WndNewChanceItem>& item : _items) item.reset();
    if (!view) return;
    SetButtonClick(view->btnClose.TryGet(), VoidDelegate::Bind<&WndNewChance::OnClickClose>(*this));
    for (size_t i = 0; i < _items.size(); ++i)
        if (WndNewChanceItemMono* row = view->items[i].TryGet())
            _items[i] = std::make_unique<WndNewChanceItem>(row);
}

void WndNewChance::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndNewChanceMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), kTitleText);
    for (const std::unique_ptr<WndNewChanceItem>& item : _items)
        if (item) item->SetData();
}

void WndNewChance::OnClickClose(engine::GameObject* /*go*/) {
    PlayDialogClick();
    OnClose();
}

}  // namespace game
