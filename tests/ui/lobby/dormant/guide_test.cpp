/*
 * Drives the older guide panel and the newbie panel through their layouts and checks which parts
 * show at each value of HandGuideLevel. That saved level is the shared state: the tests set it
 * before they call a panel or tap its button, and the panels choose what to show or do from it.
 * The newbie panel leads on to the guide panel at its first step and to the combine guide at level
 * 2. Closing the guide panel writes the level back and informs the running mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/misc/ref_model_list.h"
#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "fight/messages/fight_msg.h"
#include "fight/support/arena.h"
#include "profile/room/drelm_network.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/ui_framework_components.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/view_fixture.h"
#include "ui/framework/wnd_new_mono.h"
#include "ui/lobby/combine_guide_logic.h"
#include "ui/lobby/dormant/guide/wnd_new_guide_panel.h"
#include "ui/lobby/dormant/guide/wnd_newbie_panel.h"
#include "ui/lobby/lobby_world.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

// An unset reference counts as inactive, so a check for false passes for a missing object too,
// while a check for true also proves that the reference is bound. ActiveSelf is the object's own
// flag and leaves its parents out.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

/// Animator controllers from "Animators/", as the program finds them.
void FindControllers(engine::World& world) {
    engine::Resources& resources = world.Get<engine::Resources>();
    // The source keeps a reference to the world's Resources, so it must not be called after that
    // world is gone.
    engine::AnimatorSystem::Of(world).SetControllerSource([&resources](std::string_view name) {
        const auto* controller = resources.Load<engine::AnimatorController>("Animators/" + std::string(name));
        // Sharing with an empty shared_ptr gives a pointer that owns nothing, so the controller is
        // not deleted when the last copy goes. When Load finds no controller, the result is null
        // as well.
        return std::shared_ptr<const engine::AnimatorController>(std::shared_ptr<void>(), controller);
    });
}

// Returns null when the layout can't be built and then leaves the panel unbound, so callers assert
// the result before they use the panel.
WndNewGuidePanelMono* BindGuide() {
    auto* view = BuildView<WndNewGuidePanelMono>("UI/Layouts/Lobby/Dormant/WndNewGuidePanel", nullptr);
    if (view) WndNewGuidePanel::Instance().OnInit(view);
    return view;
}

TEST(DormantGuidePanel, OpeningStartsTheRunOfTheSavedType) {
    LobbyWorld lobby;
    WndNewGuidePanelMono* view = BindGuide();
    ASSERT_NE(view, nullptr);
    // The lobby's root view and its interface listener, which the panel mutes.
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
    // The listener goes on the canvas, the parent of the object that carries WndNewMono, and both
    // must exist before OnOpen for the panel to have something to mute.
    engine::GameObject::Create("Ui_Offline", &canvas->Transform())->AddComponent<WndNewMono>();
    engine::AudioListener& listener = canvas->AddComponent<engine::AudioListener>();
    // The room type is saved before the open, because the open starts a run of whatever type is
    // saved.
    Save::RoomType.Set(RoomType::BlateSolo);
    WndNewGuidePanel::Instance().OnOpen();
    EXPECT_FALSE(listener.Enabled());
    EXPECT_TRUE(WndNewGuidePanel::Instance().isOpen);
    EXPECT_EQ(view->CloseBtnTxt->Text(), "Battle");
    EXPECT_EQ(view->TitleTxt->Text(), "First fight");
    EXPECT_TRUE(Active(view->GuideTxtObj));
    EXPECT_EQ(passive_parts::FindObject(view->Transform(), "GuideTxt")->GetComponent<engine::Label>()->Text(),
              "Move with the stick; your blades strike on their own.");
    EXPECT_EQ(LaunchManager::Instance()->gameRoomState, GameRoomState::WaitingPlayer);
    EXPECT_NE(Drelm::Net::DrelmNetwork::CurrentRoom().CustomProperties.Find("ID_device-7"), nullptr)
        << "the hero's record went into the room";
    // The lobby goes on without the run.
    LaunchManager::Instance()->gameRoomState = GameRoomState::None;
    EXPECT_EQ(lobby.Started(), RoomType::NONE);
}

// At level 0 the count shows and the close button is hidden; at level 2 it is the other way round.
TEST(DormantGuidePanel, TheCountdownShowsOnlyAtTheFirstStep) {
    LobbyWorld lobby;
    WndNewGuidePanelMono* view = BindGuide();
    ASSERT_NE(view, nullptr);
    WndNewGuidePanel& panel = WndNewGuidePanel::Instance();
    HandGuideLevel.Set(0);
    panel.ShowCountDownTxt(3);
    EXPECT_EQ(view->TxtCountDownTime->Text(), "3");
    EXPECT_TRUE(Active(view->CountDownObj));
    EXPECT_FALSE(Active(view->CloseBtn));

    HandGuideLevel.Set(2);
    panel.ShowCountDownTxt(2);
    // The call passed 2, but the label still reads "3": past the first step the text isn't written
    // at all, besides its object being hidden.
    EXPECT_EQ(view->TxtCountDownTime->Text(), "3");
    EXPECT_FALSE(Active(view->CountDownObj));
    EXPECT_TRUE(Active(view->CloseBtn));
    EXPECT_FALSE(Active(view->TipsObj));

    panel.SetGuideTxtStep(4);
    EXPECT_EQ(view->TipsTxt->Text(), "") << "the older guide texts are empty";
}

TEST(DormantGuidePanel, CloseSetsStepOneEvenFromALaterStepAndTellsTheRunningMode) {
    // An arena takes the place of the lobby world here, because closing has to reach a mode that
    // is running.
    test::Arena arena;
    RegisterUiFrameworkComponents();
    WndNewGuidePanelMono* view = BindGuide();
    ASSERT_NE(view, nullptr);
    auto* hand = BuildView<WndNewHandGuideMono>("UI/Layouts/Lobby/Dormant/WndNewHandGuide", nullptr);
    ASSERT_NE(hand, nullptr);
    WndNewHandGuide::Instance().OnInit(hand);
    ASSERT_NE(hand->GuideAnimator, nullptr);
    EXPECT_TRUE(hand->GuideAnimator->HasParameter("step", engine::AnimatorParameterType::Int));
    WndNewHandGuide::Instance().OnOpen();
    WndNewGuidePanel::Instance().OnOpen();

    int heard = 0;
    // One Callback object is kept for both add and release, so the same listener is taken off
    // again. It holds a reference to the local count and therefore has to be released before the
    // test returns.
    const Callback<> listener = Callback<>::From([&heard] { ++heard; });
    arena.Mode().Notify().add(static_cast<uint16_t>(ModeMsg::GameModeStateChange), listener);
    // Set after both windows are open, so the close meets level 4. It writes 1 outright and
    // doesn't step down from 4 to 3.
    HandGuideLevel.Set(4);
    Tap(view->CloseBtn.TryGet());
    EXPECT_EQ(HandGuideLevel.Get(), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(WndNewGuidePanel::Instance().isOpen);
    EXPECT_FALSE(WndNewHandGuide::Instance().isOpen);
    EXPECT_FALSE(Active(view->GuideTxtObj));
    EXPECT_FALSE(Active(view->CloseBtn));
    arena.Mode().Notify().release(static_cast<uint16_t>(ModeMsg::GameModeStateChange), listener);
}

/// The newbie panel on its layout, with a main page view that holds the combine guide.
class DormantNewbie : public ::testing::Test {
protected:
    void SetUp() override {
        RefModelList::Instance().Init();
        // The controller source is in place before the layout is built, so it is ready whenever
        // the panel's animators look up their controllers.
        FindControllers(lobby.game.World());
        view = BuildView<WndNewbieMono>("UI/Layouts/Lobby/Dormant/WndNewbiePanel", nullptr);
        ASSERT_NE(view, nullptr);
        WndNewbiePanel::Instance().OnInit(view);
        // The guide panel is bound too, because the button of the first step opens it.
        ASSERT_NE(BindGuide(), nullptr);
        WndNewMainMono& main = view_fixture::MakeView<WndNewMainMono>("Main", {});
        engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Guide", &main.Transform());
        combine = &holder->AddComponent<CombineGuideLogic>();
        // The view is put straight into the main window without OnInit or OnOpen; the combine
        // guide is reached through this view.
        WndNewMain::Instance().mono = engine::Ref<WndNewMainMono>(&main);
    }
    // Gives the name as a string of its own. The animator must be set, as it is used without a
    // check.
    std::string State(const engine::Ref<engine::Animator>& animator) {
        return std::string(animator->CurrentStateInfo().name);
    }

    // Built with the fixture, so the world exists before SetUp creates objects in it. The two
    // pointers below own nothing and point into this world.
    LobbyWorld lobby;
    WndNewbieMono* view = nullptr;
    CombineGuideLogic* combine = nullptr;
};

TEST_F(DormantNewbie, TheFirstStepPointsAtTheFightAndItsButtonOpensTheGuide) {
    HandGuideLevel.Set(0);
    WndNewbiePanel::Instance().CheckGuide();
    EXPECT_TRUE(WndNewbiePanel::Instance().isOpen);
    EXPECT_TRUE(Active(view->Step1));
    EXPECT_FALSE(Active(view->Step2));
    EXPECT_EQ(State(view->Anim1), "newbie1");
    EXPECT_EQ(view->Step1StartTxt->Text(), "Battle");
    EXPECT_EQ(view->RankTxt->Text(), "") << "the rank tiers are never loaded";

    Tap(view->Step1Btn.TryGet());
    EXPECT_FALSE(WndNewbiePanel::Instance().isOpen);
    EXPECT_TRUE(WndNewGuidePanel::Instance().isOpen);
    // The tap started a run through the guide panel, so the room state is put back before the
    // world is taken down.
    LaunchManager::Instance()->gameRoomState = GameRoomState::None;
}

TEST_F(DormantNewbie, TheSecondStepShowsTheFirstHeroAndItsPriceAndBuysOnlyAtStepTwo) {
    // The price is looked up under the model id as a text key: record "1" holds "500", and that is
    // what the label shows.
    Save::PlayerModelRecords.Set(R"({"1": {"GDPrice": "500"}})");
    // Level 1 brings up the second step, since the levels count from 0.
    HandGuideLevel.Set(1);
    WndNewbiePanel::Instance().CheckGuide();
    EXPECT_TRUE(WndNewbiePanel::Instance().isOpen);
    EXPECT_FALSE(Active(view->Step1));
    EXPECT_TRUE(Active(view->Step2));
    EXPECT_EQ(State(view->Anim2), "newbie2");
    EXPECT_EQ(view->BuyPrice->Text(), "500");
    const ModelData* first = RefModelList::Instance().Get(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(view->BuyIcon->Enabled()) << first->IconName;

    Tap(view->Step2Btn.TryGet());
    EXPECT_TRUE(WndNewbiePanel::Instance().isOpen) << "below step 2 the button does nothing";

    // The level is read at the tap, not at the opening, so the button starts to work on a panel
    // that is already on screen.
    HandGuideLevel.Set(2);
    Tap(view->Step2Btn.TryGet());
    EXPECT_FALSE(WndNewbiePanel::Instance().isOpen);
    EXPECT_FALSE(Active(view->Step2));
    EXPECT_TRUE(combine->show);
}

TEST_F(DormantNewbie, AtStepTwoTheCombineGuideShowsInsteadAndLaterStepsShowNothing) {
    Save::PlayerModelRecords.Set("");
    HandGuideLevel.Set(2);
    WndNewbiePanel::Instance().CheckGuide();
    EXPECT_FALSE(WndNewbiePanel::Instance().isOpen);
    EXPECT_TRUE(combine->show);
    EXPECT_EQ(view->BuyPrice->Text(), "") << "no model record, no price";

    // Cleared by hand, so that a true value afterwards could come just from the second CheckGuide.
    combine->show = false;
    HandGuideLevel.Set(8);
    WndNewbiePanel::Instance().CheckGuide();
    EXPECT_FALSE(WndNewbiePanel::Instance().isOpen);
    EXPECT_FALSE(combine->show);
}

}  // namespace
}  // namespace game
