// The card flip on the arena, built from its layout by the fight root: three free picks and
// three more per video (two at most), the last card turned is always the chapter's hero
// fragments, gold and experience cards follow the player's progress, and the claim pays every
// turned card and lowers the day's count without the count ever gating the game.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "config/text/system_language.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/events/lottery_model.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"
#include "profile/common/common_upgrade.h"
#include "profile/items/talent_reference_gold.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/lottery/wnd_lottery_nine.h"
#include "ui/fight/lottery/wnd_lottery_nine_item.h"
#include "ui/fight/ui_fight_base.h"

namespace game {
namespace {

namespace Save = GameDataManager;

// Chapter 1 gives 5 fragments of item 11002.
constexpr const char* kFragments = "11002_5";

// gtest builds a new fixture for each TEST_F, so every test starts with its own arena, hero,
// interface and ads component. root, game and ads are plain pointers into the scene that the
// fixture does not delete. A failed assertion in SetUp keeps the test body from running, so the
// bodies use game without checking it again.
class LotteryNine : public ::testing::Test {
protected:
    void SetUp() override {
        arena.SpawnHero({0, 0, 0});
        // The level has to lie in chapter 1, because kFragments spells out that chapter's
        // fragments.
        Save::CurrentLevel.Set(10);
        root = &test::BuildFightUi(arena);
        game = root->LotteryPanelNine.TryGet();
        ASSERT_TRUE(game);
        ASSERT_EQ(game->Items().size(), 9u) << "the layout holds exactly nine cards";
        // Tests finish a video by calling the callback that the game leaves in this component.
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
    }

    // Taps the cards in the given order (layout positions 0 to 8).
    void Tap(std::initializer_list<int> cards) {
        for (int i : cards) Tap(i);
    }
    void Tap(int card) {
        // The card answers its own tap, as the layout's button calls it.
        engine::Button* button = game->Items()[card]->GameObject().GetComponent<engine::Button>();
        // A fatal assertion leaves only this helper, before the null pointer is used; the calling
        // test goes on and is reported as failed.
        ASSERT_TRUE(button);
        button->Click();
    }
    int Turned() const {
        int n = 0;
        for (const auto& item : game->Items()) n += item->Turned() ? 1 : 0;
        return n;
    }
    void WatchVideo() {
        // Cleared first, so a callback left by an earlier video can't pass for a new request.
        ads->RewardCallback = {};
        game->AddTimesByVideo();
        // Copied before the call, so the running callback stays whole even if the reward code
        // clears or replaces the field.
        Callback<> watched = ads->RewardCallback;
        ASSERT_TRUE(watched) << "a video was asked for";
        watched();
    }
    // False for an empty reference as well as for an inactive object, so a button missing from the
    // layout counts as not shown.
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->ActiveSelf(); }

