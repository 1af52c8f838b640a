/*
 * Tests the five-step daily challenge, the drop-chance list and the battle-mode window on their
 * layouts, after checking the rules behind the first two on plain numbers. The challenge draws its
 * button and steps from two saved values, PlayerSeasonCanBattle and PlayerSeasonAiLevel, the
 * second being the number of steps cleared, so its tests set both before OnOpen. The effect of a
 * tap is then read from the saved currency and claim flags, from the mode noted on WndNewMain, or
 * from isOpen once a window closes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/clock.h"
#include "profile/common/common_time.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/dormant/challenge/challenge_rules.h"
#include "ui/lobby/dormant/challenge/wnd_new_battle.h"
#include "ui/lobby/dormant/challenge/wnd_new_challenge.h"
#include "ui/lobby/dormant/challenge/wnd_new_chance.h"
#include "ui/lobby/dormant/guide/wnd_new_guide_panel.h"
#include "ui/lobby/lobby_world.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using challenge_rules::ChallengeButton;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

// An empty reference counts as inactive, so a false result doesn't prove that the object exists.
// Only the object's own switch is read, not that of its parents.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

// The first argument is checked first: at 0 or below the video button wins, even with all five
// steps cleared. Otherwise five cleared steps give the disabled button and fewer give the battle
// button.
TEST(DormantChallengeRules, OneOfTheThreeButtonsByTheDaysState) {
    EXPECT_EQ(challenge_rules::Which(0, 0), ChallengeButton::Video);
    EXPECT_EQ(challenge_rules::Which(-1, 5), ChallengeButton::Video);
    EXPECT_EQ(challenge_rules::Which(1, 0), ChallengeButton::Battle);
    EXPECT_EQ(challenge_rules::Which(1, 4), ChallengeButton::Battle);
    EXPECT_EQ(challenge_rules::Which(1, 5), ChallengeButton::Disabled);
}

// A step is cleared up to the cleared count, open when it is the next one and locked beyond that:
// with two cleared, step 3 is open and steps 4 and 5 are locked. A reward is offered on a cleared
// step that has diamonds, unless its claim is recorded, and steps 1 and 2 disregard that record.
TEST(DormantChallengeRules, AStepIsLockedOpenOrClearedAndOnlyStepsThreeToFiveKeepTheirClaim) {
    using challenge_rules::Look;
    const struct {
        const char* name;
        int step, diamonds, cleared, flag;
        bool locked, clearedMark, get, claimed;
    } cases[] = {
        {"two cleared: step 1", 1, 10, 2, 0, false, true, true, false},
        {"two cleared: step 2 ignores a flag", 2, 20, 2, 1, false, true, true, false},
        {"two cleared: step 3 is next", 3, 30, 2, 0, false, false, false, false},
        {"two cleared: step 4", 4, 40, 2, 0, true, false, false, false},
        {"two cleared: step 5", 5, 50, 2, 0, true, false, false, false},
        {"all cleared: step 3 claimed", 3, 30, 5, 1, false, true, false, true},
        {"all cleared: step 5 not yet", 5, 50, 5, 0, false, true, true, false},
        {"a step without diamonds offers nothing", 4, 0, 5, 0, false, true, false, false},
    };
    for (const auto& c : cases) {
        const challenge_rules::StepLook look = Look(c.step, c.diamonds, c.cleared, c.flag);
        EXPECT_EQ(look.locked, c.locked) << c.name;
        EXPECT_EQ(look.cleared, c.clearedMark) << c.name;
        EXPECT_EQ(look.get, c.get) << c.name;
        EXPECT_EQ(look.claimed, c.claimed) << c.name;
    }
    EXPECT_EQ(challenge_rules::StepNameText(1), 1084);
    EXPECT_EQ(challenge_rules::StepNameText(5), 1088);
    // Text ids run from 1084 for step 1 to 1088 for step 5; a step outside that range gives no id
    // at all.
    EXPECT_FALSE(challenge_rules::StepNameText(6));
}

// The id decides the suffix: 1054 adds x20, 1002 adds x4 and 1053 leaves the name plain. An id
// outside the rule returns no value, which is different from returning the name unchanged.
TEST(DormantChallengeRules, ChanceRowsNameTheirCountsAndShowPercent) {
    EXPECT_EQ(challenge_rules::ChanceName(1054, "Diamonds"), "Diamondsx20");
    EXPECT_EQ(challenge_rules::ChanceName(1002, "Gold"), "Goldx4");
    EXPECT_EQ(challenge_rules::ChanceName(1053, "Epic chest"), "Epic chest");
    EXPECT_FALSE(challenge_rules::ChanceName(1056, "Lucky Wheel")) << "another id leaves the name";
    EXPECT_EQ(challenge_rules::ChanceValue(5), "5%");
}

/// The daily challenge on its layout, bound, with the rewarded-video entry in place.
class DormantChallenge : public ::testing::Test {
protected:
    void SetUp() override {
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        view = BuildView<WndNewChallengeMono>("UI/Layouts/Lobby/Dormant/WndNewChallenge", nullptr);
        ASSERT_NE(view, nullptr);
        WndNewChallenge::Instance().OnInit(view);
        // Starting from zero lets the tests compare the currency with the exact sum of the rewards
        // tapped.
        Save::PlayerCurrencyCT.Set(0);
    }
    // Steps count from 1 and items from 0, so step 3 is items[2]. Step 0 must not be passed, as
    // the cast would turn -1 into a huge index.
    WndNewChallengeItemMono& Step(int step) { return *view->items[static_cast<size_t>(step - 1)]; }

    LobbyWorld lobby;
    AdsManager* ads = nullptr;
    WndNewChallengeMono* view = nullptr;
};

TEST_F(DormantChallenge, AllFiveClearedShowsOnlyTheDisabledButtonAndEveryStepCleared) {
    Save::PlayerSeasonCanBattle.Set(1);
    Save::PlayerSeasonAiLevel.Set(5);
    WndNewChallenge::Instance().OnOpen();
    EXPECT_TRUE(Active(view->btnDisable));
    EXPECT_FALSE(Active(view->btnBattle));
    EXPECT_FALSE(Active(view->btnAds));
    for (int step = 1; step <= 5; ++step) {
        EXPECT_TRUE(Active(Step(step).objItemToggle)) << step;
        EXPECT_FALSE(Active(Step(step).objItemLock)) << step;
        EXPECT_EQ(Step(step).itemIndex, step);
    }
    EXPECT_EQ(Step(3).txtItemName->Text(), "Round 3");
    EXPECT_EQ(Step(3).txtCurrency->Text(), "30");
    EXPECT_EQ(view->txtCloseName->Text(), "Close");
    EXPECT_EQ(passive_parts::FindObject(view->Transform(), "txtTitle")->GetComponent<engine::Label>()->Text(),
              "Daily challenge");

    // Step 3 records its claim; step 1 keeps none, so it pays again and again.
    Tap(Step(3).btnGet.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 30);
    EXPECT_EQ(Save::PlayerSeasonGetReward3.Get(), 1);
    EXPECT_TRUE(Active(Step(3).btnDisable));
    EXPECT_FALSE(Active(Step(3).btnGet));
    Tap(Step(1).btnGet.TryGet());
    Tap(Step(1).btnGet.TryGet());
    // 30 from step 3 plus 10 for each of the two taps on step 1.
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 50);
    EXPECT_TRUE(Active(Step(1).btnGet));
}

// Step 3 is the one in between: neither cleared nor locked, and with no reward to take yet.
TEST_F(DormantChallenge, TwoClearedLeavesStepThreeOpenAndLocksTheRest) {
    Save::PlayerSeasonCanBattle.Set(1);
    Save::PlayerSeasonAiLevel.Set(2);
    WndNewChallenge::Instance().OnOpen();
    EXPECT_TRUE(Active(view->btnBattle));
    EXPECT_TRUE(Active(Step(1).objItemToggle));
    EXPECT_TRUE(Active(Step(2).objItemToggle));
    EXPECT_FALSE(Active(Step(3).objItemToggle));
    EXPECT_FALSE(Active(Step(3).objItemLock));
    EXPECT_FALSE(Active(Step(3).btnGet));
    EXPECT_TRUE(Active(Step(4).objItemLock));
    EXPECT_TRUE(Active(Step(5).objItemLock));

    // The battle button notes the time and closes; no run starts.
    const int64_t now = CommonFunction::NowUnixSeconds();
    Tap(view->btnBattle.TryGet());
    EXPECT_GE(Save::PlayerSeasonTime.Get(), now);
    EXPECT_FALSE(WndNewChallenge::Instance().isOpen);
    EXPECT_EQ(lobby.Started(), RoomType::NONE);
}

// PlayerSeasonCanBattle at 0 brings up the video button although three steps are cleared.
TEST_F(DormantChallenge, TheVideoIsRefusedAndItsSuccessStepStartsTheStepsOver) {
    Save::PlayerSeasonCanBattle.Set(0);
    Save::PlayerSeasonAiLevel.Set(3);
    WndNewChallenge::Instance().OnOpen();
    ASSERT_TRUE(Active(view->btnAds));
    Tap(view->btnAds.TryGet());
    EXPECT_FALSE(ads->RewardCallback) << "the placement without a video runs nothing";
    EXPECT_EQ(Save::PlayerSeasonCanBattle.Get(), 0);

    // No callback was stored, so the step that follows a paid video is called directly. It sets
    // the cleared steps to 0 and allows a battle, and the open window redraws without being opened
    // again.
    WndNewChallenge::Instance().OnAdsPaid();
    EXPECT_EQ(Save::PlayerSeasonAiLevel.Get(), 0);
    EXPECT_EQ(Save::PlayerSeasonCanBattle.Get(), 1);
    EXPECT_TRUE(Active(view->btnBattle));
    EXPECT_FALSE(Active(view->btnAds));
    EXPECT_FALSE(Active(Step(1).objItemLock));
    EXPECT_TRUE(Active(Step(2).objItemLock));

    // The fighters' list only reaches the main page's empty advertisement hook.
    WndNewChallenge::Instance().SetDataInit({});
    EXPECT_EQ(Save::PlayerSeasonAiLevel.Get(), 0);

    Tap(view->btnClose.TryGet());
    EXPECT_FALSE(WndNewChallenge::Instance().isOpen);
}

TEST(DormantChance, RowsShowTheirRewardAndPercent) {
    LobbyWorld lobby;
    auto* view = BuildView<WndNewChanceMono>("UI/Layouts/Lobby/Dormant/WndNewChance", nullptr);
    ASSERT_NE(view, nullptr);
    WndNewChance::Instance().OnInit(view);
    WndNewChance::Instance().OnOpen();
    EXPECT_EQ(view->txtTitle->Text(), "Drop chances");
    // This row joins both rules: its name gets the x20 that belongs to id 1054, and its value 5 is
    // shown as 5%.
    const WndNewChanceItemMono& diamonds = *view->items[4];
    EXPECT_EQ(diamonds.itemId, 1054);
    EXPECT_EQ(diamonds.itemValue, 5);
    EXPECT_EQ(diamonds.txtItemName->Text(), "Diamondsx20");
    EXPECT_EQ(diamonds.txtItemValue->Text(), "5%");
    EXPECT_EQ(view->items[0]->txtItemName->Text(), "Goldx4");
    Tap(view->btnClose.TryGet());
    EXPECT_FALSE(WndNewChance::Instance().isOpen);
}

// Choosing a mode or going back closes the window, so it is opened again before the next tap.
TEST(DormantBattle, AModeIsNotedOnTheMainPageAndTheQuestionOpensTheGuide) {
    LobbyWorld lobby;
    auto* view = BuildView<WndNewBattleMono>("UI/Layouts/Lobby/Dormant/WndNewBattle", nullptr);
    ASSERT_NE(view, nullptr);
    WndNewBattle& battle = WndNewBattle::Instance();
    battle.OnInit(view);
    battle.OnOpen();
    EXPECT_EQ(view->txtBtn_Name_1_Language->Text(), "Blade run");
    EXPECT_EQ(view->txtBtn_2_Language->Text(), "Play");
    EXPECT_EQ(view->txtBtn_Desc_1_Language->Text(), "") << "the older tips are empty";
    // The captions that no code writes show their own texts.
    for (const auto& [node, text] : {std::pair{"txtTitle", "Battle mode"}, std::pair{"txtBack", "Back"}}) {
        engine::GameObject* caption = passive_parts::FindObject(view->Transform(), node);
        ASSERT_NE(caption, nullptr) << node;
        EXPECT_EQ(caption->GetComponent<engine::Label>()->Text(), text);
    }
    Tap(view->objBtn_2.TryGet());
    EXPECT_EQ(WndNewMain::Instance()._selectBattleMode, 2);
    EXPECT_FALSE(battle.isOpen);

    battle.OnOpen();
    Tap(view->objBtn_1.TryGet());
    EXPECT_EQ(WndNewMain::Instance()._selectBattleMode, 1);

    battle.OnOpen();
    Tap(view->objBtn_Back.TryGet());
    EXPECT_FALSE(battle.isOpen);
    // The mode is still 1 from the tap before, which shows that going back writes nothing.
    EXPECT_EQ(WndNewMain::Instance()._selectBattleMode, 1);

    // The question opens the guide panel, whose opening starts the run.
    auto* guide = BuildView<WndNewGuidePanelMono>("UI/Layouts/Lobby/Dormant/WndNewGuidePanel", nullptr);
    ASSERT_NE(guide, nullptr);
    WndNewGuidePanel::Instance().OnInit(guide);
    // The guide starts the room type found in the save, so it has to be set before the question is
    // tapped.
    Save::RoomType.Set(RoomType::BlateSolo);
    battle.OnOpen();
    Tap(view->objBtn_Question.TryGet());
    EXPECT_TRUE(WndNewGuidePanel::Instance().isOpen);
    EXPECT_EQ(lobby.Started(), RoomType::BlateSolo);
    // The run started by the guide is marked as over, so that no launch is left under way when the
    // test ends.
    LaunchManager::Instance()->gameRoomState = GameRoomState::None;
}

}  // namespace
}  // namespace game
