// The endless run's end screen on the arena: it lists the run's gold, the diamonds and the
// day's drops, pays them once only on a button (doubled after a video), keeps the day's best
// level, and opens once a run even when the win and a revive offer's time-out both ask.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/endless/ref_endless_config_list.h"
#include "config/text/system_language.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/support/arena.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_progress.h"
#include "services/ads/ads_manager.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/result/endless_result_panel.h"
#include "ui/fight/revive/revive_panel.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/view_builder.h"

namespace game {
namespace {

namespace Save = GameDataManager;

// The water challenge (weekday 3): stage s is row 40 + s.
constexpr int kWaterDay = 3;
const EndlessConfigData& WaterRow(int stage) {
    // The row comes back as a reference, so PlayTo can assign it to the run while the win tests
    // pass its address to OnOpen. The tests ask only for stages 1 and 20.
    const EndlessConfigData* row = RefEndlessConfigList::Instance().GetByDayAndLvl(kWaterDay, stage);
    EXPECT_NE(row, nullptr);
    return *row;
}

// The fight root as the fight builds it, in an endless run at a chosen difficulty level.
class EndlessResult : public ::testing::Test {
protected:
    // Each test starts from a new arena with the hero, the endless mode and the fight interface in
    // place. The mode is set before the interface is built, so the panels are created inside an
    // endless run.
    void SetUp() override {
        arena.SpawnHero({0, 0, 0});
        // Leaving the run loads the lobby: an empty one here.
        engine::SceneManager& scenes = arena.World().Scenes();
        scenes.SetBuildList({"Scene_Ui_New"});
        scenes.SetBuilder([](engine::Scene&) { return true; });
        auto mode = std::make_unique<GameModeEndless>();
        // The raw pointer is taken before the move, because the move leaves `mode` empty. The mode
        // manager owns the mode from then on, and `endless` only looks at it.
        endless = mode.get();
        arena.ModeManager().SetGameMode(std::move(mode));
        root = &test::BuildFightUi(arena);
        result = root->EndlessResultPanel.TryGet();
        revive = root->RevivePanel.TryGet();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both
        // panels without checking them again.
        ASSERT_TRUE(result && revive);
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        Save::ReviveFirst.Set(1);
    }

    // The run reaches `level` of the water challenge.
    void PlayTo(int level) {
        // The config row is the one of stage 1 whatever the level; it ties the run to the water
        // day. Only DiffultLevel tells how far the run got, and it may be 21, one past the last
        // row, which stands for a win after level 20.
        endless->endlessConfig = WaterRow(1);
        endless->DiffultLevel = level;
    }

    // Adds up the listed amounts of one type. A draw of the day may be gold as well, so the run's
    // own gold entry alone can be less than what the panel pays. The parameter is text and is
    // parsed only for entries of the asked type.
    int64_t Listed(RewardType type) const {
        int64_t sum = 0;
        for (const RewardData& reward : result->Rewards())
            if (reward.RewardType == type) sum += std::stoll(reward.RewardParam);
        return sum;
    }

    // The arena is declared first and so destroyed last. The pointers below own nothing; they
    // refer to objects that live in the arena's world or its mode manager.
    test::Arena arena;
    GameModeEndless* endless = nullptr;
    UIFightBase* root = nullptr;
    EndlessResultPanel* result = nullptr;
    RevivePanel* revive = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(EndlessResult, ListsGoldDiamondsAndTheDaysDropsAndPaysThemOnlyOnAButton) {
    PlayTo(7);
    result->AddGold(200);
    result->AddGold(40);
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    const int64_t diamonds = Save::PlayerCurrencyCT.Get();
    EXPECT_FALSE(result->GameObject().ActiveSelf()) << "hidden until the run ends";

    // AddGold accumulates, so 200 and 40 become one entry of 240. The diamonds equal the level
    // being played, here 7. With the three draws that makes 1 + 1 + 3 = 5 entries, gold and
    // diamonds in front.
    result->OnOpen(endless->PreLevelRow());
    ASSERT_EQ(result->Rewards().size(), 5u) << "gold, diamonds and three draws of the day";
    EXPECT_EQ(result->Rewards()[0].RewardType, RewardType::Gold);
    EXPECT_EQ(result->Rewards()[0].RewardParam, "240");
    EXPECT_EQ(result->Rewards()[1].RewardType, RewardType::Diamond);
    EXPECT_EQ(result->Rewards()[1].RewardParam, "7") << "the diamonds are the level being played";
    EXPECT_EQ(result->Cells().Cells().size(), 5u) << "one cell per listed reward";
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold) << "nothing paid before a button";
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), diamonds);

