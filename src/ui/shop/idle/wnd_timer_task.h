#pragma once
/// The timed tasks page, the last page of the lobby pager: one row per task of the record, each
/// with its zombie dancing while the task runs. A started task runs on the device clock; when
/// its time is up the row offers the claim (doubled after a video), and a claim starts the task
/// again at once. A daily-limited video cuts an hour off every running task.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class Animator;
class UiImage;
}  // namespace engine

namespace game {

class EasyUVAnimation;
class Timer;
class UIModelRenderer;
class WndItemRewardMono;
struct LevelData;
struct TaskData;

/// The zombie of a row: stands idle, dances while its task runs.
class TaskModelCtrl {
public:
    struct Config {
        std::string Name;
        float Height = 0;
        float Scale = 1;
        float OffsetY = 0;
    };
    /// The five looks, chosen by the row's position; later rows reuse the last.
    static const std::vector<Config> Datas;

    engine::Ref<engine::GameObject> Model;
    engine::Ref<engine::Animator> Animator;
    /// 0 at first, 1 idle, 2 dancing.
    int State = 0;
    Config Data;

    void SetPos(int pos);
    void SetState(int state);
    void PlayDance();
    void Stop();
    void PlayRun();
    void PlayEnter();

private:
    void Play(std::string_view clip);
};

/// A compact badge of one task; nothing places one yet, a row refreshes it when linked.
class WndItemTimerTaskState : public engine::Component {
public:
    static constexpr int kStartText = 2134;
    static constexpr int kClaimText = 2135;
    static constexpr int kReadyText = 2121;

    engine::Ref<engine::GameObject> goState;
    engine::Ref<engine::Label> txtState;
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::GameObject> goRecvTip;
    engine::Ref<engine::GameObject> btnRecvTask;
    engine::Ref<engine::Label> txtRecvTask;
    engine::Ref<engine::GameObject> btnRecvReward;
    engine::Ref<engine::Label> txtRecvReward;
    const TaskData* Data = nullptr;
    int lastTime = -1;
    bool isCooling = false;

    void FindParts();
    void SetData(const TaskData* data, int64_t dt);
    void Refresh(int64_t dt);
    void RefreshLocalText();
    /// 1 running, 2 ready, 3 not started.
    int State() const;
    void Countdown(bool count);
    void RecvTaskOnClick(engine::GameObject* go);
    void RecvRewardOnClick(engine::GameObject* go);

private:
    void RefreshState();
};

/// One task row, made from the page's template row.
class WndItemTimerTaskMono : public engine::Component {
public:
    static constexpr int kRewardsText = 2119;
    static constexpr int kRunningText = 2129;
    static constexpr int kHoursText = 2131;
    static constexpr int kMinutesText = 2132;
    static constexpr int kSecondsText = 2133;
    static constexpr int kStartText = 2134;
    static constexpr int kClaimText = 2135;
    static constexpr int kLockedText = 2269;

    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::Label> txtReward;
    engine::Ref<engine::GameObject> transGrid;
    engine::Ref<engine::GameObject> goState;
    engine::Ref<engine::Label> txtState;
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::Label> txtCountdown;
    engine::Ref<engine::GameObject> btnRecvTask;
    engine::Ref<engine::Label> txtRecvTask;
    engine::Ref<engine::GameObject> btnRecvReward;
    engine::Ref<engine::Label> txtRecvReward;
    engine::Ref<engine::Label> txtChapterOpen;
    engine::Ref<engine::GameObject> goRenderTexture;
    engine::Ref<engine::GameObject> goFx;
    engine::Ref<EasyUVAnimation> motion;
    engine::Ref<UIModelRenderer> modelRenderer;
    TaskModelCtrl modelCtrl;
    /// The reward cells; the first is the template.
    std::vector<WndItemRewardMono*> lstReward;

    const TaskData* Data = nullptr;
    engine::Ref<WndItemTimerTaskState> State;
    /// Seconds left: above 0 running, 0 ready, -1 not started.
    int lastTime = -1;
    bool isCooling = false;

    /// Finds the parts by name and binds the buttons; again on every copy of the template.
    void FindParts();
    void SetData(const TaskData* data, int64_t dt);
    void SetModel(int pos);
    void Refresh(int64_t dt);
    void RefreshRewardData();
    void RefreshState();
    void Countdown(int count);
    void UpdateCountdownTime(int64_t dt);
    void RecvTaskOnClick(engine::GameObject* go);
    void RecvRewardOnClick(engine::GameObject* go);
    void RecvRewardOnClick(float multiple);

private:
    void SetRewardData(const std::string& rewards, int hours);
    void OnModel(const engine::Ref<engine::GameObject>& model);
    void MoveFlyTo(const engine::Ref<engine::GameObject>& button);
};

class WndTimerTaskMono : public BaseMono {
public:
    engine::Ref<engine::GameObject> tranGrid;
    engine::Ref<WndItemTimerTaskMono> wndItemTimerTask;
    engine::Ref<engine::GameObject> btnAdsReduse;
    engine::Ref<engine::Label> btnAdsReduse_txt;
    engine::Ref<engine::Label> btnAdsReduse_Count_txt;

    /// Shown as a pager page, the page's window opens.
    void OpenAsMdiWnd() override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndTimerTask : public BaseWndSingleton<WndTimerTask, WndTimerTaskMono> {
public:
    static constexpr int reduseAdsTime_Hour = 1;
    static constexpr int ExtraRewardMaxCount = 5;
    static constexpr int TimerTaskExtraAdsMax = 10;
    static constexpr int kTimeCutText = 2268;
    static constexpr int kTimedGroup = 3;
    static constexpr std::string_view Key_ExtraRewardCount = "TimerTaskExtraRewardCount";
    static constexpr std::string_view Key_ExtraRewardDate = "TimerTaskExtraRewardDate";
    static constexpr std::string_view Key_TimerTaskExtraAdsMax_Time = "TimerTaskExtraAdsMax_Time";
    static constexpr std::string_view kTickFlag = "TaskCountdown";

    /// The level row of the player's progress, taken at each opening.
    const LevelData* levelData = nullptr;
    /// The rows, in the record's order.
    std::vector<WndItemTimerTaskMono*> lstTask;
    /// Tasks ready to claim.
    std::vector<int> complete;
    std::shared_ptr<Timer> timer;

    using BaseWndSingleton::OnInit;
    void OnInit(WndTimerTaskMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

    void RefreshLocalText();
    /// The rows' reward amounts again: they follow the talents and the equipment.
    void RefreshLocalReward();
    void UpdateTaskState(bool add, int id);
    /// The daily refill of the time cuts and the button's look.
    void RefreshLocalADS();
    void TaskCountdown();
    /// The chapter the rows compare with their limits.
    int CurrentChapter() const;

    static int ExtraRewardCount();
    static void SetExtraRewardCount(int value);
    static int64_t ExtraRewardDate();
    static void SetExtraRewardDate(int64_t value);
    static int64_t TimerTaskExtraAdsCount_Time();
    static void SetTimerTaskExtraAdsCount_Time(int64_t value);

private:
    void Bind();
    void FillData();
    void StopTick();
    void OnClickAdsReduse(engine::GameObject* go);
    void OnTimeCutPaid();
};

}  // namespace game
