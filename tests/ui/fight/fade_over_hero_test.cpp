#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "config/passive/ref_passive_list.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/guide/wnd_guide.h"
#include "ui/fight/hud/fade_over_hero.h"
#include "ui/fight/hud/hero_on_screen.h"
#include "ui/fight/hud/skill_detail_panel.h"
#include "ui/fight/hud/stand_clear_of_hero.h"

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

// The tutorial's tips and the notice of a combined passive stand high over the arena, or low
// over its bottom edge while the hero, bar and all, or what the tip leads to, would be under the
// high place; only where no place is clear do they stay over the hero, faded.
TEST(StandClearOfHero, TheTipsAndThePassiveNoticeStandWhereTheHeroIsNot) {
    Field f;
    UIFightBase& ui = test::BuildFightUi(f.arena);
    // The interface on a canvas over the whole screen, laid out every step as in the fight scene.
    ui.GameObject().AddComponent<engine::Canvas>();
    ASSERT_TRUE(ui.WndGuide && ui.SkillDetailPanel);
    ui.WndGuide->SetTips("Walk into the ring");
    const PassiveData* passive = RefPassiveList::Instance().Get("100015");
    ASSERT_NE(passive, nullptr);
    ui.SkillDetailPanel->OnOpen(*passive);
    f.arena.World().Get<engine::UiSystem>().RebuildNow();
    f.arena.Step(0.1f);

    engine::Transform* tips = ui.WndGuide->Transform().Find("TipsBox");
    ASSERT_NE(tips, nullptr);
    StandClearOfHero* noticePlace = ui.SkillDetailPanel->GameObject().GetComponent<StandClearOfHero>();
    ASSERT_NE(noticePlace, nullptr);
    // What each must not hide besides the hero: the ring that the guide's hand leads to, and a
    // mark that the notice is given; none for a null point.
    const struct {
        const char* name;
        engine::GameObject& moved;
        const engine::Transform& area;
        std::function<void(const engine::Vec3*)> mark;
    } notices[] = {
        {"tips", tips->GameObject(), *tips,
         [&](const engine::Vec3* at) {
             if (at)
                 ui.WndGuide->GotoPos(*at);
             else
                 ui.WndGuide->ActiveHand(false);
         }},
        {"passive notice", ui.SkillDetailPanel->GameObject(), ui.SkillDetailPanel->Band->Transform(),
         [&](const engine::Vec3* at) {
             noticePlace->marks.clear();
             if (at) noticePlace->marks.push_back({*at, 0.5f});
         }},
    };
    for (const auto& notice : notices) {
        SCOPED_TRACE(notice.name);
        auto* place = notice.moved.GetComponent<StandClearOfHero>();
        auto* fade = notice.moved.GetComponent<FadeOverHero>();
        auto* group = notice.moved.GetComponent<engine::CanvasGroup>();
        ASSERT_TRUE(place && fade && group) << "the layout carries the places and the fade";
        ASSERT_EQ(place->places.size(), 2u);
        // Shown anew with the hero well below: it stands at its first, high place.
        place->Place();
        const auto* rect = notice.area.GameObject().GetComponent<engine::RectTransform>();
        f.hero->Transform().SetPosition(f.GroundUnder(notice.area, 700.0f));
        place->Place();
        f.arena.Step(0.25f);
        EXPECT_EQ(place->PlaceIndex(), 0u);
        const engine::Rect high = rect->WorldRect();

        // The bar stands some 290 px over the hero's feet: a hero just below the notice has it under it.
        f.hero->Transform().SetPosition(f.GroundUnder(notice.area, 150.0f));
        f.arena.Step(0.25f);
        EXPECT_EQ(place->PlaceIndex(), 1u);
        const engine::Rect low = rect->WorldRect();
        EXPECT_LT(low.Max().y, high.y) << "the low place lies under the high one";
        EXPECT_FALSE(fade->HeroUnder());
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "clear of the hero, it needs no fade";

        // The hero walks down under the low place: the notice goes back up, and shown anew it
        // takes the first clear place.
        const engine::Vec3 underLow = f.GroundUnder(notice.area);
        f.hero->Transform().SetPosition(underLow);
        f.arena.Step(0.25f);
        EXPECT_EQ(place->PlaceIndex(), 0u);
        place->Place();
        EXPECT_EQ(place->PlaceIndex(), 0u);
        EXPECT_FALSE(fade->HeroUnder());

        // Something it must not hide stands under the high place while the hero is under the low
        // one: hiding either, it stays, and fades over the hero.
        const engine::Vec3 underHigh = f.GroundUnder(notice.area);
        notice.mark(&underHigh);
        f.hero->Transform().SetPosition(f.GroundUnder(notice.area, 400.0f));
        f.arena.Step(0.1f);
        EXPECT_EQ(place->PlaceIndex(), 1u) << "the mark alone moves it";
        f.hero->Transform().SetPosition(underLow);
        f.arena.Step(0.25f);
        EXPECT_EQ(place->PlaceIndex(), 1u) << "both places hide one: it keeps its own";
        EXPECT_TRUE(fade->HeroUnder());
        EXPECT_FLOAT_EQ(group->Alpha(), FadeOverHero::kFadedAlpha);
        notice.mark(nullptr);
    }
}

