/*
 * Checks how VIP levels are gained and how their benefits are put into words. Each test builds its
 * own GameWorld, writes small JSON tables into it and loads them through the list singletons, then
 * sets the saved counters or asks CommonFunction for text. Setting a counter is what sets off the
 * level check, so no test calls that check directly. Window calls end up in a recorder connected
 * through ProfileLinks.
 */
#include <gtest/gtest.h>

#include "config/gear/ref_equip_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/scene/scene.h"
#include "profile/common/common_vip.h"
#include "profile/links/lobby_windows.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"

namespace game {
namespace {

using namespace GameDataManager;

struct WindowRecorder : LobbyWindows, engine::Tracked {
    std::vector<int> opened;
    int hints = 0;
    void OpenVipUpgrade(int level) override { opened.push_back(level); }
    void RefreshEpicChestVipHint() override { ++hints; }
};

// Three levels; level 2 adds gold-free growth only in its end reward, level 1 grows several.
void WriteVipTable(test::GameWorld& game) {
    // Between levels 0 and 1 four described values grow: diamonds 1 to 3, gold 1 to 2, the big
    // chest 1 to 2 and the bank limit 0 to 1. Level 2 repeats those four, so only
    // EndRewardMultiple, 1 to 3, differs there.
    game.Write("RefData/VIP.json", R"([
      {"Id":0,"AdsLimit":0,"DailyGiftDiamond":1,"DailyGiftGold":1,"ShopBigChest":1,"EndRewardMultiple":1},
      {"Id":1,"AdsLimit":2,"DailyLimit":1,"TaskPointLimit":1,"DailyGiftDiamond":3,"DailyGiftGold":2,
       "ShopBigChest":2,"VIPBankLimit":1,"EndRewardMultiple":1},
      {"Id":2,"AdsLimit":4,"DailyLimit":1,"TaskPointLimit":2,"DailyGiftDiamond":3,"DailyGiftGold":2,
       "ShopBigChest":2,"VIPBankLimit":1,"EndRewardMultiple":3}])");
    game.Write("RefData/Language.json", R"([{"ItemId":2371,"Name":"钻石"},{"ItemId":2375,"Name":"金币"},
      {"ItemId":2378,"Name":"结算"},{"ItemId":2374,"Name":"银行"},{"ItemId":2373,"Name":"宝箱"}])");
    RefLanguageList::Instance().Init();
    RefVIPList::Instance().Init();
}

TEST(CommonVip, OneCheckRaisesOneLevelAndTheTopStays) {
    test::GameWorld game;
    WriteVipTable(game);
    WindowRecorder windows;
    ProfileLinks::Current().windows.Connect(windows);
    // The task total goes in first while the ads count is still 0, so the level can rise only at
    // the next write, when both conditions hold.
    VIP_TaskTotalNum.Set(10);
    VIP_AdsCount.Set(10);  // the write checks: enough for both levels, one is taken
    EXPECT_EQ(VIP_Level.Get(), 1);
    VIP_AdsCount.Set(11);
    EXPECT_EQ(VIP_Level.Get(), 2);
    VIP_AdsCount.Set(12);
    EXPECT_EQ(VIP_Level.Get(), 2) << "the top level";
    // One window opens for each level gained and receives the new level; the write at the top
    // level opens none.
    EXPECT_EQ(windows.opened, (std::vector<int>{1, 2}));
}

TEST(CommonVip, NoLevelIsRaisedDuringAFight) {
    test::GameWorld game;
    WriteVipTable(game);
    engine::SceneManager& scenes = game.World().Scenes();
    scenes.SetBuildList({"Lobby", "Fight"});
    scenes.SetBuilder([](engine::Scene&) { return true; });
    scenes.LoadScene("Fight");
    // The step belongs between the load and the counters, so that the check meets the fight scene.
    game.World().Step();
    VIP_TaskTotalNum.Set(10);
    VIP_AdsCount.Set(10);
    EXPECT_EQ(VIP_Level.Get(), 0);
}

TEST(CommonVip, TheSheetShowsGrowthOnlyWhereALevelGrew) {
    test::GameWorld game;
    WriteVipTable(game);
    const std::string sheet = CommonFunction::GetVipMainDes(*RefVIPList::Instance().Get(2));
    EXPECT_NE(sheet.find("金币: 2\n"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("结算: 3<color=green>(+2)</color>\n"), std::string::npos) << sheet;
    // The bank limit is 1 at levels 1 and 2, yet the mark still shows: it states that the benefit
    // is there, not that it grew.
    EXPECT_NE(sheet.find("银行: <color=green>(√)</color>\n"), std::string::npos) << sheet;
    EXPECT_EQ(CommonFunction::GetVipMainDes(*RefVIPList::Instance().Get(0)).find("(+"), std::string::npos);
}

TEST(CommonVip, TheLevelUpLinesHandOutTheGrowth) {
    test::GameWorld game;
    WriteVipTable(game);
    WindowRecorder windows;
    ProfileLinks::Current().windows.Connect(windows);
    DiamondChestCount.Set(0);
    GoldChestCount.Set(0);
    const std::vector<std::string> only =
        CommonFunction::GetDifferentVipMainDes(*RefVIPList::Instance().Get(2));
    EXPECT_EQ(only, (std::vector<std::string>{"结算: 3<color=green>(+2)</color>\n"}));
    EXPECT_EQ(DiamondChestCount.Get(), 0);

    const std::vector<std::string> grown =
        CommonFunction::GetDifferentVipMainDes(*RefVIPList::Instance().Get(1));
    EXPECT_EQ(grown.size(), 4u);
    // Asking for the lines also changes saved counts. The diamond gift grows by 3 - 1 = 2 and the
    // gold gift by 2 - 1 = 1, and the chest counts rise by just that.
    EXPECT_EQ(DiamondChestCount.Get(), 2);
    EXPECT_EQ(GoldChestCount.Get(), 1);
    EXPECT_EQ(windows.hints, 1);
}

TEST(CommonVip, ALevelBonusLeadsTheLinesAndIsNotGranted) {
    test::GameWorld game;
    // With no other values in either row, the bonus is the sole line. LevelBonus 77 finds the
    // reward, its parameter 3001_2 gives equip row 3001 twice, and the result replaces {0}.
    game.Write("RefData/VIP.json", R"([{"Id":0},{"Id":1,"LevelBonus":77}])");
    game.Write("RefData/Reward.json", R"([{"ID":77,"RewardType":1,"RewardParam":"3001_2"}])");
    game.Write("RefData/Equip.json", R"([{"Id":3001,"Name":"赤刃","Name_enUS":"Red Edge"}])");
    game.Write("RefData/Language.json", R"([{"ItemId":2281,"Name":"等级奖励{0}"}])");
    RefLanguageList::Instance().Init();
    RefRewardList::Instance().Init();
    RefEquipList::Instance().Init();
    RefVIPList::Instance().Init();
    EXPECT_EQ(CommonFunction::GetDifferentVipMainDes(*RefVIPList::Instance().Get(1)),
              (std::vector<std::string>{"等级奖励<color=yellow>赤刃x2</color>"}));
    EXPECT_EQ(CommonFunction::GetDifferentVipMainDes(*RefVIPList::Instance().Get(0)),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace game
