// The adventure event window and its marker: the marker's arming and touch, the window's ways
// out restoring time and play, the choice panel's buttons, and the result view's offers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/event/ref_game_event_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/events/adventure_model.h"
#include "fight/mode/events/event_action.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/missions/adventure_mission.h"
#include "fight/support/arena.h"
#include "profile/save/keys_progress.h"
#include "services/ads/ads_manager.h"
#include "support/log_guard.h"
#include "ui/fight/events/event_shop.h"
#include "ui/fight/events/wnd_event.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/guide/guide_panel.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/ink_rect.h"
#include "ui/framework/mgr_new_ui.h"

namespace game {
namespace {

// Ids of the two rows that the tests add to the event table. The first loses health, has no second
// choice and gives gold third; the second lends a weapon, raises an attribute and has no third
// choice.
constexpr int kChoiceEvent = 9101;
constexpr int kLendingEvent = 9102;

// Appends a choice event to the table. Both language variants of each text are the same, so the
// tests read alike in either. An empty item list means that the choice does not exist, although
// its text is filled here regardless.
void AddEvent(int id, const char* item1, const char* item2, const char* item3) {
    GameEventData row;
    row.ID = id;
    row.Type = GameEventData::kChoiceType;
    row.UnLockChapter = -1;
    row.EventItem1 = item1;
    row.EventItem2 = item2;
    row.EventItem3 = item3;
    row.Title = row.TitleEnglish = "Test";
    // The {0} is a placeholder for a value of the choice; the window fills it in when it shows the
    // text.
    row.Choice1 = row.Choice1English = "One {0}";
    row.Choice2 = row.Choice2English = "Two";
    row.Choice3 = row.Choice3English = "Three";
    row.Choice1Desc = row.Choice1DescEnglish = "You lose {0}";
    RefGameEventList::Instance().Rows().Add(row);
}

/// The fight with its interface and an event window whose choice panel and result view stand
/// on their own objects, as the window's layout holds them.
struct EventWindow {
    test::Arena arena;
    UIFightBase* ui = nullptr;
    PlayerCtrl* hero = nullptr;
    WndEvent* window = nullptr;
    Event1* choice = nullptr;
    Event1Result* result = nullptr;
    AdsManager* ads = nullptr;

