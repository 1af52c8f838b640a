#include "campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <typeinfo>

#include "bot.h"
#include "config/level/ref_level_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/role/ref_talent_effect_list.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/store/preference_store.h"
#include "fight/controls/player_move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/sub_mission.h"
#include "foundation/json/json_utility_plus.h"
#include "game_play_host.h"
#include "offscreen.h"
#include "play.h"
#include "play_runner.h"
#include "play_script.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_gear.h"
#include "profile/save/saved_json.h"
#include "save_setup.h"
#include "ui/gear/panel/weapon_showcase.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui_probe.h"

namespace lab {
namespace {

constexpr double kStepSeconds = 1.0 / PlayRunner::kStepsPerSecond;
// Energy that a run costs, as the launcher takes it, and the seconds of one point's regeneration.
constexpr int kRunEnergy = game::LaunchManager::kRunEnergyCost;
constexpr double kEnergyPointSeconds = game::WndNewMain::kEnergyStepSeconds;
// A level that lasts longer than this is reported; one that lasts `kStallSeconds` ends the play.
constexpr double kLongLevelSeconds = 180;
constexpr double kStallSeconds = 900;
constexpr double kShotEverySeconds = 60;
// Game seconds in the lobby without a run starting before the play gives up, naming what is shown.
constexpr double kLobbyStallSeconds = 120;
// What a tap waits for: a window opening or closing, a tab sliding in.
constexpr double kTapSettle = 0.5;
constexpr double kLobbySettle = 1.5;
// How long a tap waits for its page to slide into view: steps of this many seconds.
constexpr int kSlideRetries = 8;
constexpr double kSlideStep = 0.25;
constexpr std::string_view kVideoCard = "AdsVideoCard/Shade";
// Longer than any video plays.
constexpr double kVideoSeconds = 60;

constexpr std::string_view kBattle = "WndNewMain.btnBattle";
constexpr std::string_view kLoading = "LoadingCanvas/LoadingCanvas/Panel";
constexpr std::string_view kMainTab =
    "Canvas/Ui_Offline/ScrollPanel/Pager/rectBottom/tranItemGrid/goItem_main";

/// One tap of an errand: pressed up to `times` times while a press reaches it. When `needed` and
/// the first press finds nothing, the rest of the errand is dropped (its window did not open).
struct ErrandTap {
    std::string name;
    int times = 1;
    bool needed = false;
    /// Seconds waited after each press, beyond the usual settle.
    double wait = 0;
    /// The scrolling list that holds the button, when it has one: a press that finds the button
    /// under the tab bar or off the page drags the list until the button shows.
    std::string list = {};
};

/// A visit to one part of the lobby. `spends` errands are left out by a bot that never spends.
struct Errand {
    const char* what;
    bool spends;
    std::vector<ErrandTap> taps;
};

std::string Tab(std::string_view name) {
    return fmt::format("Canvas/Ui_Offline/ScrollPanel/Pager/rectBottom/tranItemGrid/{}", name);
}
std::string OnPage(std::string_view path) {
    return fmt::format("Canvas/Ui_Offline/ScrollPanel/Pager/scrollRect/gridPanel/{}", path);
}
std::string OverPager(std::string_view path) { return fmt::format("Canvas/Ui_Offline/{}", path); }

// Rows of a list that the bot walks by name; more than any list holds.
constexpr int kTaskRows = 8;
// Presses of one upgrade button in one visit: the money runs out long before.
constexpr int kUpgradePresses = 40;
// A drag of a list that brings a row into view: at most this many, each over at most this many
// pixels, slowly enough that the list runs on only a little; then the wait for it to stop.
constexpr int kScrollDrags = 12;
constexpr float kScrollStretch = 600;
constexpr double kScrollSeconds = 1.5;
constexpr double kScrollSettle = 1;
// The relic slots of the hero page, and how long a feed's bar runs.
constexpr int kRelicSlots = 4;
constexpr double kFeedSeconds = 3;

std::vector<Errand> LobbyErrands() {
    std::vector<Errand> errands;
    // What is given away: the sign-in (doubled by its video), the day's tasks (tripled), their
    // star chests, the idle reward, the shop's free items and the trials' rewards.
    errands.push_back({"sign-in",
                       false,
                       {{"WndNewMain.btnDailyBonus", 1, true},
                        {"WndDailyBonus.btnAdsRecv"},
                        {"WndDailyBonus.btnRecv"},
                        {"Canvas/Ui_Offline/WndVIPUpgrade/Panel/closeBtn"},
                        {"WndDailyBonus.btnClose"}}});
    Errand tasks{"daily tasks", false, {{"WndNewMain.btnDailyTask", 1, true}}};
    for (int row = 0; row < kTaskRows; ++row)
        tasks.taps.push_back({fmt::format(
            "Canvas/Ui_Offline/WndDailyTask/Panel/List/rectContent/itemTask_{}/tripleGet", row)});
    for (int chest = 1; chest <= 4; ++chest) {
        tasks.taps.push_back({fmt::format("WndDailyTask.btnBonus_{}", chest)});
        tasks.taps.push_back({"WndChestReward.btnReturn"});
    }
    tasks.taps.push_back({"WndDailyTask.btnClose"});
    errands.push_back(std::move(tasks));
    errands.push_back({"achievements",
                       false,
                       {{"WndNewMain.btnAchievement", 1, true},
                        {"WndAchievementDetail.normalGetBtn", 5},
                        {"WndAchievementDetail.btnClose"}}});
    errands.push_back({"idle reward",
                       false,
                       {{"WndNewMain.btnOfflineReward", 1, true},
                        {"WndOfflineReward.btnAdRecv"},
                        {"WndOfflineReward.btnRecv"},
                        {"WndOfflineReward.btnClose"}}});
    errands.push_back(
        {"chapter rewards",
         false,
         {{"WndNewMain.goPassReward", 1, true}, {"WndPassReward.btnGet", 5}, {"WndPassReward.btnClose"}}});
    errands.push_back({"free shop",
                       false,
                       {{Tab("goItem_shop"), 1, true},
                        {"WndAdShop.chestDiamondNew"},
                        {"WndAdShop.chestGold"},
                        {"WndAdShop.chestRelic"},
                        {"WndAdShop.chestExp"},
                        {"WndAdShop.chestFree"},
                        {"WndChestReward.btnReturn"},
                        {OnPage("WndAdShop/scrollRect/Content/goRootChest/RowChest/chestEpic/btnAd")},
                        {"WndChestReward.btnReturn"}}});
    errands.push_back({"trials",
                       false,
                       {{Tab("goItem_Trial"), 1, true},
                        {OnPage("WndTimerTask/scrollRect/tranGrid/wndItemTimerTask/Side/btnRecvReward")},
                        {"WndRewardInfo.btnAdRecv"},
                        {"WndRewardInfo.btnRecv"},
                        {OnPage("WndTimerTask/scrollRect/tranGrid/wndItemTimerTask/Side/btnRecvTask")}}});
    // What costs gold and materials: the talents, the hero's levels, each worn piece's level.
    // Diamonds buy silver chests, whose pieces the quick fill feeds below.
    errands.push_back(
        {"chests", true, {{Tab("goItem_shop"), 1, true}, {"WndAdShop.btnOpen", kUpgradePresses}}});
    // The talent page holds a row for each row of the talent table, named by its id; the lower
    // ones lie under the tab bar or below the page until the list is dragged up.
    Errand talents{"talents", true, {{Tab("goItem_Talent"), 1, true}}};
    for (const game::TalentEffectData& row : game::RefTalentEffectList::Instance().Rows()) {
        talents.taps.push_back(
            {OnPage(fmt::format("WndTrain/scrollRect/Content/Train_{}/btnUpgrade", row.ID)), kUpgradePresses,
             false, 0, OnPage("WndTrain/scrollRect")});
        talents.taps.push_back({"WndTrainResult.btnClose"});
    }
    errands.push_back(std::move(talents));
    errands.push_back({"hero",
                       true,
                       {{Tab("goItem_equip"), 1, true},
                        {"WndRelicPanel.Btn_Upgrade", kUpgradePresses},
                        {"WndRelicPanel.Btn_Improve", 3}}});
    for (const char* slot :
         {"equipItem_Weapon_1", "equipItem_SubWeapon_1", "equipItem_Weapon_2", "equipItem_SubWeapon_2"}) {
        const std::string panel = OverPager("WndEquipUpgrade/Panel/");
        // Materials first, then the quick fill feeds the spare pieces; its bar runs a while.
        errands.push_back({"gear",
                           true,
                           {{Tab("goItem_equip"), 1, true},
                            {fmt::format("WndRelicPanel.{}", slot), 1, true},
                            {panel + "Material/upgradeBtn", kUpgradePresses},
                            {panel + "Feed/fastPutBtn"},
                            {panel + "Feed/feedBtn", 1, false, kFeedSeconds},
                            {panel + "closeBtn"}}});
    }
    for (int slot = 1; slot <= kRelicSlots; ++slot) {
        const std::string panel = OverPager("WndRelicUpgrade/Panel/");
        errands.push_back({"relic",
                           true,
                           {{Tab("goItem_equip"), 1, true},
                            {fmt::format("WndRelicPanel.relicItem_{}", slot), 1, true},
                            {panel + "Feed/fastPutBtn"},
                            {panel + "Feed/feedBtn", 1, false, kFeedSeconds},
                            {OverPager("WndRelicUpgradeResult/Panel/closeBtn")},
                            {panel + "closeBtn"}}});
    }
    return errands;
}

// Windows that open on their own (a chest's rewards, the return panel, a level-up) and the
// press that takes them away.
const std::vector<std::string> kPopupCloses = {
    "WndChestReward.btnReturn",
    "Canvas_OfflinePanel/Panel/Buttons/closeButton1",
    "WndRewardInfo.btnRecv",
    "WndTrainResult.btnClose",
    "Canvas/Ui_Offline/WndVIPUpgrade/Panel/closeBtn",
    "WndReturnGame.BtnCancel",
    "WndAddEnergy.goClose",
    "WndDailyBonus.btnRecv",
    "WndDailyBonus.btnClose",
    "WndDailyTask.btnClose",
    "WndAchievementDetail.btnClose",
    "WndOfflineReward.btnClose",
    "WndPassReward.btnClose",
    "WndFastLevelReward.btnClose",
    "WndVIP.btnClose",
    // The gear errands leave a chooser open where a slot they press is empty; like the panels
    // it covers the tab strip. The chooser first: it lies over the upgrade panels.
    "Canvas/Ui_Offline/WndRelicChosenList/Panel/closeBtn",
    "Canvas/Ui_Offline/WndEquipChosenList/Panel/closeBtn",
    "Canvas/Ui_Offline/WndRelicUpgradeResult/Panel/closeBtn",
    "Canvas/Ui_Offline/WndRelicUpgrade/Panel/closeBtn",
    "Canvas/Ui_Offline/WndEquipUpgrade/Panel/closeBtn",
};

// Windows that a press opens over the page and that close by one press once their rewards have
// arrived; the time they may take to arrive.
const std::pair<std::string, std::string> kResultWindows[] = {
    {"Canvas/Ui_Offline/WndChestReward", "WndChestReward.btnReturn"},
    {"Canvas/Ui_Offline/WndTrainResult", "WndTrainResult.btnClose"},
    {"Canvas/Ui_Offline/WndVIPUpgrade", "Canvas/Ui_Offline/WndVIPUpgrade/Panel/closeBtn"},
};
constexpr double kResultSeconds = 10;

// The lobby tutorial's presses, later steps first: a guide lifts one button over its dim.
const std::vector<std::string> kGuidePresses = [] {
    std::vector<std::string> presses;
    for (const char* name : {"btnUpgrade", "goItem_Talent", "ChallengeItem0/Btn_Fight", "goItem_endless",
                             "equipBtn", "relicItem_1", "closeBtn", "feedBtn", "fastPutBtn", "changeBtn",
                             "equipItem_SubWeapon_1", "goItem_equip", "chestFree", "goItem_shop"})
        presses.push_back(fmt::format("Canvas/Ui_Offline/WndToutorial/{}", name));
    return presses;
}();

// The endless page's challenge entries.
constexpr int kChallengeEntries = 5;

// The save keys that the lobby's spending changes.
constexpr const char* kWealthKeys[] = {
    "GameData_PlayerGD", "GameData_PlayerEXP",  "GameData_PlayerCT",      "PlayerItems",
    "TalentData",        "PrefKey_PlayerRoles", "GameDataPlayerEquipData"};

class Campaign {
public:
    Campaign(const CampaignOptions& options, PlaySession& session, PlayRunner& runner, std::ostream& out,
             const AfterRun& afterRun)
        : options_(options), session_(session), runner_(runner), out_(out), afterRun_(afterRun) {}

