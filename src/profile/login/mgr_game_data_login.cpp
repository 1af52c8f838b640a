#include "profile/login/mgr_game_data_login.h"

#include <map>
#include <memory>

#include "config/mgr_ref_data.h"
#include "config/task/ref_task_list.h"
#include "config/text/system_language.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/store/preference_store.h"
#include "foundation/core/prefs.h"
#include "foundation/json/json_value.h"
#include "foundation/json/json_writer.h"
#include "profile/common/common_device.h"
#include "profile/common/common_format.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/save_rules.h"
#include "profile/save/saved_json.h"
#include "profile/save/version_data_manager.h"
#include "profile/tasks/mgr_achievement.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/report/event_report_manager.h"
#include "services/sdk/tolvane_plugin.h"

namespace game {

namespace {

/// The process's login object, kept in the world so that a new world starts without one.
struct LoginHolder : engine::Service {
    std::unique_ptr<MgrGameDataLogin> login;
};

/// A worn slot's member: the equipment type's name and "_1".
constexpr std::string_view kSubWeaponSlot = "SubWeapon_1";
constexpr std::string_view kWeaponSlot = "Weapon_1";

std::string Object(std::initializer_list<std::pair<std::string_view, JsonHeld>> members) {
    JsonPtr node = JsonValue::Object();
    for (const auto& [key, value] : members) node->Add(key, value);
    return JsonWriter::Write(node);
}

}  // namespace

MgrGameDataLogin* MgrGameDataLogin::Instance() {
    auto* holder = engine::World::Current().Find<LoginHolder>();
    return holder ? holder->login.get() : nullptr;
}

MgrGameDataLogin& MgrGameDataLogin::Create() {
    auto& holder = engine::World::Current().Get<LoginHolder>();
    if (!holder.login) holder.login = std::make_unique<MgrGameDataLogin>();
    return *holder.login;
}

LoginPlatform MgrGameDataLogin::loginPlatform() { return LoginPlatform::Tourist; }

std::string MgrGameDataLogin::DeviceUniqueId() {
    // The platform is always the tourist one; the other two only note that they lack an id.
    switch (loginPlatform()) {
        case LoginPlatform::WeChat:
            engine::log::Error("选择微信平台却未获取openid，请检查！");
            break;
        case LoginPlatform::QQ:
            engine::log::Error("选择qq平台却未获取openid，请检查！");
            break;
        case LoginPlatform::Tourist:
            break;
    }
    std::string id = TLPlugin::TolvanePlugin::GetDeviceId();
    // An editor's copy would tell itself apart; the game never runs in one.
    if (engine::IsEditor()) id += "editor";
    return id;
}

void MgrGameDataLogin::Init(const Callback<>& ac) {
    MgrRefData& loader = MgrRefData::Instance();
    loader.Init();
    loader.StartLoad2([ac] {
        if (ac) ac();
    });
    loginSuccess = {};
}

namespace {

/// Whether the one-time wipe is still to run: on a save from before its key, or whose key
/// holds 1. The key is only ever written as 0, so a key that holds something other than a
/// number comes from a save that has had its wipe: it is logged and wipes nothing.
bool WipeIsDue() {
    using GameDataManager::RetryInitData;
    const engine::PreferenceStore& store = PlayerPrefs::Store();
    const bool holdsNumber = store.GetInt(RetryInitData.key, 0) == store.GetInt(RetryInitData.key, 1);
    if (RetryInitData.Has() && !holdsNumber) {
        LogDamagedValue(RetryInitData.key, store.GetString(RetryInitData.key), "not a whole number");
        return false;
    }
    return RetryInitData.Get() == 1;
}

}  // namespace

void MgrGameDataLogin::Login(const Callback<>& action) {
    using namespace GameDataManager;
    // 1. The one-time wipe. It also deletes the save repair's flag; the new profile has nothing
    // to repair, so the flag is set again.
    if (WipeIsDue()) {
        CleanAllKey();
        RetryInitData.Set(0);
        VersionDataManager::RunOnceAfterWipe();
    }
    loginSuccess = action;
    if (PlayerID.Get().empty()) OnInitData();
    SkillPanel2ChoosenHasUsed.Set(0);
    EventReportManager* report = EventReportManager::Ins();
    if (report) report->ReportUser(PlayerID.Get());
    MgrSeasonPass::Instance().Init();
    MgrAchievement::Instance().Init();
    if (loginSuccess) loginSuccess();
    // The start-up record is built for the analytics, which send nothing.
    const std::map<std::string, ReportValue> initInfo{
        {"lev", static_cast<int64_t>(PlayerLevel())},
        {"coin_type", std::string("钻石")},
        {"coin_left", static_cast<int64_t>(PlayerCurrencyCT.Get())},
    };
    if (report) report->ReportForReYun(ReportType_Ver2::gt_init_info, initInfo);
}

void MgrGameDataLogin::OnInitData() {
    using namespace GameDataManager;
    PlayerID.Set(DeviceUniqueId());
    IsTempData.Set(1);
    PlayerCurrencyCT.Set(0);
    PlayerCurrencyGD.Set(1000);
    PlayerLevelUpData.Set(Object({{"Level", 1}, {"Exp", 0}}));
    PlayerModelData.Set(Object({{"1", 1}}));
    PlayerEquipData.Set(Object({}));
    CommonFunction::AddNewOrUpdateEquip("1", "10017", 1, 0, 1);
    CommonFunction::AddNewOrUpdateEquip("2", "10017", 1, 0, 1);
    PlayerEquips.Set(Object({{kSubWeaponSlot, "1"}, {kWeaponSlot, "2"}}));
    JsonPtr firstHero = JsonValue::Object();
    firstHero->Add("Level", 1);
    firstHero->Add("ImproveLevel", JsonHeld(0));
    JsonPtr roles = JsonValue::Object();
    roles->Add("1001", firstHero);
    PlayerRoles.Set(JsonWriter::Write(roles));
    CurrentLevel.Set(1);
    PlayerLastIncomeTimeStamp.Set(0);
    PlayerMaxModelId.Set(1);
    PlayerCurrModelId.Set(1);
    PlayerRank.Set(0);
    MaxRankLevel.Set(1);
    SystemRegisterDate.Set(CommonFunction::NowUnixSeconds());
    SystemLoginDate.Set(0);
    SystemLoginNum.Set(0);
    SystemAdsRewardDate.Set(0);
    PlayerRecordsMax.Set("");
    PlayerAliveTimeMax.Set("0");
    PlayerRecordsCount.Set(3);
    PlayerAdsRewardCount.Set(LotteryAdsTimes());
    PlayerAdsRewardTime.Set(0);
    PlayerNickname.Set("Player" + CommonFunction::GetRandomString2(4));
    SystemLanguage.Set(CommonFunction::GetDeviceLanguage());
    SystemGiftBuyTime1.Set(0);
    SystemGiftBuyTime2.Set(0);
    SystemGiftBuyTime3.Set(0);
    BattleWinningStreak.Set(0);
    BattleLevel.Set(0);
    PlayerDaliyAdsNum.Set(0);
    PlayerDaliySynthesisNum.Set(0);
    LastOnlineTimeForBonus.Set(CommonFunction::NowUnixSeconds());
}

void MgrGameDataLogin::OnInitTaskData() {
    using namespace GameDataManager;
    JsonPtr daily = JsonValue::Object();
    for (const TaskData* task : RefTaskList::Instance().GetTasksByGroup(1)) {
        JsonPtr entry = JsonValue::Object();
        entry->Add("TaskId", std::to_string(task->Id));
        entry->Add("TaskDate", JsonHeld(0));
        entry->Add("TaskStatus", JsonHeld(0));
        daily->Add(std::to_string(task->Id), entry);
    }
    PlayerDaliyTasks.Set(JsonWriter::Write(daily));
    JsonPtr tasks = JsonValue::Object();
    for (const TaskData* task : RefTaskList::Instance().GetTasksByGroup(2)) {
        JsonPtr entry = JsonValue::Object();
        entry->Add("TaskId", std::to_string(task->Id));
        entry->Add("TaskStatus", JsonHeld(0));
        tasks->Add(std::to_string(task->Id), entry);
    }
    PlayerTasks.Set(JsonWriter::Write(tasks));
}

void MgrGameDataLogin::OnRefreshAddNum(int currType, int currCount) {
    using namespace GameDataManager;
    switch (currType) {
        case 1:
            PlayerLoginNum.Set(currCount);
            break;
        case 2:
            PlayerBattleNum.Set(PlayerBattleNum.Get() + currCount);
            break;
        case 3:
            PlayerKillsNum.Set(PlayerKillsNum.Get() + currCount);
            break;
        case 4:
            PlayerOnesNum.Set(PlayerOnesNum.Get() + currCount);
            break;
        default:
            break;
    }
    // The matching record upload of the older design; it is built and never sent.
    MgrNewMain* lobby = MgrNewMain::instance();
    if (lobby == nullptr) return;
    if (currType == 1) {
        lobby->OnUpdatePlayerRecordsData(1, currCount);
        lobby->OnUpdatePlayerRecordsData(6, currCount);
    } else {
        lobby->OnUpdatePlayerRecordsData(currType, currCount);
    }
}

}  // namespace game