    // Puts the window together by hand: the choice panel in slot 0 and the result view beside it
    // under the window, so that one can close while the other opens.
    EventWindow() {
        ui = &test::BuildFightUi(arena);
        hero = &arena.SpawnHero({0, 0, 0});
        GameDataManager::GuideChooseAdsWeaponFirst.Set(1);  // past the first-event guide
        WndGameConsole::Instance().Setgold(100);
        window = &engine::GameObject::Create("WndEvent")->AddComponent<WndEvent>();
        choice = &engine::GameObject::Create("Event1", &window->Transform())->AddComponent<Event1>();
        result =
            &engine::GameObject::Create("ResultPanel", &window->Transform())->AddComponent<Event1Result>();
        for (size_t k = 0; k < 3; ++k) {
            choice->Btn[k] = engine::GameObject::Create("Btn", &choice->Transform());
            choice->BtnImg[k] = engine::GameObject::Create("BtnImg", &choice->Btn[k]->Transform());
        }
        choice->BtnClose = engine::GameObject::Create("BtnClose", &choice->Transform());
        result->Btn2 = engine::GameObject::Create("Btn2", &result->Transform());
        // The choice panel hands over to this view when a button is pressed.
        choice->ResultPanel = result;
        window->EventPanels[0] = choice;
        // Hidden at the start, as IsOpen must be false until an event opens it.
        window->GameObject().SetActive(false);
        // Replaces the window of the fight interface with this one. The marker tests expect their
        // event to open here.
        ui->WndEvent = window;
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        AddEvent(kChoiceEvent, "Hp|-20", "", "Gold|10|10");
        AddEvent(kLendingEvent, "Weapon|3", "Atk|10", "");
    }
    /// Pretends the requested video was watched to its end.
    void FinishVideo() {
        Callback<> paid = ads->RewardCallback;
        ASSERT_TRUE(paid) << "a video was asked for";
        paid();
    }
    float TimeScale() const { return engine::World::Current().Time().timeScale; }
    ModeState State() { return arena.Mode().ModeState1(); }
};

TEST(EventWindow, AnEventWithoutARecordOpensNothingAndTimeRunsOn) {
    EventWindow f;
    // No row has this id. The refusal has to come before time is stopped, or the fight would stay
    // frozen with no window to close.
    EXPECT_FALSE(f.window->OnOpen(424242));
    EXPECT_FALSE(f.window->IsOpen());
    EXPECT_EQ(f.TimeScale(), 1.0f);
}

TEST(EventWindow, EveryWayOutRestoresTimeAndPlay) {
    enum class Way { CloseButton, Confirm, VideoSkip };
    // Each way out gets a new fight, so health, time and mission state left by one cannot hide a
    // fault in the next.
    for (Way way : {Way::CloseButton, Way::Confirm, Way::VideoSkip}) {
        EventWindow f;
        // Only the lending event shows a close button. The other two ways need the choice event,
        // whose first choice is a single loss of health.
        ASSERT_TRUE(f.window->OnOpen(way == Way::CloseButton ? kLendingEvent : kChoiceEvent));
        EXPECT_TRUE(f.window->IsOpen());
        EXPECT_EQ(f.TimeScale(), 0.0f) << "the fight stops behind the window";
        // The test pauses the mission itself, so finding MissionStart at the end proves that the
        // window set it back.
        f.arena.Mode().SetModeState(ModeState::MissionPause);
        const int health = f.hero->Health();
        switch (way) {
            case Way::CloseButton:
                ASSERT_TRUE(f.choice->BtnClose->ActiveSelf());
                f.choice->OnCloseClick();
                break;
            case Way::Confirm:
                // Pressing a choice only leads to the result view. The health is compared after
                // that view is left, by its button or by the video.
                f.choice->BtnOnClick(0);
                ASSERT_TRUE(f.result->IsOpen());
                EXPECT_FALSE(f.choice->GameObject().ActiveSelf()) << "the choice panel closes";
                f.result->BtnClick();
                EXPECT_LT(f.hero->Health(), health) << "the confirmed choice took its health";
                break;
            case Way::VideoSkip:
                f.choice->BtnOnClick(0);
                ASSERT_TRUE(f.result->Btn2->ActiveSelf()) << "a single loss can be skipped";
                // This only asks for the video. The window may close, and the loss be dropped, no
                // sooner than the reward callback runs.
                f.result->AdsBtnOnClick();
                EXPECT_TRUE(f.window->IsOpen()) << "it waits for the video";
                f.FinishVideo();
                break;
        }
        if (way == Way::VideoSkip) {
            EXPECT_EQ(f.hero->Health(), health) << "the skipped loss is not taken";
        }
        // The number printed on failure is the way in the order of the enum: 0 close button, 1
        // confirm, 2 video skip.
        EXPECT_FALSE(f.window->IsOpen()) << static_cast<int>(way);
        EXPECT_EQ(f.TimeScale(), 1.0f) << static_cast<int>(way);
        EXPECT_EQ(f.State(), ModeState::MissionStart) << static_cast<int>(way);
    }
}

TEST(EventWindow, ChoiceButtonsFollowTheRowAndOnlyALoanMayBeLeft) {
    EventWindow f;
    ASSERT_TRUE(f.window->OnOpen(kChoiceEvent));
    // The row's lists are \"Hp|-20\", empty and \"Gold|10|10\", so buttons 0 and 2 show and the
    // gap between them stays a gap: choices do not move up.
    EXPECT_TRUE(f.choice->Btn[0]->ActiveSelf());
    EXPECT_FALSE(f.choice->Btn[1]->ActiveSelf()) << "an empty second list hides its button";
    EXPECT_TRUE(f.choice->Btn[2]->ActiveSelf());
    EXPECT_FALSE(f.choice->BtnClose->ActiveSelf());
    EXPECT_FALSE(f.choice->BtnImg[0]->ActiveSelf()) << "no video for a plain choice";
    // Called directly although the button is hidden, just to close the window before the next
    // event is opened.
    f.choice->OnCloseClick();

    ASSERT_TRUE(f.window->OnOpen(kLendingEvent));
    // \"Weapon|3\" is the loan. It brings both the close button and the video mark, and the mark
    // belongs to that choice alone, not to \"Atk|10\" next to it.
    EXPECT_TRUE(f.choice->BtnClose->ActiveSelf());
    EXPECT_TRUE(f.choice->BtnImg[0]->ActiveSelf()) << "a loan costs a video";
    EXPECT_FALSE(f.choice->BtnImg[1]->ActiveSelf());
}

TEST(EventWindow, TheVideoSkipIsOfferedForASingleLossOnly) {
    EventWindow f;
    // The skip goes with exactly one effect that takes something away: lost health, lost gold or a
    // removed skill. A gain has nothing to skip, and a loss joined to a gain by a semicolon gets
    // no offer.
    const struct {
        const char* list;
        bool skip;
    } cases[] = {{"Hp|-20", true},
                 {"Hp|-20;Atk|10", false},
                 {"Hp|20", false},
                 {"Gold|-10", true},
                 {"RemoveSkill|100014", true}};
    for (const auto& c : cases) {
        // Opened directly and not through the choice panel, so the link to the window is set by
        // hand.
        f.result->Window = f.window;
        f.result->OnOpen(GameEvent::EventAction(c.list), "t", "d");
        EXPECT_EQ(f.result->Btn2->ActiveSelf(), c.skip) << c.list;
        EXPECT_TRUE(f.result->HasEffect()) << c.list;
        // Closed after each case, so that the next one sets the button anew from its own list.
        f.result->Close();
    }
}

/// A marker at the origin for `id`, standing for the level's adventure step.
struct MarkedLevel {
    /// The level's landing effect is content still to come.
    test::AllowError landingFx{"109018"};
    // Declared after landingFx, so the allowance is in place before the fight is built and lasts
    // until the fight is gone.
    EventWindow f;
    AdventureModel* marker = nullptr;
    SubMission_Adventure* step = nullptr;