    bool Play(std::string& error);
    void Report(std::ostream& out) const;
    std::vector<ChapterSummary> Summary() const;
    bool WriteCsv(const std::string& path, std::string& error) const;

private:
    // The lobby, once the loading overlay of a scene change is gone.
    bool InLobby() { return runner_.IsShown(kBattle) && !runner_.IsShown(kLoading); }
    // Chapters won so far. The result panel raises the highest chapter reached and the level id
    // played on a loss too, so only a won chapter run, which moves the current level into the
    // next chapter (or clears the game after the last), counts.
    int ClearedChapters() const;
    bool FightStep(std::string& reason);
    // The step in play, its budget and the enemies alive, for a stall's message.
    std::string FieldState();
    // With `--shots`, a screenshot of a level past `kLongLevelSeconds`, once a minute.
    bool ShootLongLevel(std::string& reason);
    bool LobbyVisit(std::string& reason);
    bool Tap(std::string_view name, bool& tapped, std::string& reason);
    // Drags the list until the named node in it can be pressed, as a player scrolls to a row;
    // does nothing when it can be pressed already, is hidden or is not there.
    bool ScrollIntoView(std::string_view name, std::string_view list, std::string& reason);
    bool ClosePopups(std::string& reason);
    bool FollowGuide(bool& followed, std::string& reason);
    bool RunErrands(std::string& reason);
    bool FillEnergy(std::string& reason);
    bool EndRun(std::string& reason);
    bool PrepareSave(std::string& reason);
    // What a spending press changes in the save: money, materials and what they buy.
    std::string Wealth() const;
    void WatchBlows(const game::PlayerCtrl& hero);
    std::string EnemiesAlive() const;
    // For `--trace`: the passives that the run took, and the pieces worn, by name.
    std::string RunPassives() const;
    static std::string WornPieces();
    bool StartEndless(std::string& reason);
    int ChapterOf(int levelId) const;
    int TargetChapters() const;

