// The fight's guides on the arena with the shipped layouts: the modal hints and their lifted
// buttons, the tutorial overlay's tips and gliding hand, and the three first-time guides (the
// first passive choice, the first combination, the first revive).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/passive/ref_passive_list.h"
#include "config/table_keys.h"
#include "config/text/system_language.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/missions/guide_missions.h"
#include "fight/support/arena.h"
#include "foundation/core/prefs.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "support/log_guard.h"
#include "ui/fight/choice/combine_confirm_panel.h"
#include "ui/fight/choice/confirm_panel_manager.h"
#include "ui/fight/choice/skill_confirm_panel.h"
#include "ui/fight/choice/skill_panel2.h"
#include "ui/fight/choice/ui_passive_item.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/guide/guide_panel.h"
#include "ui/fight/guide/wnd_guide.h"
#include "ui/fight/revive/revive_panel.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/event_trigger_listener.h"

namespace game {
namespace {

// Where a node lies on the screen; empty for a missing node or one without a rectangle.
engine::Rect RectOf(const engine::Transform* node) {
    // A missing node and a node without a RectTransform both give a rectangle of zero size. Tests
    // that compare edges therefore first assert a height above zero, or a missing node could pass
    // as one at the origin.
    const auto* rect = node ? node->GameObject().GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->WorldRect() : engine::Rect{};
}

namespace Save = GameDataManager;

/// A chapter run's fight interface built from its layouts, with a hero and a video entry.
struct Guides {
    // Declared before the other members, so the arena exists before they do and is destroyed after
    // them. `noConfig` is also complete before the constructor's body runs, which means that
    // errors logged while the interface is built are already allowed.
    test::Arena arena;
    UIFightBase* ui = nullptr;
    AdsManager* ads = nullptr;
    PlayerCtrl* hero = nullptr;
    // Combined passives whose configurations are content that this build may lack.
    test::AllowError noConfig{"id"};

    // The level, room type and mode are set before the interface is built and the hero is spawned.
    // Save values that a test sets after constructing this take effect because the panels read
    // them when they open.
    Guides() {
        SystemLanguage.Set("English");
        Save::CurrentLevel.Set(1);
        gameDataRoomType.Set(12);
        arena.ModeManager().SetGameMode(std::make_unique<GameModeSolo>());
        arena.Mode().SetModeState(ModeState::MissionStart);
        // This build has no passive content: every row of the table stands in as registered.
        for (const PassiveData& row : RefPassiveList::Instance().Rows()) test::Arena::QuietPassive(row.Id);
        ui = &test::BuildFightUi(arena);
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        hero = &arena.SpawnHero();
        arena.Step(0.1f);
    }
    // The id must be a row of the passive table, since the result is dereferenced at once.
    PassiveData& Passive(const char* id) { return *RefPassiveList::Instance().Get(id); }
    // A passive that has not been learned has no entry, which counts as zero copies.
    int Copies(const char* id) {
        const int* n = ui->LearnDic.Find(id);
        return n ? *n : 0;
    }
};

/// Taps a lifted copy as a finger would reach it: whichever click handler it carries.
void Tap(engine::GameObject& object) {
    // The handlers are tried in a fixed order and the first one found ends the search, so one tap
    // runs one handler even on an object that carries several. A listener without an onClick is
    // passed over, and an object with no handler ignores the tap.
    if (auto* button = object.GetComponent<engine::Button>()) {
        button->Click();
        return;
    }
    if (auto* trigger = object.GetComponent<EventTriggerListener>(); trigger && trigger->onClick) {
        trigger->onClick(&object);
        return;
    }
    if (auto* listener = object.GetComponent<ClickEventListener>(); listener && listener->onClick)
        listener->onClick(&object);
}

// Looks at direct children and compares whole names. It can count lifted copies because a copy
// bears the name of its target.
int ChildrenNamed(const engine::Transform& parent, const std::string& name) {
    int n = 0;
    for (const engine::Transform* child : parent.Children()) n += child->GameObject().Name() == name ? 1 : 0;
    return n;
}

TEST(GuidePanel, ItsActionRunsOnceAndASecondOpeningReplacesTheCopy) {
    Guides f;
    GuidePanel& hint = *f.ui->GuideGeneralPanel;
    engine::GameObject& target = *engine::GameObject::Create("Target", &f.ui->Transform());
    target.AddComponent<engine::Button>();
    int runs = 0;
    // Both openings pass an action that raises the same counter. A final count of 1 therefore
    // proves two things: the first opening's action was dropped, and the second tap ran nothing.
    hint.Open(&target.Transform(), engine::Delegate<void()>::From([&] { ++runs; }));
    hint.Open(&target.Transform(), engine::Delegate<void()>::From([&] { ++runs; }));
    // Gives the replaced copy time to leave before the children are counted.
    f.arena.Step(0.05f);
    EXPECT_EQ(ChildrenNamed(hint.Transform(), "Target"), 1) << "only one copy";
    ASSERT_TRUE(hint.IsOpen());
    engine::GameObject* copy = hint.GuideButton();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Transform().Position(), target.Transform().Position());

