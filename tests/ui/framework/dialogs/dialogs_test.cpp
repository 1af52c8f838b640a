/*
 * Exercises the toast, the confirmation questions, the information popup and the leave and quit
 * questions through their buttons. Most tests write their texts, build a view with named nodes,
 * bind it with OnInit, then show the dialog and tap. The dialogs reached through Instance() hold
 * their view and callback between calls, so a second Show or tap works on what the first one left.
 * The last test binds the shipped layout and texts in place of the hand-made ones.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/ui/ui_setup.h"
#include "foundation/timers/timer_system.h"
#include "support/game_world.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/fight_dialogs.h"
#include "ui/framework/dialogs/wnd_common_info.h"
#include "ui/framework/dialogs/wnd_new_confirmation.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/framework_links.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/view_fixture.h"

namespace game {
namespace {

using namespace view_fixture;

// Ids 1107 and 1201 share their Chinese text but differ in English, so under English a button that
// reads the wrong one of the two is noticed.
constexpr const char* kTexts = R"([
    {"ItemId": 1107, "Name": "确定", "English": "OK"},
    {"ItemId": 200202, "Name": "知道了", "English": "Got it"},
    {"ItemId": 1201, "Name": "确定", "English": "Yes"},
    {"ItemId": 1202, "Name": "取消", "English": "Cancel"},
    {"ItemId": 2163, "Name": "说明", "English": "How to play"},
    {"ItemId": 2164, "Name": "内容", "English": "Fight on"},
    {"ItemId": 2084, "Name": "离开？", "English": "Leave?"},
    {"ItemId": 2100, "Name": "体力不足", "English": "Too little energy"}
])";

class Toast : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTexts(game, kTexts);
        // The product is 1.8e15 microseconds, which a 32-bit int cannot hold; the int64_t operand
        // makes the multiplication 64 bits wide.
        clock().SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
        WneNewHintMono& view = MakeView<WneNewHintMono>("Hint", {"txtMessage", "objCloseBg"});
        hint = &WndNewHint::Instance();
        hint->OnInit(&view);
        label = view.txtMessage.Get();
    }
    // The cast is unchecked and relies on the test world running on a ManualClock.
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }
    // Moves the clock and then runs the timers that are due, without stepping the world. The jump
    // must come first, or the timers would still see the old time.
    void After(double seconds) {
        clock().Jump(seconds);
        TimerSystem::Inst().UpdateTimers();
    }

    test::GameWorld game;
    WndNewHint* hint = nullptr;
    engine::Label* label = nullptr;
};

// A toast that is already open takes the new text but gets no new timer, so the second one stays
// for only the rest of the first one's second.
TEST_F(Toast, ASecondToastShowsAtOnceAndGoesWithTheFirstOnesTimer) {
    hint->Show(2100);
    EXPECT_EQ(label->Text(), "Too little energy");
    After(0.4);
    hint->Show(std::string("Second"));
    EXPECT_EQ(label->Text(), "Second");
    EXPECT_TRUE(hint->isOpen);
    After(0.5);
    EXPECT_TRUE(hint->isOpen);
    // This is 0.4 + 0.5 + 0.15 = 1.05 s after the first opening but only 0.65 s after the second
    // Show, so a restarted timer would still leave the toast open.
    After(0.15);
    EXPECT_FALSE(hint->isOpen) << "closes 1 s after the first opening";
    EXPECT_FALSE(hint->IsShow());
    After(0.5);
    EXPECT_FALSE(hint->isOpen);
}

TEST_F(Toast, OneClosedEarlyIsNotClosedAgainByItsTimer) {
    hint->Show(std::string("First"));
    hint->OnClose();
    EXPECT_FALSE(hint->isOpen);
    After(0.5);
    hint->Show(std::string("Later"));
    // The first toast's timer would have fired at 1.0 s and it is now 1.1 s. The later toast
    // opened at 0.5 s, so its own end comes at 1.5 s, before the last check at 1.6 s.
    After(0.6);
    EXPECT_TRUE(hint->isOpen) << "the early close removed the first timer";
    After(0.5);
    EXPECT_FALSE(hint->isOpen);
}

struct Counter {
    int runs = 0;
    // The callback captures this object by pointer, so the counter must outlive every tap that can
    // still run it.
    Callback<> Run() {
        return Callback<>::From([this] { ++runs; });
    }
};

// The two dialogs differ in what OK does to the stored callback. The first drops it after one run,
// so a second tap does nothing; the second keeps it and runs it on each tap. Neither closes on OK.
TEST(ConfirmationDialogs, OkRunsTheStoredCallbackAsEachDialogPromises) {
    test::GameWorld game;
    WriteTexts(game, kTexts);
    const char* const nodes[] = {"btnClose", "objCloseBg", "txtMessage", "btnOK", "txtOK_Language"};
    // Returns the object and not the view, because OnInit of these two dialogs takes the object.
    // The node names match the fields read below.
    auto make = [&](const char* name) -> engine::GameObject& {
        auto& view =
            MakeView<WndNewConfirmationMono>(name, {nodes[0], nodes[1], nodes[2], nodes[3], nodes[4]});
        return view.GameObject();
    };

    WndNewConfirmation& once = WndNewConfirmation::Instance();
    once.OnInit(&make("Confirmation"));
    Counter first;
    once.Show("Sure?", first.Run());
    EXPECT_EQ(once.mono->txtMessage->Text(), "Sure?");
    EXPECT_EQ(once.mono->txtOK_Language->Text(), "OK");
    Tap(once.mono->btnOK.Get());
    Tap(once.mono->btnOK.Get());
    EXPECT_EQ(first.runs, 1);
    EXPECT_TRUE(once.isOpen) << "closing is left to the callback";
    Tap(once.mono->objCloseBg.Get());
    EXPECT_FALSE(once.isOpen);

    WndNewConfirmation2& kept = WndNewConfirmation2::Instance();
    kept.OnInit(&make("Confirmation2"));
    Counter second;
    kept.Show("Again?", second.Run());
    EXPECT_EQ(kept.mono->txtOK_Language->Text(), "Got it");
    Tap(kept.mono->btnOK.Get());
    Tap(kept.mono->btnOK.Get());
    EXPECT_EQ(second.runs, 2);
    EXPECT_TRUE(kept.isOpen);
}

TEST(ConfirmationDialogs, YesBuysOnceAndClosesCancelBuysNothing) {
    test::GameWorld game;
    WriteTexts(game, kTexts);
    auto& view = MakeView<WndNewConfirmation3Mono>(
        "Confirmation3", {"txtMessage", "btnYes", "btnCancel", "txtYes_Language", "txtCancel_Language"});
    WndNewConfirmation3& dialog = WndNewConfirmation3::Instance();
    dialog.OnInit(&view.GameObject());

    Counter purchase;
    dialog.Show("Buy?", purchase.Run());
    EXPECT_EQ(view.txtYes_Language->Text(), "Yes");
    EXPECT_EQ(view.txtCancel_Language->Text(), "Cancel");
    Tap(view.btnYes.Get());
    EXPECT_FALSE(dialog.isOpen);
    // The dialog is already closed, so this tap stands for a quick double tap, which must not buy
    // twice.
    Tap(view.btnYes.Get());
    EXPECT_EQ(purchase.runs, 1);

    // A fresh counter replaces the stored callback, so a run on cancel would show up in this one
    // and not in the purchase count.
    Counter declined;
    dialog.Show("Buy?", declined.Run());
    Tap(view.btnCancel.Get());
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_EQ(declined.runs, 0);
}

// The test needs an instance with no view bound, although other tests here bind the same class.
// Show then has nothing to display, yet the callback is kept.
TEST(ConfirmationDialogs, ShownBeforeBindingTheyStoreTheirCallbackButStayShut) {
    test::GameWorld game;
    WriteTexts(game, kTexts);
    WndNewConfirmation3& dialog = WndNewConfirmation3::Instance();
    Counter purchase;
    dialog.Show("Buy?", purchase.Run());
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_TRUE(dialog._clickOK);
}

TEST(InformationPopup, ShowsItsOwnTextsWhateverIdsArePassed) {
    test::GameWorld game;
    WriteTexts(game, kTexts);
    auto& view = MakeView<WndCommonInfoMono>("Info", {"btnClose", "txtTitle", "txtContent"});
    WndCommonInfo& info = WndCommonInfo::Instance();
    info.OnInit(&view);
    // Both passed ids have rows, "OK" and "Cancel", so a popup that used them would show those
    // texts instead of rows 2163 and 2164.
    info.OnOpen(1107, 1202);
    EXPECT_EQ(view.txtTitle->Text(), "How to play");
    EXPECT_EQ(view.txtContent->Text(), "Fight on");
    Tap(view.btnClose.Get());
    EXPECT_FALSE(info.isOpen);
}

struct ExitRecorder : engine::Tracked, RunExit {
    int exits = 0;
    void ExitGame() override { ++exits; }
};

TEST(LeaveFightQuestion, CancelOnlyHidesItAndOkLeavesTheRun) {
    test::GameWorld game;
    WriteTexts(game, kTexts);
    engine::Ref<engine::GameObject> pause = engine::GameObject::Create("Pause");
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Confirm", &pause->Transform());
    // The object is inactive while its buttons and label are filled in, so it is first shown
    // complete by Active(true).
    root->SetActive(false);
    WndConfirm& confirm = root->AddComponent<WndConfirm>();
    // Each pair holds the address of a field and a node name. The loop copies the pair, but
    // writing through the pointer still sets the dialog's own field.
    for (auto [field, name] :
         {std::pair{&confirm.BtnOk, "BtnOk"}, std::pair{&confirm.BtnCancel, "BtnCancel"}})
        *field = engine::GameObject::Create(name, &root->Transform());
    confirm.TipsText =
        &engine::GameObject::Create("TipsText", &root->Transform())->AddComponent<engine::Label>();
    ExitRecorder exit;
    // The recorder has to be connected before OK is tapped, since leaving the run goes through
    // this link.
    DialogLinks::Current().runExit.Connect(exit);

    confirm.Active(true);
    game.World().Step();
    EXPECT_EQ(confirm.TipsText->Text(), "Leave?");
    Tap(confirm.BtnCancel.Get());
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(pause->ActiveSelf());
    EXPECT_EQ(exit.exits, 0);

    confirm.Active(true);
    Tap(confirm.BtnOk.Get());
    EXPECT_EQ(exit.exits, 1);
}

TEST(QuitQuestion, ConfirmQuitsTheGameAndCloseOnlyDestroysTheQuestion) {
    test::GameWorld game;
    WriteTexts(game, kTexts);
    ConnectFrameworkLinks();
    // The local Ref ends with the lambda while the returned pointer is used afterwards, so the
    // scene itself must keep the object alive.
    auto make = [] {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("Quit");
        root->SetActive(false);
        HintInstanceMono& hint = root->AddComponent<HintInstanceMono>();
        hint.closeButton1 = engine::GameObject::Create("closeButton1", &root->Transform());
        hint.confirmButton = engine::GameObject::Create("confirmButton", &root->Transform());
        root->SetActive(true);
        return &hint;
    };
    HintInstanceMono* first = make();
    engine::Ref<engine::GameObject> firstRoot(&first->GameObject());
    Tap(first->closeButton1.Get());
    // The check waits for one step after the tap; a Ref reads as false once its object is
    // destroyed.
    game.World().Step();
    EXPECT_FALSE(firstRoot);
    EXPECT_FALSE(game.World().QuitRequested());

    HintInstanceMono* second = make();
    Tap(second->confirmButton.Get());
    EXPECT_TRUE(game.World().QuitRequested());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(ShippedDialogLayouts, TheYesCancelQuestionBindsItsLayoutAndBuysOnYes) {
    test::GameWorld game;
    // Shipped content replaces the hand-written table, which is why the yes button reads "OK"
    // below and not "Yes" as in the earlier test.
    game.UseShippedContent();
    // The component types must be registered before BuildView creates them from the layout.
    engine::RegisterUiComponents();
    RefLanguageList::Instance().Init();
    SystemLanguage.Set("English");
    auto* view = BuildView<WndNewConfirmation3Mono>("UI/Layouts/WndNewConfirmation3", nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->btnYes && view->btnCancel && view->txtMessage && view->txtYes_Language);
    WndNewConfirmation3& dialog = WndNewConfirmation3::Instance();
    dialog.OnInit(&view->GameObject());
    int bought = 0;
    dialog.Show("Buy?", Callback<>::From([&] { ++bought; }));
    EXPECT_EQ(view->txtYes_Language->Text(), "OK");
    EXPECT_EQ(view->txtCancel_Language->Text(), "Cancel");
    view_fixture::Tap(view->btnYes.Get());
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(dialog.isOpen);
}

}  // namespace
}  // namespace game