    const CampaignOptions& options_;
    PlaySession& session_;
    PlayRunner& runner_;
    std::ostream& out_;
    const AfterRun& afterRun_;

    std::map<int, ChapterSummary> chapters_;
    double gameSeconds_ = 0, fightSeconds_ = 0, clockJumped_ = 0;
    int runs_ = 0, deaths_ = 0, taps_ = 0, runsEnded_ = 0;
    // The run under way: its chapter, the level in play and when it began.
    bool inRun_ = false, runEndless_ = false, strengthTaken_ = false;
    int endlessRuns_ = 0, endlessStages_ = 0;
    double longestStage_ = 0;
    // Whether the day's endless run, asked for after the chapters, has been started.
    bool endlessStarted_ = false;
    int runChapter_ = 0, level_ = -1;
    double levelStart_ = 0;
    // The level seconds at which the level in play was last drawn for `--shots`.
    double lastShot_ = 0;
    bool fallen_ = false;
    // The hero's health at the last step, and the heaviest blow of the level in play: the health
    // lost in one step, what it left, and the enemy nearest the hero then.
    int lastHealth_ = -1, heaviestBlow_ = 0, healthAfterBlow_ = 0;
    std::string blowNear_;
    // The passives of the hero in play, as last seen.
    std::vector<std::string> runPassives_;
    bool shopped_ = false;
    double lobbySince_ = 0;
    int battlePresses_ = 0;
};

int Campaign::ChapterOf(int levelId) const {
    const game::LevelData* row = game::RefLevelList::Instance().Get(levelId);
    return row ? row->Chapter : 0;
}

int Campaign::ClearedChapters() const {
    if (game::GameDataManager::GameClear.Get()) return game::RefLevelList::Instance().GetChapterCount();
    return std::max(0, ChapterOf(game::GameDataManager::CurrentLevel.Get()) - 1);
}

int Campaign::TargetChapters() const {
    const int all = game::RefLevelList::Instance().GetChapterCount();
    return options_.chapters > 0 ? std::min(options_.chapters, all) : all;
}

bool Campaign::Tap(std::string_view name, bool& tapped, std::string& reason) {
    std::string why;
    if (!runner_.TapIfReachable(name, tapped, reason, &why)) return false;
    // A page of the pager slides in for a while after its tab is pressed.
    for (int retry = 0;
         !tapped && retry < kSlideRetries && why.find("lies off the screen") != std::string::npos; ++retry) {
        if (!runner_.Wait(kSlideStep, reason)) return false;
        if (!runner_.TapIfReachable(name, tapped, reason, &why)) return false;
    }
    // A press that finds its button hidden or gone is the usual case, not worth a line.
    const bool expected = why.find(" is hidden") != std::string::npos || why.starts_with("nothing is named");
    if (options_.traceTaps && (tapped || !expected))
        out_ << fmt::format("{:8.2f} min: {}\n", runner_.Seconds() / 60,
                            tapped ? fmt::format("tap {}", name) : why);
    if (!tapped) return true;
    ++taps_;
    if (!runner_.Wait(kTapSettle, reason)) return false;
    // A video's card lies over everything until it has paid.
    for (double waited = 0; runner_.IsShown(kVideoCard) && waited < kVideoSeconds; waited += kTapSettle)
        if (!runner_.Wait(kTapSettle, reason)) return false;
    // What the press opened on top (a chest's rewards, a talent's result) goes once it has shown.
    for (const auto& [window, close] : kResultWindows) {
        for (double waited = 0; runner_.IsShown(window) && waited < kResultSeconds; waited += kTapSettle) {
            bool closed = false;
            if (!runner_.TapIfReachable(close, closed, reason)) return false;
            if (closed) {
                ++taps_;
                if (!runner_.Wait(kTapSettle, reason)) return false;
                break;
            }
            if (!runner_.Wait(kTapSettle, reason)) return false;
        }
    }
    return true;
}

bool Campaign::ScrollIntoView(std::string_view name, std::string_view list, std::string& reason) {
    for (int drag = 0; drag < kScrollDrags; ++drag) {
        std::string why;
        if (runner_.CanTap(name, why)) return true;
        engine::GameObject* node = runner_.Host().Find(name);
        engine::GameObject* view = runner_.Host().Find(list);
        if (!node || !view || !node->ActiveInHierarchy() || !view->ActiveInHierarchy()) return true;
        const std::optional<engine::Vec2> at = ScreenCentre(*node), middle = ScreenCentre(*view);
        if (!at || !middle) return true;
        // The list's page may still be sliding in after its tab: a drag now would go to the pager.
        if (middle->x < 0 || middle->x > float(engine::kScreenWidth)) {
            if (!runner_.Wait(kSlideStep, reason)) return false;
            continue;
        }
        // The row goes to the list's middle, a bounded stretch a drag; a finger moving up the
        // screen moves the rows up.
        const float rise = std::clamp(middle->y - at->y, -kScrollStretch, kScrollStretch);
        // In the middle and still out of reach: something else lies over it.
        if (std::fabs(rise) < 1) return true;
        PlayStep step;
        step.kind = StepKind::Drag;
        step.x1 = step.x2 = middle->x;
        step.y1 = middle->y - rise / 2;
        step.y2 = middle->y + rise / 2;
        step.seconds = kScrollSeconds;
        // The finger goes down on a row, not in a gap between two; where no point of the list takes
        // it, a window that opened over the list (a talent's result) would take the drag: it goes.
        const std::string inList = view->Transform().Path();
        auto onList = [&](float y) {
            const engine::GameObject* hit = HitAt(runner_.Host().World(), {step.x1, y});
            return hit && hit->Transform().Path().starts_with(inList);
        };
        const float start = step.y1;
        for (const float shift : {0.0f, 60.0f, -60.0f, 120.0f, -120.0f, 180.0f, -180.0f}) {
            if (!onList(start + shift)) continue;
            step.y1 = start + shift;
            step.y2 = step.y1 + rise;
            break;
        }
        if (!onList(step.y1)) {
            if (!ClosePopups(reason) || !runner_.Wait(kTapSettle, reason)) return false;
            continue;
        }
        if (options_.traceTaps)
            out_ << fmt::format("{:8.2f} min: drag {} by {:.0f} for {}\n", runner_.Seconds() / 60, list, rise,
                                name);
        if (!runner_.Step(step, reason)) return false;
        // The list runs on a little after the finger lifts.
        if (!runner_.Wait(kScrollSettle, reason)) return false;
    }
    return true;
}

bool Campaign::ClosePopups(std::string& reason) {
    for (const std::string& name : kPopupCloses) {
        bool tapped = false;
        if (!Tap(name, tapped, reason)) return false;
    }
    return true;
}

bool Campaign::FollowGuide(bool& followed, std::string& reason) {
    followed = false;
    if (!runner_.IsShown("Canvas/Ui_Offline/WndToutorial")) return true;
    for (const std::string& name : kGuidePresses) {
        if (!Tap(name, followed, reason)) return false;
        if (followed) return true;
    }
    return true;
}

bool Campaign::RunErrands(std::string& reason) {
    for (const Errand& errand : LobbyErrands()) {
        if (errand.spends && options_.noUpgrade) continue;
        for (const ErrandTap& tap : errand.taps) {
            bool tapped = false;
            int pressed = 0;
            if (!tap.list.empty() && !ScrollIntoView(tap.name, tap.list, reason)) return false;
            while (pressed < tap.times) {
                const std::string before = Wealth();
                if (!Tap(tap.name, tapped, reason)) return false;
                if (!tapped) break;
                ++pressed;
                if (tap.wait > 0 && !runner_.Wait(tap.wait, reason)) return false;
                // A repeated press that changed nothing (too little money, a wait) is done.
                if (tap.times > 1 && Wealth() == before) break;
            }
            if (tap.needed && pressed == 0) break;
        }
        if (!ClosePopups(reason)) return false;
    }
    return true;
}

std::string Campaign::Wealth() const {
    std::string wealth;
    for (const char* key : kWealthKeys) {
        if (const engine::StoreValue* value = session_.store->Find(key)) {
            if (const int32_t* number = std::get_if<int32_t>(value)) {
                wealth += std::to_string(*number);
            } else if (const std::string* text = std::get_if<std::string>(value)) {
                wealth += *text;
            }
        }
        wealth += '|';
    }
    return wealth;
}

bool Campaign::FillEnergy(std::string& reason) {
    const int energy = session_.store->GetInt("Energy", 40);
    if (energy >= kRunEnergy) return true;
    // The day's videos first: a desktop player loses nothing by them.
    bool tapped = false;
    if (!Tap("WndNewMain.goEnergy", tapped, reason)) return false;
    if (tapped) {
        if (!Tap("WndAddEnergy.btnVideo", tapped, reason)) return false;
        if (tapped && !runner_.Wait(2, reason)) return false;
        if (!Tap("WndAddEnergy.goClose", tapped, reason)) return false;
    }
    const int now = session_.store->GetInt("Energy", 40);
    if (now >= kRunEnergy) return true;
    // Then the clock, by the points missing; the page credits them on its next tick.
    const double wait = (kRunEnergy - now) * kEnergyPointSeconds;
    runner_.JumpClock(wait);
    clockJumped_ += wait;
    return runner_.Wait(1.5, reason);
}

bool Campaign::LobbyVisit(std::string& reason) {
    if (!ClosePopups(reason)) return false;
    bool followed = false;
    if (!FollowGuide(followed, reason)) return false;
    if (followed) {
        lobbySince_ = runner_.Seconds();
        return true;
    }
    if (!shopped_) {
        shopped_ = true;
        if (!RunErrands(reason)) return false;
        // The errands take their time; the wait for a run starts after them.
        lobbySince_ = runner_.Seconds();
        return true;
    }
    // Home first: a guide or an errand may have left another page of the pager in view.
    bool tapped = false;
    if (!Tap(kMainTab, tapped, reason)) return false;
    if (!FillEnergy(reason)) return false;
    if (!Tap(kBattle, tapped, reason)) return false;
    if (tapped) ++battlePresses_;
    return runner_.Wait(1, reason);
}

bool Campaign::EndRun(std::string& reason) {
    runner_.ReleaseBot();
    inRun_ = false;
    // The run's last level ends with the run (its result shown and left, a few seconds more).
    const double lasted = level_ >= 0 ? gameSeconds_ - levelStart_ : 0;
    if (options_.traceTaps && level_ >= 0)
        out_ << fmt::format("{:8.2f} min: {} {} took {:.0f} s with the result\n", gameSeconds_ / 60,
                            runEndless_ ? "endless stage" : "level", level_, lasted);
    if (runEndless_)
        longestStage_ = std::max(longestStage_, lasted);
    else
        chapters_[runChapter_].longestLevelSeconds =
            std::max(chapters_[runChapter_].longestLevelSeconds, lasted);
    if (runEndless_)
        out_ << fmt::format("{:8.1f} min: an endless run ends at stage {}\n", gameSeconds_ / 60,
                            endlessStages_);
    if (options_.traceTaps)
        out_ << fmt::format(
            "{:8.2f} min: the run took {}\n{:8.2f} min: the hero walked {:.0f} % of the fights so far\n",
            gameSeconds_ / 60, RunPassives(), gameSeconds_ / 60, 100 * runner_.BotWalkedShare());
    ChapterSummary& tally = chapters_[runChapter_];
    if (!runEndless_) tally.playerLevel = game::GameDataManager::PlayerLevel();
    if (!runEndless_ && ClearedChapters() < runChapter_) {
        const game::LevelData* row = game::RefLevelList::Instance().Get(level_);
        out_ << fmt::format("{:8.1f} min: chapter {} try {} ends at level {}\n", gameSeconds_ / 60,
                            runChapter_, tally.tries, row ? row->Name : std::to_string(level_));
    }
    if (!runEndless_ && ClearedChapters() >= runChapter_ && !tally.cleared) {
        tally.cleared = true;
        out_ << fmt::format(
            "{:8.1f} min: chapter {} cleared at try {}, {:.1f} min of fight, player level {}, "
            "attack {}, health {}\n",
            gameSeconds_ / 60, runChapter_, tally.tries, tally.fightMinutes, tally.playerLevel, tally.attack,
            tally.health);
        if (options_.traceTaps)
            out_ << fmt::format("{:8.1f} min: wearing {}\n", gameSeconds_ / 60, WornPieces());
    }
    level_ = -1;
    shopped_ = false;
    lobbySince_ = runner_.Seconds();
    battlePresses_ = 0;
    // The lobby fades in before it takes presses.
    return runner_.Wait(kLobbySettle, reason);
}

bool Campaign::FightStep(std::string& reason) {
    if (!runner_.BotStep(reason)) return false;
    gameSeconds_ = runner_.Seconds();
    fightSeconds_ += kStepSeconds;
    game::GameModeManager* modes = game::GameModeManager::Instance();
    game::MissionManager* mission = modes ? modes->CurMission.TryGet() : nullptr;
    game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
    auto* endless = modes ? dynamic_cast<game::GameModeEndless*>(modes->GameMode()) : nullptr;
    // An endless run counts its stages by the difficulty it climbs; a chapter's run by its levels.
    const int at = endless ? endless->DiffultLevel : mission ? mission->LevelId() : level_;
    if (at != level_ && (endless || mission)) {
        const double lasted = gameSeconds_ - levelStart_;
        const bool newRun = !inRun_ || (endless != nullptr) != runEndless_ ||
                            (!endless && (ChapterOf(at) != runChapter_ || at < level_));
        if (newRun) {
            inRun_ = true;
            strengthTaken_ = false;
            runPassives_.clear();
            runEndless_ = endless != nullptr;
            ++runs_;
            if (runEndless_) {
                ++endlessRuns_;
                endlessStages_ = 0;
            } else {
                // The tutorial counts with chapter 1.
                runChapter_ = std::max(1, ChapterOf(at));
                ++chapters_[runChapter_].tries;
            }
        } else if (options_.traceTaps) {
            out_ << fmt::format("{:8.2f} min: {} {} took {:.0f} s\n", gameSeconds_ / 60,
                                runEndless_ ? "endless stage" : "level", level_, lasted);
        } else if (lasted > kLongLevelSeconds) {
            out_ << fmt::format("{:8.1f} min: {} {} lasted {:.0f} s\n", gameSeconds_ / 60,
                                runEndless_ ? "endless stage" : "level", level_, lasted);
        }
        if (runEndless_) {
            if (!newRun) longestStage_ = std::max(longestStage_, lasted);
            endlessStages_ = std::max(endlessStages_, at);
        } else {
            ChapterSummary& tally = chapters_[runChapter_];
            if (!newRun) tally.longestLevelSeconds = std::max(tally.longestLevelSeconds, lasted);
            if (const game::LevelData* row = game::RefLevelList::Instance().Get(at))
                tally.furthest = std::max(tally.furthest, row->Level);
        }
        level_ = at;
        levelStart_ = gameSeconds_;
        lastShot_ = 0;
        heaviestBlow_ = 0;
        lastHealth_ = -1;
    }
    // The blow that fells the hero counts too: the step it falls on is watched once more.
    if (hero && (!hero->HasDead || !fallen_)) WatchBlows(*hero);
    // A run's passives only grow: copy them when one has been added.
    if (options_.traceTaps && hero && hero->ppData &&
        hero->ppData->PassiveSkillList.size() != runPassives_.size())
        runPassives_ = hero->ppData->PassiveSkillList;
    if (!ShootLongLevel(reason)) return false;
    if (inRun_ && !runEndless_) {
        ChapterSummary& tally = chapters_[runChapter_];
        tally.fightMinutes += kStepSeconds / 60;
        // The strength that the lobby gave, as the run's hero first stands, before the run's own
        // passives change it.
        if (hero && !strengthTaken_) {
            strengthTaken_ = true;
            tally.attack = hero->Attack();
            tally.health = hero->MaxHealth;
        }
    }
    const bool down = hero && hero->HasDead;
    if (down && !fallen_) {
        ++deaths_;
        if (options_.traceTaps)
            out_ << fmt::format(
                "{:8.2f} min: the hero falls at {} {} after {:.0f} s; the heaviest blow took {} "
                "of {} health, leaving {}, {}; {}\n",
                gameSeconds_ / 60, runEndless_ ? "endless stage" : "level", level_,
                gameSeconds_ - levelStart_, heaviestBlow_, hero->MaxHealth, healthAfterBlow_, blowNear_,
                EnemiesAlive());
    }
    fallen_ = down;
    if (level_ >= 0 && gameSeconds_ - levelStart_ > kStallSeconds) {
        reason = fmt::format("level {} stalls: {:.0f} s without an end; {}", level_,
                             gameSeconds_ - levelStart_, FieldState());
        return false;
    }
    return true;
}

std::string Campaign::RunPassives() const {
    // Each passive once, with how often it was taken, in the order first taken.
    std::vector<std::pair<std::string, int>> counted;
    for (const std::string& id : runPassives_) {
        auto same =
            std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == id; });
        if (same == counted.end())
            counted.emplace_back(id, 1);
        else
            ++same->second;
    }
    std::string list;
    for (const auto& [id, times] : counted) {
        const game::PassiveData* row = game::RefPassiveList::Instance().Get(id);
        if (!list.empty()) list += ", ";
        list += row ? game::RefPassiveList::Instance().GetName(*row) : id;
        if (times > 1) list += fmt::format(" x{}", times);
    }
    return list.empty() ? "no passive" : list;
}

