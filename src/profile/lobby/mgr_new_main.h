#pragma once
/// The lobby controller: the component of the lobby scene "Scene_Ui_New" that drives each lobby
/// start, and between starts the small service that the rest of the game reaches through
/// `instance()`.
///
/// A new controller comes with every load of the lobby scene. At creation the first live one
/// registers, loads the global parameters and lays out the pager. On its first frame it reads the
/// saved run, binds the lobby windows, loads the tables and logs the player in (once per
/// process), shows the pager, lets the lobby tutorial choose the first screen, recomputes the
/// VIP level, applies the language's font, starts the lobby music and switches the season pass
/// off. Every frame it runs at most one action of the lobby queue (`LobbyActions`).
///
/// The windows, the pager, the tutorial and the font switcher belong to the layers above; they
/// are reached through `LobbyStartLinks`. The controller itself is the lobby that the run
/// launcher meets (`LaunchLinks::lobby`), connected while it is the registered one.
#include <cstdint>
#include <optional>
#include <string>

#include "config/level/global_params.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/events/callback.h"
#include "profile/launch/launch_links.h"
#include "profile/snapshot/game_progress_data.h"

namespace game {

/// The run snapshot's record, named apart from the controller's member of the same name.
using RunSnapshot = GameProgressData;

class MgrNewMain final : public engine::Component, public LaunchLobby {
public:
    /// The rank upload's path on the leaderboard server.
    static constexpr std::string_view kRankPath = "/Offine/SetLeaderboard5.ashx";
    /// The kill-count upload's path.
    static constexpr std::string_view kKillNumPath = "/Offine/SetLeaderboard3.ashx";
    static constexpr std::string_view kClearLog = "xxClearProgressData";

    /// The registered live controller, or null.
    static MgrNewMain* instance();
    /// The run snapshot read at the last lobby start; none when no run is saved (or the saved
    /// text does not read as one) and after `ClearProgressData`. Kept across lobby loads.
    static std::optional<RunSnapshot>& GameProgressData();

    /// The object carrying the lobby canvas's root view (`WndNewMono`).
    engine::Ref<engine::GameObject> wndMono;
    /// The lobby pager's object (`ScrollPanel`).
    engine::Ref<engine::GameObject> scrollPanel;
    /// The lobby's text collector (`UITextCollecter`); may be empty.
    engine::Ref<engine::GameObject> textCollecter;
    bool hasStart = false;

    /// The global parameters, or none when the asset is missing.
    const GlobalParams* Params() const { return params_; }
    /// The global parameters that the game runs with, in the lobby and in a fight alike: the
    /// registered controller's, else the packaged asset that the controllers load (it stays
    /// loaded); none when it is missing.
    static const GlobalParams* CurrentParams();
    void SetParams(const GlobalParams* params) { params_ = params; }

    /// Loads "ScriptableObjectData/global".
    void InitParameter();
    /// Queues `action` to run on a later frame (thread-safe; see `LobbyActions`).
    void Dispatch(const Callback<>& action);
    /// Drops the saved run and resets the run's choice keys.
    void ClearProgressData() override;
    /// The same steps for callers without a lobby; `always` clears the snapshot key and the
    /// kept snapshot even when neither holds a run.
    static void ClearSavedRun(bool always);
    /// Calls `callback` at once with the device clock's Unix seconds; nothing without one.
    void OnGetNetWebTimeStamp(const Callback<int64_t>& callback, bool isLogin);
    /// "Now" of the lobby's windows, in Unix seconds: the time source's answer, or the device
    /// clock while no lobby controller exists.
    static int64_t Now();
    /// The lobby music at full volume.
    void PlayBGM();

    // Leaderboard uploads.
    /// Posts the player's rank record to the leaderboard; nothing when no leaderboard address is
    /// set.
    void OnUpdatePlayerRankData() override;
    /// Saves the kill count and posts it to the leaderboard's kill-count path.
    void OnUpdatePlayerKillNumData(int playerKillNum);
    /// The older builders: each builds its body and stops there (nothing is sent).
    void OnUpdatePlayerParamsData(int paramsType, int paramsValue);
    void OnUpdatePlayerRecordsData(int paramsType, int paramsValue);
    void OnUpdatePlayerData(int dataType, const Callback<>& ac);
    void OnGetPlayerData();

    // Legacy operations.
    /// Resets the legacy daily quest record to the day of `time` (Unix seconds).
    void RefreshDailyTaskAndRecordsCount(int64_t time, bool isSendMes);
    void RetryLogin();
    void ReInit();
    void InitLogout() {}

    // The launcher's view of the lobby (`LaunchLobby`), answered by the window manager.
    void OnShowAds(bool show) override;
    void ClearBaseWnd() override;
    bool InitDown() const override;
    void EnableUIListener() override;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    bool registered_ = false;
    const GlobalParams* params_ = nullptr;
};

}  // namespace game
