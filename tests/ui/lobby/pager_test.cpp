/*
 * Runs the lobby's pager over five small test pages and checks how its tabs, swipes, wheel and red
 * dots behave. The Pager fixture builds a MgrNewMain with level limits, a ScrollPanel on the
 * shipped layout and one PageView per page, then calls Init. Tests act through the ScrollListener,
 * SendBtnClick or Messenger events and read CurIndex, the tabs and the counters back. Locks follow
 * from the saved level against Level_Limits, so level 5 leaves Talent and endless locked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/text/ref_language_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "lobby_world.h"
#include "profile/lobby/mgr_new_main.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/lobby/scroll_panel.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;

class PageView final : public BaseMono {
public:
    // Counts selections only; a call with false is not counted.
    int selectedCalls = 0;
    void OnMdiSelected(bool value) override {
        if (value) ++selectedCalls;
    }
};

/// The shipped pager laid out over five pages: shop, equip, main, Talent and endless; the
/// talent page opens at level 21 and the endless page at 41.
class Pager {
public:
    Pager() {
        params.Level_Limits = {{"Talent", 21}, {"endless", 41}};
        engine::Ref<engine::GameObject> controller = engine::GameObject::Create("MgrNewMain");
        lobbyController = &controller->AddComponent<MgrNewMain>();
        // The controller is given a pointer to params, so a test may change the limits after Init,
        // and the Pager must stay where it was built.
        lobbyController->SetParams(&params);
        // Saved values and ItemData have to be in place before Init, which builds the tabs and
        // their locks from them.
        GameDataManager::CurrentLevel.Set(5);
        GameDataManager::IsUnLockEquip.Set(true);
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("ScrollPanel");
        object->AddComponent<engine::RectTransform>();
        panel = &object->AddComponent<ScrollPanel>();
        const auto* layout = engine::World::Current().Get<engine::Resources>().Load<engine::Layout>(
            "UI/Layouts/Lobby/ScrollPanel");
        layout->Instantiate(&object->Transform(), panel);
        panel->imgLock = CommonFunction::loadSprite("UI/Icon_Lock");
        const char* keys[] = {"shop", "equip", "", "Talent", "endless"};
        for (int i = 0; i < 5; ++i) {
            engine::Ref<engine::GameObject> page =
                engine::GameObject::Create(std::string("Page") + std::to_string(i));
            page->AddComponent<engine::RectTransform>();
            pages.push_back(&page->AddComponent<PageView>());
            ScrollPanelItem item;
            item.order = i;
            item.TitleId = 1023;
            item.WndMono = engine::Ref<BaseMono>(pages.back());
            item.ParamKey = keys[i];
            item.IconSelected = CommonFunction::loadSprite("UI/Icon_Blades");
            panel->ItemData.push_back(item);
        }
        panel->Init();
    }

    ScrollListener& Listener() { return *panel->listener(); }
    ScrollButton& Tab(int index) { return *panel->lstBtn()[index]; }
    /// One swipe whose last movement step is `deltaX`.
    void Swipe(float deltaX) {
        engine::PointerEventData data;
        Listener().OnBeginDrag(data);
        data.delta = {deltaX, 0};
        Listener().OnDrag(data);
        // The release reuses the same data, so it still carries the last step's delta.
        Listener().OnEndDrag(data);
    }

    GlobalParams params;
    MgrNewMain* lobbyController = nullptr;
    ScrollPanel* panel = nullptr;
    std::vector<PageView*> pages;
};

TEST(LobbyPager, StartsOnTheMiddlePageWithTheSelectedTabTwiceAsWide) {
    LobbyWorld lobby;
    Pager pager;
    ASSERT_EQ(pager.panel->lstBtn().size(), 5u);
    EXPECT_EQ(pager.Listener().CurIndex, 2);
    // Page 2 of 0 to 4 stands at 2 / 4 = 0.5 along the bar.
    EXPECT_FLOAT_EQ(pager.panel->scrollbar->Value(), 0.5f);
    EXPECT_FLOAT_EQ(pager.Tab(2).GameObject().GetComponent<engine::RectTransform>()->SizeDelta().x,
                    2 * pager.Tab(0).GameObject().GetComponent<engine::RectTransform>()->SizeDelta().x);
    for (PageView* page : pager.pages) EXPECT_FALSE(page->isALLWnd) << "pages stay out of the window stack";
}

TEST(LobbyPager, SwipesSkipLockedPagesAndNeedOneFastStep) {
    LobbyWorld lobby;
    Pager pager;
    ASSERT_TRUE(pager.Tab(3).IsLock());
    ASSERT_TRUE(pager.Tab(4).IsLock());
    ASSERT_NE(pager.Tab(3).LockMask(), nullptr);

    // A negative step moves to the right: pages 3 and 4 are both locked, so there is nowhere to
    // land.
    pager.Swipe(-60);
    EXPECT_EQ(pager.Listener().CurIndex, 2) << "both pages to the right are locked";
    pager.Swipe(30);
    EXPECT_EQ(pager.Listener().CurIndex, 2) << "a slow step snaps back";
    // 30 is too slow and 60 fast enough; the needed step lies somewhere between.
    pager.Swipe(60);
    EXPECT_EQ(pager.Listener().CurIndex, 1);
    EXPECT_EQ(ScrollPanel::nowScrollIndex(), 1);
    EXPECT_EQ(pager.pages[1]->selectedCalls, 1);
    // The first of these reaches page 0, the second finds no page beyond it.
    pager.Swipe(60);
    pager.Swipe(60);
    EXPECT_EQ(pager.Listener().CurIndex, 0) << "nothing lies left of the first page";

    // A tutorial may open a locked page by key, in any case; its tab keeps the padlock, on
    // the page and after it.
    const engine::Sprite* padlock = pager.Tab(3).imgIcon->Sprite();
    // The padlock has to differ from the page's own selected icon, or the checks after it would
    // prove nothing.
    ASSERT_NE(padlock, pager.panel->ItemData[3].IconSelected);
    pager.panel->SendBtnClick("TALENT");
    EXPECT_EQ(pager.Listener().CurIndex, 3);
    EXPECT_EQ(pager.Tab(3).imgIcon->Sprite(), padlock);
    pager.panel->SendBtnClick("equip");
    EXPECT_EQ(pager.Tab(3).imgIcon->Sprite(), padlock);
    pager.panel->SendBtnClick("TALENT");
    // Tabs are found by key whatever the case, Endless for endless; an unknown key gives null.
    EXPECT_EQ(pager.panel->GetBtnTransform("Endless"), &pager.Tab(4).Transform());
    EXPECT_EQ(pager.panel->GetBtnTransform("trial"), nullptr);
}

TEST(LobbyPager, ALockedTabNamesTheLevelToClear) {
    LobbyWorld lobby;
    Pager pager;
    const RefLanguageList& texts = RefLanguageList::Instance();
    // Opens at 21: the last level of chapter 2 is the one to clear.
    EXPECT_EQ(pager.panel->ItemData[3].LockTip(), texts.GetNewLanguage(2039, 2, 10));
    // A page that opens inside chapter 1 names a level of it, not "chapter 0".
    pager.params.Level_Limits = {{"Talent", 4}};
    // 4 - 1 = 3 stays in chapter 1; the tip is worked out on each call, so the new limits count at
    // once.
    EXPECT_EQ(pager.panel->ItemData[3].LockTip(), texts.GetNewLanguage(2039, 1, 3));
    // A limit of 11 is the border case: level 10 still belongs to chapter 1 and must not read as
    // chapter 2, level 0.
    EXPECT_EQ(LevelLockTip(11), texts.GetNewLanguage(2039, 1, 10));
}

TEST(LobbyPager, ASwipeOverAnEmptyPartOfAPageReachesThePager) {
    LobbyWorld lobby;
    Pager pager;
    // Pages leave most of their area to the model and the backdrop, so the strip's own view
    // takes the press that starts a swipe there.
    engine::GameObject& view = pager.Listener().GameObject();
    const auto* graphic = view.GetComponent<engine::Graphic>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_TRUE(graphic->RaycastTarget());
    // The search starts at the strip's own object and must end there, so the drag goes to the
    // ScrollListener.
    EXPECT_EQ(engine::FindHandler<engine::DragHandler>(&view), &view);
}

TEST(LobbyPager, AWheelNotchTurnsOnePageAndLeavesTheStripToThePageMove) {
    LobbyWorld lobby;
    Pager pager;
    pager.params.Level_Limits = {};
    // The limits are gone, but just the Talent tab is told to look again; endless keeps its lock,
    // which the second notch relies on.
    pager.Tab(3).RefreshUnlock("Talent");
    engine::GameObject& view = pager.Listener().GameObject();
    auto notch = [&](engine::Vec2 delta) {
        engine::PointerEventData data;
        data.scrollDelta = delta;
        // As the event system hands a wheel to the object under the pointer.
        engine::ExecuteOn<engine::ScrollHandler>(&view, [&](engine::ScrollHandler& h) { h.OnScroll(data); });
    };
    auto stripX = [&] { return pager.Listener().content->AnchoredPosition().x; };
    const struct {
        const char* name;
        engine::Vec2 delta;
        int page;
    } notches[] = {
        {"towards the user: the next page", {0, -1}, 3},
        {"the next page is locked: the strip stays", {0, -1}, 3},
        {"away from the user: back", {0, 1}, 2},
        {"a small step of a touchpad still turns a page", {0, 0.1f}, 1},
        {"sideways to the left", {-1, 0}, 0},
    };
    // Each row starts from the page the row before it left, beginning at page 2.
    for (const auto& c : notches) {
        // The strip glides from where it stands to the page: the wheel itself slides it not at
        // all, which would leave it between two pages.
        const float before = stripX();
        notch(c.delta);
        EXPECT_EQ(pager.Listener().CurIndex, c.page) << c.name;
        EXPECT_FLOAT_EQ(stripX(), before) << c.name;
    }
}

TEST(LobbyPager, AnUnlockedTabListensToItsRedDotOnceAndStopsWithTheTab) {
    LobbyWorld lobby;
    Pager pager;
    // Each key has an event of its own, so the count is for this tab alone.
    const std::string talentDot = MessengerEvent::RefreshRedDot("Talent");
    EXPECT_EQ(Messenger::ListenerCount(talentDot), 0) << "a locked tab hears no red dot";
    EXPECT_EQ(Messenger::ListenerCount(MessengerEvent::RefreshRedDot("shop")), 1);

    // A level equal to the limit of 21 already opens the page.
    GameDataManager::CurrentLevel.Set(21);
    Messenger::Broadcast<std::string_view>(MessengerEvent::UnlockScrollButton, "talent");
    EXPECT_FALSE(pager.Tab(3).IsLock());
    EXPECT_EQ(pager.Tab(3).LockMask(), nullptr) << "the dimming goes";
    // Unlocked already: a second unlock must not listen twice.
    Messenger::Broadcast<std::string_view>(MessengerEvent::UnlockScrollButton, "Talent");
    EXPECT_EQ(Messenger::ListenerCount(talentDot), 1);

    // The message is the dot's text: some text shows it, an empty one hides it.
    Messenger::Broadcast<std::string_view>(talentDot, "3");
    EXPECT_TRUE(pager.Tab(3).imgRedDot->ActiveSelf());
    EXPECT_EQ(pager.Tab(3).txtRedDot->Text(), "3");
    Messenger::Broadcast<std::string_view>(talentDot, "");
    EXPECT_FALSE(pager.Tab(3).imgRedDot->ActiveSelf());

    // The step between the destroy and the count lets the tab's teardown run.
    engine::Destroy(pager.Tab(3).GameObject());
    lobby.game.World().Step();
    EXPECT_EQ(Messenger::ListenerCount(talentDot), 0) << "no listener outlives its tab";
}

}  // namespace
}  // namespace game
