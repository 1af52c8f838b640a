/*
 * Tests a waiting-room window and three plain waiting panels. The window keeps a list of free seat
 * numbers; an arrival takes one, uncovers that seat in the view and adds a short-lived row that
 * rises and destroys itself. The fixture builds the view under a root object and attaches it to
 * the shared window by hand, while the launcher reaches the window through a link to write the
 * seconds waited. Time moves only through Step, so the tests choose the moment they look at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dormant_world.h"
#include "engine/scene/scene.h"
#include "profile/launch/launch_links.h"
#include "profile/launch/launch_manager.h"
#include "ui/framework/wnd_new_mono.h"
#include "ui/lobby/dormant/wait/wait_panels.h"
#include "ui/lobby/dormant/wait/wnd_new_wait.h"

namespace game {
namespace {

using dormant_test::DormantWorld;
using dormant_test::WarningRecorder;

class WaitWindow : public DormantWorld {
protected:
    void SetUp() override {
        DormantWorld::SetUp();
        RegisterWaitComponents();
        BindWaitWindow();
        root = &engine::GameObject::Create("Ui_Offline")->AddComponent<WndNewMono>();
        BuildWaitView(*root);
        // The root hands out its views by name. The cast gives null for a missing view as well as
        // for one of another type, and the assertion then stops the test before the view is used.
        view = dynamic_cast<WndNewWaitMono*>(root->View("wndNewWaitMono"));
        ASSERT_NE(view, nullptr);
        // Attaches the window to the view just built; its calls have nothing to write to before
        // this.
        WndNewWait::Instance().OnInit(&view->GameObject());
    }

    /// The seats uncovered, by number.
    std::vector<int> Taken() const {
        // A seat counts as taken once its cover is hidden. A seat without a cover object is left
        // out, and the numbers come in the order of the view's list.
        std::vector<int> taken;
        for (const BattlePersonInfo& seat : view->_infoList)
            if (seat.objCover && !seat.objCover->ActiveSelf()) taken.push_back(seat.index);
        return taken;
    }
    // Points into the view's own list, or is null when no seat has the number.
    const BattlePersonInfo* SeatOf(int index) const {
        for (const BattlePersonInfo& seat : view->_infoList)
            if (seat.index == index) return &seat;
        return nullptr;
    }

    WndNewMono* root = nullptr;
    WndNewWaitMono* view = nullptr;
};

TEST_F(WaitWindow, OpeningFreesTenSeatsAndCountsNoPlayers) {
    ASSERT_EQ(view->_infoList.size(), 10u);
    // Cleared first, so that the 3 found below must have been written by opening the window.
    LaunchManager::Instance()->gameRoomCanReviveForAdsNum = 0;
    WndNewWait& window = WndNewWait::Instance();
    window.OnOpen();
    EXPECT_EQ(window._intList, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(view->txtWait_Language->Text(), "Waiting for players");
    EXPECT_EQ(view->ReadyTxt->Text(), "The battle starts when the room is full");
    EXPECT_EQ(view->CheckNum->Text(), "0/1");
    EXPECT_FLOAT_EQ(view->FillImage->FillAmount(), 0);
    EXPECT_FALSE(view->objList->ActiveSelf());
    EXPECT_EQ(LaunchManager::Instance()->gameRoomCanReviveForAdsNum, 3);

    window.RefreshNum(3, 10);
    EXPECT_EQ(view->CheckNum->Text(), "3/10");
    EXPECT_FLOAT_EQ(view->FillImage->FillAmount(), 0.3f);
    // A room size of 0 must not be used as a divisor; the fill stays 0 instead of becoming
    // infinite.
    window.RefreshNum(2, 0);
    EXPECT_FLOAT_EQ(view->FillImage->FillAmount(), 0) << "a room of no size fills nothing";

    window.ActiveRoot(false);
    EXPECT_FALSE(view->Root->ActiveSelf());
    window.ActiveRoot(true);
    EXPECT_TRUE(view->Root->ActiveSelf());

    window.OnClose();
    EXPECT_TRUE(window._intList.empty());
    EXPECT_FALSE(view->GameObject().ActiveSelf());
}

TEST_F(WaitWindow, EachArrivalTakesAFreeSeatAndItsRowRisesAndGoes) {
    WndNewWait& window = WndNewWait::Instance();
    window.OnOpen();
    // Opening leaves the list hidden, so the test shows it itself before a row is added.
    view->objList->SetActive(true);
    window.Update(2, "Kit");
    ASSERT_EQ(Taken().size(), 1u);
    // The test asks which seat was taken rather than expecting a certain number.
    const BattlePersonInfo* seat = SeatOf(Taken()[0]);
    EXPECT_EQ(seat->txtItemName->Text(), "Kit");
    EXPECT_TRUE(seat->imgItemIcon->Enabled()) << "model 2's icon";
    EXPECT_EQ(window._intList.size(), 9u);

    // The arrival row: a copy of the template, rising from -677 to -444 while its line fades.
    ASSERT_EQ(view->objList->Transform().ChildCount(), 2);
    engine::GameObject& row = view->objList->Transform().Child(1).GameObject();
    WaitItem* item = row.GetComponent<WaitItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(row.ActiveSelf());
    EXPECT_EQ(item->NickName->Text(), "Kit");
    EXPECT_EQ(item->WaitTxt->Text(), "joined the room");
    EXPECT_FLOAT_EQ(row.Transform().LocalPosition().y, -677);
    // This reference turns false once the object is destroyed. The plain reference row and the
    // pointer item dangle from then on, so nothing may read them after the second step.
    engine::Ref<engine::GameObject> alive(&row);
    // After 0.1 seconds the row must have covered at least 77 of its 233 units; by 0.35 seconds it
    // must be gone.
    Step(0.1f);
    EXPECT_GT(row.Transform().LocalPosition().y, -600) << "an exponential ease-out is fast at first";
    EXPECT_LT(item->WaitTxt->Color().a, 0.5f);
    Step(0.25f);
    EXPECT_FALSE(alive) << "the row destroys itself";
    EXPECT_FALSE(view->waitItem->GameObject().ActiveSelf()) << "the template stays hidden";

    // A seat for each of the ten; the eleventh finds none.
    for (int i = 0; i < 9; ++i) window.Update(99, "P" + std::to_string(i));
    EXPECT_EQ(Taken().size(), 10u);
    EXPECT_TRUE(window._intList.empty());
    window.Update(1, "Late");
    EXPECT_EQ(Taken().size(), 10u);
    for (const BattlePersonInfo& s : view->_infoList) EXPECT_NE(s.txtItemName->Text(), "Late");
}

TEST_F(WaitWindow, AModelWithoutARowUncoversTheSeatWithTheNameOnly) {
    WndNewWait& window = WndNewWait::Instance();
    window.OnOpen();
    window.UpdateInfo(4, 99, "Nim");
    EXPECT_EQ(Taken(), std::vector<int>{4});
    EXPECT_EQ(SeatOf(4)->txtItemName->Text(), "Nim");
    // Seat 11 does not exist, so the call must change nothing.
    window.UpdateInfo(11, 1, "Nobody");
    EXPECT_EQ(Taken(), std::vector<int>{4});
}

TEST_F(WaitWindow, TheLauncherWritesTheSecondsWaitedAndTheViewOutlivesTheLobby) {
    LaunchManager* launcher = LaunchManager::Instance();
    ASSERT_NE(launcher, nullptr);
    // Starts the launcher's wait, whose time the steps below advance.
    launcher->GameStartButton(RoomType::BlateSolo, true);
    Step(0.5f);
    EXPECT_EQ(view->txtWaitTime->Text(), "0");
    // This makes 1.1 seconds in total. The text shows whole seconds, rounded down: 0.5 reads "0"
    // and 1.1 reads "1".
    Step(0.6f);
    EXPECT_EQ(view->txtWaitTime->Text(), "1");
    EXPECT_EQ(WndNewWait::Instance()._time, "1");
    engine::Ref<engine::GameObject> kept(&view->GameObject());
    Step(2.0f);
    ASSERT_EQ(lobby.game.World().Scenes().ActiveScene()->Name(), "Fight");
    EXPECT_TRUE(kept) << "its canvas is kept across scene loads";

    // Built again for the next lobby visit, the kept view is handed over, not doubled.
    auto& next = engine::GameObject::Create("Ui_Offline")->AddComponent<WndNewMono>();
    // Builds a second root while the first view is still alive; the new root must return that same
    // component under the name.
    BuildWaitView(next);
    EXPECT_EQ(next.View("wndNewWaitMono"), kept->GetComponent<WndNewWaitMono>());
}

TEST_F(DormantWorld, WithoutAViewTheSecondsGoNowhere) {
    // Links the window for the launcher but attaches no view. The seconds must then be dropped
    // quietly: the stored time stays empty and no warning is written.
    BindWaitWindow();
    WarningRecorder warnings;
    ASSERT_NE(LaunchLinks::Current().wait.Get(), nullptr);
    LaunchLinks::Current().wait.Get()->SetTextInfo("3");
    EXPECT_EQ(WndNewWait::Instance()._time, "");
    EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(DormantWorld, TheWaitingPanelsOpenAndCloseAndTheFourthSaysLoading) {
    // Windows 2 and 3 use the same layout and view type, yet each gets an instance of its own,
    // which is why one can be hidden while the other is shown.
    auto* shared2 = Bind<WndNewWaitMono2>("WndNewWait2", WndNewWait2::Instance());
    auto* shared3 = Bind<WndNewWaitMono2>("WndNewWait2", WndNewWait3::Instance());
    auto* four = Bind<WndNewWaitMono4>("WndNewWait4", WndNewWait4::Instance());
    ASSERT_TRUE(shared2 && shared3 && four);
    // Full-screen panels: each goes on the window stack and hides the one below.
    WndNewWait2::Instance().OnOpen();
    EXPECT_TRUE(shared2->GameObject().ActiveSelf());
    WndNewWait3::Instance().OnOpen();
    EXPECT_TRUE(shared3->GameObject().ActiveSelf());
    EXPECT_FALSE(shared2->GameObject().ActiveSelf());
    WndNewWait3::Instance().OnClose();
    EXPECT_FALSE(shared3->GameObject().ActiveSelf());
    EXPECT_TRUE(shared2->GameObject().ActiveSelf()) << "back on top";
    WndNewWait4::Instance().OnOpen();
    EXPECT_TRUE(four->GameObject().ActiveSelf());
    EXPECT_EQ(four->txtWait_Language->Text(), "Loading…");
}

}  // namespace
}  // namespace game
