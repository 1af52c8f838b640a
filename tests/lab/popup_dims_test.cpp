// A tap on the dim beside a lobby popup's panel leaves the popup as its close button does: the
// real game, real taps through the hit test, below the panel and at the screen's very edge.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/store/preference_store.h"
#include "lab/game_play_host.h"
#include "lab/options.h"
#include "lab/play.h"
#include "lab/play_runner.h"
#include "lab/play_script.h"
#include "lab/ui_probe.h"

namespace lab {
namespace {

// A player past the tutorial's guides, with gear in the bag and money to spend.
constexpr const char* kPrelude =
    "wait 0.5\n"
    "set-pref gameDataHandGuideLevel int 11\n"
    "set-pref PrefKey_FirstEndlessGuideKey int 1\n"
    "set-pref PrefKey_TalentFrist int 1\n"
    "set-pref GameData_SystemLanguage text English\n"
    "set-pref CurrentLevel int 6\n"
    "set-pref GameData_PlayerCT int 500\n"
    "set-pref GameData_PlayerGD text 5000\n"
    "set-pref EquipUnLock text 1\n"
    "set-pref GameDataPlayerEquipData text "
    "{\"w1\":{\"Id\":\"w1\",\"EquipId\":\"10001\",\"EquipLvl\":1,\"EquipExp\":0,\"EquipImproveLvl\":1},"
    "\"b1\":{\"Id\":\"b1\",\"EquipId\":\"10065\",\"EquipLvl\":1,\"EquipExp\":0,\"EquipImproveLvl\":1}}\n"
    "set-pref GameDataPlayerEquips text {\"Weapon_1\":\"w1\"}\n"
    "set-pref PrefKey_PlayerRelicBagData text "
    "{\"r1\":{\"UniID\":\"r1\",\"RelicID\":1201,\"Level\":1,\"Exp\":0,\"FirstPropertyID\":201,"
    "\"GroupId\":1,\"propertyEntities\":{}}}\n"
    "set-pref PrefKey_PlayerRelicData text {}\n"
    "restart\n"
    "wait 1.5\n";

constexpr const char* kTabs = "Canvas/Ui_Offline/ScrollPanel/Pager/rectBottom/tranItemGrid/";
// The steps that bring the pager to a page by a tap on its tab.
std::string ToPage(const char* tab) { return fmt::format("tap {}{}\nwait 1.5\n", kTabs, tab); }
// The lobby's root view: the pages' popups (the hero page's bag, panels and choosers, the shop's
// mini shop) lie on it, over the tab strip.
const std::string kRoot = "Canvas/Ui_Offline/";

// The balances that a close must leave as they were.
const std::vector<std::string> kBalances = {"GameData_PlayerCT", "GameData_PlayerGD", "Energy"};

std::map<std::string, std::string> Balances(const engine::PreferenceStore& store) {
    std::map<std::string, std::string> values;
    for (const std::string& key : kBalances) {
        const engine::StoreValue* value = store.Find(key);
        if (!value) continue;
        if (const int32_t* number = std::get_if<int32_t>(value))
            values[key] = std::to_string(*number);
        else if (const std::string* text = std::get_if<std::string>(value))
            values[key] = *text;
    }
    return values;
}

struct PopupCase {
    const char* name;
    /// The steps that open the popup from the main page.
    std::string open;
    /// A node of the popup's panel: shown while it is open.
    std::string probe;
    /// The steps that bring the lobby back to its main page afterwards.
    std::string after;
};

// The popups of the hero and gear page, opened from the main page; each covers the tab strip.
std::vector<PopupCase> GearPopups() {
    const std::string gear = ToPage("goItem_equip");
    const std::string home = ToPage("goItem_main");
    const std::string openBag = gear + "tap WndRelicPanel.Btn_Bag\nwait 0.8\n";
    const std::string closeBag = "tap WndBag.closeBtn\nwait 0.5\n" + home;
    return {
        {"bag", openBag, "WndBag.closeBtn", home},
        {"equipment upgrade", openBag + "tap WndBag.quality_Img\nwait 0.6\n",
         kRoot + "WndEquipUpgrade/Panel/closeBtn", closeBag},
        {"relic upgrade",
         openBag + "tap WndBag.tagButton_Relic\nwait 0.4\ntap " + kRoot +
             "WndBag/Panel/LoopListView_Relic/relicContent/bagItem/quality_Img\nwait 0.6\n",
         kRoot + "WndRelicUpgrade/Panel/closeBtn", closeBag},
        {"hero stats", gear + "tap WndRelicPanel.propertyButton\nwait 0.6\n",
         kRoot + "propertyGo/Window/propertyCloseButton", home},
        {"gear chooser", gear + "tap WndRelicPanel.equipItem_SubWeapon_1\nwait 0.6\n",
         kRoot + "WndEquipChosenList/Panel/closeBtn", home},
        {"relic chooser", gear + "tap WndRelicPanel.relicItem_1\nwait 0.6\n",
         kRoot + "WndRelicChosenList/Panel/closeBtn", home},
    };
}

// The mini shop, opened from the shop page; it covers the tab strip.
PopupCase MiniShopPopup() {
    return {"mini shop", ToPage("goItem_shop") + "tap WndAdShop.btnMiniShop\nwait 1\n",
            kRoot + "MiniShop/Panel/closeButton", ToPage("goItem_main")};
}

// Runs the steps of `text` one by one; false with the failing line in `error`.
bool RunSteps(PlayRunner& runner, const std::string& text, const char* name, std::string& error) {
    PlayScript script;
    if (!ParsePlayScript(text, name, script, error)) return false;
    std::string reason;
    for (const PlayStep& step : script.steps)
        if (!runner.Step(step, reason)) {
            error = fmt::format("{}:{}: {}: {}", name, step.line, step.source, reason);
            return false;
        }
    return true;
}

/// The real game from a new save, through the prelude.
struct Lobby {
    PlaySession session;
    GamePlayHost host;
    std::ostringstream out, err;
    std::unique_ptr<PlayRunner> runner;