    test::Arena arena;
    UIFightBase* root = nullptr;
    WndLotteryNine* game = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(LotteryNine, ThreeFreePicksThenAWarningAndTheVideoButtonsUntilBothVideosAreUsed) {
    game->OnOpen();
    EXPECT_TRUE(game->GameObject().ActiveSelf());
    EXPECT_TRUE(Shown(game->adsAddTimes_Btn) && Shown(game->normalGet_Btn));
    EXPECT_FALSE(Shown(game->finalGet_Btn));

    // The three free picks go down from 3 to 0 here, on cards chosen out of layout order.
    Tap({4, 0, 8});
    EXPECT_EQ(Turned(), 3);
    EXPECT_EQ(game->ChosenTimes(), 0);
    Tap(2);
    EXPECT_EQ(Turned(), 3) << "no pick left";
    EXPECT_TRUE(Shown(game->noTimesWarnningObj)) << "the warning shows";
    arena.Step(1.1f);
    EXPECT_FALSE(Shown(game->noTimesWarnningObj)) << "and hides after a second";

    Tap(4);
    EXPECT_EQ(Turned(), 3) << "a turned card stays as it is";
    WatchVideo();
    EXPECT_EQ(game->ChosenTimes(), 3);
    EXPECT_TRUE(Shown(game->adsAddTimes_Btn)) << "one video left";
    // No pick is spent between the videos, so the count goes 0, 3, 6. With the three cards already
    // turned that is 9, just enough for the whole layout.
    WatchVideo();
    EXPECT_EQ(game->ChosenTimes(), 6);
    EXPECT_EQ(game->VideosLeft(), 0);
    EXPECT_FALSE(Shown(game->adsAddTimes_Btn) || Shown(game->normalGet_Btn));
    EXPECT_TRUE(Shown(game->finalGet_Btn)) << "after both videos only the final claim";
    // Emptied again, so that finding it still empty after the call proves that the request was
    // refused.
    ads->RewardCallback = {};
    game->AddTimesByVideo();
    EXPECT_FALSE(ads->RewardCallback) << "no third video";
}

TEST_F(LotteryNine, TheLastCardTurnedHoldsTheFragmentsWhicheverCardItIs) {
    // The same game is opened three times, so OnOpen has to reset turned cards, picks, videos and
    // rewards from the round before; otherwise the later rounds could not reach exactly nine
    // rewards.
    for (int last : {0, 5, 8}) {
        game->OnOpen();
        // Both videos are watched up front: 3 free picks and 2 times 3 more make the 9 that this
        // round spends.
        WatchVideo();
        WatchVideo();
        for (int i = 0; i < 9; ++i)
            if (i != last) Tap(i);
        // Eight cards are turned at this point, and the rewards list holds only turned cards, so
        // the fragments must not be in it yet.
        for (const RewardData& reward : game->RewardDatas())
            EXPECT_NE(reward.RewardType, RewardType::HeroFragment) << "only the last card holds them";
        Tap(last);
        arena.Step(0.3f);  // the card turns over
        ASSERT_EQ(game->RewardDatas().size(), 9u);
        // Rewards are listed in the order of turning, so the last card is at the back whatever its
        // place in the layout.
        EXPECT_EQ(game->RewardDatas().back().RewardType, RewardType::HeroFragment);
        EXPECT_EQ(game->RewardDatas().back().RewardParam, kFragments);
        EXPECT_EQ(game->Items()[last]->countTxt->Text(), "x5");
        EXPECT_EQ(game->ChosenTimes(), 0);
    }
}

TEST_F(LotteryNine, GoldAndExperienceCardsScaleWithTheTalentsAndTheHerosLevel) {
    // The two bases are read once for all rounds. No round calls Claim, so the cards drawn below
    // are not paid out and can't move the hero's progress in between.
    const float gold = static_cast<float>(TalentReferenceGold());
    const float exp = static_cast<float>(CommonFunction::GetRoleUpdateCostMax());
    EXPECT_GE(gold, 1440.0f) << "never less than 1440";
    int golds = 0, exps = 0;
    // Six rounds of eight cards give 48 draws, enough that a kind which comes up about half the
    // time can't reasonably be missing.
    for (int round = 0; round < 6; ++round) {
        game->OnOpen();
        WatchVideo();
        WatchVideo();
        // The ninth card stays closed: it would hold the fragments, whose parameter 11002_5 is not
        // an amount, and std::stoi would read it as 11002.
        for (int i = 0; i < 8; ++i) Tap(i);
        for (const RewardData& reward : game->RewardDatas()) {
            const float base = reward.RewardType == RewardType::Gold ? gold : exp;
            const int amount = std::stoi(reward.RewardParam);
            // An amount is three tenths of its base, give or take a tenth. For a gold base of 1440
            // that is 432, so the bounds are 388 (from 388.8 rounded down) and 477 (475.2 rounded
            // up to 476, plus 1 for rounding in the game).
            EXPECT_GE(amount, static_cast<int>(std::floor(0.9f * 0.3f * base))) << reward.RewardParam;
            EXPECT_LE(amount, static_cast<int>(std::ceil(1.1f * 0.3f * base)) + 1) << reward.RewardParam;
            (reward.RewardType == RewardType::Gold ? golds : exps) += 1;
        }
    }
    EXPECT_GT(golds, 0);
    EXPECT_GT(exps, 0) << "about half of the cards are each";
}

TEST_F(LotteryNine, TheClaimPaysEveryTurnedCardAndLowersTheDaysCountEvenBelowZero) {
    // Today's count is 0.
    (void)Save::FightLotteryNineCount.Get();
    Save::FightLotteryNineCount.Set(0);
    game->OnOpen();
    EXPECT_TRUE(game->GameObject().ActiveSelf()) << "a count of 0 still opens the game";
    WatchVideo();
    WatchVideo();
    for (int i = 0; i < 9; ++i) Tap(i);
    // Only the gold cards are added up, because experience and fragments don't go into the gold
    // balance compared below.
    int64_t listedGold = 0;
    for (const RewardData& reward : game->RewardDatas())
        if (reward.RewardType == RewardType::Gold) listedGold += std::stoll(reward.RewardParam);
    // Read just before the claim, so the check is on the difference and the gold the profile
    // started with doesn't matter.
    const int64_t before = Save::PlayerCurrencyGD.Get();

    game->Claim();
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), before + listedGold);
    EXPECT_NE(Save::PlayerHeroFragments.Get().find("11002"), std::string::npos) << "the fragments are kept";
    // 0 less 1 gives -1: the count isn't held at zero.
    EXPECT_EQ(Save::FightLotteryNineCount.Get(), -1);
    EXPECT_FALSE(game->GameObject().ActiveSelf()) << "closing ends the chapter";
}