    Tap(*copy);
    EXPECT_FALSE(hint.IsOpen());
    // No step lies between the two taps, so the copy from before the closing is still there to be
    // tapped.
    Tap(*copy);
    EXPECT_EQ(runs, 1) << "a second tap on a closed hint does nothing";
}

TEST(GuidePanel, TheCopyOfAHiddenButtonStaysHidden) {
    Guides f;
    GuidePanel& hint = *f.ui->GuideGeneralPanel;
    // The same hint serves both rounds. The hidden target comes second, so its copy has to take
    // its state from the new target and not from the visible copy it replaces.
    for (const bool shown : {true, false}) {
        engine::GameObject& target = *engine::GameObject::Create("Target", &f.ui->Transform());
        target.AddComponent<engine::Button>();
        target.SetActive(shown);
        hint.Open(&target.Transform(), {});
        ASSERT_NE(hint.GuideButton(), nullptr);
        EXPECT_EQ(hint.GuideButton()->ActiveSelf(), shown) << (shown ? "shown" : "hidden");
    }
}

TEST(WndGuide, AnEmptyTipHidesTheBoxAndTheNextShowsAtOnce) {
    Guides f;
    WndGuide& guide = *f.ui->WndGuide;
    guide.SetTips("Walk into the ring");
    EXPECT_TRUE(guide.TipsShown());
    EXPECT_EQ(guide.Tips(), "Walk into the ring");
    // While the box is showing, a new text waits for the old one to fade. Tips() returns the text
    // on view, not the one last asked for, until the swap is done; half a second is enough for it.
    guide.SetTips("Now let go");
    EXPECT_EQ(guide.Tips(), "Walk into the ring") << "the shown text fades out first";
    f.arena.Step(0.5f);
    EXPECT_EQ(guide.Tips(), "Now let go");
    // Hiding takes effect without a step. The next text then has nothing to fade out, so it is on
    // view immediately.
    guide.SetTips("");
    EXPECT_FALSE(guide.TipsShown());
    guide.SetTips("Strike");
    EXPECT_TRUE(guide.TipsShown());
    EXPECT_EQ(guide.Tips(), "Strike") << "a hidden box shows its text without the fade";
}

TEST(WndGuide, TheHandGlidesEveryTwoSecondsOfGameTimeAndStopsWhileTheGameIsFrozen) {
    Guides f;
    // Hand positions are points on the screen worked out from places in the world, so the view has
    // to be set up before the glide starts.
    f.arena.LookFromAbove();
    WndGuide& guide = *f.ui->WndGuide;
    guide.GotoPos(f.hero->Transform().Position() + engine::Vec3{6, 0, 0});
    ASSERT_TRUE(guide.Gliding());
    const engine::Vec2 start = guide.HandPos();
    // The hand has travelled its path by 1.5 s and is fading at 1.8 s. At 2.1 s it is 0.1 s into
    // the second round, which is why it must lie within a fifth of the path from its start.
    f.arena.Step(1.5f);
    const engine::Vec2 end = guide.HandPos();
    EXPECT_GT(engine::Distance(start, end), 50.0f) << "the hand moved on screen";
    f.arena.Step(0.3f);
    EXPECT_LT(guide.HandAlpha(), 0.9f) << "it fades at the destination";
    f.arena.Step(0.3f);
    EXPECT_LT(engine::Distance(guide.HandPos(), start), engine::Distance(end, start) * 0.2f)
        << "and starts again from the hero";

    engine::World::Current().SetTimeScale(0.0f);
    const engine::Vec2 held = guide.HandPos();
    // A whole second passes with the time scale at zero. The position is compared exactly, since
    // even a small movement would mean that the hand runs on unscaled time.
    f.arena.Step(1.0f);
    EXPECT_EQ(guide.HandPos(), held);
    engine::World::Current().SetTimeScale(1.0f);
    guide.ActiveHand(false);
    EXPECT_FALSE(guide.Gliding());
}

TEST(WndGuide, TheTipAndTheHandLeaveWithTheTutorialsLevel) {
    Guides f;
    f.arena.LookFromAbove();
    WndGuide& guide = *f.ui->WndGuide;
    engine::Ref<engine::GameObject> level = engine::GameObject::Create("TutorialLevel");
    // This component links the level to the guide: its removal along with the level is what clears
    // the tip and the hand.
    level->AddComponent<SubMission_GuideSpawn>();
    guide.SetTips("The gate is open");
    guide.GotoPos(f.hero->Transform().Position() + engine::Vec3{6, 0, 0});
    ASSERT_TRUE(guide.TipsShown() && guide.Gliding());
    // Destroys the level during the call, so the checks below need no step in between.
    engine::DestroyImmediate(*level);
    EXPECT_FALSE(guide.TipsShown()) << "the next level would still show the tutorial's last tip";
    EXPECT_FALSE(guide.Gliding());
}

TEST(FirstChoiceGuide, ThePlayersFirstChoicePointsAtTheBestOfferAndConfirmsItAlone) {
    Guides f;
    // Zero finished choices marks this as the player's first. The value has to be set before
    // OnOpen, where the guide is decided.
    Save::GuideChooseSkillTimes.Set(0);
    SkillPanel2& panel = *f.ui->SkillPanel2;
    panel.OnOpen(false);
    ASSERT_GE(panel.ItemArr.size(), 3u);
    EXPECT_FALSE(panel.AllGetBtn->ActiveSelf()) << "no take-all on the first choice";
    GuidePanel& hint = *f.ui->GuideGeneralPanel;
    ASSERT_TRUE(hint.IsOpen());

    const UIPassiveItem* best = nullptr;
    for (size_t i = 0; i < 3; ++i) {
        const UIPassiveItem* item = panel.ItemArr[i].TryGet();
        ASSERT_TRUE(item && item->Dt()) << "offer " << i;
        // The strict comparison keeps the earliest of equal offers: with qualities 2, 3 and 3 the
        // second card is the best. The guide has to settle ties the same way for the positions to
        // match.
        if (!best || item->Dt()->Quality > best->Dt()->Quality) best = item;
    }
    ASSERT_NE(hint.GuideButton(), nullptr);
    EXPECT_EQ(hint.GuideButton()->Transform().Position(), best->Transform().Position());
    // The hand points into the lower half of the tall card, where its description stands.
    const engine::Rect hand = RectOf(hint.handRoot.TryGet());
    const engine::Rect card = RectOf(&hint.GuideButton()->Transform());
    ASSERT_GT(card.height, 0.0f);
    // Screen y grows upward, so the hand's Max().y is its fingertip and card.y the card's lower
    // edge. The tip must lie between that edge and the card's centre.
    EXPECT_GT(hand.Max().y, card.y) << "the fingertip on the card";
    EXPECT_LT(hand.Max().y, card.Center().y);

    Tap(*hint.GuideButton());
    // The tap moves the counter from 0 to 1, the value at which later choices are no longer
    // guided.
    EXPECT_EQ(Save::GuideChooseSkillTimes.Get(), 1);
    EXPECT_FALSE(panel.GameObject().ActiveSelf());
    // Which confirmation opens depends on the passive that was offered, so either one is accepted.
    const bool confirming = f.ui->SkillConfirmPanel->IsOpen() || f.ui->CombinePanel->IsOpen();
    EXPECT_TRUE(confirming) << "the guided offer goes to its confirmation";
}

TEST(FirstChoiceGuide, LaterChoicesAreNotGuided) {
    Guides f;
    Save::GuideChooseSkillTimes.Set(1);
    f.ui->SkillPanel2->OnOpen(false);
    EXPECT_FALSE(f.ui->GuideGeneralPanel->IsOpen());
    EXPECT_TRUE(f.ui->SkillPanel2->AllGetBtn->ActiveSelf());
}

TEST(CombinationGuide, TheFirstOfferPointsAtTheVideoButtonAndGivesBothHalvesFree) {
    Guides f;
    // With one choice already counted, the first-choice guide stays closed and cannot mix with the
    // combination's hint, which uses a panel of its own.
    Save::GuideChooseSkillTimes.Set(1);
    f.ui->SkillPanel2->OnOpen(false);
    f.ui->ConfirmManager->OnOpen(*f.ui->SkillPanel2, {&f.Passive("100014")}, false);
    ASSERT_TRUE(f.ui->CombinePanel->IsOpen());
    GuidePanel& hint = *f.ui->GuideGeneralPanel2;
    ASSERT_TRUE(hint.IsOpen());
    ASSERT_NE(hint.GuideButton(), nullptr);
    EXPECT_EQ(hint.GuideButton()->Transform().Position(),
              f.ui->CombinePanel->VideoBtn->Transform().Position());
    EXPECT_NE(hint.GuideButton()->Transform().Find("VideoBtnGlow"), nullptr) << "the video button's glow";
    // The hand reaches up to the button from its place 350 units below it.
    const engine::Rect hand = RectOf(hint.handRoot.TryGet());
    const engine::Rect lifted = RectOf(&hint.GuideButton()->Transform());
    ASSERT_GT(hand.height, 0.0f);
    // With the button's lower edge at 900, the hand's lower edge may not be below 600 and its
    // fingertip not below 860. The upper limit is the button's centre plus the distance the hand
    // nods.
    EXPECT_GE(hand.y, lifted.y - 300.0f)
        << "the hand hangs just under the button, not past the screen's edge";
    EXPECT_GE(hand.Max().y, lifted.y - 40.0f) << "the fingertip reaches the button";
    EXPECT_LE(hand.Max().y, lifted.Center().y + GuidePanel::kHandNodPixels);

    Tap(*hint.GuideButton());
    // A request for a video would have left its reward callback here.
    EXPECT_FALSE(f.ads->RewardCallback) << "no video was asked for";
    // A single offered id ends as one learned copy of each of three ids.
    EXPECT_EQ(f.Copies("100014"), 1);
    EXPECT_EQ(f.Copies("100026"), 1);
    EXPECT_EQ(f.Copies("100015"), 1);
}

TEST(RevivalGuide, TheFirstReviveEverShowsOnlyTheGuideWhoseTapRevivesForFree) {
    Guides f;
    Save::ReviveFirst.Set(0);
    // A stock of two makes spending visible: a revive paid from it would leave one.
    Save::ReviveFree.Set(2);
    RevivePanel& offer = *f.ui->RevivePanel;
    // The death is set by hand, so the offer can be opened without playing out a fight.
    f.hero->HasDead = true;
    offer.OnOpen();
    EXPECT_TRUE(offer.Held());
    EXPECT_FALSE(offer.FreeReviveBtn->ActiveSelf());
    EXPECT_FALSE(offer.FreeReviveBtn2->ActiveSelf());
    EXPECT_FALSE(offer.DiamondReviveBtn->ActiveSelf());
    GuidePanel& hint = *f.ui->GuideRebornPanel;
    ASSERT_TRUE(hint.IsOpen());
    ASSERT_NE(hint.GuideButton(), nullptr);
    // The offer is held while the guide is open, so these twelve seconds must not run it out.
    f.arena.Step(12.0f);
    EXPECT_TRUE(offer.IsOpen()) << "the countdown waits for the guide";

    Tap(*hint.GuideButton());
    EXPECT_FALSE(offer.IsOpen());
    EXPECT_FALSE(hint.IsOpen());
    EXPECT_EQ(Save::ReviveFirst.Get(), 1);
    EXPECT_EQ(Save::ReviveFree.Get(), 2) << "the stock is not touched";
}

}  // namespace
}  // namespace game
