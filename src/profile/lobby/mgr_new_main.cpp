/*
 * Runs the lobby: it registers itself on waking, then at the start reads the saved run, binds the
 * windows, makes sure a login object exists and opens the pages, and afterwards runs one deferred
 * action per frame. Everything shown on screen goes through the `LobbyStart` link, which may be
 * empty. The saved run exists twice, as preference text and as a snapshot in the world, and
 * clearing it resets both. The rank and kill-count uploads share one path: a single timestamp goes
 * into the body, its signature and the header, and the body is posted as a routine of the lobby.
 */
#include "profile/lobby/mgr_new_main.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/core/calendar.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/singleton.h"
#include "foundation/events/mgr_broad_cast.h"
#include "foundation/json/json_utility_plus.h"
#include "foundation/json/json_value.h"
#include "foundation/json/json_writer.h"
#include "profile/common/common_time.h"
#include "profile/common/common_vip.h"
#include "profile/common/common_web.h"
#include "profile/lobby/lobby_actions.h"
#include "profile/lobby/lobby_start_links.h"
#include "profile/login/mgr_game_data_login.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/settings/online_settings.h"

namespace game {

namespace {

/// The snapshot read at the last lobby start, kept across lobby loads.
struct LobbySnapshot : engine::Service {
    std::optional<RunSnapshot> data;
};

// Null while no window layer is connected, so each caller tests it. It is looked up at every use
// because the connection can change during the lobby's life.
LobbyStart* Windows() { return LobbyStartLinks::Current().lobby.Get(); }

/// The local time of building, as the leaderboard takes it, in the form "yyyyMMddHhmmssfff":
/// the hour of the day and then the hour of the twelve-hour clock, both without a leading zero.
std::string UploadTimestamp() {
    const engine::DateTime now = engine::LocalNow(engine::World::Current().Clock());
    // Hour 0 and hour 12 both become 12. A time of 15:04:09.007 ends in "15", "3", "04", "09",
    // "007", that is "1530409007". As the two hours are not padded, the whole text is 17 to 19
    // characters long and cannot be cut at fixed positions after the day.
    const int hour12 = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    return fmt::format("{:04}{:02}{:02}{}{}{:02}{:02}{:03}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       hour12, now.Minute(), now.Second(), now.Millisecond());
}

/// A text value for the body, escaped as a JSON string holds it: the game's writer writes texts
/// as they stand, so the escapes are made here, and a nickname cannot change the object.
JsonHeld Text(std::string_view value) {
    const std::string escaped = JsonUtilityPlus::EscapeJavascriptString(value);
    std::string text;
    text.reserve(escaped.size());
    for (const char c : escaped) {
        if (static_cast<unsigned char>(c) < 0x20) {
            text += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
            text += c;
        }
    }
    return JsonHeld(text);
}

// Hashes the text with the game's suffix behind it. The text is the plain concatenation of the
// fields, so their order and their exact spelling are part of the result.
std::string Sign(std::string_view signedText) {
    return CommonFunction::UserMd5(std::string(signedText) + CommonFunction::md5Sign());
}

/// The three headers of every upload.
CommonFunction::WebHeaders UploadHeaders(const std::string& timestamp) {
    // The header signs the timestamp alone. It has to be the same string that the body carries,
    // since a second call to `UploadTimestamp` could differ by some milliseconds.
    return {{"Content-Type", "application/json"}, {"charset", "utf-8"}, {"SignatureVerify", Sign(timestamp)}};
}

}  // namespace

MgrNewMain* MgrNewMain::instance() { return ComponentInstance<MgrNewMain>::Get(); }

// Hands out a reference into the world's service, so a change made through it is seen by every
// later reader, with or without a lobby.
std::optional<RunSnapshot>& MgrNewMain::GameProgressData() {
    return engine::World::Current().Get<LobbySnapshot>().data;
}

void MgrNewMain::Fields(engine::FieldVisitor& visitor) {
    visitor("wndMono", wndMono)("scrollPanel", scrollPanel)("textCollecter", textCollecter);
}

void MgrNewMain::Awake() {
    // While a lobby is registered, a further one stops here: it takes over neither the launcher's
    // link nor the pager, and loads no parameters.
    if (instance() != nullptr) return;
    ComponentInstance<MgrNewMain>::RegisterFirst(*this);
    registered_ = true;
    // Connected before the pager is built, so code reached from there already finds both the
    // registered lobby and the launcher's link.
    LaunchLinks::Current().lobby.Connect(*this);
    hasStart = false;
    InitParameter();
    if (LobbyStart* windows = Windows()) windows->InitPager(scrollPanel.TryGet());
}

void MgrNewMain::Start() {
    // The saved run is read afresh at every lobby start.
    GameProgressData() = RunSnapshot::ReadSaved();
    // `Awake` clears the flag and `RetryLogin` sets it, so a retry that comes before this step
    // makes the lobby skip the whole first set-up.
    if (!hasStart) {
        hasStart = true;
        LobbyStart* windows = Windows();
        // The windows must be bound first: the pager opens each page's window, and the
        // first-screen decision comes after that.
        if (windows) windows->Init(wndMono.TryGet());
        // The login object is created once; a later lobby start that finds it neither initialises
        // it nor logs in again. The login itself is requested from the callback given to `Init`,
        // not directly here.
        if (MgrGameDataLogin::Instance() == nullptr) {
            MgrGameDataLogin& login = MgrGameDataLogin::Create();
            login.Init(Callback<>::From([&login] { login.Login(Callback<>::From([] {})); }));
        }
        // Read again, because the window binding and the login set-up have run other code since
        // the first lookup.
        windows = Windows();
        if (windows) windows->ShowPager(scrollPanel.TryGet());
        if (windows) windows->CheckStep();
        CommonFunction::CheckVipUpgrade();
    }
    // Outside the first-start block, so the labels get their font even when that block was
    // skipped.
    if (textCollecter) {
        if (LobbyStart* windows = Windows()) windows->InitText(textCollecter.TryGet());
    }
    PlayBGM();
    // Kept as it stands: nothing switches the season pass on again.
    MgrSeasonPass::Instance().isOpen = false;
}

// A burst of ten actions takes ten frames to drain. The result is ignored because an empty queue
// needs no handling.
void MgrNewMain::Update() { LobbyActions::Current().RunNext(); }

void MgrNewMain::OnDestroy() {
    if (LobbyStart* windows = Windows()) windows->Destroy();
    // Disconnects only while the link still points at this object; otherwise a lobby that is going
    // away would cut off the one that has taken its place.
    if (registered_ && LaunchLinks::Current().lobby.Get() == this) LaunchLinks::Current().lobby.Disconnect();
}

void MgrNewMain::OnApplicationQuit() { MgrSeasonPass::Instance().Save(); }

void MgrNewMain::InitParameter() {
    params_ = engine::Resources::Current().Load<GlobalParams>(GlobalParams::kResourcePath);
}

// Falls back to the resource when no lobby is registered, as well as when the lobby holds no
// parameters. The result can still be null if the resource cannot be loaded.
const GlobalParams* MgrNewMain::CurrentParams() {
    if (const MgrNewMain* lobby = instance(); lobby && lobby->Params()) return lobby->Params();
    return engine::Resources::Current().Load<GlobalParams>(GlobalParams::kResourcePath);
}

void MgrNewMain::Dispatch(const Callback<>& action) { LobbyActions::Current().Dispatch(action); }

void MgrNewMain::ClearProgressData() { ClearSavedRun(false); }

// The choices made during the run are reset on every call; `always` only decides about the
// progress text and the snapshot.
void MgrNewMain::ClearSavedRun(bool always) {
    using namespace GameDataManager;
    EndlessBossId.Set(0);
    EndlessHaveChoosen.Set("");
    SkillPanelChoosen.Set("");
    SkillPanel2Choosen.Set("");
    SkillPanel2ChoosenHasUsed.Set(0);
    engine::log::Debug("{}", kClearLog);
    EndlessChoosen.Set("");
    std::optional<RunSnapshot>& snapshot = GameProgressData();
    // Either one being present clears both, so a saved text that gave no snapshot is erased too,
    // and text and snapshot cannot disagree afterwards. With `always` false and both already
    // empty, the progress text is not written again.
    if (always || !GameDataManager::GameProgressData.Get().empty() || snapshot) {
        GameDataManager::GameProgressData.Set("");
        snapshot.reset();
    }
    HasLottery.Set(1);
}

// Answers from the device clock, and does so before it returns. `Now` depends on that.
void MgrNewMain::OnGetNetWebTimeStamp(const Callback<int64_t>& callback, bool /*isLogin*/) {
    if (callback) callback(CommonFunction::NowUnixSeconds());
}

int64_t MgrNewMain::Now() {
    int64_t now = CommonFunction::NowUnixSeconds();
    // The callback writes to a local variable by reference, which is valid only because the answer
    // arrives during the call; a delayed answer would write to a variable that no longer exists.
    // Without a lobby the clock value read above is returned.
    if (MgrNewMain* lobby = instance())
        lobby->OnGetNetWebTimeStamp(Callback<int64_t>::From([&now](int64_t time) { now = time; }), false);
    return now;
}

void MgrNewMain::PlayBGM() {
    if (MgrMusic* music = MgrMusic::Instance()) music->BGMPlay(MgrMusic::Bgm_Main, 1);
}

// --- Leaderboard uploads -------------------------------------------------------------------

namespace {

/// Posts `body` to the leaderboard's `path` as a routine of `owner`; nothing without an address.
void SendUpload(MgrNewMain& owner, std::string_view path, const JsonPtr& body, const std::string& timestamp) {
    const std::string& address = OnlineSettings::Current().LeaderboardAddress();
    if (address.empty()) return;
    // Trailing slashes are dropped and none is added back, so the address may be set with or
    // without them, while `path` has to bring its own leading slash.
    std::string url = address;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += path;
    // The body is turned into text here, before the routine runs, so later changes to the JSON
    // object do not reach the request.
    owner.StartRoutine(
        CommonFunction::Post(std::move(url), JsonWriter::Write(body), UploadHeaders(timestamp), {}));
}

}  // namespace

void MgrNewMain::OnUpdatePlayerRankData() {
    using namespace GameDataManager;
    std::string record = PlayerRecordsMax.Get();
    // Without a saved record "0" is sent. The replacement is made before the body and the
    // signature are built, so both hold the same value.
    if (record.empty()) record = "0";
    const std::string timestamp = UploadTimestamp();
    const std::string deviceId = MgrGameDataLogin::DeviceUniqueId();
    const int rank = PlayerRank.Get();
    JsonPtr body = JsonValue::Object();
    body->Add("DeviceUniqueId", Text(deviceId));
    body->Add("PlayerName", Text(PlayerNickname.Get()));
    body->Add("PlayerRank", rank);
    body->Add("PlayerKillNum", Text(record));
    body->Add("Timestamp", Text(timestamp));
    // Signs the raw values, not their escaped forms, in the order device id, rank, record,
    // timestamp. Device id "A", rank 12 and record "30" give "A1230" followed by the timestamp.
    body->Add("SignatureVerify", Text(Sign(deviceId + std::to_string(rank) + record + timestamp)));
    SendUpload(*this, kRankPath, body, timestamp);
}

void MgrNewMain::OnUpdatePlayerKillNumData(int playerKillNum) {
    using namespace GameDataManager;
    // Saved before the upload is tried, so the number is kept even when no address is set and
    // nothing is sent.
    PlayerKillNum.Set(playerKillNum);
    const std::string timestamp = UploadTimestamp();
    const std::string deviceId = MgrGameDataLogin::DeviceUniqueId();
    JsonPtr body = JsonValue::Object();
    body->Add("DeviceUniqueId", Text(deviceId));
    body->Add("PlayerName", Text(PlayerNickname.Get()));
    // Sent as a number here, whereas the rank upload sends its record under the same key as text.
    body->Add("PlayerKillNum", playerKillNum);
    body->Add("Timestamp", Text(timestamp));
    body->Add("SignatureVerify", Text(Sign(deviceId + std::to_string(playerKillNum) + timestamp)));
    SendUpload(*this, kKillNumPath, body, timestamp);
}

void MgrNewMain::OnUpdatePlayerParamsData(int paramsType, int paramsValue) {
    using namespace GameDataManager;
    if (IsTempData.Get() == 1) return;
    const std::string timestamp = UploadTimestamp();
    const std::string deviceId = MgrGameDataLogin::DeviceUniqueId();
    const int64_t gold = PlayerCurrencyGD.Get();
    JsonPtr body = JsonValue::Object();
    body->Add("DeviceUniqueId", Text(deviceId));
    body->Add("ParamsType", paramsType);
    body->Add("ParamsValue", paramsValue);
    body->Add("PlayerCurrencyGold", gold);
    body->Add("Timestamp", Text(timestamp));
    body->Add("SignatureVerify", Text(Sign(deviceId + std::to_string(paramsType) +
                                           std::to_string(paramsValue) + std::to_string(gold) + timestamp)));
    // The older design stops once the body is built.
    (void)JsonWriter::Write(body);
}

void MgrNewMain::OnUpdatePlayerRecordsData(int paramsType, int paramsValue) {
    using namespace GameDataManager;
    if (IsTempData.Get() == 1) return;
    const std::string timestamp = UploadTimestamp();
    const std::string deviceId = MgrGameDataLogin::DeviceUniqueId();
    JsonPtr body = JsonValue::Object();
    body->Add("DeviceUniqueId", Text(deviceId));
    body->Add("ParamsType", paramsType);
    body->Add("ParamsValue", paramsValue);
    body->Add("Timestamp", Text(timestamp));
    body->Add("SignatureVerify",
              Text(Sign(deviceId + std::to_string(paramsType) + std::to_string(paramsValue) + timestamp)));
    (void)JsonWriter::Write(body);
}

void MgrNewMain::OnUpdatePlayerData(int dataType, const Callback<>& /*ac*/) {
    using namespace GameDataManager;
    if (IsTempData.Get() == 1) return;
    const std::string timestamp = UploadTimestamp();
    const std::string deviceId = MgrGameDataLogin::DeviceUniqueId();
    JsonPtr body = JsonValue::Object();
    body->Add("DeviceUniqueId", Text(deviceId));
    body->Add("Timestamp", Text(timestamp));
    body->Add("SignatureVerify", Text(Sign(deviceId + timestamp)));
    body->Add("DataType", dataType);
    // The type selects the one field that joins the common ones; an unknown type adds none.
    switch (dataType) {
        case 1:
            body->Add("PlayerName", Text(PlayerNickname.Get()));
            break;
        case 2:
            body->Add("PlayerGD", PlayerCurrencyGD.Get());
            break;
        case 3:
            body->Add("PlayerCT", PlayerCurrencyCT.Get());
            break;
        case 4:
            body->Add("PlayerHeros", Text(""));
            break;
        case 5:
            body->Add("PlayerArmss", Text(""));
            break;
        case 6:
            body->Add("PlayerTasks", Text(""));
            break;
        default:
            break;
    }
    (void)JsonWriter::Write(body);
}

void MgrNewMain::OnGetPlayerData() {
    using namespace GameDataManager;
    const std::string timestamp = UploadTimestamp();
    const std::string deviceId = MgrGameDataLogin::DeviceUniqueId();
    JsonPtr body = JsonValue::Object();
    body->Add("DeviceUniqueId", Text(deviceId));
    body->Add("Timestamp", Text(timestamp));
    body->Add("SignatureVerify", Text(Sign(deviceId + timestamp)));
    body->Add("PlayerName", Text(PlayerNickname.Get()));
    body->Add("PlayerGD", PlayerCurrencyGD.Get());
    body->Add("PlayerCT", PlayerCurrencyCT.Get());
    body->Add("PlayerHeros", Text(""));
    body->Add("PlayerArmss", Text(""));
    body->Add("PlayerTasks", Text(""));
    (void)JsonWriter::Write(body);
}

// --- Legacy operations -----------------------------------------------------------------------

void MgrNewMain::RefreshDailyTaskAndRecordsCount(int64_t time, bool isSendMes) {
    using namespace GameDataManager;
    // Without saved daily tasks the method ends here, so the season fields at its end are left
    // alone as well.
    if (PlayerDaliyTasks.Get().empty()) return;
    const int day = CommonFunction::GetDateTime(time);
    JsonPtr tasks = ReadSavedJson(PlayerDaliyTasks.key);
    bool reset = false;
    // A text that does not read as an object is left as it is, and only the season check below
    // still runs.
    if (tasks && tasks->IsObject()) {
        for (const std::string& id : tasks->GetKeys()) {
            JsonPtr entry = tasks->Get(id);
            // An entry is renewed only when its stored day lies before the day of `time`. With day
            // 20, an entry of 19 is reset, while 20 or 21 stays, so a clock that was set back
            // resets nothing.
            if (JsonUtilityPlus::GetInt(entry, "TaskDate") >= day) continue;
            entry->Add("TaskDate", day);
            entry->Add("TaskStatus", JsonHeld(0));
            const int type = JsonUtilityPlus::GetInt(entry, "TaskType");
            // The shared counter of a task type is cleared only along with a stale entry of that
            // type.
            if (type == 1) PlayerDaliySynthesisNum.Set(0);
            if (type == 2) PlayerDaliyAdsNum.Set(0);
            reset = true;
        }
        PlayerDaliyTasks.Set(JsonWriter::Write(tasks));
    }
    // Done once however many entries were stale, and after the tasks are saved, so a listener to
    // the broadcast reads the new state.
    if (reset) {
        PlayerRecordsCount.Set(3);
        if (isSendMes) MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshBattleRecords);
    }
    // Judged by its own saved day, independent of whether a task was reset above.
    if (CommonFunction::GetDateTime(PlayerSeasonTime.Get()) < day) {
        PlayerSeasonAiLevel.Set(0);
        PlayerSeasonCanBattle.Set(1);
        PlayerSeasonGetReward3.Set(0);
        PlayerSeasonGetReward4.Set(0);
        PlayerSeasonGetReward5.Set(0);
    }
}

// Does nothing before a login object exists. Since the time is answered at once, the tasks are
// refreshed and the windows informed before this returns; the tasks come first so that the windows
// find them up to date.
void MgrNewMain::RetryLogin() {
    if (MgrGameDataLogin::Instance() == nullptr) return;
    hasStart = true;
    OnGetNetWebTimeStamp(Callback<int64_t>::Owned(*this,
                                                  [this](int64_t time) {
                                                      RefreshDailyTaskAndRecordsCount(time, false);
                                                      if (LobbyStart* windows = Windows()) {
                                                          windows->OnData(1, 1, time);
                                                          windows->OnShowModel(1);
                                                      }
                                                  }),
                         false);
}

void MgrNewMain::ReInit() {
    // Searches the scene only when the reference is empty; a search that finds nothing passes null
    // on, which `Init` accepts.
    if (!wndMono) wndMono = engine::Ref<engine::GameObject>(engine::GameObject::Find("Canvas/Ui_Offline"));
    if (LobbyStart* windows = Windows()) windows->Init(wndMono.TryGet());
}

// --- The launcher's view of the lobby --------------------------------------------------------

void MgrNewMain::OnShowAds(bool show) {
    if (LobbyStart* windows = Windows()) windows->OnShowAds(show);
}

void MgrNewMain::ClearBaseWnd() {
    if (LobbyStart* windows = Windows()) windows->ClearBaseWnd();
}

// False also while no window layer is connected, so a caller that waits for it waits for the
// connection too.
bool MgrNewMain::InitDown() const {
    const LobbyStart* windows = Windows();
    return windows != nullptr && windows->InitDown();
}

void MgrNewMain::EnableUIListener() {
    if (LobbyStart* windows = Windows()) windows->EnableUIListener();
}

}  // namespace game