std::string Campaign::WornPieces() {
    const game::JsonPtr worn = game::ReadSavedJson(game::GameDataManager::PlayerEquips.key,
                                                   game::GameDataManager::PlayerEquips.fallback);
    const game::JsonPtr owned = game::ReadSavedJson(game::GameDataManager::PlayerEquipData.key, "{}");
    std::string list;
    for (const std::string& slot : worn->GetKeys()) {
        const game::EquipData* row = game::WornEquipRow(slot, worn, owned);
        const game::JsonPtr piece = owned->Get(worn->Get(slot)->GetString());
        if (!list.empty()) list += ", ";
        list += fmt::format("{} {} at level {}", slot, row ? row->Name_enUS : "an unknown piece",
                            game::JsonUtilityPlus::GetInt(piece, "EquipLvl"));
    }
    return list.empty() ? "nothing" : list;
}

std::string Campaign::FieldState() {
    game::GameModeManager* modes = game::GameModeManager::Instance();
    game::MissionManager* mission = modes ? modes->CurMission.TryGet() : nullptr;
    const game::SubMission* step = mission ? mission->CurSubMission() : nullptr;
    if (!step) return "no step in play";
    std::string state = fmt::format("step {} ({}), state {}, budget left {}, next spawn at {:.1f} s",
                                    mission->SubMissionIndex(), typeid(*step).name(), int(step->State()),
                                    step->TotalHp, step->NextSpawnTime());
    game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
    game::RoomDataManager* room = game::RoomDataManager::instance();
    if (!hero || !room) return state;
    const engine::Vec3 at = hero->Transform().Position();
    state += fmt::format("; hero at ({:.1f}, {:.1f}){}{}", at.x, at.z, hero->CanMove() ? "" : " held",
                         hero->WaitForMove ? " waiting to move" : "");
    if (const auto* move = hero->GameObject().GetComponent<game::PlayerMoveComponent>();
        move && move->JoystickStop())
        state += " with the stick stopped";
    for (int kind = 0; kind <= int(game::PlayerState::Drilling); ++kind)
        if (hero->playerStateNum().IsOn(game::PlayerState(kind))) state += fmt::format(" state {}", kind);
    for (const BotDanger& danger : LookAtWorld(runner_.Host().World(), {}).dangers)
        state += fmt::format("; a danger at ({:.1f}, {:.1f}) of reach {:.1f}", danger.centre.x,
                             danger.centre.y, danger.radius);
    for (const game::PlayerPrivateDataPtr& record : room->GetEnemiesByTeamID(hero->SideID())) {
        const game::CharacterBaseCtrl* enemy = room->GetPlayerCtrl(record->PlayerID);
        if (!enemy) continue;
        const engine::Vec3 p = enemy->Transform().Position();
        state += fmt::format("; {} at ({:.1f}, {:.1f}) health {}{}{}", enemy->GameObject().Name(), p.x, p.z,
                             enemy->Health(), enemy->HasDead ? " dead" : "",
                             enemy->GameObject().ActiveInHierarchy() ? "" : " hidden");
    }
    return state;
}

