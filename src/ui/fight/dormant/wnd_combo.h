#pragma once
/// The networked arena's kill feed: the banner that names a kill and its streak (`WndCombo`)
/// and the streak line of the kill list (`SubWndCombo`). Nothing in the offline fight records
/// a kill here, so both stay hidden.
///
///     WndCombo::Instance().OnInit(view);
///     WndCombo::Instance().AddRecord("Ann", "Bo", 3);  // "901".."905" by streak, hidden 2 s later
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "fight/mode/fight_panels.h"
#include "foundation/timers/timer_system.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_sub_wnd_item.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class Label;
}

namespace game {

/// One kill-streak line: who killed whom, and one mark per streak length.
class WndComboItemMono : public BaseMono {
public:
    WndComboItemMono() { isALLWnd = false; }

    engine::Ref<engine::Label> Txt_Killer, Txt_Victim;
    /// The streak marks; the line shows one of them.
    std::vector<engine::Ref<engine::GameObject>> Obj_Times;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// The kill-streak line as a sub-panel: shows for three seconds of the time-delegate
/// manager's clock.
class SubWndCombo : public BaseSubWndItem<WndComboItemMono> {
public:
    static constexpr double kShowSeconds = 3;

    using BaseSubWndItem::BaseSubWndItem;

    /// Sets the names, shows only mark `time` − 2 and hides the line after `kShowSeconds`.
    void SetData(const std::string& KillerName, const std::string& KilledName, int time);

private:
    int _hideTimer = 0;
};

class WndComboMono : public BaseMono {
public:
    WndComboMono() { isALLWnd = false; }

    engine::Ref<engine::GameObject> Obj_Panel;
    engine::Ref<engine::Label> Txt_Killer, Txt_Killed, Txt_KillName_Language;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndCombo : public BaseWndSingleton<WndCombo, WndComboMono>, public FightComboWindow {
public:
    /// The banner's time on screen, ms.
    static constexpr int kShowMilliseconds = 2000;
    /// Streaks 1 to 5 have their own sound and text; any other count shares the last pair.
    static constexpr int kNamedStreaks = 5;
    static constexpr int kFirstStreakText = 101003;

    /// The sound of a streak of `times` kills: "901".."905", else "906".
    static std::string StreakSound(int times);
    /// The text id of a streak of `times` kills: 101003..101007, else 101008.
    static int StreakText(int times);

    void OnInit(engine::GameObject* _wnd) override;
    /// Drops the timer of the previous view.
    void OnInit(WndComboMono* view) override;
    /// Names the kill and its streak and hides the banner `kShowMilliseconds` later.
    void AddRecord(const std::string& killer, const std::string& killed, int times);

    /// The hide timer counts game time when set, else wall-clock time.
    bool timeType = false;
    TimerSystem::TimerHandle myTimer;

private:
    void CancelTimer();
};

}  // namespace game
