// The networked arena's fight windows, built from their layouts where they have one: the kill
// banner and the kill-streak line, the teammate arrow and the older revive window.
#include <gtest/gtest.h>

#include <string>

#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/dormant/my_game_manager.h"
#include "fight/support/arena.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/timers/mgr_time_delegate.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_gear.h"
#include "support/log_guard.h"
#include "ui/fight/dormant/arrow_system.h"
#include "ui/fight/dormant/wnd_combo.h"
#include "ui/fight/dormant/wnd_reborn.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/view_fixture.h"

namespace game {
namespace {

// A root with just a RectTransform, enough of a parent for the built views.
engine::Ref<engine::GameObject> MakeCanvas() {
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    return canvas;
}

TEST(WndCombo, EachStreakHasItsSoundAndTextAndTheBannerHidesAfterTwoSeconds) {
    test::Arena arena;
    SystemLanguage.Set("English");
    engine::Audio& audio = engine::Audio::Of(arena.World());
    ASSERT_TRUE(audio.Open(engine::AudioOutput::Loopback));
    engine::Ref<engine::GameObject> musicRoot = engine::GameObject::Create("Music");
    MgrMusic& music = musicRoot->AddComponent<MgrMusic>();
    std::vector<engine::AudioClip> clips;
    clips.reserve(6);
    // The clips are named after the sound numbers, because the test tells which one played by its
    // clip name.
    for (int sound = 901; sound <= 906; ++sound)
        clips.push_back(test::Sine(std::to_string(sound), 440, 0.05f));
    for (const engine::AudioClip& clip : clips) music.AddClip(clip);

    engine::Ref<engine::GameObject> canvas = MakeCanvas();
    auto* view = BuildView<WndComboMono>("UI/Layouts/Fight/Dormant/WndCombo", &canvas->Transform());
    ASSERT_TRUE(view && view->Obj_Panel && view->Txt_Killer && view->Txt_Killed &&
                view->Txt_KillName_Language);
    WndCombo& combo = WndCombo::Instance();
    combo.OnInit(view);
    EXPECT_FALSE(view->Obj_Panel->ActiveSelf());

    // Streaks 1 to 6 map to sound 900 + times and text 101002 + times, so 3 gives "903" and
    // 101005. The last two rows lie outside that range, and both 0 and 12 take the sixth entry.
    const struct {
        int times;
        const char* sound;
        int text;
    } cases[] = {{1, "901", 101003}, {2, "902", 101004}, {3, "903", 101005}, {4, "904", 101006},
                 {5, "905", 101007}, {6, "906", 101008}, {0, "906", 101008}, {12, "906", 101008}};
    for (const auto& c : cases) {
        combo.AddRecord("Ann", "Bo", c.times);
        EXPECT_EQ(music.ShotAudioSource2D->ClipName(), c.sound) << c.times;
        EXPECT_EQ(view->Txt_KillName_Language->Text(), RefLanguageList::Instance().GetNewLanguage(c.text))
            << c.times;
    }
    EXPECT_EQ(view->Txt_KillName_Language->Text(), "Whirlwind of steel!");
    EXPECT_EQ(view->Txt_Killer->Text(), "Ann");
    EXPECT_EQ(view->Txt_Killed->Text(), "Bo");
    EXPECT_TRUE(view->Obj_Panel->ActiveSelf());

    // The times overlap on purpose: 1.5 s and 1.0 s make 2.5 s since the loop's last record, so
    // its own hide would have fired by now, yet the new record is just 1.0 s old. A further 1.1 s
    // brings that one to 2.1 s, past its two seconds.
    arena.Step(1.5f);
    combo.AddRecord("Cy", "Di", 2);  // the pending hide is cancelled and starts over
    arena.Step(1.0f);
    EXPECT_TRUE(view->Obj_Panel->ActiveSelf());
    arena.Step(1.1f);
    EXPECT_FALSE(view->Obj_Panel->ActiveSelf());
}

TEST(WndCombo, ABindingDropsTheTimerOfTheViewBefore) {
    test::Arena arena;
    engine::Ref<engine::GameObject> canvas = MakeCanvas();
    auto* first = BuildView<WndComboMono>("UI/Layouts/Fight/Dormant/WndCombo", &canvas->Transform());
    WndCombo& combo = WndCombo::Instance();
    combo.OnInit(first);
    combo.AddRecord("Ann", "Bo", 1);
    auto* second = BuildView<WndComboMono>("UI/Layouts/Fight/Dormant/WndCombo", &canvas->Transform());
    combo.OnInit(second);
    // The window is a shared instance that outlives a view, so a timer left from the first binding
    // would act on a view that is no longer bound.
    EXPECT_FALSE(combo.myTimer);
    // Longer than the two-second hide, so a timer that had survived the second OnInit would have
    // closed the first panel by the next check.
    arena.Step(2.2f);
    EXPECT_TRUE(first->Obj_Panel->ActiveSelf()) << "the old view's hide was dropped with its binding";
}

TEST(SubWndCombo, ShowsTheMarkOfTheStreakAndHidesThreeSecondsOfTheDelegateClockLater) {
    test::Arena arena;
    engine::Ref<engine::GameObject> line = engine::GameObject::Create("Line");
    // Starts hidden, so the line can be active later just because SetData showed it.
    line->SetActive(false);
    auto& view = line->AddComponent<WndComboItemMono>();
    view.Txt_Killer =
        &engine::GameObject::Create("Txt_Killer", &line->Transform())->AddComponent<engine::Label>();
    view.Txt_Victim =
        &engine::GameObject::Create("Txt_Victim", &line->Transform())->AddComponent<engine::Label>();
    for (int i = 0; i < 4; ++i)
        view.Obj_Times.push_back(engine::GameObject::Create("Obj_Times", &line->Transform()));
    SubWndCombo sub(&view);
    sub.SetData("Ann", "Bo", 4);
    EXPECT_TRUE(line->ActiveSelf());
    EXPECT_EQ(view.Txt_Killer->Text(), "Ann");
    EXPECT_EQ(view.Txt_Victim->Text(), "Bo");
    // A streak of 4 lights the mark at index 2 and leaves the other three dark.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view.Obj_Times[i]->ActiveSelf(), i == 2) << i;
    // The time-delegate manager's clock moves only with its own tick, 0.1 s a call.
    arena.Step(3.2f);
    EXPECT_TRUE(line->ActiveSelf());
    // 29 ticks of 0.1 s make 2.9 s, just short of the hide. The two ticks after them reach 3.1 s,
    // which leaves a tick to spare for rounding in the summed tenths. The 3.2 s arena step before
    // this shows that the fight's own clock does not drive the hide.
    for (int tick = 0; tick < 29; ++tick) MgrTimeDelegate::Instance().OnInvokeRepeating();
    EXPECT_TRUE(line->ActiveSelf());
    for (int tick = 0; tick < 2; ++tick) MgrTimeDelegate::Instance().OnInvokeRepeating();
    EXPECT_FALSE(line->ActiveSelf());
}

// An arrow built by hand with three parts, each with a turning image, a head below that image, a
// head root and a circle. The root has to be declared before the arrow pointer, whose initialiser
// adds the component to it.
struct ArrowRig {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Arrow");
    ArrowSystem* arrow = &root->AddComponent<ArrowSystem>();