void Campaign::WatchBlows(const game::PlayerCtrl& hero) {
    const int health = hero.Health();
    const int lost = lastHealth_ < 0 ? 0 : lastHealth_ - health;
    lastHealth_ = health;
    if (lost <= heaviestBlow_) return;
    heaviestBlow_ = lost;
    healthAfterBlow_ = health;
    blowNear_ = "no enemy near";
    game::RoomDataManager* room = game::RoomDataManager::instance();
    if (!room) return;
    const engine::Vec3 at = hero.Transform().Position();
    float nearest = 0;
    for (const game::PlayerPrivateDataPtr& record : room->GetEnemiesByTeamID(hero.SideID())) {
        const game::CharacterBaseCtrl* enemy = room->GetPlayerCtrl(record->PlayerID);
        if (!enemy || enemy->HasDead) continue;
        const engine::Vec3 p = enemy->Transform().Position();
        const float dx = p.x - at.x, dz = p.z - at.z;
        const float distance = std::sqrt(dx * dx + dz * dz);
        if (blowNear_ != "no enemy near" && distance >= nearest) continue;
        nearest = distance;
        blowNear_ = fmt::format("nearest {} at {:.1f}", enemy->GameObject().Name(), distance);
    }
}

std::string Campaign::EnemiesAlive() const {
    const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
    game::RoomDataManager* room = game::RoomDataManager::instance();
    if (!hero || !room) return "no field";
    std::map<std::string, std::pair<int, int>> alive;
    for (const game::PlayerPrivateDataPtr& record : room->GetEnemiesByTeamID(hero->SideID())) {
        const game::CharacterBaseCtrl* enemy = room->GetPlayerCtrl(record->PlayerID);
        if (!enemy || enemy->HasDead || !enemy->GameObject().ActiveInHierarchy()) continue;
        auto& [count, health] = alive[enemy->GameObject().Name()];
        ++count;
        health += enemy->Health();
    }
    if (alive.empty()) return "no enemy alive";
    std::string text = "alive:";
    for (const auto& [name, tally] : alive)
        text += fmt::format(" {} x{} (health {})", name, tally.first, tally.second);
    return text;
}