    // The sum is taken before paying and covers the run's 240 and any gold among the draws,
    // because the balance is expected to grow by both.
    const int64_t listedGold = Listed(RewardType::Gold);
    // The second call stands for a repeated press. It must leave both balances as the first one
    // set them.
    result->RecvReward(1);
    result->RecvReward(1);
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + listedGold) << "the run's gold and the day's gold, once";
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), diamonds + 7);
    // Claiming also ends the mission, so the reward button is a way out of the run as well.
    EXPECT_EQ(arena.Mode().ModeState1(), ModeState::MissionEnd);
}

TEST_F(EndlessResult, TheDoubledClaimPaysEveryRewardTwiceAfterTheVideoOnly) {
    // Level 21 is the state after the last stage is cleared. The result therefore gets row 20
    // explicitly, and the two numbers differ: the label shows the row's 20 while the diamonds
    // follow the level's 21.
    PlayTo(21);
    result->AddGold(100);
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    const int64_t diamonds = Save::PlayerCurrencyCT.Get();
    result->OnOpen(&WaterRow(20));
    EXPECT_EQ(result->LevelTxt->Text().find("20") != std::string::npos, true) << "shown as 20";
    EXPECT_EQ(result->Rewards()[1].RewardParam, "21") << "the diamonds of level 21";
    const int64_t listedGold = Listed(RewardType::Gold);

    // The doubled claim asks for a video; until it succeeds nothing is paid.
    result->ClaimDoubled();
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold);
    // The callback is copied out before it is called, so the function being run stays alive even
    // if its slot is cleared or replaced meanwhile.
    Callback<> watched = ads->RewardCallback;
    ASSERT_TRUE(watched) << "a video was asked for";
    watched();
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + 2 * listedGold);
    // Twice the 21 diamonds of the level, 42, on top of the old balance.
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), diamonds + 42);
    // The plain button after a doubled claim must add nothing: both ways of claiming share one
    // payment.
    result->RecvReward(1);
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + 2 * listedGold) << "paid once";
}

TEST_F(EndlessResult, ARunWithoutGoldListsNothingAndEitherButtonOnlyLeaves) {
    // AddGold is not called here, and that alone empties the list: even the 5 diamonds that level
    // 5 would bring are left out.
    PlayTo(5);
    const int64_t diamonds = Save::PlayerCurrencyCT.Get();
    result->OnOpen(endless->PreLevelRow());
    EXPECT_TRUE(result->Rewards().empty());
    EXPECT_TRUE(result->Cells().Cells().empty());
    result->RecvReward(1);
    // The button pays nothing but still has to end the mission, or the player could not leave the
    // screen.
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), diamonds);
    EXPECT_EQ(arena.Mode().ModeState1(), ModeState::MissionEnd);
}

// The best level of each weekday: raised to the level being played (at most 20), never lowered.
struct RecordCase {
    // Becomes the suffix of the test's name, so gtest requires it to be unique and made of
    // letters, digits or underscores.
    const char* name;
    // The water record before the run, and the level being played when the result opens.
    int saved, level;
    // False opens the result with a null row, which also leaves out the day's draws.
    bool withRow;
    // Whether the new-record marker is expected to show.
    bool marker;
    // The water record expected afterwards.
    int kept;
};

// Inherits the fixture, so each case gets its own SetUp, and adds the parameter on top.
class EndlessRecord : public EndlessResult, public ::testing::WithParamInterface<RecordCase> {};

// Traced through the cases: saved 5 at level 7 becomes 7 with the marker; saved 5 at level 4 stays
// 5 without it; level 21 is capped to 20; saved 1 at level 1 is no improvement, so no marker.
TEST_P(EndlessRecord, KeepsTheDaysBestLevel) {
    const RecordCase& c = GetParam();
    Save::Endless_WaterId.Set(c.saved);
    // The fire day's record is a control. A result that wrote to the wrong weekday would change
    // this 3.
    Save::Endless_FireId.Set(3);
    PlayTo(c.level);
    // Some gold is needed, since a run without gold lists nothing and the count of two below could
    // not be reached.
    result->AddGold(10);
    // A death opens the result with the row before; the win after the last level with the last row.
    const EndlessConfigData* row = c.level > 20 ? &WaterRow(20) : endless->PreLevelRow();
    result->OnOpen(c.withRow ? row : nullptr);
    EXPECT_EQ(result->newRecordsObj->ActiveSelf(), c.marker);
    EXPECT_EQ(Save::Endless_WaterId.Get(), c.kept);
    EXPECT_EQ(Save::Endless_FireId.Get(), 3) << "another day's record is untouched";
    // What remains without a row is the gold and the diamonds.
    if (!c.withRow) {
        EXPECT_EQ(result->Rewards().size(), 2u) << "no day's drops without a row";
    }
}

