/*
 * Drives one shop item widget whose view is a set of optional parts found by name. The owner sets
 * the actions and optional key data, fills the widget through one of the SetData forms, and then
 * calls RefreshState as the cool-down and free count change. SetData stores the text ids so that
 * RefreshLocalText can write the labels again in another language. A one-button widget takes
 * presses on its whole face and turns grey while cooling; a two-button widget gives each button
 * its own action and is never greyed. isGray links the two halves: SetGray sets it, and the press
 * handlers and press effects obey it.
 */
#include "ui/shop/store/wnd_item_treasure_chest.h"

#include <utility>

#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/ui/graphic.h"
#include "profile/common/common_format.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/button_feedback.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/text_components.h"
#include "ui/shop/store/shop_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

// An id of 0 or less means no text and gives an empty string without a lookup.
std::string TextOf(int id) { return id > 0 ? RefLanguageList::Instance().GetNewLanguage(id) : std::string(); }

bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* go = object.TryGet();
    return go && go->ActiveSelf();
}

// The walk starts at the object itself, so the ancestor's own graphic counts as below it; a null
// ancestor matches nothing.
bool Below(const engine::Transform& t, const engine::GameObject* ancestor) {
    for (const engine::Transform* p = &t; p; p = p->Parent())
        if (&p->GameObject() == ancestor) return true;
    return false;
}

}  // namespace

// --- The view ---------------------------------------------------------------------------------

WndItemTreasureChestMono& WndItemTreasureChestMono::AttachTo(engine::GameObject& object) {
    // Reuses a view already on the object, so a second call binds the parts again instead of
    // adding another component.
    WndItemTreasureChestMono& view = object.GetOrAddComponent<WndItemTreasureChestMono>();
    view.FindParts();
    return view;
}

void WndItemTreasureChestMono::FindParts() {
    using passive_parts::Find;
    using passive_parts::FindObject;
    const engine::Transform& root = Transform();
    Find(root, "txtTitle", txtTitle);
    Find(root, "txtDesc", txtDesc);
    Find(root, "txtAmount", txtAmount);
    Find(root, "txtCount", txtCount);
    Find(root, "btnOpen", btnOpen);
    Find(root, "txtOpen", txtOpen);
    // The cost icon is optional: without an object of that name the lookup is skipped and the
    // reference stays as it was.
    if (FindObject(root, "imgCost")) Find(root, "imgCost", imgCost);
    Find(root, "txtCost", txtCost);
    Find(root, "btnAd", btnAd);
    Find(root, "txtAd", txtAd);
    Find(root, "goFree", goFree);
    Find(root, "txtFree", txtFree);
    Find(root, "goMask", goMask);
    Find(root, "txtCountDown", txtCountDown);
    Find(root, "countMaxTxt", countMaxTxt);
    Find(root, "vipDesTxt", vipDesTxt);
}

// --- The widget -------------------------------------------------------------------------------

WndItemTreasureChest::WndItemTreasureChest(WndItemTreasureChestMono* view) : BaseWndItem(view) { BindRoot(); }

void WndItemTreasureChest::BindRoot() {
    WndItemTreasureChestMono* view = mono.TryGet();
    if (!view) return;
    // The handler holds this, so the widget must stay alive and in place for as long as its view
    // can be pressed.
    const VoidDelegate click = VoidDelegate::From([this](engine::GameObject*) { ItemOnClick(); });
    SetButtonClick(&view->GameObject(), click);
    // The buttons drawn on a one-button widget are part of its face: a press on them is a
    // press on the widget.
    SetButtonClick(view->btnOpen.TryGet(), click);
    SetButtonClick(view->btnAd.TryGet(), click);
}

WndItemTreasureChest::WndItemTreasureChest(WndItemTreasureChestMono* view, bool twoBtn)
    : BaseWndItem(view), twoBtn_(twoBtn) {
    if (!view) return;
    if (!twoBtn) {
        BindRoot();
        return;
    }
    // The root gets no handler here, so a press beside the buttons does nothing and each button
    // runs only its own event.
    SetButtonClick(view->btnOpen.TryGet(), VoidDelegate::From([this](engine::GameObject*) {
                       if (!isGray && OpenEvent) OpenEvent();
                   }));
    SetButtonClick(view->btnAd.TryGet(), VoidDelegate::From([this](engine::GameObject*) {
                       if (!isGray && AdOpenEvent) AdOpenEvent();
                   }));
}

WndItemTreasureChest::~WndItemTreasureChest() = default;

void WndItemTreasureChest::ItemOnClick() {
    if (isGray) return;
    WndItemTreasureChestMono* view = mono.TryGet();
    if (!view) return;
    // Copied first: an action may rebuild the widget that runs it.
    const std::function<void()> open = Shown(view->btnOpen) ? OpenEvent : nullptr;
    const std::function<void()> ad = Shown(view->btnAd) ? AdOpenEvent : nullptr;
    if (open) open();
    if (ad) ad();
}