TEST_F(LotteryNine, ThePickupOpensTheGameOnlyOnceItHasLandedAndTheHeroReachesIt) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    ASSERT_TRUE(hero);
    arena.Step(0.1f);  // the pool starts on the first frame
    engine::Ref<engine::GameObject> wheel = arena.Pool().GetGO("Roundabout", true, PoolType::Model);
    ASSERT_TRUE(wheel);
    LotteryModel* pickup = wheel->GetComponent<LotteryModel>();
    ASSERT_TRUE(pickup) << "the pooled model carries the pickup";
    ASSERT_TRUE(pickup->Fx);
    // It falls right onto the hero, who stands still below.
    const engine::Vec3 at = hero->Transform().Position();
    pickup->Init(at.x, 20.0f, at.z);
    EXPECT_FALSE(pickup->Fx->ActiveSelf()) << "the glow waits for the landing";
    // The two steps lie on either side of the landing: this one ends 0.1 seconds before it and the
    // next one 0.1 seconds after it.
    arena.Step(LotteryModel::kFallSeconds - 0.1f);
    EXPECT_FALSE(game->GameObject().ActiveSelf()) << "nothing opens in mid-fall";
    arena.Step(0.2f);
    EXPECT_TRUE(game->GameObject().ActiveSelf()) << "the landed pickup under the hero opens the card flip";
    EXPECT_FALSE(pickup->Armed()) << "once only";
    EXPECT_FALSE(wheel->ActiveSelf()) << "back in the pool";
}

TEST(LotteryNineLayout, ShowsTableTextsInBothLanguages) {
    // Each language gets an arena of its own, with the language set before the interface is built,
    // so a label shows it whether it takes its text on building or on opening.
    for (const char* language : {"English", "Chinese"}) {
        test::Arena arena;
        SystemLanguage.Set(language);
        GameDataManager::CurrentLevel.Set(3);
        UIFightBase& root = test::BuildFightUi(arena);
        WndLotteryNine* game = root.LotteryPanelNine.TryGet();
        ASSERT_TRUE(game);
        game->OnOpen();
        // The list holds pointers to the references, so a reference without a node can be reported
        // below before anything reads through it.
        for (const engine::Ref<engine::Label>* label :
             {&game->title_Txt, &game->finalRewardDes_Txt, &game->finalRewardCount_Txt, &game->vipLimit_Txt,
              &game->chosenTimes_Txt, &game->adsAddTimes_Btn_Txt, &game->normalGet_Btn_Txt,
              &game->finalGet_Btn_Txt, &game->noTimesWarnningTxt}) {
            ASSERT_TRUE(*label) << language << ": a label without its node";
            EXPECT_FALSE((*label)->Text().empty()) << language;
        }
        const std::string picks = language == std::string("English") ? "Picks left: 3" : "剩余次数：3";
        EXPECT_EQ(game->chosenTimes_Txt->Text(), picks);
        // A closed card shows a question mark in both languages; its amount appears only once it
        // is turned.
        EXPECT_EQ(game->Items()[0]->countTxt->Text(), "?");
    }
}

}  // namespace
}  // namespace game