INSTANTIATE_TEST_SUITE_P(Days, EndlessRecord,
                         ::testing::Values(RecordCase{"Higher", 5, 7, true, true, 7},
                                           RecordCase{"Lower", 5, 4, true, false, 5},
                                           RecordCase{"AfterTheLastLevel", 5, 21, true, true, 20},
                                           RecordCase{"FirstLevelWithoutRow", 1, 1, false, false, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EndlessResult, TheWinDuringAReviveOfferHidesItAndItsTimeOutOpensNothingMore) {
    PlayTo(21);
    result->AddGold(100);
    // The offer has to be open first, so that opening the result has something to hide.
    revive->OnOpen();
    ASSERT_TRUE(revive->IsOpen());
    // The last level is cleared while the offer counts down.
    result->OnOpen(&WaterRow(20));
    EXPECT_FALSE(revive->IsOpen()) << "the open result hides the offer";
    // `auto` makes a copy here, not a reference. The later comparison is against a snapshot and
    // would notice if the panel drew its list again.
    const auto listed = result->Rewards();

    revive->OnClose();  // what the offer's time-out does
    revive->OnOpen();
    EXPECT_FALSE(revive->IsOpen()) << "no offer opens over the result";
    // Fatal on purpose: the loop below indexes both lists by the same counter.
    ASSERT_EQ(result->Rewards().size(), listed.size()) << "the day's rewards are drawn once";
    // Comparing the IDs catches a second draw that happens to give the same number of rewards.
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(result->Rewards()[i].ID, listed[i].ID);
    EXPECT_TRUE(result->GameObject().ActiveSelf());
}

TEST_F(EndlessResult, ADeclinedReviveOpensTheResultWithThePreviousLevel) {
    Save::Endless_WaterId.Set(1);
    // With the record at 1 and level 6 in play, a result opened by the revive panel has to raise
    // the record to 6.
    PlayTo(6);
    result->AddGold(50);
    revive->OnOpen();
    // The test does not open the result itself; closing the offer must do it. Five rewards instead
    // of two show that a row was passed along, because the draws depend on it.
    revive->OnClose();
    EXPECT_TRUE(result->Opened());
    EXPECT_EQ(Save::Endless_WaterId.Get(), 6);
    EXPECT_EQ(result->Rewards().size(), 5u);
}

TEST(EndlessResultLayout, ShowsTableTextsInBothLanguages) {
    for (const char* language : {"English", "Chinese"}) {
        test::Arena arena;
        // The language is set before the view is built, so texts written at creation and texts
        // written by OnOpen are both in it.
        SystemLanguage.Set(language);
        engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        auto* panel =
            BuildView<EndlessResultPanel>("UI/Layouts/Fight/EndlessResultPanel", &canvas->Transform());
        ASSERT_TRUE(panel) << language;
        EXPECT_TRUE(panel->Grid && panel->ItemPrefab && panel->goAllRoot && panel->goLine &&
                    panel->newRecordsObj && panel->CloseBtn && panel->AdsBtn)
            << language;
        // The panel is opened without a row and outside an endless run. Its labels must still be
        // filled.
        panel->OnOpen(nullptr);
        // The loop goes over pointers to the references themselves, so an unbound label is
        // reported by the assertion instead of being dereferenced.
        for (const engine::Ref<engine::Label>* label :
             {&panel->ClickTxt, &panel->AdsTxt, &panel->LevelTxt, &panel->HighestScoreTxt,
              &panel->NewRecordsTxt, &panel->GameContentTxt, &panel->GameRewardsTxt}) {
            ASSERT_TRUE(*label) << language << ": a label without its node";
            EXPECT_FALSE((*label)->Text().empty()) << language;
        }
        // The std::string makes this a comparison of text; two `const char*` would compare
        // addresses.
        const std::string content = language == std::string("English") ? "Challenge result" : "挑战成绩";
        EXPECT_EQ(panel->GameContentTxt->Text(), content);
    }
}

}  // namespace
}  // namespace game
