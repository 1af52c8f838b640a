/*
 * Runs an adventure event from the moment the fight is paused until it resumes. `OnOpen` resolves
 * the event to a panel and hands it the record; the choice panel parses the record's choices, and
 * a taken choice moves to the result view, which holds a copy until its button applies it. Hiding
 * a panel and closing the window are separate steps, so the fight stays paused while the result is
 * read. While the layout is bound, each part must exist before its child nodes arrive, because
 * nodes and click names are both routed through `_parts`.
 */
#include "ui/fight/events/wnd_event.h"

#include "config/event/ref_game_event_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/role/ref_role_list.h"
#include "config/text/ref_language_list.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_manager.h"
#include "profile/save/keys_progress.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/events/event_shop.h"
#include "ui/fight/guide/guide_panel.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

using GameEvent::ActionType;
using GameEvent::EventAction;

namespace {

/// A rewarded video of the event placement; `done` runs when it was watched to the end. A
/// video that cannot be shown leaves everything as it is (the entry shows its own hint).
void WatchVideo(Callback<> done) {
    // Without an ads manager nothing happens and `done` never runs, so a lent choice is not taken
    // and a loss is not skipped.
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::Ads_GameEvent, std::move(done));
}

}  // namespace

// --- EventBase -------------------------------------------------------------------------------

void EventBase::Init(WndEvent& window, const GameEventData& dt) {
    CommonFunction::SetText(TitleTxt.TryGet(), dt.GetTitle());
    CommonFunction::SetText(DescTxt.TryGet(), dt.GetDesc());
    if (EventImg) CommonFunction::SetIcon(EventImg.TryGet(), dt.IconName);
    // Kept so that the panel can close the whole window later through `Window()`; until the first
    // `Init` that reference is empty.
    _wndEvent = &window;
    CommonFunction::SetObjActive(objEvent.TryGet(), true);
    GameObject().SetActive(true);
}

// Hides this panel only. Game time stays stopped and the window stays active, so a caller that is
// finished with the event must close the window as well.
void EventBase::Close() {
    CommonFunction::SetObjActive(objEvent.TryGet(), false);
    GameObject().SetActive(false);
}

void EventBase::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "objEvent") objEvent = &object;
    if (name == "TitleTxt") TitleTxt = object.GetComponent<engine::Label>();
    if (name == "DescTxt") DescTxt = object.GetComponent<engine::Label>();
    if (name == "EventImg") EventImg = object.GetComponent<engine::UiImage>();
}

// --- WndEvent --------------------------------------------------------------------------------

bool WndEvent::OnOpen(int eventId) {
    const GameEventData* dt = RefGameEventList::Instance().Get(eventId);
    if (!dt) {
        engine::log::Warning("adventure event {} has no record; nothing opens", eventId);
        return false;
    }
    // Types count from 1 and the array from 0: type 2 gives index 1, while type 0 gives -1 and is
    // refused below.
    const int index = dt->Type - 1;
    // Both refusals return before the window is shown or time is stopped, so a failed opening has
    // nothing to undo.
    if (index < 0 || index >= static_cast<int>(EventPanels.size()) ||
        !EventPanels[static_cast<size_t>(index)]) {
        engine::log::Warning("adventure event {} has no panel of type {}; nothing opens", eventId, dt->Type);
        return false;
    }
    GameObject().SetActive(true);
    engine::World::Current().SetTimeScale(0.0f);
    // The window is reused between events, so the panel of an earlier opening is hidden before
    // `Init` activates the one for this event.
    for (const engine::Ref<EventBase>& panel : EventPanels)
        if (panel) panel->GameObject().SetActive(false);
    curEventPanel = EventPanels[static_cast<size_t>(index)];
    curEventPanel->Init(*this, *dt);
    return true;
}

