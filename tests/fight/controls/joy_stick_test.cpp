/*
 * Drives the fight's stick and skill buttons with simulated fingers and keys and checks the moves,
 * screen positions, cool-downs and button pictures that result. Each test builds its own Controls,
 * which creates the layout, finds the stick in it and counts what the stick's callbacks report.
 * The stick tests queue input and then step the world, because the results are read only after a
 * step has handled it. The skill button tests call the click handlers directly and read the state
 * straight afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/setup/fight_components.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

/// The fight's controls built from their layout, with the stick's moves summed up.
struct Controls {
    // Declared first so that it is destroyed last: members go in reverse order, and the object
    // held by the reference below is released while its world still exists.
    test::GameWorld game;
    engine::Ref<engine::GameObject> root;
    KRPD_JoyStick* stick = nullptr;
    PlayerButtonEventReg* controls = nullptr;
    engine::Vec2 moved;
    int moves = 0, starts = 0, ends = 0;

    Controls() {
        game.UseShippedContent();
        engine::RegisterEngineComponents();
        RegisterFightComponents();
        game.World().Get<engine::EventSystem>();
        root = PlayerButtonEventReg::Create();
        controls = PlayerButtonEventReg::instance();
        stick = controls ? controls->playerMoveJS.TryGet() : nullptr;
        // gtest's ASSERT macros cannot be used in a constructor, so a missing stick only ends the
        // set-up early and the tests check the pointers themselves.
        if (!stick) return;
        // The callbacks capture this, so a Controls has to stay where it was built: a copy or a
        // move would leave them counting into the old object.
        stick->onMove = [this](engine::Vec2 d) {
            moved += d;
            ++moves;
        };
        stick->onMoveStart = [this] { ++starts; };
        stick->onTouchEnd = [this](bool) { ++ends; };
        // The rebuild and one step run before any input, so the positions a test reads first are
        // those of a finished layout.
        game.World().Get<engine::UiSystem>().RebuildNow();
        game.World().Step();
    }
    engine::Input& Input() { return game.World().Get<engine::Input>(); }
    // Turns seconds into steps at 60 a second. Rounding keeps a product that lands just under a
    // whole number from losing a step; 0.2 seconds gives 12 steps.
    void Run(float seconds) { game.World().Run(static_cast<int>(std::lround(seconds * 60))); }
    /// Where the stick's knob and ring are drawn this step, in screen pixels.
    engine::Vec2 Thumb() const { return stick->thumbTransform->WorldRect().Center(); }
    engine::Vec2 Ring() const { return stick->bgRectTrans->WorldRect().Center(); }
};

void ExpectAt(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
}

TEST(KRPD_JoyStick, TheLayoutWiresTheStickAndTheButtons) {
    Controls c;
    ASSERT_NE(c.controls, nullptr);
    ASSERT_NE(c.stick, nullptr);
    EXPECT_TRUE(c.stick->UseVantryAxis);
    EXPECT_NEAR(c.stick->radius, 560 * 0.128f, 1e-3f);
    EXPECT_EQ(c.controls->masterSkillID.size(), 8u);
    EXPECT_TRUE(c.controls->extraBtn);
    EXPECT_TRUE(c.controls->masterSkillBtn_Icon);
}

TEST(KRPD_JoyStick, KeysAloneWalkAtASteadySpeedAlsoOnDiagonals) {
    const struct {
        const char* name;
        std::vector<const char*> keys;
        engine::Vec2 direction;
    } cases[] = {
        {"right", {"d"}, {1, 0}},
        {"up", {"w"}, {0, 1}},
        {"up and left", {"w", "a"}, engine::Vec2{-1, 1}.Normalized()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Controls c;
        ASSERT_NE(c.stick, nullptr);
        for (const char* key : k.keys) c.Input().PushKeyDown(key);
        c.Run(1);
        // One move per step: 12 units in the keys' direction over a second.
        EXPECT_EQ(c.moves, 60);
        EXPECT_EQ(c.starts, 1);
        EXPECT_NEAR(c.moved.Magnitude(), 12.0f, 0.01f);
        // Sixty moves of 0.2 units add up to 12. For up and left the direction is about (-0.707,
        // 0.707), so the sums are about -8.49 and 8.49 rather than -12 and 12.
        EXPECT_NEAR(c.moved.x, k.direction.x * 12, 0.01f);
        EXPECT_NEAR(c.moved.y, k.direction.y * 12, 0.01f);
        for (const char* key : k.keys) c.Input().PushKeyUp(key);
        c.Run(0.5f);
        EXPECT_EQ(c.moves, 60);
        EXPECT_EQ(c.ends, 1);
    }
}

TEST(KRPD_JoyStick, AFingerDragMovesByTheScaledMotion) {
    Controls c;
    ASSERT_NE(c.stick, nullptr);
    c.Input().PushPointerDown(1, {400, 500});
    c.game.World().Step();
    // Past the drag threshold, then 100 pixels to the right in one step.
    c.Input().PushPointerMove(1, {420, 500});
    c.game.World().Step();
    // The sum so far includes whatever the first 20 pixels gave, so it is taken off and only the
    // 100-pixel step is measured.
    const engine::Vec2 before = c.moved;
    c.Input().PushPointerMove(1, {520, 500});
    c.game.World().Step();
    EXPECT_EQ(c.starts, 1);
    // The radius is 560 times 0.128, or 71.68, which makes this about 1.814 units.
    EXPECT_NEAR(c.moved.x - before.x, 100 / c.stick->radius * 1.3f, 1e-3f);
    EXPECT_NEAR(c.moved.y - before.y, 0, 1e-5f);
    c.Input().PushPointerUp(1, {520, 500});
    c.game.World().Step();
    EXPECT_EQ(c.ends, 1);
}

TEST(KRPD_JoyStick, TheKnobAndItsRingFollowTheFingerAndGoBackToRestOnRelease) {
    Controls c;
    ASSERT_NE(c.stick, nullptr);
    const engine::Vec2 rest = c.Ring();
    ExpectAt(c.Thumb(), rest, "the knob rests in its ring");
    // Pressing alone leaves the stick at rest; it moves once the finger drags.
    c.Input().PushPointerDown(1, {600, 900});
    c.game.World().Step();
    ExpectAt(c.Thumb(), rest, "pressed");
    // The last jump is about 492 pixels, far more than the radius of 71.68, so it shows that the
    // ring travels with the knob under a finger instead of holding it within its reach.
    for (const engine::Vec2 at : {engine::Vec2{620, 900}, engine::Vec2{700, 850}, engine::Vec2{900, 1300}}) {
        c.Input().PushPointerMove(1, at);
        c.game.World().Step();
        ExpectAt(c.Thumb(), at, "the knob under the finger");
        ExpectAt(c.Ring(), at, "the ring with it");
    }
    c.Input().PushPointerUp(1, {900, 1300});
    c.game.World().Step();
    ExpectAt(c.Ring(), rest, "released: the ring at rest");
    ExpectAt(c.Thumb(), rest, "released: the knob in it");
}

TEST(KRPD_JoyStick, SilencingInTheMiddleOfADragPutsTheStickBackAtRest) {
    Controls c;
    ASSERT_NE(c.stick, nullptr);
    const engine::Vec2 rest = c.Ring();
    c.Input().PushPointerDown(1, {600, 900});
    c.game.World().Step();
    // The drag has to carry the stick away first; otherwise the checks at the end would hold
    // without the silence doing anything.
    c.Input().PushPointerMove(1, {700, 1000});
    c.game.World().Step();
    // The silence swallows the release that would otherwise bring the stick back.
    c.stick->SetSlient(true);
    c.Input().PushPointerUp(1, {700, 1000});
    c.game.World().Step();
    ExpectAt(c.Ring(), rest, "the ring");
    ExpectAt(c.Thumb(), rest, "the knob");
}

TEST(KRPD_JoyStick, KeysPushTheKnobToTheRingsTravelAndReleaseItToTheMiddle) {
    const struct {
        const char* name;
        std::vector<const char*> keys;
        engine::Vec2 direction;
    } cases[] = {
        {"right", {"d"}, {1, 0}},
        {"down and left: clamped to the travel", {"s", "a"}, engine::Vec2{-1, -1}.Normalized()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Controls c;
        ASSERT_NE(c.stick, nullptr);
        const engine::Vec2 rest = c.Ring();
        for (const char* key : k.keys) c.Input().PushKeyDown(key);
        c.Run(0.2f);
        // With keys only the knob moves, by the full radius in the keys' direction. Down and left
        // gives about 50.7 pixels on each axis, not 71.68, so a diagonal reaches no farther than a
        // single key.
        ExpectAt(c.Thumb(), rest + k.direction * c.stick->radius, "held");
        ExpectAt(c.Ring(), rest, "the ring stays");
        for (const char* key : k.keys) c.Input().PushKeyUp(key);
        c.Run(0.1f);
        ExpectAt(c.Thumb(), rest, "let go");
    }
}

TEST(KRPD_JoyStick, KeysDoNotMoveWhileAFingerAlsoHoldsTheStick) {
    Controls c;
    ASSERT_NE(c.stick, nullptr);
    c.Input().PushPointerDown(1, {400, 500});
    c.game.World().Step();
    c.Input().PushKeyDown("d");
    // The finger only presses and never drags, so a move in these thirty steps could come only
    // from the key.
    c.Run(0.5f);
    EXPECT_EQ(c.moves, 0);
    // Lifting the finger leaves the keyboard holding the stick.
    c.Input().PushPointerUp(1, {400, 500});
    c.Run(0.5f);
    EXPECT_EQ(c.ends, 0);
    c.Input().PushKeyUp("d");
    c.game.World().Step();
    c.game.World().Step();
    EXPECT_EQ(c.ends, 1);
}

TEST(KRPD_JoyStick, ASilencedStickWithoutKeyboardAxesIgnoresPresses) {
    Controls c;
    ASSERT_NE(c.stick, nullptr);
    // Silence alone does not block presses: the second half keeps the stick silent and, with the
    // axis on again, the press is counted.
    c.stick->UseVantryAxis = false;
    c.stick->SetSlient(true);
    c.Input().PushPointerDown(1, {400, 500});
    c.game.World().Step();
    EXPECT_EQ(c.stick->_clickAxisFingerCount, 0);
    c.stick->UseVantryAxis = true;
    // Finger 1 goes up and finger 2 comes down in the same step. The press of finger 1 was never
    // counted, so its release must not pull the count below one.
    c.Input().PushPointerUp(1, {400, 500});
    c.Input().PushPointerDown(2, {400, 500});
    c.game.World().Step();
    EXPECT_EQ(c.stick->_clickAxisFingerCount, 1);
}

TEST(PlayerButtonEventReg, TheSuperButtonWorksOnceAndEmptiesTheEnergy) {
    Controls c;
    ASSERT_NE(c.controls, nullptr);
    // The bar shows empty after Init-like set-up even though the energy is full.
    EXPECT_TRUE(c.controls->superSkillReady());
    c.controls->OnExtraBtnClick();
    EXPECT_FLOAT_EQ(c.controls->superSkillEnergy, 0);
    EXPECT_TRUE(PlayerButtonEventReg::isOut());
    EXPECT_FLOAT_EQ(c.controls->attackTime, 10);
    EXPECT_FALSE(c.controls->superSkillReady());
    // Any value other than 10 would do: a second click that started the super again would set the
    // time back to 10.
    c.controls->attackTime = 3;
    c.controls->OnExtraBtnClick();
    EXPECT_FLOAT_EQ(c.controls->attackTime, 3);
    c.controls->SuperMax();
    EXPECT_TRUE(c.controls->superSkillReady());
}

TEST(PlayerButtonEventReg, TheHeroSkillButtonStartsItsCoolDown) {
    Controls c;
    ASSERT_NE(c.controls, nullptr);
    c.controls->OnMasterBtnClick();
    EXPECT_FLOAT_EQ(c.controls->masterSkillRunningCD, 20);
    ASSERT_TRUE(c.controls->masterCG);
    EXPECT_FLOAT_EQ(c.controls->masterCG->Alpha(), 0.5f);
    EXPECT_FALSE(c.controls->masterSkillBtn_Icon->ActiveSelf());
    c.controls->OnMasterBtnClick();
    EXPECT_FLOAT_EQ(c.controls->masterSkillRunningCD, 20);
    c.controls->ClearCD();
    EXPECT_TRUE(c.controls->masterSkillReady());
    EXPECT_FLOAT_EQ(c.controls->masterCG->Alpha(), 1);
}

TEST(PlayerButtonEventReg, TheSpentHeroSkillButtonStillShowsItsWingDimmed) {
    Controls c;
    ASSERT_NE(c.controls, nullptr);
    // The live icon serves as the sample: its sprite path tells which images on the button are
    // wings, even after a click has switched the icon itself off.
    const auto* live = c.controls->masterSkillBtn_Icon->GetComponent<engine::UiImage>();
    ASSERT_NE(live, nullptr);
    // Whether each wing drawn on the button is greyed; nothing shown is an empty glass circle.
    auto shownWings = [&] {
        std::vector<engine::UiImage*> images;
        c.controls->masterSkillBtn->GetComponentsInChildren(images);
        std::vector<bool> grey;
        for (const engine::UiImage* image : images)
            if (image->SpritePath() == live->SpritePath()) grey.push_back(image->Grey());
        return grey;
    };
    // Exactly one entry is expected in each state. An empty list would mean a bare button, two
    // entries two wings drawn over each other.
    EXPECT_EQ(shownWings(), std::vector<bool>{false}) << "ready";
    c.controls->OnMasterBtnClick();
    EXPECT_EQ(shownWings(), std::vector<bool>{true}) << "spent";
    c.controls->ClearCD();
    EXPECT_EQ(shownWings(), std::vector<bool>{false}) << "reset";
}

// The super works once a run: spent, its blades stay on the button, greyed, as the hero skill's
// wing does, and the button dims.
TEST(PlayerButtonEventReg, TheSpentSuperButtonStillShowsItsBladesDimmed) {
    Controls c;
    ASSERT_NE(c.controls, nullptr);
    ASSERT_TRUE(c.controls->extraBtn_MainIcon && c.controls->extraBtn_CG);
    const std::string blades = c.controls->extraBtn_MainIcon->SpritePath();
    // Whether each set of blades drawn on the button is greyed.
    auto shownBlades = [&] {
        std::vector<engine::UiImage*> images;
        c.controls->extraBtn->GetComponentsInChildren(images);
        std::vector<bool> grey;
        for (const engine::UiImage* image : images)
            if (image->SpritePath() == blades) grey.push_back(image->Grey());
        return grey;
    };
    EXPECT_EQ(shownBlades(), std::vector<bool>{false}) << "ready";
    EXPECT_FLOAT_EQ(c.controls->extraBtn_CG->Alpha(), 1.0f);
    c.controls->OnExtraBtnClick();
    EXPECT_EQ(shownBlades(), std::vector<bool>{true}) << "spent";
    EXPECT_FLOAT_EQ(c.controls->extraBtn_CG->Alpha(), PlayerButtonEventReg::kSpentAlpha);
    c.controls->SuperMax();
    EXPECT_EQ(shownBlades(), std::vector<bool>{false}) << "full again";
    EXPECT_FLOAT_EQ(c.controls->extraBtn_CG->Alpha(), 1.0f);
}

TEST(PlayerButtonEventReg, AWideParentInsetsTheButtonsToTwoByOne) {
    const struct {
        engine::Vec2 parent;
        float inset;
    } cases[] = {{{1080, 400}, 140}, {{1080, 600}, 0}};
    for (const auto& k : cases) {
        Controls c;
        ASSERT_NE(c.controls, nullptr);
        engine::RectTransform* parent = c.controls->UIObj->ParentRectTransform();
        // With both anchors on one point the size delta is the parent's size itself, so the case
        // sets it exactly.
        parent->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        parent->SetSizeDelta(k.parent);
        c.controls->UIObj->SetOffsetMin({0, 0});
        c.controls->UIObj->SetOffsetMax({0, 0});
        c.controls->FitScreen();
        // The buttons are kept at most twice as wide as high: 1080 by 400 allows 800, and the 280
        // left over is split into 140 a side. At 600 high, 1200 would be allowed, so nothing is
        // cut.
        EXPECT_FLOAT_EQ(c.controls->UIObj->OffsetMin().x, k.inset);
        EXPECT_FLOAT_EQ(c.controls->UIObj->OffsetMax().x, -k.inset);
    }
}

}  // namespace
}  // namespace game