bool Campaign::ShootLongLevel(std::string& reason) {
    if (options_.shotsDir.empty() || level_ < 0) return true;
    const double lasted = gameSeconds_ - levelStart_;
    if (lasted < kLongLevelSeconds || lasted < lastShot_ + kShotEverySeconds) return true;
    lastShot_ = lasted;
    return runner_.SaveScreenshot(fmt::format("{}/{}_{}_{:.0f}s.png", options_.shotsDir,
                                              runEndless_ ? "stage" : "level", level_, lasted),
                                  reason);
}

bool Campaign::PrepareSave(std::string& reason) {
    // The first start logs the new player in and opens the tutorial fight; the next start,
    // past the tutorial, opens the lobby with the save as asked.
    if (!runner_.Wait(0.5, reason)) return false;
    std::vector<std::string> lines = PastGuidesLines();
    if (options_.strong) {
        const std::vector<std::string> strong = StrongSaveLines();
        lines.insert(lines.end(), strong.begin(), strong.end());
    }
    for (const std::string& line : lines) {
        PlayScript step;
        if (!ParsePlayScript(line, "save", step, reason) || !runner_.Step(step.steps.front(), reason))
            return false;
    }
    engine::PreferenceStore& store = *session_.store;
    if (options_.weapon > 0) {
        // The same kind in both weapon slots, at level 1, and nothing else worn.
        store.SetString(
            "GameDataPlayerEquipData",
            fmt::format(
                R"({{"w1":{{"Id":"w1","EquipId":"{0}","EquipLvl":1,"EquipExp":0,"EquipImproveLvl":1}},)"
                R"("w2":{{"Id":"w2","EquipId":"{0}","EquipLvl":1,"EquipExp":0,"EquipImproveLvl":1}}}})",
                options_.weapon));
        store.SetString("GameDataPlayerEquips", R"({"Weapon_1":"w1","SubWeapon_1":"w2"})");
    }
    if (!runner_.Host().Restart()) {
        reason = "the program did not start again";
        return false;
    }
    return runner_.Wait(1, reason);
}