    bool Start(const char* name, int64_t date, std::string& error) {
        if (!OpenPlaySession("", 3, date, "", session, error, err)) return false;
        runner = std::make_unique<PlayRunner>(host, session.environment, name, out, ScreenshotFunction{});
        return runner->Begin(error) && RunSteps(*runner, kPrelude, "prelude", error);
    }
};

struct DimTap {
    const char* name;
    int x, y;
};

// Opens the popup, taps beside its panel, and checks that it closed with the balances as they
// were; once below the panel and once at the screen's left edge, in logical pixels from the
// bottom left.
void CheckPopup(const PopupCase& popup, int64_t date) {
    const DimTap taps[] = {{"below the panel", 540, 40}, {"at the left edge", 4, 960}};
    std::string error;
    Lobby lobby;
    ASSERT_TRUE(lobby.Start(popup.name, date, error)) << error;
    PlayRunner& runner = *lobby.runner;
    engine::PreferenceStore& store = *lobby.session.store;
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.name);
        ASSERT_TRUE(
            RunSteps(runner, popup.open + fmt::format("expect visible {}\n", popup.probe), "open", error))
            << error;
        const auto before = Balances(store);
        ASSERT_TRUE(RunSteps(
            runner,
            fmt::format("drag {0} {1} {0} {1} 0\nwait 0.8\nexpect hidden {2}\n", tap.x, tap.y, popup.probe),
            "tap", error))
            << error;
        EXPECT_EQ(Balances(store), before) << "closing pays and spends nothing";
        ASSERT_TRUE(RunSteps(runner, popup.after, "after", error)) << error;
    }
}