void WndEvent::Close() {
    // The mode may be missing; time and visibility are restored even then.
    if (GameModeBase* mode = RunningMode()) mode->SetModeState(ModeState::MissionStart);
    engine::World::Current().SetTimeScale(1.0f);
    GameObject().SetActive(false);
}

void WndEvent::Refresh() {
    // `curEventPanel` is empty before the first successful opening and is not cleared by `Close`,
    // so this may reach a panel that is hidden.
    if (curEventPanel) curEventPanel->Refresh();
}

bool WndEvent::IsOpen() const { return GameObject().ActiveSelf(); }

void WndEvent::BindNode(std::string_view name, engine::GameObject& object) {
    // The owner is the part above this node, even when the node becomes a part itself. A shop good
    // is thus bound to the shop as one of its nodes, and later receives its own children.
    BaseMono* owner = OwnerOf(object);
    // The component has to be added before the owner is told of the node: `Event1::BindNode` looks
    // up the `Event1Result` on "ResultPanel" and would otherwise find none.
    if (BaseMono* part = AddPart(name, object)) _parts.emplace_back(std::string(name), part);
    // The result view belongs to the choice panel, though it stands beside it: the panel
    // hides itself when a choice is taken and the result stays.
    if (name == "ResultPanel" && EventPanels[0]) owner = EventPanels[0].TryGet();
    if (owner) owner->Bind(name, object);
}

BaseMono* WndEvent::AddPart(std::string_view name, engine::GameObject& object) {
    if (name == "Event1") {
        EventPanels[0] = &object.GetOrAddComponent<Event1>();
        return EventPanels[0].TryGet();
    }
    if (name == "Event2") {
        EventPanels[1] = &object.GetOrAddComponent<Event2>();
        return EventPanels[1].TryGet();
    }
    if (name == "ResultPanel") return &object.GetOrAddComponent<Event1Result>();
    // The choice panel has buttons named "Btn1" to "Btn3" too. Only those whose nearest part is
    // the shop become goods; the others stay plain nodes of `Event1`.
    const bool inShop = EventPanels[1] && OwnerOf(object) == EventPanels[1].TryGet();
    if (inShop && (name == "Btn1" || name == "Btn2" || name == "Btn3" || name == "itemConfirm"))
        return &object.GetOrAddComponent<Event2Item>();
    return nullptr;
}

BaseMono* WndEvent::OwnerOf(const engine::GameObject& object) const {
    // The walk starts at the parent, so a part is never its own owner, and it goes upwards, so the
    // innermost part wins: a label below "itemConfirm" goes to that good and not to the shop
    // around it. Null means that no part lies between the node and the window.
    for (engine::Transform* t = object.Transform().Parent(); t && t != &Transform(); t = t->Parent()) {
        for (const auto& [n, part] : _parts)
            if (part && &part->GameObject() == &t->GameObject()) return part.TryGet();
    }
    return nullptr;
}

engine::Delegate<void()> WndEvent::ClickMethod(std::string_view method) {
    // "Event1.Btn2Click" splits into the part "Event1" and the method "Btn2Click", which ends in
    // `BtnOnClick(1)`. A name without a dot is looked up on the window itself, and an unknown part
    // yields an empty delegate.
    const size_t dot = method.find('.');
    if (dot == std::string_view::npos) return BaseMono::ClickMethod(method);
    const std::string_view partName = method.substr(0, dot);
    // The first part with a matching name answers, in the order in which the parts were bound.
    for (const auto& [n, part] : _parts)
        if (n == partName && part) return part->ClickMethod(method.substr(dot + 1));
    return {};
}

// --- Event1 ----------------------------------------------------------------------------------

