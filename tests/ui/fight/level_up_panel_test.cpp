// The level-up popup: built hidden with the fight's panels, it pays its record's diamonds and
// hands back to the result panel.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "fight/support/arena.h"
#include "profile/save/game_data_manager.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/result/level_up_panel.h"
#include "ui/fight/result/result_panel.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/view_fixture.h"

namespace game {
namespace {

using view_fixture::Tap;

// arena is declared before ui on purpose: members are built in declaration order, and the
// initialiser of ui hands the finished arena to BuildFightUi. ui is only a reference, so this
// struct owns the arena and not the interface.
struct LevelUpFight {
    test::Arena arena;
    UIFightBase& ui = test::BuildFightUi(arena);

    LevelUpPanel& Panel() {
        // An expectation rather than an assertion, because the fatal gtest macros work only in
        // functions that return void and this one returns a reference.
        EXPECT_TRUE(ui.LevelUpPanel);
        return *ui.LevelUpPanel;
    }
};

TEST(LevelUpPanel, TheFightBuildsItHiddenWithTheResultPanelToGoBackTo) {
    LevelUpFight f;
    LevelUpPanel& panel = f.Panel();
    EXPECT_FALSE(panel.GameObject().ActiveSelf()) << "nothing in the game opens it";
    EXPECT_EQ(panel.resultPanel.TryGet(), f.ui.ResultPanel.TryGet());
    for (auto* node : {&panel.AdsBtn, &panel.UnAdsBtn, &panel.FreeBtn, &panel.AdsPanel, &panel.FreePanel})
        EXPECT_TRUE(*node);
    ASSERT_TRUE(panel.RewardTitleTxt && panel.LevelUpTxt && panel.LevelTxt && panel.RewardCount &&
                panel.RewardIcon);
    EXPECT_EQ(panel.RewardTitleTxt->Text(), "Rewards");
    EXPECT_EQ(panel.AdsBtnTxt->Text(), "Claim x2");
}

TEST(LevelUpPanel, WithoutARecordItsButtonsOnlyClose) {
    LevelUpFight f;
    // A balance other than 0 shows a payment as well as a reset.
    GameDataManager::PlayerCurrencyCT.Set(10);
    LevelUpPanel& panel = f.Panel();
    for (auto* button : {&panel.FreeBtn, &panel.UnAdsBtn, &panel.AdsBtn}) {
        // A tap closes the popup, so each round opens it again, with FreePanel shown for FreeBtn
        // and AdsPanel for the other two.
        panel.GameObject().SetActive(true);
        panel.FreePanel->SetActive(button == &panel.FreeBtn);
        panel.AdsPanel->SetActive(button != &panel.FreeBtn);
        f.arena.Step(0.02f);
        Tap(button->TryGet());
        EXPECT_FALSE(panel.GameObject().ActiveSelf());
        EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 10);
    }
}

TEST(LevelUpPanel, PaysTheRecordsDiamondsOnceAndShowsTheResultAgain) {
    LevelUpFight f;
    GameDataManager::PlayerCurrencyCT.Set(10);
    LevelUpData reached;
    reached.Id = 4;
    reached.RewardDiamond = 25;
    LevelUpPanel& panel = f.Panel();
    // The panel is given the address of this local, so the record has to stay alive until the tap
    // has paid it.
    panel._levelDt = &reached;
    panel.GameObject().SetActive(true);
    panel.FreePanel->SetActive(true);
    // The clock is stopped by hand so that the time scale of 1 checked at the end must come from
    // the closing popup.
    engine::World::Current().SetTimeScale(0);
    f.arena.Step(0.02f);
    Tap(panel.FreeBtn.TryGet());
    // 10 held plus the record's 25 makes 35; a second payment would make 60.
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 35);
    EXPECT_FALSE(panel.GameObject().ActiveSelf());
    EXPECT_TRUE(f.ui.ResultPanel->GameObject().ActiveSelf());
    EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
}

}  // namespace
}  // namespace game