TEST(PopupDims, ATapBesideThePanelClosesThePopupAndPaysOrSpendsNothing) {
    const std::string gear = ToPage("goItem_equip");
    const std::string home = ToPage("goItem_main");
    const std::string bag = gear + "tap WndRelicPanel.Btn_Bag\nwait 0.8\n";
    std::vector<PopupCase> popups = {
        {"settings", "tap WndNewMain.btnSetting\nwait 0.6\n", "WndNewSetting.objClose", ""},
        {"VIP", "tap WndNewMain.btnVIP\nwait 1\n", "WndVIP.btnClose", ""},
        {"safe box", "tap WndNewMain.btnVipBank\nwait 1\n", "WndVIPBank.btnClose", ""},
        {"daily tasks", "tap WndNewMain.btnDailyTask\nwait 1\n", "WndDailyTask.btnClose", ""},
        {"chapter-clear rewards", "tap WndNewMain.goPassReward\nwait 0.8\n", "WndPassReward.btnClose", ""},
        {"energy", "tap WndNewMain.goEnergy\nwait 0.7\n", "WndAddEnergy.goClose", ""},
        {"idle reward", "tap WndNewMain.btnOfflineReward\nwait 1.2\n", "WndOfflineReward.btnClose", ""},
        {"quick sweep", "tap WndNewMain.btnFastLevelReward\nwait 1.2\n", "WndFastLevelReward.btnClose", ""},
        {"trophy", "tap WndNewMain.btnAchievement\nwait 0.6\n", "WndAchievementDetail.btnClose", ""},
        {"codex", "tap WndNewMain.BtnAbility\nwait 0.8\n", "WndAbility.CloseBtn", ""},
        {"passive detail",
         "tap WndNewMain.BtnAbility\nwait 0.8\n"
         "tap Canvas/Ui_Offline/WndAbility/Panel/List/GridTrans/ItemTemplate/GridTrans/Template\nwait 0.6\n",
         "Canvas/Ui_Offline/WndPassiveDetail/Panel/CloseBtn",
         // Only the detail closes: the codex under it stays.
         "expect visible WndAbility.CloseBtn\ntap WndAbility.CloseBtn\nwait 0.5\n"},
        {"chapter drops",
         "tap WndNewMain.goLevelSelect\nwait 1\n"
         "tap "
         "Canvas/Ui_Offline/WndSelectLevel/Panel/gridViewCharpter/rectContent/charpterMono/Picture/btnDrop\n"
         "wait 0.6\n",
         "WndSelectLevel.btnInfoClose",
         // Only the drops close: the chapters under them stay.
         "expect visible WndSelectLevel.btnClose\ntap WndSelectLevel.btnClose\nwait 0.5\n"},
        MiniShopPopup(),
        {"merge", bag + "tap WndBag.combineBtn\nwait 0.8\n", "WndNewEquipCombine.btnClose", home},
    };
    for (PopupCase gearPopup : GearPopups()) popups.push_back(std::move(gearPopup));
    int64_t date = 0;
    ASSERT_TRUE(ParseDate("2027-01-04T10:00", date));
    for (const PopupCase& popup : popups) {
        SCOPED_TRACE(popup.name);
        CheckPopup(popup, date);
    }
}

// A popup of a page covers the tab strip as the lobby's other windows do: no tab can be reached
// under it, and a tap where a tab is falls on the popup's dim, which closes the popup and leaves
// the pager on the popup's page.
TEST(PopupDims, APagePopupTakesATapOnTheTabStrip) {
    struct PagePopup {
        PopupCase popup;
        /// A node of the popup's page: on the screen while the pager shows the page.
        std::string onPage;
    };
    std::vector<PagePopup> popups = {{MiniShopPopup(), "WndAdShop.btnMiniShop"}};
    for (PopupCase gearPopup : GearPopups())
        popups.push_back({std::move(gearPopup), "WndRelicPanel.Btn_Bag"});
    const std::string otherTab = fmt::format("{}goItem_main", kTabs);
    int64_t date = 0;
    ASSERT_TRUE(ParseDate("2027-01-04T10:00", date));
    for (const auto& [popup, onPage] : popups) {
        SCOPED_TRACE(popup.name);
        std::string error;
        Lobby lobby;
        ASSERT_TRUE(lobby.Start(popup.name, date, error)) << error;
        PlayRunner& runner = *lobby.runner;
        ASSERT_TRUE(
            RunSteps(runner, popup.open + fmt::format("expect visible {}\n", popup.probe), "open", error))
            << error;
        std::string why;
        EXPECT_FALSE(runner.CanTap(otherTab, why));
        EXPECT_THAT(why, testing::StartsWith(kRoot)) << "a popup on the root view lies over the tab";
        EXPECT_THAT(why, testing::Not(testing::HasSubstr("ScrollPanel"))) << why;
        const engine::GameObject* tab = lobby.host.Find(otherTab);
        ASSERT_NE(tab, nullptr);
        const std::optional<engine::Vec2> centre = ScreenCentre(*tab);
        ASSERT_TRUE(centre);
        ASSERT_TRUE(RunSteps(runner,
                             fmt::format("drag {0} {1} {0} {1} 0\nwait 1.5\nexpect hidden {2}\n", centre->x,
                                         centre->y, popup.probe),
                             "tap", error))
            << error;
        // The pager stays on the popup's page: the page's node lies on the screen, not beside it.
        const engine::GameObject* pageNode = lobby.host.Find(onPage);
        ASSERT_NE(pageNode, nullptr);
        const std::optional<engine::Vec2> button = ScreenCentre(*pageNode);
        ASSERT_TRUE(button);
        EXPECT_GT(button->x, 0.0f);
        EXPECT_LT(button->x, float(engine::kScreenWidth));
    }
}

}  // namespace
}  // namespace lab
