/*
 * Drives WndToutorial::CheckStep and checks which of three outcomes it picks: a tutorial fight,
 * the offer to return to a saved run, or nothing at all. Each test builds a LobbyWorld, binds the
 * offer's view, writes the tutorial step and the saved run, and then lets CheckStep decide. The
 * outcome is read from the started run type, the offer's isOpen and what is left of the saved run.
 * The offer is a singleton, so it has to be bound to a view of the current world before the
 * decision runs.
 */
#include <gtest/gtest.h>

#include "lobby_world.h"
#include "profile/lobby/mgr_new_main.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/wnd_return_game.h"
#include "ui/lobby/wnd_toutorial.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;
using lobby_test::Tap;

/// The return-to-run offer bound to its shipped layout.
WndReturnGameMono* BindOffer() {
    auto* view = BuildView<WndReturnGameMono>("UI/Layouts/Lobby/WndReturnGame", nullptr);
    WndReturnGame::Instance().OnInit(view);
    return view;
}

// Fills both places that hold a run, the snapshot and the saved string, because dropping a run has
// to empty both.
void HoldRun(RoomType type) {
    RunSnapshot run;
    run.GameMode = type;
    run.LevelId = 3;
    MgrNewMain::GameProgressData() = run;
    GameDataManager::GameProgressData.Set("saved");
}

bool OfferOpen() { return WndReturnGame::Instance().isOpen; }

TEST(FirstScreen, DecidesByTheTutorialStepTheSavedRunAndAPendingReviveVideo) {
    const struct {
        const char* name;
        int step;
        bool snapshot;
        int dieWaitForAds;
        RoomType started;
        bool offer;
        bool runKept;
    } cases[] = {
        {"a new save goes into the tutorial fight", 0, false, 0, RoomType::BlateSolo, false, false},
        {"tutorial step 5 is still the tutorial", 5, true, 0, RoomType::BlateSolo, false, true},
        {"a saved run is offered back", 6, true, 0, RoomType::NONE, true, true},
        {"a hero who died waiting for a video loses the run", 6, true, 1, RoomType::NONE, false, false},
        {"nothing due: nothing opens", 11, false, 0, RoomType::NONE, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyWorld world;
        ASSERT_NE(BindOffer(), nullptr);
        HandGuideLevel.Set(c.step);
        GameDataManager::DieWaitForAds.Set(c.dieWaitForAds);
        // The held run is endless, so the BlateSolo start in the step 5 row cannot come from
        // resuming it.
        if (c.snapshot) HoldRun(RoomType::BlateEndless);

        WndToutorial::CheckStep();

        EXPECT_EQ(world.Started(), c.started);
        EXPECT_EQ(OfferOpen(), c.offer);
        EXPECT_EQ(MgrNewMain::GameProgressData().has_value(), c.runKept);
        // The flag reads 0 after each row, also after the one that set it to 1.
        EXPECT_EQ(GameDataManager::DieWaitForAds.Get(), 0);
    }
}

TEST(FirstScreen, ResumingStartsTheSavedRunsTypeWithoutEnergy) {
    // Two types, so that a resume that ignored the snapshot's GameMode would fail one pass.
    for (RoomType type : {RoomType::BlateEndless, RoomType::BlateSolo}) {
        SCOPED_TRACE(static_cast<int>(type));
        LobbyWorld world;
        WndReturnGameMono* view = BindOffer();
        ASSERT_NE(view, nullptr);
        WndReturnGame& offer = WndReturnGame::Instance();
        HandGuideLevel.Set(11);
        HoldRun(type);
        WndToutorial::CheckStep();
        ASSERT_TRUE(offer.isOpen);
        EXPECT_EQ(view->DescTxt->Text(),
                  RefLanguageList::Instance().GetNewLanguage(WndReturnGame::kDescText));

        Tap(view->BtnOk.TryGet());

        EXPECT_EQ(world.Started(), type);
        EXPECT_TRUE(world.energy.asked.empty()) << "a resumed run is paid for already";
        EXPECT_FALSE(offer.isOpen);
    }
}

TEST(FirstScreen, DroppingTheRunClearsItBeforeTheDecisionRunsAgain) {
    LobbyWorld lobby;
    ASSERT_NE(BindOffer(), nullptr);
    HandGuideLevel.Set(11);
    HoldRun(RoomType::BlateSolo);
    WndToutorial::CheckStep();
    ASSERT_TRUE(OfferOpen());

    Tap(WndReturnGame::Instance().mono->BtnCancel.TryGet());

    EXPECT_FALSE(MgrNewMain::GameProgressData().has_value());
    EXPECT_EQ(GameDataManager::GameProgressData.Get(), "");
    EXPECT_FALSE(OfferOpen()) << "the decision ran again and found no run to offer";
    EXPECT_EQ(lobby.Started(), RoomType::NONE);
}

}  // namespace
}  // namespace game