    ArrowRig() {
        for (int i = 0; i < 3; ++i) {
            ArrowPart part;
            engine::Ref<engine::GameObject> rotate = engine::GameObject::Create("Rotate", &root->Transform());
            part.rotateImage = &rotate->AddComponent<engine::UiImage>();
            part.arrowHeadObj = engine::GameObject::Create("Head", &rotate->Transform());
            // The heads sit 40, 50 and 60 above their image's centre, so a position worked out
            // with another part's head would miss by at least 10. The depth of 5 lets a test see
            // that SetPosition brings the head to depth 0.
            part.arrowHeadObj->Transform().SetLocalPosition({0, 40.0f + 10.0f * i, 5});
            part.Head_Root_Obj = engine::GameObject::Create("HeadRoot", &root->Transform());
            part.Circle_Image =
                &engine::GameObject::Create("Circle", &root->Transform())->AddComponent<engine::UiImage>();
            arrow->arrowPart_List.push_back(part);
        }
    }
    // Reports the state of the turning image and also checks that the circle and the head root
    // agree with it, so a part that is half shown fails here.
    bool Shown(int i) const {
        const ArrowPart& part = arrow->arrowPart_List[i];
        const bool rotate = part.rotateImage->GameObject().ActiveSelf();
        EXPECT_EQ(part.Circle_Image->GameObject().ActiveSelf(), rotate) << i;
        EXPECT_EQ(part.Head_Root_Obj->ActiveSelf(), rotate) << i;
        return rotate;
    }
};

TEST(ArrowSystem, EachStateShowsOnlyItsOwnPart) {
    test::Arena arena;
    ArrowRig rig;
    // The normal state stands last, so part 0 is the current one when the checks after the loop
    // begin.
    const struct {
        void (ArrowSystem::*select)();
        int part;
    } cases[] = {{&ArrowSystem::SetArrowStateToTeammateFirst, 1},
                 {&ArrowSystem::SetArrowStateToOtherTeamFirst, 2},
                 {&ArrowSystem::SetArrowStateToNormal, 0}};
    for (const auto& c : cases) {
        (rig.arrow->*c.select)();
        EXPECT_EQ(rig.arrow->nowIndex, c.part);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.Shown(i), i == c.part) << c.part << " " << i;
    }
    {
        // Index 3 is one past the last part. The inner block ends the expectation right after the
        // call, so its destructor checks there that the error was logged; unannounced, that error
        // would fail the test. The selected part must stay 0.
        test::ExpectError bad("no arrow part 3");
        rig.arrow->SetPartActive(3);
    }
    EXPECT_EQ(rig.arrow->nowIndex, 0);
    rig.arrow->SetDisable();
    EXPECT_FALSE(rig.root->ActiveSelf());
    rig.arrow->SetEnable();
    EXPECT_TRUE(rig.root->ActiveSelf());
}

TEST(ArrowSystem, TheCurrentHeadLandsOnThePointAndTurnsWithItsImage) {
    test::Arena arena;
    ArrowRig rig;
    // Away from the origin, so a SetPosition that took the root's place for zero would put the
    // head off the point.
    rig.root->Transform().SetPosition({7, 8, 9});
    rig.arrow->SetArrowStateToOtherTeamFirst();
    rig.arrow->SetPosition(300, 120);
    const engine::Vec3 head = rig.arrow->arrowPart_List[2].arrowHeadObj->Transform().Position();
    EXPECT_NEAR(head.x, 300, 1e-3);
    EXPECT_NEAR(head.y, 120, 1e-3);
    EXPECT_NEAR(head.z, 0, 1e-3);

    // Part 2's head is 60 above its centre, so with the head on (300, 120) the centre lies at
    // (300, 60). A quarter turn carries the offset (0, 60) to (-60, 0), which puts the head at x =
    // 240.
    rig.arrow->SetRotateAngle({0, 0, 90});
    const engine::Vec3 turned = rig.arrow->arrowPart_List[2].arrowHeadObj->Transform().Position();
    EXPECT_NEAR(turned.x, 300 - 60, 1e-3) << "the head swings round the image's centre";
    EXPECT_EQ(rig.arrow->arrowPart_List[0].rotateImage->Transform().LocalEulerAngles().z, 0);
}

// The older revive window in a fight with a hero, a launcher and the arena manager.
struct RebornScene {
    // Declared first, so the arena exists before the canvas is created and is destroyed after the
    // canvas reference is released.
    test::Arena arena;
    PlayerCtrl* hero = nullptr;
    LaunchManager* launcher = nullptr;
    MyGameManager* manager = nullptr;
    engine::Ref<engine::GameObject> canvas = MakeCanvas();
    WndRebornMono* view = nullptr;

