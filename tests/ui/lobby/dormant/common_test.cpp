/*
 * Checks the shared lobby layer, first without a view and then bound to its layout, along with the
 * helpers that prepare a showcase hero. Saved values are set first, then a direct call or a
 * broadcast makes the layer act, and the result is read from the main page's texts, the hero
 * holder or the camera. A broadcast kind stays with its first receiver, so the order of
 * registration matters. Timed checks go through the fixture's Step, which turns seconds into
 * int(seconds * 60) + 1 world steps.
 */
#include <gtest/gtest.h>

#include <any>
#include <span>

#include "dormant_world.h"
#include "engine/model/model_renderer.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/text_widgets.h"
#include "foundation/events/mgr_broad_cast.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "ui/lobby/dormant/common/showcase_model.h"
#include "ui/lobby/dormant/common/wnd_new_common.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using dormant_test::DormantWorld;
using dormant_test::WarningRecorder;

TEST_F(DormantWorld, TheLoginRetrysSweepReachesTheMainPageWithoutTheLayersView) {
    WndNewMainMono* main = BindMainPage();
    ASSERT_NE(main, nullptr);
    auto& field = engine::GameObject::Create("Name", &main->Transform())->AddComponent<engine::InputField>();
    main->inputFieldPlayerName = engine::Ref<engine::InputField>(&field);
    Save::PlayerNickname.Set("Rook");
    Save::PlayerCurrencyCT.Set(42);
    // The label has to start as "Battle", or finding "Ranked battle" below would not prove that
    // the layer changed it.
    ASSERT_EQ(main->txtBattleName_Language->Text(), "Battle");

    // Recording starts after the main page is bound, so the total of one line covers just the two
    // layer calls. Count compares whole lines, not parts of them.
    WarningRecorder warnings;
    WndNewCommon& layer = WndNewCommon::Instance();
    layer.OnData(true, true, 1'799'056'800);
    layer.OnShowModel(true);
    EXPECT_EQ(field.Text(), "Rook");
    EXPECT_EQ(main->txtBattleName_Language->Text(), "Ranked battle")
        << "text 1022 stays until the next refresh";
    EXPECT_EQ(main->txtDiamond->Text(), "42");
    EXPECT_EQ(warnings.Count("UI模型节点为空"), 1) << "the hero model has no holder";
    EXPECT_EQ(warnings.lines.size(), 1u) << "closing the unbound waiting panel says nothing";
    EXPECT_EQ(layer.model.TryGet(), nullptr);

    // Puts the first text back, so that a relayed rank broadcast would show as a change to "Ranked
    // battle".
    main->txtBattleName_Language->SetText("Battle");
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshPlayerRankData);
    EXPECT_EQ(main->txtBattleName_Language->Text(), "Battle") << "unbound, the layer relays nothing";

    layer.OnInit();
    EXPECT_EQ(warnings.Count("未初始化WndNewWait3"), 1) << "its set-up opens the unbound waiting panel";
}

TEST_F(DormantWorld, BoundTheLayerRelaysTheBroadcastKindsThatNobodyElseHolds) {
    WndNewMainMono* main = BindMainPage();
    ASSERT_NE(main, nullptr);
    // Someone else holds the currency kind first: the layer's registration of it is dropped.
    int others = 0;
    // This must run before Bind, because binding is when the layer registers its own receivers.
    MgrBroadCast::ReginBroadCast(
        BroadCastType::UIRefreshCommonCurrency,
        BroadCastItem::DelegateMethod::From([&others](std::span<const std::any>) { ++others; }));
    // The instance is passed just to let the compiler deduce the window type; Bind fetches
    // Window::Instance() itself. The view is left shut, and the relays below work all the same.
    auto* view = Bind<WndNewCommonMono>("WndNewCommon", WndNewCommon::Instance());
    ASSERT_NE(view, nullptr);

    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshPlayerRankData);
    EXPECT_EQ(main->txtBattleName_Language->Text(), "Ranked battle");
    Save::PlayerCurrencyCT.Set(9);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshRights);
    EXPECT_EQ(main->txtDiamond->Text(), "9");
    // The saved 11 never reaches the label: the broadcast goes to the counter alone, so the 9 from
    // the rights refresh stays.
    Save::PlayerCurrencyCT.Set(11);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshCommonCurrency);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(main->txtDiamond->Text(), "9") << "the earlier receiver kept the kind";

    // The hero relay places the current model in the holder, replacing the one before.
    Save::PlayerCurrModelId.Set(3);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshCommonHero);
    engine::GameObject* first = WndNewCommon::Instance().model.TryGet();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Transform().Parent(), &view->objHeroParanct->Transform());
    EXPECT_EQ(first->Layer(), showcase_model::kUiLayer);
    EXPECT_FLOAT_EQ(first->Transform().LocalScale().x, 60);
    EXPECT_FLOAT_EQ(first->Transform().LocalPosition().y, 150);
    EXPECT_FLOAT_EQ(first->Transform().LocalPosition().z, -200);
    EXPECT_NEAR(first->Transform().LocalEulerAngles().y, 180, 0.01);
    WndNewCommon::Instance().UpdateHero({});
    // The children are counted after a world step, so a removal that waits for one has happened.
    // One child left means UpdateHero replaced the copy instead of adding a second.
    lobby.game.World().Step();
    EXPECT_EQ(view->objHeroParanct->Transform().ChildCount(), 1);

    WndNewCommon::Instance().OnShowModel(false);
    EXPECT_FALSE(view->objHeroParanct->ActiveSelf());
    WndNewCommon::Instance().OnShowModel(true);
    EXPECT_TRUE(view->objHeroParanct->ActiveSelf());
}

