#include <gtest/gtest.h>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"
#include "ui/fight/hud/stick_rest_fade.h"

namespace game {
namespace {

// The hero walked into the lower corner where the stick rests: the ring and its knob fade so
// that the hero shows through, and come back once the hero walks on.
TEST(StickRestFade, TheRingFadesOverTheHeroAndComesBack) {
    test::AllowError noModel{"Squire"};
    test::Arena arena;
    arena.World().Get<engine::EventSystem>();
    engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The fight camera: yaw 90, pitch 60, one screen of arena about the origin.
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.orthographicSize = 17.44f;
    cameraObject->Transform().SetEulerAngles({60, 90, 0});
    cameraObject->Transform().SetPosition({-20, 34.64f, 0});
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0}, true);
    arena.World().Get<engine::UiSystem>().RebuildNow();
    arena.Step(0.5f);

    PlayerButtonEventReg* controls = PlayerButtonEventReg::instance();
    ASSERT_NE(controls, nullptr);
    engine::Transform* bg = controls->Transform().Find("Panel/UIObj/Area/Rest/Bg");
    ASSERT_NE(bg, nullptr);
    auto* fade = bg->GameObject().GetComponent<StickRestFade>();
    auto* group = bg->GameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(fade && group) << "the stick's layout carries the fade";
    EXPECT_FALSE(fade->HeroUnder()) << "the hero starts in the middle of the screen";
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // The ground point under the middle of the ring.
    const engine::Transform* ringNode = bg->Find("Ring");
    ASSERT_NE(ringNode, nullptr);
    const engine::Rect ring = ringNode->GameObject().GetComponent<engine::RectTransform>()->WorldRect();
    ASSERT_GT(ring.width, 0.0f);
    const engine::Ray ray =
        camera.ScreenPointToRay({ring.x + ring.width * 0.5f, ring.y + ring.height * 0.5f, 0});
    ASSERT_LT(ray.direction.y, 0.0f);
    const engine::Vec3 underRing = ray.GetPoint(-ray.origin.y / ray.direction.y);
    hero.Transform().SetPosition(underRing);
    arena.Step(0.5f);
    EXPECT_TRUE(fade->HeroUnder());
    EXPECT_FLOAT_EQ(group->Alpha(), StickRestFade::kFadedAlpha);

    hero.Transform().SetPosition({0, 0, 0});
    arena.Step(0.05f);
    EXPECT_FALSE(fade->HeroUnder());
    EXPECT_GT(group->Alpha(), StickRestFade::kFadedAlpha) << "it comes back over a few frames";
    EXPECT_LT(group->Alpha(), 1.0f);
    arena.Step(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

}  // namespace
}  // namespace game