    explicit RebornScene(const char* language = "English") {
        SystemLanguage.Set(language);
        hero = &arena.SpawnHero({0, 0, 0});
        launcher = &engine::GameObject::Create("LaunchManager")->AddComponent<LaunchManager>();
        manager = &engine::GameObject::Create("MyGameManager")->AddComponent<MyGameManager>();
        view = BuildView<WndRebornMono>("UI/Layouts/Fight/Dormant/WndReborn", &canvas->Transform());
        // The window instance is shared between tests, so each scene binds it to its own new view
        // before using it.
        WndReborn::Instance().OnInit(view);
    }
};

TEST(WndReborn, BindsEveryNodeAndShowsItsTextsInBothLanguages) {
    for (const char* language : {"English", "Chinese"}) {
        RebornScene scene(language);
        ASSERT_TRUE(scene.view) << language;
        WndRebornMono& view = *scene.view;
        // Each label is paired with its node name, so a failed binding tells which node is missing
        // from the layout.
        const std::pair<const char*, const engine::Ref<engine::Label>*> labels[] = {
            {"Txt_Title", &view.Txt_Title},     {"Txt_Card", &view.Txt_Card},
            {"Txt_CardNum", &view.Txt_CardNum}, {"Txt_Video", &view.Txt_Video},
            {"Txt_Exit", &view.Txt_Exit},       {"CountDownTxt", &view.CountDownTxt}};
        for (const auto& [name, label] : labels) EXPECT_TRUE(*label) << language << ": no label on " << name;
        ASSERT_TRUE(view.Btn_Card && view.Btn_Video && view.Btn_Exit) << language;
        WndReborn::Instance().OnOpen();
        const RefLanguageList& texts = RefLanguageList::Instance();
        EXPECT_EQ(view.Txt_Card->Text(), texts.GetNewLanguage(200507));
        EXPECT_EQ(view.Txt_Video->Text(), texts.GetNewLanguage(200507));
        EXPECT_EQ(view.Txt_Exit->Text(), texts.GetNewLanguage(100201));
        EXPECT_EQ(view.Txt_Title->Text(), texts.GetNewLanguage(25800));
        // The checks above compare the window with the same table it is filled from, so they would
        // also pass with the wrong language selected. This one compares with fixed words and so
        // proves the language itself.
        EXPECT_EQ(view.Txt_Exit->Text(), language == std::string("English") ? "Close" : "关闭");
    }
}

TEST(WndReborn, OffersTheCardOnlyWithCardsAndTheVideoOnlyWhileTheRoomAllowsIt) {
    RebornScene scene;
    GameDataManager::GameDataReviveCardNum.Set(2);
    scene.launcher->gameRoomCanReviveForAdsNum = 3;
    WndReborn::Instance().OnOpen();
    EXPECT_TRUE(scene.view->Btn_Card->ActiveSelf());
    EXPECT_EQ(scene.view->Txt_CardNum->Text(), "(2)");
    EXPECT_TRUE(scene.view->Btn_Video->ActiveSelf());

    // The same view is opened again with both counts at zero, so OnOpen has to hide buttons that
    // the first opening showed.
    GameDataManager::GameDataReviveCardNum.Set(0);
    scene.launcher->gameRoomCanReviveForAdsNum = 0;
    WndReborn::Instance().OnOpen();
    EXPECT_FALSE(scene.view->Btn_Card->ActiveSelf());
    EXPECT_FALSE(scene.view->Btn_Video->ActiveSelf());
}

TEST(WndReborn, TheCountdownRunsFromEightAndEndsTheMatch) {
    RebornScene scene;
    WndReborn& window = WndReborn::Instance();
    window.OnOpen();
    EXPECT_EQ(scene.view->CountDownTxt->Text(), "8");
    // Three whole seconds pass, 8 - 3 = 5, and the extra 0.1 s keeps the check clear of the tick
    // itself. The later step brings the total to 8.2 s, just past the end of the countdown.
    scene.arena.Step(3.1f);
    EXPECT_EQ(scene.view->CountDownTxt->Text(), "5");
    EXPECT_EQ(scene.arena.Mode().ModeState1(), ModeState::MissionStart);
    scene.arena.Step(5.1f);
    EXPECT_EQ(scene.arena.Mode().ModeState1(), ModeState::End);
}

TEST(WndReborn, ACardRevivesTheHeroUnderTheVideoFlagAndStopsTheCountdown) {
    RebornScene scene;
    GameDataManager::GameDataReviveCardNum.Set(2);
    scene.hero->OnDeath("someone");
    ASSERT_TRUE(scene.hero->HasDead);
    WndReborn& window = WndReborn::Instance();
    window.OnOpen();
    view_fixture::Tap(scene.view->Btn_Card.TryGet());
    // The card path raises the same flag as a watched video, although no video was asked for here.
    EXPECT_TRUE(scene.manager->LookAds);
    EXPECT_EQ(GameDataManager::GameDataReviveCardNum.Get(), 1);
    EXPECT_FALSE(scene.view->GameObject().ActiveSelf());
    scene.arena.Step(1.2f);
    EXPECT_FALSE(scene.hero->HasDead) << "the hero came back";
    // Together with the 1.2 s before it this makes 9.2 s since the opening, so a countdown still
    // running would have ended the match.
    scene.arena.Step(8.0f);
    EXPECT_NE(scene.arena.Mode().ModeState1(), ModeState::End) << "the countdown was cancelled";

    // Without a card the button changes nothing.
    GameDataManager::GameDataReviveCardNum.Set(0);
    // The first tap left the flag raised, so it is lowered by hand; otherwise the next check could
    // not tell whether the second tap set it.
    scene.manager->LookAds = false;
    view_fixture::Tap(scene.view->Btn_Card.TryGet());
    EXPECT_FALSE(scene.manager->LookAds);
    EXPECT_EQ(GameDataManager::GameDataReviveCardNum.Get(), 0);
}

TEST(WndReborn, ExitHidesAndEndsTheMatchAndTheVideoButtonDoesNothing) {
    RebornScene scene;
    WndReborn& window = WndReborn::Instance();
    window.OnInit(&scene.view->GameObject());  // bound by its root object this time
    ASSERT_EQ(window.mono.TryGet(), scene.view);
    window.OnOpen();
    // The video button is tapped before the exit button, because exit hides the window and ends
    // the match, after which an effect of the video button could no longer be told apart.
    view_fixture::Tap(scene.view->Btn_Video.TryGet());
    EXPECT_TRUE(scene.view->GameObject().ActiveSelf());
    EXPECT_EQ(scene.arena.Mode().ModeState1(), ModeState::MissionStart);
    view_fixture::Tap(scene.view->Btn_Exit.TryGet());
    EXPECT_FALSE(scene.view->GameObject().ActiveSelf());
    EXPECT_EQ(scene.arena.Mode().ModeState1(), ModeState::End);
}

}  // namespace
}  // namespace game
