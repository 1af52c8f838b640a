/*
 * Fills two kill displays and takes each off the screen again with a timer. Both reach their
 * labels through `mono`, whose fields `BindNode` fills by node name, and change nothing on screen
 * when there is no view. A new kill cancels the pending hide before it starts its own, so the
 * newest text gets its full time. The hide callbacks hold a reference to the object they switch
 * off, not to the window.
 */
#include "ui/fight/dormant/wnd_combo.h"

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/timers/mgr_time_delegate.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

void WndComboItemMono::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "Txt_Killer") Txt_Killer = object.GetComponent<engine::Label>();
    if (name == "Txt_Victim") Txt_Victim = object.GetComponent<engine::Label>();
    if (name == "Obj_Times") Obj_Times.emplace_back(&object);
}

void SubWndCombo::SetData(const std::string& KillerName, const std::string& KilledName, int time) {
    WndComboItemMono* view = mono.TryGet();
    if (!view) return;
    CommonFunction::SetText(view->Txt_Killer, KillerName);
    CommonFunction::SetText(view->Txt_Victim, KilledName);
    // The marks start at a streak of 2: `time` 2 lights index 0 and 4 lights index 2. With `time`
    // 1 the result is -1, which no index equals, so every mark goes off; hence the signed
    // comparison.
    const int shown = time - 2;
    for (size_t i = 0; i < view->Obj_Times.size(); ++i)
        if (view->Obj_Times[i]) view->Obj_Times[i]->SetActive(static_cast<int>(i) == shown);
    Show();
    MgrTimeDelegate& timers = MgrTimeDelegate::Instance();
    // 0 means no timer was started yet. Without this, a line set two seconds after another would
    // vanish one second later.
    if (_hideTimer != 0) timers.OnUnReginTimeDelegate(_hideTimer);
    engine::Ref<engine::GameObject> line = baseWnd;
    _hideTimer = timers.OnReginCommonTimeDelegate(Callback<>::From([line] {
                                                      if (line) line->SetActive(false);
                                                  }),
                                                  kShowSeconds, false, 0);
}

void WndComboMono::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "Obj_Panel") Obj_Panel = &object;
    if (name == "Txt_Killer") Txt_Killer = object.GetComponent<engine::Label>();
    if (name == "Txt_Killed") Txt_Killed = object.GetComponent<engine::Label>();
    if (name == "Txt_KillName_Language") Txt_KillName_Language = object.GetComponent<engine::Label>();
}

std::string WndCombo::StreakSound(int times) {
    // Zero, negative counts and counts above 5 all become step 6, so 3 gives "903" and 9 gives
    // "906".
    const int step = times >= 1 && times <= kNamedStreaks ? times : kNamedStreaks + 1;
    return std::to_string(900 + step);
}

int WndCombo::StreakText(int times) {
    const int step = times >= 1 && times <= kNamedStreaks ? times : kNamedStreaks + 1;
    // Steps count from 1, hence the minus one: 3 kills give 101003 + 3 - 1 = 101005.
    return kFirstStreakText + step - 1;
}

void WndCombo::OnInit(engine::GameObject* _wnd) {
    CancelTimer();
    BaseWndSingleton::OnInit(_wnd);
}

void WndCombo::OnInit(WndComboMono* view) {
    CancelTimer();
    BaseWndSingleton::OnInit(view);
}

void WndCombo::CancelTimer() {
    // The handle is cleared below whether or not a timer system is found, so a second call does
    // nothing.
    if (myTimer)
        if (TimerSystem* timers = TimerSystem::Find()) timers->Remove(myTimer);
    myTimer = nullptr;
}

void WndCombo::AddRecord(const std::string& killer, const std::string& killed, int times) {
    CancelTimer();
    WndComboMono* view = mono.TryGet();
    if (!view) return;
    CommonFunction::SetText(view->Txt_Killer, killer);
    CommonFunction::SetText(view->Txt_Killed, killed);
    CommonFunction::SetObjActive(view->Obj_Panel, true);
    if (MgrMusic* music = MgrMusic::Instance()) music->SoundPlayShot(StreakSound(times), 1);
    CommonFunction::SetText(view->Txt_KillName_Language,
                            RefLanguageList::Instance().GetNewLanguage(StreakText(times)));
    engine::Ref<engine::GameObject> panel = view->Obj_Panel;
    myTimer = TimerSystem::Inst().AddTimer(kShowMilliseconds, Callback<>::From([panel] {
                                               if (panel) panel->SetActive(false);
                                           }),
                                           timeType);
}

}  // namespace game
