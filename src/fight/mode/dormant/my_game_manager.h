#pragma once
/// The networked arena's scene manager: in-fight settings toggles, the simulated ping, the
/// kill feed, the room clock sync and leaving the room. Only the arena modes and the older
/// revive window refer to it, and no run builds an arena scene.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "fight/messages/fight_msg.h"
#include "foundation/timers/timer_system.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

namespace game {

class BaseMono;
class WndComboMono;

/// The latest arena component of a kind to be created, kept in the running world so that it
/// ends with the world; reads null once that component is destroyed.
template <class T>
class ArenaInstance : public engine::Service {
public:
    static T* Get() {
        if (!engine::World::Exists()) return nullptr;
        auto* slot = engine::World::Current().Find<ArenaInstance<T>>();
        return slot ? slot->instance_.TryGet() : nullptr;
    }
    static void Set(T& component) { engine::World::Current().Get<ArenaInstance<T>>().instance_ = &component; }

private:
    engine::Ref<T> instance_;
};

/// The arena's falling floor: a state and an area index, on the mode bus.
template <>
struct FightBusOf<ModeMsg::DropArea> {
    using type = BusMessage<ModeMsg::DropArea, int /*state*/, int /*area index*/>;
};

/// The arena's tutorial step.
enum class GuideLevel : int32_t { None = 0, Step1 = 1, Step2 = 2, Step3 = 3, End = 4 };

class MyGameManager : public engine::Component {
public:
    /// The simulated ping, whole milliseconds from 20 to 52.
    static constexpr int kPingMin = 20;
    static constexpr int kPingMax = 52;
    /// Above this the ping shows yellow, else green.
    static constexpr int kPingYellowAbove = 50;
    /// Seconds between two ping draws.
    static constexpr float kPingSeconds = 2.0f;
    /// How long the offline marker shows the background, ms.
    static constexpr int kOfflineBgMilliseconds = 2000;
    static constexpr int kAliveText = 101001;

    /// The scene's manager, or null.
    static MyGameManager* Instance();

    // Settings toggles.
    engine::Ref<engine::Toggle> Tog_Music, Tog_MusicBg, Tog_OperationFix, Tog_OperationMove, Tog_Fps,
        Tog_Ping;
    // Panels.
    engine::Ref<engine::GameObject> Obj_SettingPanel, objPanelExit, objOffline, objGreen, objYellow, objBg;
    // Texts.
    engine::Ref<engine::Label> timeText, ReadyTxt, countDownText, TowerAddNumTxt, skillNum, beSkillNum,
        assistNum, txtAlive_Language, txtGuide_1, txtGuide_2, txtGuide_3, txtGameOver_Language, txtObjms,
        FinishTxt, rebornCountDownText;
    engine::Ref<engine::GameObject> HandGuide, FinishObj, Btn_Setting, rebornCountDownObj, instance;
    /// The group that fades the arena's panels in and out.
    engine::Ref<engine::GameObject> SubTrans;
    engine::Ref<BaseMono> wndFpsMono;
    engine::Ref<WndComboMono> wndComboMono;
    std::vector<engine::Ref<engine::GameObject>> Rank_ObjList;
    /// The colours still free for player names.
    std::vector<engine::Color> ColorList = StartColors();
    std::string mapName = "Map_5";
    /// Seconds since the last ping draw.
    float everySecTimer = 0;
    /// The map's beans by object name.
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> AllBeansObjDic;
    int maxBeansNum = 128;
    int beanCreateID = 0;
    int deathBeanCreateCount = 0;
    std::vector<engine::Ref<engine::GameObject>> showUIList;
    GuideLevel guideLevel = GuideLevel::None;
    /// Resuming from a pause ends the match in place of leaving the room.
    bool _notLeaveRoom = false;
    /// A video is playing: the next resume from a pause is the video's and changes nothing.
    bool LookAds = false;

    /// The ten name colours a match starts with.
    static std::vector<engine::Color> StartColors();
    /// Draws a free name colour and takes it out of the list; white once the list is empty.
    engine::Color GetNameColor();
    /// The ping last drawn.
    int Ping() const { return _ping; }

    /// The master's clock goes to every client.
    void SyncGameTime();
    /// Every client's launcher takes the master's clock.
    virtual void RPC_RefreshGameTime(float time);
    /// Sends `DropArea` on the mode bus.
    void RPC_DropArea(int state, int index);
    /// Hides the hero's buttons, stops this manager's timers and leaves the room.
    void LeaveRoom();
    /// The lobby comes back unless it is the scene already.
    void OnLeftRoom();
    /// The offline marker's tap: shows the background for two seconds unless it shows.
    void OnClickOffline();

    void LoadArena() {}
    void SetGuideStep(GuideLevel /*guide*/, int /*step*/) {}
    void OnRefreshResultData(const std::vector<std::string>& /*list*/) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowPing();
    void BindToggles();

    int _ping = 0;
    TimerSystem::TimerHandle _offlineTimer;
};

}  // namespace game
