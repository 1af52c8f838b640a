#include <gtest/gtest.h>

#include "config/passive/ref_passive_list.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/guide/wnd_guide.h"
#include "ui/fight/hud/fade_over_hero.h"
#include "ui/fight/hud/skill_detail_panel.h"

namespace game {
namespace {

// The fight camera (yaw 90, pitch 60, one screen of arena about the origin) and the hero in the
// middle of the screen.
struct Field {
    test::AllowError noModel{"Squire"};
    test::Arena arena;
    engine::Camera* camera = nullptr;
    PlayerCtrl* hero = nullptr;

    Field() {
        arena.World().Get<engine::EventSystem>();
        engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 17.44f;
        cameraObject->Transform().SetEulerAngles({60, 90, 0});
        cameraObject->Transform().SetPosition({-20, 34.64f, 0});
        hero = &arena.SpawnHero({0, 0, 0}, true);
    }

    // The ground point under the middle of `node`'s rectangle, or `below` pixels under its
    // lower edge.
    engine::Vec3 GroundUnder(const engine::Transform& node, float below = -1.0f) const {
        const engine::Rect rect = node.GameObject().GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_GT(rect.width, 0.0f);
        const float y = below < 0.0f ? rect.y + rect.height * 0.5f : rect.y - below;
        const engine::Ray ray = camera->ScreenPointToRay({rect.x + rect.width * 0.5f, y, 0});
        EXPECT_LT(ray.direction.y, 0.0f);
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }
};

// The hero walked into the lower corner where the stick rests: the ring and its knob fade so
// that the hero shows through, and come back once the hero walks on.
TEST(FadeOverHero, TheStickRingFadesOverTheHeroAndComesBack) {
    Field f;
    f.arena.World().Get<engine::UiSystem>().RebuildNow();
    f.arena.Step(0.5f);

    PlayerButtonEventReg* controls = PlayerButtonEventReg::instance();
    ASSERT_NE(controls, nullptr);
    engine::Transform* bg = controls->Transform().Find("Panel/UIObj/Area/Rest/Bg");
    ASSERT_NE(bg, nullptr);
    auto* fade = bg->GameObject().GetComponent<FadeOverHero>();
    auto* group = bg->GameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(fade && group) << "the stick's layout carries the fade";
    EXPECT_FALSE(fade->HeroUnder()) << "the hero starts in the middle of the screen";
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    const engine::Transform* ringNode = bg->Find("Ring");
    ASSERT_NE(ringNode, nullptr);
    f.hero->Transform().SetPosition(f.GroundUnder(*ringNode));
    f.arena.Step(0.5f);
    EXPECT_TRUE(fade->HeroUnder());
    EXPECT_FLOAT_EQ(group->Alpha(), FadeOverHero::kFadedAlpha);

    f.hero->Transform().SetPosition({0, 0, 0});
    f.arena.Step(0.05f);
    EXPECT_FALSE(fade->HeroUnder());
    EXPECT_GT(group->Alpha(), FadeOverHero::kFadedAlpha) << "it comes back over a few frames";
    EXPECT_LT(group->Alpha(), 1.0f);
    f.arena.Step(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

// The tutorial's tips and the notice of a combined passive stand over the arena's upper part:
// the hero who walks under either, or whose bar reaches it, shows through it.
TEST(FadeOverHero, TheTipsAndThePassiveNoticeFadeOverTheHero) {
    Field f;
    UIFightBase& ui = test::BuildFightUi(f.arena);
    // The interface over the whole screen, as the fight scene's canvas holds it.
    auto* screen = ui.GameObject().GetComponent<engine::RectTransform>();
    screen->SetPivot({0, 0});
    screen->SetSize({1080, 1920});
    ASSERT_TRUE(ui.WndGuide && ui.SkillDetailPanel);
    ui.WndGuide->SetTips("Walk into the ring");
    const PassiveData* passive = RefPassiveList::Instance().Get("100015");
    ASSERT_NE(passive, nullptr);
    ui.SkillDetailPanel->OnOpen(*passive);
    f.arena.World().Get<engine::UiSystem>().RebuildNow();
    f.arena.Step(0.1f);

    engine::Transform* tips = ui.WndGuide->Transform().Find("TipsBox");
    ASSERT_NE(tips, nullptr);
    const struct {
        const char* name;
        engine::GameObject& faded;
        const engine::Transform& area;
    } notices[] = {
        {"tips", tips->GameObject(), *tips},
        {"passive notice", ui.SkillDetailPanel->GameObject(), ui.SkillDetailPanel->Band->Transform()},
    };
    for (const auto& notice : notices) {
        SCOPED_TRACE(notice.name);
        auto* fade = notice.faded.GetComponent<FadeOverHero>();
        ASSERT_NE(fade, nullptr) << "the layout carries the fade";
        auto* group = notice.faded.GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        // The bar stands some 290 px over the hero's feet.
        f.hero->Transform().SetPosition(f.GroundUnder(notice.area, 500.0f));
        f.arena.Step(0.25f);
        EXPECT_FALSE(fade->HeroUnder()) << "a hero well below the notice stands clear, bar and all";
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        f.hero->Transform().SetPosition(f.GroundUnder(notice.area, 150.0f));
        f.arena.Step(0.25f);
        EXPECT_TRUE(fade->HeroUnder()) << "the hero just below it has its bar under it";
        EXPECT_FLOAT_EQ(group->Alpha(), FadeOverHero::kFadedAlpha);
        f.hero->Transform().SetPosition(f.GroundUnder(notice.area));
        f.arena.Step(0.25f);
        EXPECT_TRUE(fade->HeroUnder());
        EXPECT_FLOAT_EQ(group->Alpha(), FadeOverHero::kFadedAlpha);
    }
}

}  // namespace
}  // namespace game