    // Builds a level of three adventure steps with the marker's step in the middle. The first has
    // no model and the last has another one, so ending the wrong step would show: only the middle
    // step is tied to the marker's object.
    explicit MarkedLevel(int id) {
        MissionManager& mission = f.arena.Mission();
        auto make = [&](const char* name) { return engine::GameObject::Create(name, &mission.Transform()); };
        SubMission* before = &make("Before")->AddComponent<SubMission_Adventure>();
        step = &make("Adventure")->AddComponent<SubMission_Adventure>();
        SubMission_Adventure* after = &make("After")->AddComponent<SubMission_Adventure>();
        engine::Ref<engine::GameObject> model = engine::GameObject::Create("Adventure");
        marker = &model->AddComponent<AdventureModel>();
        // The tests put the hero right on the marker, well inside this radius.
        marker->Radius = 3.0f;
        step->model = model;
        after->model = engine::GameObject::Create("Other");
        mission.Missions = {before, step, after};
        // Brings the level to the middle step; the arming test finds it in the Start state.
        mission.NextSubStep();
        // Comes last, when the model, its step and the running level are already linked.
        marker->Init(id);
    }
};

TEST(AdventureMarker, ArmsAfterHalfASecondThenOpensItsEventAndEndsTheStep) {
    MarkedLevel level(kChoiceEvent);
    EXPECT_EQ(level.marker->Transform().Position().y, AdventureModel::kHover) << "it hovers over the ground";
    // The hero stands on the marker from the first moment, so only the arming delay can keep the
    // window closed.
    level.f.hero->Transform().SetPosition(level.marker->Transform().Position());
    level.f.arena.Step(0.3f);
    EXPECT_FALSE(level.f.window->IsOpen()) << "not armed yet";
    EXPECT_EQ(level.step->State(), MissionState::Start);
    // Now 0.6 seconds have passed, beyond the half second that 0.3 had not reached. The event
    // opens, and the step ends at once without waiting for the window to close.
    level.f.arena.Step(0.3f);
    EXPECT_TRUE(level.f.window->IsOpen());
    EXPECT_EQ(level.step->State(), MissionState::End);
}

TEST(AdventureMarker, AMarkerWithoutAnEventEndsItsStepAndOpensNothing) {
    // Id 0 means no event. One step of a full second is past the arming time, so the touch counts.
    MarkedLevel level(0);
    level.f.hero->Transform().SetPosition(level.marker->Transform().Position());
    level.f.arena.Step(1.0f);
    EXPECT_EQ(level.step->State(), MissionState::End) << "the level goes on";
    EXPECT_FALSE(level.f.window->IsOpen());
    EXPECT_EQ(level.f.TimeScale(), 1.0f);
}

/// The fight root with the event window as its layout builds it, over shipped events: the
/// spring (choices) and the merchant (the shop).
struct LaidOutWindow {
    static constexpr int kSpring = 1;
    static constexpr int kMerchant = 4;