void Event1::Init(WndEvent& window, const GameEventData& dt) {
    EventBase::Init(window, dt);
    // The record is not copied: `TakeChoice` reads its texts and icon later, so it must outlive
    // this opening of the panel.
    _dt = &dt;
    for (int k = 0; k < 3; ++k) {
        const std::string& list = dt.EventItem(k + 1);
        // Cleared first, so that a choice from the previous event cannot be taken when this record
        // has fewer. The index is 0 to 2, while the record counts its items and texts from 1.
        _event[static_cast<size_t>(k)].reset();
        if (!list.empty()) {
            _event[static_cast<size_t>(k)] = std::make_unique<EventAction>(list);
            CommonFunction::SetText(BtnTxt[static_cast<size_t>(k)].TryGet(),
                                    dt.GetChoice(k + 1, _event[static_cast<size_t>(k)]->ChoiceFormat));
            SetBtnImg(k);
        }
        CommonFunction::SetObjActive(Btn[static_cast<size_t>(k)].TryGet(), !list.empty());
    }
    // The close button depends on the first choice alone: when that one lends, the player may
    // leave without choosing.
    CommonFunction::SetObjActive(BtnClose.TryGet(), _event[0] && _event[0]->Lends());
    if (ResultPanel) {
        // The result view closes the window itself once its button is pressed, and this is where
        // it gets the window to close.
        ResultPanel->Window = &window;
        ResultPanel->GameObject().SetActive(false);
    }
    // The flag is set when the guide is tapped and not when it opens, so an opening whose guide
    // could not be shown leaves it at 0 and the next one tries again.
    if (GameDataManager::GuideChooseAdsWeaponFirst.Get() == 0) GuideFirstEvent();
}

void Event1::GuideFirstEvent() {
    GameModeManager* manager = GameModeManager::Instance();
    UIFightBase* root = manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
    if (!root || !root->GuideGeneralPanel || !Btn[0] || !_event[0]) return;
    // The overlay keeps this callback until the player taps, so it holds a reference that can be
    // tested instead of a bare `this`.
    engine::Ref<Event1> self = this;
    root->GuideGeneralPanel->Open(
        kGuideGlow, kGuideGlowScale, kGuideText, &Btn[0]->Transform(), engine::Delegate<void()>::From([self] {
            if (!self) return;
            GameDataManager::GuideChooseAdsWeaponFirst.Set(1);
            if (EventReportManager* report = EventReportManager::Ins())
                report->ReportForReYun(ReportType_Ver2::guide, {{"guide_id", std::string("新手奇遇事件")}});
            // Going straight to `TakeChoice` passes by the video check in `BtnOnClick`, which is
            // what makes this choice free.
            self->TakeChoice(0);
        }));
}

// Needs a parsed choice at `k`; `Init` calls it only after filling `_event[k]`.
void Event1::SetBtnImg(int k) {
    const bool video = _event[static_cast<size_t>(k)]->Lends();
    CommonFunction::SetObjActive(BtnImg[static_cast<size_t>(k)].TryGet(), video);
    if (const engine::Ref<engine::Label>& label = BtnTxt[static_cast<size_t>(k)]) {
        if (auto* rect = label->GameObject().GetComponent<engine::RectTransform>()) {
            const engine::Vec2 size = rect->SizeDelta();
            // The label is narrowed to 180 when the video image is shown and set back to 300 when
            // it is not, since the same button serves later events. The height is left as the
            // layout gave it.
            rect->SetSizeDelta({video ? 180.0f : 300.0f, size.y});
        }
    }
}

void Event1::BtnOnClick(int k) {
    // An index outside 0 to 2 or a choice that the record left empty is ignored.
    if (k < 0 || k > 2 || !_event[static_cast<size_t>(k)]) return;
    if (_event[static_cast<size_t>(k)]->Lends()) {
        engine::Ref<Event1> self = this;
        // The choice is taken from inside the callback, so a video that is not watched to the end
        // leaves the panel open with its choices. The panel may be gone by then, hence the tested
        // reference.
        WatchVideo(Callback<>::From([self, k] {
            if (self) self->TakeChoice(k);
        }));
        return;
    }
    TakeChoice(k);
}