// The tutorial's hand glides from where the hero stood to the ring: a hero on its way, or at
// the ring's side, has the hand pass over it. Over the hero the hand fades, so that it never
// hides the hero's face; away from the hero it points at full strength.
TEST(WndGuide, TheHandFadesWhileItPassesOverTheHero) {
    Field f;
    UIFightBase& ui = test::BuildFightUi(f.arena);
    ui.GameObject().AddComponent<engine::Canvas>();
    ASSERT_TRUE(ui.WndGuide && ui.WndGuide->Hand);
    f.arena.World().Get<engine::UiSystem>().RebuildNow();
    engine::GameObject& hand = ui.WndGuide->Hand->GameObject();
    const auto* rect = hand.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The hand's strength as drawn: its own alpha through the group that fades it.
    const auto shown = [&] {
        const auto* group = hand.GetComponent<engine::CanvasGroup>();
        return ui.WndGuide->HandAlpha() * (group ? group->Alpha() : 1.0f);
    };
    // The ring up the screen from the hero, 8 units away; the hand sets out from the hero's
    // feet. A step of the fade takes it down in well under this many frames.
    constexpr int kFadeFrames = 10;
    ui.WndGuide->GotoPos({8, 0, 0});
    int overFrames = 0, clearFrames = 0, framesOver = 0;
    float strongestClear = 0.0f;
    // One whole glide and fade, frame by frame.
    for (int frame = 0; frame < 120; ++frame) {
        f.arena.Step(1.0f / 60.0f);
        const bool over = hero_on_screen::HeroOn(rect->WorldRect(), false);
        framesOver = over ? framesOver + 1 : 0;
        if (over && framesOver > kFadeFrames) {
            ++overFrames;
            EXPECT_LE(shown(), FadeOverHero::kFadedAlpha + 1e-4f) << "frame " << frame;
        }
        if (!over) {
            ++clearFrames;
            strongestClear = std::max(strongestClear, shown());
        }
    }
    EXPECT_GT(overFrames, 0) << "the hand passed over the hero";
    EXPECT_GT(clearFrames, 0);
    EXPECT_FLOAT_EQ(strongestClear, 1.0f) << "clear of the hero it points at full strength";
}

// A drag that starts low sets the stick down under the tutorial's low tips box: the stick in
// use is drawn over the box, and under the fight's panels.
TEST(WndGuide, TheStickIsDrawnOverTheTipsAndUnderThePanels) {
    Field f;
    UIFightBase& ui = test::BuildFightUi(f.arena);
    engine::Canvas& panels = ui.GameObject().AddComponent<engine::Canvas>();
    ASSERT_TRUE(ui.WndGuide);
    PlayerButtonEventReg* controls = PlayerButtonEventReg::instance();
    ASSERT_NE(controls, nullptr);
    engine::Transform* thumb = controls->Transform().Find("Panel/UIObj/Area/Rest/Bg/Thumb");
    engine::Transform* tips = ui.WndGuide->Transform().Find("TipsBox");
    ASSERT_TRUE(thumb && tips);
    ui.WndGuide->SetTips("Walk into the ring");
    const auto* stickCanvas = thumb->GameObject().GetComponentInParent<engine::Canvas>();
    const auto* tipsCanvas = tips->GameObject().GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(stickCanvas && tipsCanvas);
    EXPECT_GT(stickCanvas->DrawSortOrder(), tipsCanvas->DrawSortOrder());
    EXPECT_LT(stickCanvas->DrawSortOrder(), panels.DrawSortOrder());
}

}  // namespace
}  // namespace game