void WndItemTreasureChest::ShowMask(int cooldownSec) {
    WndItemTreasureChestMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->goMask, cooldownSec > 0);
    SetGray(view->goMask.TryGet(), cooldownSec > 0);
}

void WndItemTreasureChest::CreateAnim() {
    WndItemTreasureChestMono* view = mono.TryGet();
    // Created at most once, and only if the data came with a cool-down; until then SetPressEffects
    // has nothing to switch.
    if (view && !anim_) anim_ = std::make_unique<AnimComponent>(view->GameObject());
}

void WndItemTreasureChest::SetPressEffects(bool on) {
    if (anim_) anim_->SetActive(on);
}

void WndItemTreasureChest::SetData(int title, int get, int cooldownTip, int cooldownSec, int freeTip,
                                   int freeCount, const std::string& itemIcon) {
    WndItemTreasureChestMono* view = mono.TryGet();
    if (!view) return;
    RewardCount = get;
    SetText(view->txtAmount, CommonFunction::GetGoldValueToNewFormat(get));
    // The data setters grey a cooling widget until its next state refresh.
    ShowMask(cooldownSec);
    // The ids and seconds must be stored before RefreshLocalText below, which writes the labels
    // from these fields.
    langTitle = title;
    langCountDown = cooldownTip;
    countDown = cooldownSec;
    langFree = freeTip;
    SetText(view->txtCount.TryGet(), freeTip, freeCount);
    // An empty name keeps the icon the view already has.
    if (!itemIcon.empty()) CommonFunction::SetIcon(view->imgCost.TryGet(), itemIcon);
    RefreshLocalText();
    if (cooldownSec > 0) CreateAnim();
}

void WndItemTreasureChest::SetDataRandom(int title, bool isRan, int cooldownTip, int cooldownSec, int freeTip,
                                         int freeCount, const std::string& itemIcon) {
    SetData(title, 0, cooldownTip, cooldownSec, freeTip, freeCount, itemIcon);
    isRandom = isRan;
    // SetData was given an amount of 0 and wrote it to this label, so the range has to be written
    // afterwards.
    if (WndItemTreasureChestMono* view = mono.TryGet()) SetText(view->txtAmount, "40~100");
}

void WndItemTreasureChest::SetData(int title, int desc, int cost, int cooldownTip, int cooldownSec,
                                   int freeTip, int freeCount) {
    WndItemTreasureChestMono* view = mono.TryGet();
    if (!view) return;
    // Kept as the diamond price: RefreshKeyState writes it back whenever there is no key to spend.
    RewardCount = cost;
    langDesc = desc;
    ShowMask(cooldownSec);
    SetText(view->txtCount.TryGet(), freeTip, freeCount);
    SetObjActive(view->goFree, freeCount > 0);
    SetText(view->txtFree, std::to_string(freeCount));
    if (cost > 0) SetText(view->txtCost, std::to_string(cost));
    if (cooldownSec > 0) CreateAnim();
    langTitle = title;
    langCountDown = cooldownTip;
    countDown = cooldownSec;
    langFree = freeTip;
    RefreshLocalText();
    // Comes last because it may replace the price just written with the key count. It works only
    // if SetKeyData was called before; otherwise the price stays.
    RefreshKeyState();
}

void WndItemTreasureChest::RefreshLocalText() {
    WndItemTreasureChestMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), langTitle);
    // Without a description the countdown text takes the raw seconds; with one it takes them
    // formatted as a time, and spaces are cleared. countDown is the value SetData stored, as
    // RefreshState writes its own seconds to the label without keeping them.
    if (langDesc <= 0) {
        SetText(view->txtCountDown.TryGet(), langCountDown, countDown);
    } else {
        SetText(view->txtDesc, RefLanguageList::ClearSpace(TextOf(langDesc)));
        SetText(view->txtCountDown,
                langCountDown > 0 ? RefLanguageList::ClearSpace(RefLanguageList::Instance().GetNewLanguage(
                                        langCountDown, CommonFunction::ParseSecondsToString(countDown)))
                                  : std::string());
    }
    SetText(view->txtAd.TryGet(), langAdOpen);
    SetText(view->txtOpen.TryGet(), langOpen);
}

void WndItemTreasureChest::RefreshState(int cooldownSec, int freeCount) {
    WndItemTreasureChestMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->goMask, cooldownSec > 0);
    if (cooldownSec <= 0 || langCountDown <= 0) {
        SetText(view->txtCountDown, std::string());
    } else {
        SetText(view->txtCountDown, RefLanguageList::ClearSpace(RefLanguageList::Instance().GetNewLanguage(
                                        langCountDown, CommonFunction::ParseSecondsToString(cooldownSec))));
    }
    SetGray(view->goMask.TryGet(), cooldownSec > 0);
    SetText(view->txtCount.TryGet(), langFree, freeCount);
    SetObjActive(view->goFree, freeCount > 0);
    SetText(view->txtFree, std::to_string(freeCount));
    // Must follow SetGray, which updates isGray: a greyed widget loses its press effects and
    // regains them when the cool-down ends.
    SetPressEffects(!isGray);
}