TEST_F(DormantWorld, TheLayersCameraTurnsInItsTimeAndTheBattleBonusComesOnce) {
    WndNewCommon& layer = WndNewCommon::Instance();
    auto* view = Bind<WndNewCommonMono>("WndNewCommon", layer);
    ASSERT_NE(view, nullptr);
    view->GameObject().SetActive(true);
    view->tranpTime = 500;
    layer.Update3DCameraRotation(90);
    // 0.25 gives 16 world steps, which must leave the turn under way; the 19 steps of the later
    // call must finish it.
    Step(0.25f);
    const float halfway = view->obj3DCamera->Transform().LocalEulerAngles().y;
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, 89);
    Step(0.3f);
    EXPECT_NEAR(view->obj3DCamera->Transform().LocalEulerAngles().y, 90, 0.01);

    int granted = 0;
    // One callback is offered twice and runs once, so a repeated call grants nothing more.
    const auto grant = Callback<>::From([&granted] { ++granted; });
    layer.AddBattleBuff(grant);
    layer.AddBattleBuff(grant);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(LaunchManager::Instance()->HadBattleBuffFormAds);
}

TEST_F(DormantWorld, TheNameFieldShowsAFewTenthsOfASecondLater) {
    WndNewMainMono* main = BindMainPage();
    ASSERT_NE(main, nullptr);
    engine::Ref<engine::GameObject> field = engine::GameObject::Create("Name", &main->Transform());
    main->inputFieldPlayerName = engine::Ref<engine::InputField>(&field->AddComponent<engine::InputField>());
    field->SetActive(false);
    WndNewCommon::Instance().DelayShowInput();
    // 13 steps are too few for the field to show; the 10 more below bring it up.
    Step(0.2f);
    EXPECT_FALSE(field->ActiveSelf());
    Step(0.15f);
    EXPECT_TRUE(field->ActiveSelf());
}

TEST_F(DormantWorld, AShowcaseCopyLosesWhatOnlyAFighterNeeds) {
    engine::RegisterPhysicsComponents();
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Hero");
    object->AddComponent<engine::CharacterController>();
    object->AddComponent<engine::ModelRenderer>();
    showcase_model::StripFightOnly(*object);
    EXPECT_EQ(object->GetComponent<engine::CharacterController>(), nullptr);
    EXPECT_NE(object->GetComponent<engine::ModelRenderer>(), nullptr);
}

TEST(CommonLayerRules, ATallScreenKeepsTheLobbyAtTwoToOneCentred) {
    // The inset is half of the height beyond twice the width: (2400 - 2 * 1080) / 2 = 120. At 1920
    // the same sum gives -120, which is held at 0.
    EXPECT_FLOAT_EQ(WndNewCommon::TallScreenInset(1080, 2400), 120);
    EXPECT_FLOAT_EQ(WndNewCommon::TallScreenInset(1080, 2160), 0) << "exactly 2:1";
    EXPECT_FLOAT_EQ(WndNewCommon::TallScreenInset(1080, 1920), 0);
    // A width of zero is a case of its own, since the plain sum would give 960.
    EXPECT_FLOAT_EQ(WndNewCommon::TallScreenInset(0, 1920), 0);
    EXPECT_TRUE(showcase_model::IsFightOnly("PlayerCtrl"));
    EXPECT_TRUE(showcase_model::IsFightOnly("CharacterController"));
    EXPECT_TRUE(showcase_model::IsFightOnly("RemoteCallReceiver"));
    EXPECT_FALSE(showcase_model::IsFightOnly("ModelRenderer"));
}

}  // namespace
}  // namespace game