bool Campaign::StartEndless(std::string& reason) {
    endlessStarted_ = true;
    bool tapped = false;
    if (!Tap(Tab("goItem_endless"), tapped, reason)) return false;
    if (!tapped) {
        reason = "the endless page's tab takes no press";
        return false;
    }
    tapped = false;
    // The day's open challenge, whichever of the five it is.
    for (int entry = 0; entry < kChallengeEntries && !tapped; ++entry)
        if (!Tap(OnPage(fmt::format("WndChallenge/ContentRoot/ChallengeItem{}/Btn_Fight", entry)), tapped,
                 reason))
            return false;
    if (!tapped) reason = "no endless challenge takes a press";
    return tapped;
}

bool Campaign::Play(std::string& error) {
    if (!runner_.Begin(error)) return false;
    std::string reason;
    if ((options_.strong || options_.weapon > 0) && !PrepareSave(reason)) {
        error = reason;
        return false;
    }
    const double limit = options_.minutes * 60;
    lobbySince_ = runner_.Seconds();
    while (gameSeconds_ < limit) {
        if (!InLobby()) {
            if (!FightStep(reason)) break;
            continue;
        }
        if (inRun_) {
            if (!EndRun(reason)) break;
            if (afterRun_ && !afterRun_(runner_, ++runsEnded_)) break;
        }
        if (ClearedChapters() >= TargetChapters()) {
            if (!options_.endless || endlessStarted_) break;
            if (!ClosePopups(reason) || !StartEndless(reason)) break;
            if (!runner_.Wait(1, reason)) break;
            continue;
        }
        if (!LobbyVisit(reason)) break;
        gameSeconds_ = runner_.Seconds();
        if (gameSeconds_ - lobbySince_ > kLobbyStallSeconds || battlePresses_ > 5) {
            reason = fmt::format("the lobby does not start a run; shown:\n{}",
                                 VisibleTree(runner_.Host().World()));
            break;
        }
    }
    if (!reason.empty()) {
        error = fmt::format("{:.2f} min: {}", gameSeconds_ / 60, reason);
        return false;
    }
    return true;
}

