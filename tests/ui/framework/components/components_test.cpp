/*
 * Drives small interface components on bare objects and reads their state back. The cooldown tests
 * advance by stepping the world, while the slider and safe-area tests call the handlers directly.
 * Fields are assigned before the call that starts the behaviour.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "support/game_world.h"
#include "ui/framework/components/cool_down_mask.h"
#include "ui/framework/components/panel_components.h"
#include "ui/framework/components/view_records.h"

namespace game {
namespace {

TEST(CoolDownMask, CountsDownWithOneDecimalAndHidesAfterReachingZero) {
    test::GameWorld game;
    engine::Ref<engine::GameObject> button = engine::GameObject::Create("Button");
    engine::Ref<engine::GameObject> mask = engine::GameObject::Create("Mask", &button->Transform());
    mask->SetActive(false);
    SingleItemCD& cd = button->AddComponent<SingleItemCD>();
    cd.CDMask_Root_Obj = mask;
    cd.ChatCD_Time = 0.05f;
    cd.CD_Text = &mask->AddComponent<engine::Label>();
    cd.CD_Image = &mask->AddComponent<engine::UiImage>();
    cd.BeginCD();
    EXPECT_TRUE(mask->ActiveSelf());
    std::vector<std::string> shown;
    // The loop ends as soon as the mask hides, so the last entry is the text of the hiding step.
    // The cap of six ends it if the mask never hides.
    for (int step = 0; step < 6 && mask->ActiveSelf(); ++step) {
        game.World().Step();
        shown.push_back(cd.CD_Text->Text());
    }
    EXPECT_EQ(shown.back(), "0.0");
    EXPECT_FALSE(mask->ActiveSelf()) << "hidden on the frame after reaching 0";
    EXPECT_FLOAT_EQ(cd.CD_Image->FillAmount(), 0);
}

// Disabling the component stops the countdown, and nothing else hides the mask. Label and image
// are not assigned here, so counting may not depend on them.
TEST(CoolDownMask, DisablingHalfwayLeavesTheMaskShown) {
    test::GameWorld game;
    engine::Ref<engine::GameObject> button = engine::GameObject::Create("Button");
    engine::Ref<engine::GameObject> mask = engine::GameObject::Create("Mask", &button->Transform());
    SingleItemCD& cd = button->AddComponent<SingleItemCD>();
    cd.CDMask_Root_Obj = mask;
    cd.BeginCD();
    game.World().Step();
    cd.SetEnabled(false);
    for (int step = 0; step < 400; ++step) game.World().Step();
    EXPECT_TRUE(mask->ActiveSelf());
}

// Moving up lowers the value: one move from the start gives 0.6667, two more reach 0, and a
// further one stays there.
TEST(SliderStops, MovesBetweenTheFourStopsOnly) {
    test::GameWorld game;
    SliderControl& slider = engine::GameObject::Create("Slider")->AddComponent<SliderControl>();
    slider.OnMoveUp();
    EXPECT_EQ(slider.mTargetValue, 0.6667f);
    slider.OnMoveUp();
    slider.OnMoveUp();
    EXPECT_EQ(slider.mTargetValue, 0.0f);
    slider.OnMoveUp();
    EXPECT_EQ(slider.mTargetValue, 0.0f);
    slider.OnButtonClick(3);
    EXPECT_EQ(slider.mTargetValue, 0.6667f);
    EXPECT_TRUE(slider.mNeedMove);
    // A value between the stops has no neighbour to move to, so both moves leave 0.5 alone.
    slider.mTargetValue = 0.5f;  // after a drag
    slider.OnMoveUp();
    slider.OnMoveDown();
    EXPECT_EQ(slider.mTargetValue, 0.5f);
    // Number 7 names no stop and is ignored.
    slider.OnButtonClick(7);
    EXPECT_EQ(slider.mTargetValue, 0.5f);
}

TEST(SafeAreaFitter, AppliesAnAreaOnceAndKeepsItWhileItStaysTheSame) {
    test::GameWorld game;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Top");
    auto& rect = object->AddComponent<engine::RectTransform>();
    SetCanvasBounds& bounds = object->AddComponent<SetCanvasBounds>();
    rect.SetAnchoredPosition({5, 5});
    bounds.OnRectSizeChanged();
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(rect.AnchorMin(), engine::Vec2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), engine::Vec2(1, 1));
    // The offset is a probe: the first call reset it to zero, so its survival shows that the
    // second call wrote nothing.
    rect.SetAnchoredPosition({5, 5});
    bounds.OnRectSizeChanged();
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vec2(5, 5)) << "the same area changes nothing";
}

// The key joins the kind's name and the index with an underscore.
TEST(SlotRecords, KeyTheSlotByKindAndIndex) {
    EquipPartData ring{EquipType::Ring, 2, {}};
    EXPECT_EQ(ring.Key(), "Ring_2");
}

}  // namespace
}  // namespace game