    test::Arena arena;
    UIFightBase* ui = nullptr;
    WndEvent* window = nullptr;

    // Unlike EventWindow, this takes the window and its panels from the layout, so the bindings
    // and the button wiring are under test too.
    LaidOutWindow() {
        ui = &test::BuildFightUi(arena);
        arena.SpawnHero({0, 0, 0});
        GameDataManager::GuideChooseAdsWeaponFirst.Set(1);  // past the first-event guide
        // Null if the layout did not bind the window, so the tests check it or a successful OnOpen
        // before going further.
        window = ui->WndEvent.TryGet();
    }
    /// Presses `object` as the player would: through its button.
    static void Press(const engine::GameObject* object) {
        ASSERT_TRUE(object);
        engine::Button* button = object->GetComponent<engine::Button>();
        ASSERT_TRUE(button) << object->Name();
        button->Click();
    }
    // Gives null for a path that does not exist, which Press then reports as a failure.
    static engine::GameObject* Node(const EventBase& panel, const char* path) {
        engine::Transform* found = panel.Transform().Find(path);
        return found ? &found->GameObject() : nullptr;
    }
};

TEST(EventWindowLayout, TheChoicePanelAndItsResultAnswerTheirButtons) {
    LaidOutWindow f;
    ASSERT_TRUE(f.window);
    EXPECT_FALSE(f.window->IsOpen()) << "it waits for a marker";
    // The slots hold the common base type. The cast gives null for an empty slot as well as for a
    // panel of another kind, and the assertion covers both.
    auto* choice = dynamic_cast<Event1*>(f.window->EventPanels[0].TryGet());
    ASSERT_TRUE(choice);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(choice->Btn[k] && choice->BtnImg[k] && choice->BtnTxt[k]) << k;
    }
    // Being outside the choice panel, the view can stay open after that panel goes inactive, as
    // checked further down.
    ASSERT_TRUE(choice->ResultPanel) << "the result view stands beside the panel";
    Event1Result& result = *choice->ResultPanel;
    EXPECT_TRUE(result.Btn && result.Btn2 && result.TitleTxt && result.DescTxt && result.ItemObj &&
                result.ItemPassive && result.ItemIcon && result.QualityBg && result.TryTxt && result.BtnTxt);
    ASSERT_TRUE(result.Btn2Txt);
    // Read before any event was opened, so the text must come from the creation of the view and
    // not from OnOpen.
    EXPECT_FALSE(result.Btn2Txt->Text().empty()) << "the video skip is labelled as it is made";