void Campaign::Report(std::ostream& out) const {
    out << "chapter  tries  fight min  furthest  player level  attack  health  longest level s  cleared\n";
    for (const auto& [chapter, tally] : chapters_)
        out << fmt::format("{:7}  {:5}  {:9.1f}  {:8}  {:12}  {:6}  {:6}  {:15.0f}  {}\n", chapter,
                           tally.tries, tally.fightMinutes, tally.furthest, tally.playerLevel, tally.attack,
                           tally.health, tally.longestLevelSeconds, tally.cleared ? "yes" : "no");
    out << fmt::format(
        "{} run{}, {} death{}, {:.1f} min of fight, {:.1f} h of clock moved on, {} lobby taps, gold {}\n",
        runs_, runs_ == 1 ? "" : "s", deaths_, deaths_ == 1 ? "" : "s", fightSeconds_ / 60,
        clockJumped_ / 3600, taps_, game::GameDataManager::PlayerCurrencyGD.Get());
    if (endlessRuns_ > 0)
        out << fmt::format("{} endless run{}, the last to stage {}, its longest stage {:.0f} s\n",
                           endlessRuns_, endlessRuns_ == 1 ? "" : "s", endlessStages_, longestStage_);
}

std::vector<ChapterSummary> Campaign::Summary() const {
    std::vector<ChapterSummary> rows;
    for (const auto& [chapter, tally] : chapters_) {
        rows.push_back(tally);
        rows.back().chapter = chapter;
    }
    return rows;
}

bool Campaign::WriteCsv(const std::string& path, std::string& error) const {
    std::ofstream file(path);
    if (!file) {
        error = fmt::format("{}: cannot be written", path);
        return false;
    }
    file << "seed,chapter,tries,fight_minutes,furthest,player_level,attack,health,longest_level_seconds,"
            "cleared\n";
    for (const auto& [chapter, tally] : chapters_)
        file << fmt::format("{},{},{},{:.2f},{},{},{},{},{:.0f},{}\n", options_.seed, chapter, tally.tries,
                            tally.fightMinutes, tally.furthest, tally.playerLevel, tally.attack, tally.health,
                            tally.longestLevelSeconds, tally.cleared ? 1 : 0);
    return true;
}

}  // namespace

int RunCampaign(const CampaignOptions& options, std::ostream& out, std::ostream& err,
                std::vector<ChapterSummary>* summary, const AfterRun& afterRun) {
    PlaySession session;
    std::string error;
    if (!OpenPlaySession(options.savePath, options.seed, options.startUtcMicros, options.dataDir, session,
                         error, err)) {
        err << "lab campaign: " << error << "\n";
        return 1;
    }
    session.environment.beforeCommit = options.beforeCommit;
    GamePlayHost host;
    OffscreenDrawer drawer;
    ScreenshotFunction shoot;
    if (!options.shotsDir.empty())
        shoot = [&drawer](engine::World& world, int width, int height, engine::Image& picture,
                          std::string& reason) { return drawer.Draw(world, width, height, picture, reason); };
    PlayRunner runner(host, session.environment, "campaign", out, shoot);
    if (options.newcomer) runner.UseBot(kNewcomer);
    Campaign campaign(options, session, runner, out, afterRun);
    const auto wallStart = std::chrono::steady_clock::now();
    const bool played = campaign.Play(error);
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    campaign.Report(out);
    if (summary) *summary = campaign.Summary();
    // How much faster than a player the bot plays here, lobby included.
    out << fmt::format(
        "{:.1f} min of game time in {:.1f} s of wall time: {:.0f} game minutes a wall minute\n",
        runner.Seconds() / 60, wallSeconds, wallSeconds > 0 ? runner.Seconds() / wallSeconds : 0.0);
    std::string csvError;
    if (!options.csvPath.empty() && !campaign.WriteCsv(options.csvPath, csvError)) {
        err << "lab campaign: " << csvError << "\n";
        return 1;
    }
    if (!played) {
        err << "lab campaign: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace lab