void Event1::TakeChoice(int k) {
    const EventAction* list = k >= 0 && k <= 2 ? _event[static_cast<size_t>(k)].get() : nullptr;
    if (!list || !_dt) return;
    // The title on screen is preferred, so the result view carries the same heading; the record's
    // title serves when there is no label.
    const std::string title = TitleTxt ? TitleTxt->Text() : _dt->GetTitle();
    if (ResultPanel)
        ResultPanel->OnOpen(*list, title, _dt->GetChoiceDesc(k + 1, list->DescFormat), _dt->IconName);
    // The base version is called to hide just this panel. The window stays open for the result
    // view, which closes it later.
    EventBase::Close();
    // Without a result view the choice is taken at once.
    if (!ResultPanel) {
        list->Apply();
        if (WndEvent* window = Window()) window->Close();
    }
}

void Event1::OnCloseClick() {
    // Nothing is applied and no result is shown on this way out.
    EventBase::Close();
    if (WndEvent* window = Window()) window->Close();
}

void Event1::BindNode(std::string_view name, engine::GameObject& object) {
    EventBase::BindNode(name, object);
    for (size_t k = 0; k < 3; ++k) {
        // Layout names count from 1: index 1 matches "Btn2", "Btn2Img" and "Btn2Txt".
        const std::string n = std::to_string(k + 1);
        if (name == "Btn" + n) Btn[k] = &object;
        if (name == "Btn" + n + "Img") BtnImg[k] = &object;
        if (name == "Btn" + n + "Txt") BtnTxt[k] = object.GetComponent<engine::Label>();
    }
    if (name == "BtnClose") BtnClose = &object;
    if (name == "ResultPanel") ResultPanel = object.GetComponent<Event1Result>();
}

engine::Delegate<void()> Event1::ClickMethod(std::string_view method) {
    if (method == "Btn1Click") return engine::Delegate<void()>::Bind<&Event1::Btn1Click>(*this);
    if (method == "Btn2Click") return engine::Delegate<void()>::Bind<&Event1::Btn2Click>(*this);
    if (method == "Btn3Click") return engine::Delegate<void()>::Bind<&Event1::Btn3Click>(*this);
    if (method == "OnCloseClick") return engine::Delegate<void()>::Bind<&Event1::OnCloseClick>(*this);
    return EventBase::ClickMethod(method);
}

// --- Event1Result ----------------------------------------------------------------------------

void Event1Result::OnOpen(const EventAction& list, const std::string& title, const std::string& desc,
                          const std::string& picture) {
    CommonFunction::SetText(TitleTxt.TryGet(), title);
    // The content is filled in before the view is activated.
    CreateEvent(list, desc, picture);
    GameObject().SetActive(true);
}

