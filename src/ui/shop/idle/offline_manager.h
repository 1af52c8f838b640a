#pragma once
/// The return panel: after more than ten minutes away from the lobby the game greets the
/// player with gold and hero experience for the time away (at most eight hours' worth), tripled
/// after a rewarded video. `OfflineManager` lives on the object kept across scenes and checks
/// at start-up and on every return from the background; quitting counts as going away.
#include <string_view>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"

namespace game {

class WndItemRewardMono;

/// The panel's view.
class OfflineMono : public BaseMono {
public:
    static constexpr int kTotalText = 1044;
    static constexpr int kAwayText = 2203;
    static constexpr int kVideoText = 2213;

    OfflineMono() { isALLWnd = false; }

    engine::Ref<engine::Label> totalText;
    engine::Ref<engine::Label> offlineTimeText;
    engine::Ref<engine::Label> adsButtonText;
    engine::Ref<engine::GameObject> closeButton1;
    engine::Ref<engine::GameObject> adsButton;
    /// The cell template, hidden; the cells are its copies under `Grid`.
    engine::Ref<engine::GameObject> cell;
    engine::Ref<engine::GameObject> Grid;
    std::vector<RewardData> rewardDatas;
    std::vector<RewardData> rewardDatasTriple;

    void Open(int timeInt);
    void RefreshData(int rewardTime);
    void GetReward(bool isdouble);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void OnClickClaim(engine::GameObject* go);
    void OnClickAds(engine::GameObject* go);
    void OnVideoPaid();
    void Finish();

    std::vector<engine::Ref<engine::GameObject>> cells_;
    bool paid_ = false;
};

class OfflineManager final : public engine::Component {
public:
    static constexpr int offlineTimeMin = 600;
    static constexpr int offlineTimeMax = 28800;
    static constexpr std::string_view kPanelLayout = "UI/Layouts/Lobby/Canvas_OfflinePanel";

    bool initDown = false;
    /// The panel shown, if any.
    engine::Ref<engine::GameObject> offlineGo;

    /// Adds the manager to the object kept across scenes, once.
    static void Install();
    void Check();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine FirstCheck();
    void StoreLeaving();
};

}  // namespace game