    ASSERT_TRUE(f.window->OnOpen(LaidOutWindow::kSpring));
    EXPECT_TRUE(choice->GameObject().ActiveSelf());
    EXPECT_EQ(choice->TitleTxt->Text(), RefGameEventList::Instance().Get(LaidOutWindow::kSpring)->GetTitle());
    EXPECT_FALSE(choice->Btn[2]->ActiveSelf()) << "the spring has two choices";
    // From here on the run uses real presses: the first choice swaps the panel for the result
    // view, and that view's button then closes the window and restarts time.
    LaidOutWindow::Press(choice->Btn[0].TryGet());
    EXPECT_TRUE(result.IsOpen());
    EXPECT_FALSE(choice->GameObject().ActiveSelf());
    LaidOutWindow::Press(result.Btn.TryGet());
    EXPECT_FALSE(f.window->IsOpen());
    EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
}

/// Every shipped adventure with choices, each choice taken as the player takes it: the buttons
/// and the outcome read with their values filled in, the outcome shows one picture, a loan is
/// paid by its video, and the window closes on the outcome's button with the fight running again.
TEST(EventWindowLayout, EveryShippedChoiceReadsAndTakesEffect) {
    // Pairs of event id and button slot. They are plain numbers, so nothing refers to the first
    // arena after it is gone.
    std::vector<std::pair<int, int>> choices;
    {
        // A short-lived arena, present while the event table is read. It ends with this block,
        // before the first fight of the loop is built.
        test::Arena tables;
        for (const GameEventData& row : RefGameEventList::Instance().Rows()) {
            if (row.Type != GameEventData::kChoiceType) continue;
            // EventItem counts from 1 to 3 while the buttons count from 0, hence k - 1. Empty
            // lists have no button and are passed over.
            for (int k = 1; k <= 3; ++k)
                if (!row.EventItem(k).empty()) choices.emplace_back(row.ID, k - 1);
        }
    }
    // Guards against an empty or nearly empty table, with which the loop below would pass without
    // testing anything.
    ASSERT_GE(choices.size(), 30u);
    // A brace left in a text means that a placeholder such as {0} was not replaced by its value.
    const auto unfilled = [](const std::string& text) { return text.find('{') != std::string::npos; };
    for (const auto& [id, k] : choices) {
        SCOPED_TRACE(::testing::Message() << "event " << id << ", choice " << k + 1);
        // A new fight for each choice, so the effect of one outcome does not reach the next.
        LaidOutWindow f;
        AdsManager& ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        // One passive learned, so that a choice that takes one away has one to take.
        const PassiveData* learned = RefPassiveList::Instance().Get("100004");
        ASSERT_TRUE(learned);
        // Learned before the event opens, as the choice texts and effects may need it.
        f.ui->AddDic(*learned, 1);
        auto* choice = dynamic_cast<Event1*>(f.window->EventPanels[0].TryGet());
        ASSERT_TRUE(choice && choice->ResultPanel);
        ASSERT_TRUE(f.window->OnOpen(id));
        const size_t slot = static_cast<size_t>(k);
        ASSERT_TRUE(choice->Btn[slot]->ActiveSelf());
        const std::string label = choice->BtnTxt[slot]->Text();
        EXPECT_FALSE(label.empty());
        EXPECT_FALSE(unfilled(label)) << label;
        LaidOutWindow::Press(choice->Btn[slot].TryGet());
        // Not each choice asks for a video, so the callback is run only where one was set. It is
        // copied and the slot cleared before the call; clearing afterwards would wipe out a
        // request made during the call.
        if (ads.RewardCallback) {
            Callback<> paid = ads.RewardCallback;
            ads.RewardCallback = {};
            paid();
        }
        Event1Result& result = *choice->ResultPanel;
        ASSERT_TRUE(result.IsOpen());
        const std::string outcome = result.DescTxt->Text();
        EXPECT_FALSE(outcome.empty());
        EXPECT_FALSE(unfilled(outcome)) << outcome;
        // An item, a passive or else the event's own picture: never the bare frame.
        const auto shown = [](const engine::GameObject* object) { return object && object->ActiveSelf(); };
        // The image counts only if it is showing and its sprite path contains \"Event_\". A
        // visible image without such a sprite adds nothing to the sum.
        const bool picture = shown(result.ResultImg ? &result.ResultImg->GameObject() : nullptr) &&
                             result.ResultImg->SpritePath().find("Event_") != std::string::npos;
        // Adds up the three kinds of picture, each 0 or 1. A sum of 0 would be a bare frame, and 2
        // would be two pictures over each other.
        EXPECT_EQ(
            int(shown(result.ItemObj.TryGet())) + int(shown(result.ItemPassive.TryGet())) + int(picture), 1);
        LaidOutWindow::Press(result.Btn.TryGet());
        EXPECT_FALSE(f.window->IsOpen());
        EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
    }
}

TEST(EventWindowLayout, TheFirstChoicePanelTakesChoiceOneFreeThroughTheGuide) {
    LaidOutWindow f;
    // The fixture has marked the guide as done; this undoes it, so that the next event counts as
    // the first.
    GameDataManager::GuideChooseAdsWeaponFirst.Set(0);
    AdsManager& ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
    // The layout fixture adds no test rows of its own. The lending event is used because its first
    // choice normally costs a video, which the guide has to waive.
    AddEvent(kLendingEvent, "Weapon|3", "Atk|10", "");
    auto* choice = dynamic_cast<Event1*>(f.window->EventPanels[0].TryGet());
    ASSERT_TRUE(choice && choice->ResultPanel);
    GuidePanel& hint = *f.ui->GuideGeneralPanel;

    ASSERT_TRUE(f.window->OnOpen(kLendingEvent));
    ASSERT_TRUE(hint.IsOpen()) << "the first event is guided";
    // GuideButton is the guide's own copy of the choice, lifted above the window. The checks below
    // dereference it, so this one is fatal.
    ASSERT_NE(hint.GuideButton(), nullptr);
    EXPECT_EQ(hint.GuideButton()->Transform().Position(), choice->Btn[0]->Transform().Position());
    // The hand points up at the lifted choice from below it, and both stay on the choice when
    // the window moves it (as its layout or an opening slide does after the guide opened).
    ASSERT_TRUE(hint.handRoot);
    // The glow rims the whole choice.
    const auto rectOf = [](const engine::Transform* node) {
        const auto* rect = node ? node->GameObject().GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->WorldRect() : engine::Rect{};
    };
    const engine::Rect halo = rectOf(hint.GuideButton()->Transform().Find("VideoBtnGlow/halo"));
    const engine::Rect lifted = rectOf(&hint.GuideButton()->Transform());
    // The halo has to reach at least as far as the choice on the left and, two lines on, on the
    // right.
    EXPECT_LE(halo.x, lifted.x) << "halo " << halo.width << " wide round a choice " << lifted.width
                                << " wide";
    EXPECT_GE(halo.Max().x, lifted.Max().x);
    // The hand's offset from the copied button: x to the right, y downwards. World y grows
    // upwards, so with a button at 500 and the hand at 400 the result is 100. It is a lambda
    // because it is measured again after the window moves.
    const auto handBelow = [&] {
        const engine::Vec3 copy = hint.GuideButton()->Transform().Position();
        const engine::Vec3 hand = hint.handRoot->Position();
        return engine::Vec2{hand.x - copy.x, copy.y - hand.y};
    };
    EXPECT_NEAR(handBelow().x, 0.0f, 1.0f);
    EXPECT_NEAR(handBelow().y, GuidePanel::kBelowButton, 1.0f);
    // From there the hand reaches up: its fingertip meets the choice's lower edge, and the nod
    // goes into the choice, not into the empty panel under it.
    const engine::Rect hand = rectOf(hint.handRoot.TryGet());
    // An empty rectangle would mean that the hand has no size or was not found, and the fingertip
    // check would say nothing.
    ASSERT_GT(hand.height, 0.0f);
    // With y growing upwards, the hand's Max().y is its upper end, and the choice's y is its lower
    // edge.
    EXPECT_NEAR(hand.Max().y, lifted.y, 1.0f) << "the fingertip against the choice's lower edge";
    engine::RectTransform* button = choice->Btn[0]->GetComponent<engine::RectTransform>();
    ASSERT_NE(button, nullptr);
    // Moves the real choice by 240 while the guide is open. Nothing tells the guide about it; it
    // has to pick up the new place during the next step.
    button->SetAnchoredPosition(button->AnchoredPosition() + engine::Vec2{0, 240});
    f.arena.Step(0.02f);
    EXPECT_EQ(hint.GuideButton()->Transform().Position(), choice->Btn[0]->Transform().Position());
    EXPECT_NEAR(handBelow().x, 0.0f, 1.0f);
    // The step also runs the hand's nod, so the height may be off by up to the length of a nod in
    // addition to the usual tolerance of 1.
    EXPECT_NEAR(handBelow().y, GuidePanel::kBelowButton, 1.0f + GuidePanel::kHandNodPixels);
    EXPECT_EQ(hint.desText->Text(), RefLanguageList::Instance().GetNewLanguage(Event1::kGuideText));
    // The press goes to the guide's copy and not to the choice itself, so it shows that the copy
    // passes the click on.
    LaidOutWindow::Press(hint.GuideButton());
    EXPECT_FALSE(hint.IsOpen());
    // Without the guide this choice waits for a video; here no request may be made, and the result
    // view opens straight away.
    EXPECT_FALSE(ads.RewardCallback) << "the guided loan asks for no video";
    EXPECT_TRUE(choice->ResultPanel->IsOpen()) << "choice 1 is taken at once";
    EXPECT_EQ(GameDataManager::GuideChooseAdsWeaponFirst.Get(), 1);
    // Closes the event, so that the same one can be opened again. The saved flag is now 1, and the
    // second opening must show no guide.
    choice->ResultPanel->BtnClick();

    ASSERT_TRUE(f.window->OnOpen(kLendingEvent));
    EXPECT_FALSE(hint.IsOpen()) << "only the first event is guided";
}

TEST(EventWindowLayout, TheShopBindsItsGoodsAndPopupsAndItsCloseButtonsWork) {
    LaidOutWindow f;
    ASSERT_TRUE(f.window);
    auto* shop = dynamic_cast<Event2*>(f.window->EventPanels[1].TryGet());
    ASSERT_TRUE(shop);
    for (size_t n = 0; n < 3; ++n) {
        ASSERT_TRUE(shop->Btn[n]) << n;
        EXPECT_TRUE(shop->Btn[n]->goBtn && shop->Btn[n]->txtCost && shop->Btn[n]->imgIcon) << n;
    }
    ASSERT_TRUE(shop->itemConfirm);
    // The confirmation must be bound to its own card. If it were the first good, showing a good
    // there would overwrite that card.
    EXPECT_NE(shop->itemConfirm.TryGet(), shop->Btn[0].TryGet());
    ASSERT_TRUE(shop->goConfirm && shop->goExchange && shop->goBtnExchange);
    EXPECT_TRUE(shop->txtTitleExchange && shop->txtDescExchange && shop->txtCostExchange);

    ASSERT_TRUE(f.window->OnOpen(LaidOutWindow::kMerchant));
    EXPECT_TRUE(shop->GameObject().ActiveSelf());
    EXPECT_FALSE(f.window->EventPanels[0]->GameObject().ActiveSelf()) << "one panel at a time";
    // The second card is pressed and not the first, so a shop that took the first good by default
    // would fail the check of currentItem.
    LaidOutWindow::Press(shop->Btn[1]->goBtn.TryGet());
    EXPECT_TRUE(shop->goConfirm->ActiveSelf()) << "a good asks for confirmation";
    EXPECT_EQ(shop->currentItem.TryGet(), shop->Btn[1].TryGet());
    // Closing a popup must leave the window open; only the shop's own close button at the end may
    // close it.
    LaidOutWindow::Press(LaidOutWindow::Node(*shop, "goConfirm/Panel/btnCloseConfirm"));
    EXPECT_FALSE(shop->goConfirm->ActiveSelf());
    EXPECT_TRUE(f.window->IsOpen());
    // Shown directly with a cost of 3, so the test needs no balance that falls short.
    shop->ShowExchangeUI(3);
    LaidOutWindow::Press(LaidOutWindow::Node(*shop, "goExchange/Panel/btnCloseExchange"));
    EXPECT_FALSE(shop->goExchange->ActiveSelf());
    LaidOutWindow::Press(shop->BtnClose.TryGet());
    EXPECT_FALSE(f.window->IsOpen());
}

// Every good that the merchant can offer, on each of its cards and on the confirmation, in every
// language and at the window sizes of a phone and of the full screen: its description lies
// between its name and its price button, touching neither.
TEST(EventWindowLayout, EveryGoodsDescriptionFitsBetweenItsNameAndItsButton) {
    for (const char* language : {"English", "Chinese", "Chinese2"}) {
        LaidOutWindow f;
        // Set after the fixture is built and before the window opens, so the shop's texts are
        // produced in this language.
        SystemLanguage.Set(language);
        ASSERT_TRUE(f.window && f.window->OnOpen(LaidOutWindow::kMerchant));
        auto* shop = dynamic_cast<Event2*>(f.window->EventPanels[1].TryGet());
        ASSERT_TRUE(shop);
        // The confirmation is shown without a purchase, because its card is measured along with
        // one from the shop.
        shop->goConfirm->SetActive(true);
        std::vector<const EquipData*> goods;
        // Takes the equipment rows of the three kinds named here, each to be put on the cards in
        // turn.
        for (const EquipData& row : RefEquipList::Instance().Rows())
            if (row.TypeString == "Weapon" || row.TypeString == "Material" ||
                row.TypeString == "HeroFragment")
                goods.push_back(&row);
        // Keeps the test from passing on a filter that finds hardly anything.
        ASSERT_GE(goods.size(), 10u);
        std::vector<Event2Item*> cards{shop->Btn[0].TryGet(), shop->itemConfirm.TryGet()};
        for (Event2Item* card : cards) {
            ASSERT_TRUE(card && card->txtName && card->txtDesc && card->goBtn);
            // The ink depends on the shapes of the letters, so each label gets the display font of
            // the language being tested.
            card->txtName->SetFont(test_windows::DisplayFont(language));
            card->txtDesc->SetFont(test_windows::DisplayFont(language));
        }
        // The body runs once for each window scale. Text can wrap or round differently at another
        // scale, so the goods are laid out anew each time.
        test_windows::AtEachWindowScale([&](const float scale) {
            for (const EquipData* row : goods) {
                // In an action list a weapon is called \"Equip\", unlike its type in the table;
                // the other two kinds use their type name, for example \"Material|100|5\".
                const std::string list =
                    row->TypeString == "Weapon" ? std::string("Equip|100") : row->TypeString + "|100|5";
                GameEvent::EventAction action(list);
                // Overwrites the id that the list led to, so the card shows exactly this row.
                action.Value[0] = row->Id;
                for (Event2Item* card : cards) {
                    card->SetData(action, {});
                    // Lays the interface out at once. The measurements below would otherwise see
                    // the text of the good before.
                    engine::UiSystem::Current().RebuildNow();
                    SCOPED_TRACE(std::string(language) + ", " + card->GameObject().Name() + ", " +
                                 row->Desc_Local() + ", raster scale " + std::to_string(scale));
                    // The ink is the area that the letters really cover. The label's own rectangle
                    // could overlap its neighbours without any text touching them.
                    const engine::Rect desc = test_windows::InkRect(*card->txtDesc);
                    const engine::Rect button =
                        card->goBtn->GetComponent<engine::RectTransform>()->WorldRect();
                    // An empty description would pass both clearance checks, so there has to be
                    // some ink first.
                    EXPECT_GT(desc.height, 0.0f);
                    EXPECT_GE(test_windows::Clearance(desc, test_windows::InkRect(*card->txtName)), 0.0f);
                    EXPECT_GE(test_windows::Clearance(desc, button), 0.0f);
                    // Long text may be shrunk to fit, but not below the smallest size allowed for
                    // labels.
                    EXPECT_GE(card->txtDesc->Layout().fontSize, engine::kSmallestLabelSize);
                }
            }
        });
    }
}

// Escape on the desktop presses the close of whatever lies on top: the exchange over the
// confirmation over the shop, one at a time; a panel whose choices must be answered has none.
TEST(EventWindowLayout, EscapeClosesTheTopPopupOfTheShopThenTheWindow) {
    LaidOutWindow f;
    ASSERT_TRUE(f.window);
    f.ui->GameObject().AddComponent<engine::Canvas>();
    MgrNewUI& windows = MgrNewUI::Instance();
    // Run before each press of back, so that the windows have gone through a frame with the
    // current popups.
    const auto step = [&f] { f.arena.Step(0.1f); };

    ASSERT_TRUE(f.window->OnOpen(LaidOutWindow::kSpring));
    step();
    // False means that the press closed nothing. The event has to be answered, so the window must
    // still be open afterwards.
    EXPECT_FALSE(windows.PressBack()) << "the spring's choices have no close";
    EXPECT_TRUE(f.window->IsOpen());
    // Closed from code, since neither back nor a close button is available for this event.
    f.window->Close();

    auto* shop = dynamic_cast<Event2*>(f.window->EventPanels[1].TryGet());
    ASSERT_TRUE(shop);
    ASSERT_TRUE(f.window->OnOpen(LaidOutWindow::kMerchant));
    LaidOutWindow::Press(shop->Btn[1]->goBtn.TryGet());
    // Opened over the confirmation, which gives a stack of three: exchange, confirmation, shop.
    // The three presses below have to take them off in that order.
    shop->ShowExchangeUI(3);
    step();
    EXPECT_TRUE(windows.PressBack());
    EXPECT_FALSE(shop->goExchange->ActiveSelf());
    EXPECT_TRUE(shop->goConfirm->ActiveSelf()) << "only the top popup closes";
    step();
    EXPECT_TRUE(windows.PressBack());
    EXPECT_FALSE(shop->goConfirm->ActiveSelf());
    EXPECT_TRUE(f.window->IsOpen());
    step();
    // No popup is left, so this press reaches the shop itself, and the window closes and time runs
    // again.
    EXPECT_TRUE(windows.PressBack());
    EXPECT_FALSE(f.window->IsOpen());
    EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
}

}  // namespace
}  // namespace game