void Event1Result::CreateEvent(const EventAction& list, std::string desc, const std::string& picture) {
    // The view is reused, so the previous result's effect and cards are dropped before the new
    // ones are chosen.
    _click.reset();
    CommonFunction::SetObjActive(ItemPassive.TryGet(), false);
    CommonFunction::SetObjActive(ItemObj.TryGet(), false);
    if (ItemType) CommonFunction::SetIcon(ItemType.TryGet(), "");
    CommonFunction::SetText(ItemNameTxt.TryGet(), "");
    // Copies the whole list, because the original belongs to the choice panel, which replaces it
    // at its next `Init`.
    auto prepare = [&] { _click = std::make_unique<EventAction>(list); };
    // The card and the button text follow the first action only; the prepared copy still holds all
    // of them.
    switch (list.First()) {
        case ActionType::Weapon: {
            const EquipData* row = RefEquipList::Instance().Get(list.Value[0]);
            CommonFunction::SetObjActive(ItemObj.TryGet(), row != nullptr);
            if (row) {
                if (ItemIcon) CommonFunction::SetIcon(ItemIcon.TryGet(), row->IconName);
                if (QualityBg)
                    CommonFunction::SetIcon(QualityBg.TryGet(),
                                            CommonFunction::GetQualityImgName(row->Quality, true));
                CommonFunction::SetText(ItemNameTxt.TryGet(),
                                        GameEvent::ColoredName(row->Name_Local(), row->Quality));
                if (ItemType)
                    CommonFunction::SetIcon(ItemType.TryGet(),
                                            "EquipType_" + std::to_string(row->EquipTypeInt()));
            }
            CommonFunction::SetText(TryTxt.TryGet(), kTrialText);
            CommonFunction::SetText(BtnTxt.TryGet(), kTakeText);
            prepare();
            break;
        }
        case ActionType::Armor: {
            const RoleData* row = RefRoleList::Instance().Get(list.Value[0]);
            CommonFunction::SetObjActive(ItemObj.TryGet(), row != nullptr);
            if (row) {
                if (ItemIcon) CommonFunction::SetIcon(ItemIcon.TryGet(), row->Icon);
                if (QualityBg) CommonFunction::SetIcon(QualityBg.TryGet(), "Quality_Orange");
                CommonFunction::SetText(ItemNameTxt.TryGet(),
                                        GameEvent::ColoredName(row->Name_Local(), GameEvent::kHeroQuality));
            }
            CommonFunction::SetText(TryTxt.TryGet(), kTrialText);
            CommonFunction::SetText(BtnTxt.TryGet(), kTakeText);
            prepare();
            break;
        }
        case ActionType::Skill:
        case ActionType::RemoveSkill: {
            // Passives are keyed by text, so a value of 12 is looked up as "12".
            const PassiveData* row = RefPassiveList::Instance().Get(std::to_string(list.Value[0]));
            CommonFunction::SetObjActive(ItemPassive.TryGet(), row != nullptr);
            if (row) {
                CommonFunction::SetText(ItemNameTxt.TryGet(), RefPassiveList::Instance().GetName(*row));
                if (engine::Transform* icon = ItemPassive ? ItemPassive->Transform().Find("Icon") : nullptr)
                    CommonFunction::SetIcon(icon->GameObject().GetComponent<engine::UiImage>(), row->Icon_Id);
                // Here the effect depends on the row: for an unknown passive nothing is prepared,
                // and the button merely closes the view.
                prepare();
            }
            CommonFunction::SetText(TryTxt.TryGet(), "");
            CommonFunction::SetText(BtnTxt.TryGet(), kConfirmText);
            break;
        }
        case ActionType::Material:
        case ActionType::HeroFragment: {
            const EquipData* row = RefEquipList::Instance().Get(list.Value[0]);
            CommonFunction::SetObjActive(ItemObj.TryGet(), row != nullptr);
            if (row) {
                if (ItemIcon) CommonFunction::SetIcon(ItemIcon.TryGet(), row->IconName);
                if (QualityBg)
                    CommonFunction::SetIcon(QualityBg.TryGet(), list.First() == ActionType::Material
                                                                    ? "Quality_Normal"
                                                                    : "Quality_Orange");
                CommonFunction::SetText(ItemNameTxt.TryGet(), row->Name_Local());
                // The choice's own text leaves out the item, so its name is appended here; `desc`
                // is a by-value copy and the caller's text stays unchanged.
                desc += row->Name_Local();
            }
            CommonFunction::SetText(TryTxt.TryGet(), "x" + std::to_string(list.Count()));
            CommonFunction::SetText(BtnTxt.TryGet(), kTakeText);
            prepare();
            break;
        }
        case ActionType::AddBlade1:
        case ActionType::AddBlade2:
            CommonFunction::SetText(TryTxt.TryGet(), "");
            CommonFunction::SetText(BtnTxt.TryGet(), kConfirmText);
            prepare();
            break;
        default:
            CommonFunction::SetText(BtnTxt.TryGet(), kConfirmText);
            prepare();
            break;
    }
    // Written after the switch, because the material and fragment case may have extended the text.
    CommonFunction::SetText(DescTxt.TryGet(), std::move(desc));
    // A choice that heals, pays or strengthens has no card of its own: the event's picture
    // stands in, so that the result never shows an empty frame.
    const bool carded = (ItemObj && ItemObj->ActiveSelf()) || (ItemPassive && ItemPassive->ActiveSelf());
    // Whether a card shows is read from the active flags that the switch has just set, so this
    // cannot move above it.
    if (engine::UiImage* image = ResultImg.TryGet()) {
        CommonFunction::SetIcon(image, carded ? std::string() : picture);
        image->GameObject().SetActive(!carded && !picture.empty());
    }
    const bool skip =
        list.Action.size() == 1 && (list.First() == ActionType::RemoveSkill || list.Value[0] < 0);
    // The skip is offered for a single action that costs something. One action with value -20
    // shows `Btn2`, one with value 20 does so only when it removes a skill, and a list of two
    // actions never does.
    CommonFunction::SetObjActive(Btn2.TryGet(), skip);
}