void WndItemTreasureChest::SetGray(engine::GameObject* ignore, bool enable) {
    WndItemTreasureChestMono* view = mono.TryGet();
    // Two buttons may have different limits, so a cool-down must not grey or block the whole
    // widget; isGray stays unchanged for them. A view without a mask is not greyed either.
    if (!view || !view->goMask || twoBtn_ || (view->btnOpen && view->btnAd)) return;
    // Collected once, on the first call, before anything is greyed, so the shadow offsets kept are
    // the normal ones. Graphics under the ignored mask are left out and keep their colours.
    // Graphics added later are not in the list, and a different ignore object in a later call has
    // no effect.
    if (!collected_) {
        collected_ = true;
        std::vector<engine::Graphic*> graphics;
        view->GameObject().GetComponentsInChildren<engine::Graphic>(graphics, true);
        for (engine::Graphic* graphic : graphics) {
            if (ignore && Below(graphic->Transform(), ignore)) continue;
            grays_.emplace_back(graphic);
            if (auto* label = dynamic_cast<engine::Label*>(graphic))
                shadows_.emplace_back(engine::Ref<engine::Label>(label), label->Style().shadowOffset);
        }
    }
    // RefreshState may run every second, so the graphics are touched only when the state really
    // changes.
    if (isGray == enable) return;
    isGray = enable;
    for (const engine::Ref<engine::Graphic>& graphic : grays_)
        if (engine::Graphic* g = graphic.TryGet()) g->SetGrey(enable);
    for (const auto& [label, offset] : shadows_) {
        engine::Label* l = label.TryGet();
        if (!l) continue;
        engine::TextStyle style = l->Style();
        // A label with an offset of 2 gets 0 while grey and 2 again afterwards, taken from the
        // stored pair and not from the current style.
        style.shadowOffset = enable ? 0.0f : offset;
        l->SetStyle(style);
    }
}

void WndItemTreasureChest::SetKeyData(const std::string& keyName, std::function<int()> func) {
    iconKey = keyName;
    FuncCheckKey = std::move(func);
}

void WndItemTreasureChest::RefreshKeyState() {
    if (FuncCheckKey) RefreshKeyState(FuncCheckKey());
}

void WndItemTreasureChest::RefreshKeyState(int keyNum) {
    WndItemTreasureChestMono* view = mono.TryGet();
    if (!view) return;
    // With a price of 300 and no keys the widget shows the diamond icon and "300"; with 2 keys it
    // shows the key icon and "2/1", keys held over the one needed.
    if (keyNum <= 0) {
        CommonFunction::SetIcon(view->imgCost.TryGet(), "Icon_Diamond");
        SetText(view->txtCost, std::to_string(RewardCount));
    } else {
        CommonFunction::SetIcon(view->imgCost.TryGet(), iconKey);
        SetText(view->txtCost, std::to_string(keyNum) + "/1");
    }
}

void WndItemTreasureChest::SetVIPData(int type) {
    WndItemTreasureChestMono* view = mono.TryGet();
    if (!view) return;
    RefVIPList& vips = RefVIPList::Instance();
    const int level = Save::VIP_Level.Get();
    nowVipData = vips.Get(level);
    std::vector<const VIPData*> rows;
    for (const VIPData& row : vips.Rows()) rows.push_back(&row);
    // A pointer to one int field of VIPData, so the same code can compare any limit; a null column
    // or an unknown VIP level leaves next null and no raise is announced.
    int VIPData::*column = shop_rules::VipColumn(type);
    const VIPData* next = nullptr;
    if (column && nowVipData) next = shop_rules::NextRaise(rows, level, column, nowVipData->*column);
    bool written = false;
    // Type 5 writes the videos left even when no raise follows. With 2 left and a next row of Id 3
    // and ShopBigChest 4, the text for 2 is followed by a bracket built from "V3" and "4".
    if (type == 5) {
        if (engine::Label* label = view->vipDesTxt.TryGet()) {
            std::string text =
                RefLanguageList::Instance().GetNewLanguage(kVideosLeftText, Save::FreeBigChestCount.Get());
            if (next) {
                text += "  (" +
                        RefLanguageList::Instance().GetNewLanguage(
                            kVipVideosText, Emphasised(label, "V" + std::to_string(next->Id)),
                            Emphasised(label, std::to_string(next->ShopBigChest))) +
                        ")";
                written = true;
            }
            label->SetText(text);
        }
    } else if (next && column) {
        if (engine::Label* label = view->countMaxTxt.TryGet()) {
            label->SetText(RefLanguageList::Instance().GetNewLanguage(
                kVipHintText, Emphasised(label, std::to_string(next->Id)),
                Emphasised(label, std::to_string(next->*column))));
            written = true;
        }
    }
    // Clears a hint left from an earlier level when there is no further raise to announce.
    if (!written) SetText(view->countMaxTxt, std::string());
}

}  // namespace game