void Event1Result::BtnClick() {
    // Applied before `Close`, which discards the prepared effect and lets the fight run on.
    if (_click) _click->Apply();
    Close();
}

void Event1Result::AdsBtnOnClick() {
    engine::Ref<Event1Result> self = this;
    WatchVideo(Callback<>::From([self] {
        // Closing without `Apply` is the skip itself: the prepared loss is dropped. Until the
        // video has been watched the view stays open.
        if (self) self->Close();
    }));
}

void Event1Result::Close() {
    // With the effect gone `HasEffect` turns false, and a later press cannot apply it a second
    // time.
    _click.reset();
    GameObject().SetActive(false);
    if (WndEvent* window = Window.TryGet()) window->Close();
}

bool Event1Result::IsOpen() const { return GameObject().ActiveSelf(); }

void Event1Result::BindNode(std::string_view name, engine::GameObject& object) {
    // Each table pairs a node name with the field it fills, so a new node needs one more entry. A
    // name found in no table is ignored.
    const std::pair<std::string_view, engine::Ref<engine::Label>*> labels[] = {
        {"TitleTxt", &TitleTxt}, {"DescTxt", &DescTxt}, {"ItemNameTxt", &ItemNameTxt},
        {"TryTxt", &TryTxt},     {"BtnTxt", &BtnTxt},   {"Btn2Txt", &Btn2Txt}};
    for (const auto& [n, field] : labels)
        if (name == n) *field = object.GetComponent<engine::Label>();
    // The video skip's label is set once, as the view is made.
    if (name == "Btn2Txt") CommonFunction::SetText(Btn2Txt.TryGet(), kSkipText);
    const std::pair<std::string_view, engine::Ref<engine::GameObject>*> objects[] = {
        {"ItemObj", &ItemObj}, {"ItemPassive", &ItemPassive}, {"Btn", &Btn}, {"Btn2", &Btn2}};
    for (const auto& [n, field] : objects)
        if (name == n) *field = &object;
    const std::pair<std::string_view, engine::Ref<engine::UiImage>*> images[] = {{"ItemIcon", &ItemIcon},
                                                                                 {"ItemType", &ItemType},
                                                                                 {"QualityBg", &QualityBg},
                                                                                 {"ResultImg", &ResultImg}};
    for (const auto& [n, field] : images)
        if (name == n) *field = object.GetComponent<engine::UiImage>();
}

engine::Delegate<void()> Event1Result::ClickMethod(std::string_view method) {
    if (method == "BtnClick") return engine::Delegate<void()>::Bind<&Event1Result::BtnClick>(*this);
    if (method == "AdsBtnOnClick") return engine::Delegate<void()>::Bind<&Event1Result::AdsBtnOnClick>(*this);
    return BaseMono::ClickMethod(method);
}

}  // namespace game
