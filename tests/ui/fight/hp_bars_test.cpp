// The overhead bars on the arena (built from their layouts) and the floating texts' curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "config/role/ref_role_list.h"
#include "engine/anim/curve.h"
#include "engine/model/model_renderer.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/hud_text.h"
#include "fight/support/arena.h"
#include "profile/save/game_data_manager.h"
#include "ui/fight/hp/hp_item_3d.h"
#include "ui/framework/ui_cache.h"

namespace game {
namespace {

TEST(HpBars, TheHerosCellsStandForTwentyFiveHpUpToTenCells) {
    // The last cell may be a partial one, and n cells need n - 1 separators. 110 HP gives 4.4, so
    // five cells and 4 separators; 51 HP gives three cells and 2. 400 HP would need sixteen cells,
    // but the limit of ten leaves 9, the same as for 250.
    const struct {
        int maxHealth;
        int separators;
    } cases[] = {{110, 4}, {400, 9}, {250, 9}, {25, 0}, {20, 0}, {51, 2}};
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.LookFromAbove();
    HpItem* bar = arena.Bars().Find(hero.OwnerID());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->Hp) << "the hero's bar is built from its layout";
    EXPECT_NE(bar->Hp->Sprite(), MgrSprite::Instance().GetSprite("Combat_4"))
        << "the hero keeps its own fill";
    // One bar goes through all the cases in turn, so SetCell must also take separators away, as
    // from 250 HP to 25, and bring them back for 51.
    for (const auto& c : cases) {
        bar->SetCell(c.maxHealth);
        EXPECT_EQ(bar->ShownSeparators(), c.separators) << c.maxHealth << " HP";
    }
}

// The highest screen point of the drawn model, as the camera sees it (leant and turned).
float DrawnTop(const engine::ModelRenderer& model, const engine::Camera& camera) {
    engine::Mat4 bones[engine::kMaxBones];
    // The bones are posed as they are drawn from this camera's direction. The model's own pose
    // would give a different top, because the drawing leans and turns it.
    const int count = model.DrawBonesSeenFrom(bones, camera.Transform().Forward());
    // Starts far below any screen, so that the first vertex replaces it even when its y is
    // negative.
    float top = -1e9f;
    for (const engine::MeshVertex& vertex : model.DrawMesh()->vertices) {
        // Only the first `count` matrices are filled. A vertex that names a later bone uses the
        // last filled one: with a count of 1, all vertices follow bone 0.
        const int bone = std::min<int>(vertex.bone, count - 1);
        const engine::Vec3 world = bones[bone].MultiplyPoint(vertex.position);
        top = std::max(top, camera.WorldToScreenPoint(world).y);
    }
    return top;
}

TEST(HpBars, TheHerosBarClearsItsHeadAndPlumeUnderTheFightCamera) {
    constexpr float kLeastGapPixels = 8;
    // The rows are copied by value, so they outlive the arena in the block below, which exists
    // just to read the table. Each hero then gets a fresh arena.
    std::vector<RoleData> heroes;
    {
        test::Arena tables;
        RefRoleList::Instance().Init();
        for (const RoleData& role : RefRoleList::Instance().Rows()) heroes.push_back(role);
    }
    ASSERT_FALSE(heroes.empty());
    for (const RoleData& role : heroes) {
        test::Arena arena;
        // Has to come before the spawn, which creates the hero from the stored role.
        GameDataManager::PlayerCurrentRole.Set(role.Id);
        PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
        // The arenas' camera: pitched 60 degrees, looking along +x.
        engine::Ref<engine::GameObject> eye = engine::GameObject::Create("FightCamera");
        eye->SetTag("MainCamera");
        auto& camera = eye->AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 17.44f;
        camera.farClipPlane = 200;
        // 69.282 is 40 times the tangent of 60 degrees, so a camera pitched by 60 looks straight
        // at the origin, where the hero stands. The distance is 80, well inside the far plane of
        // 200.
        eye->Transform().SetPosition({-40, 69.282f, 0});
        eye->Transform().SetEulerAngles({60, 90, 0});
        // Facing the camera and facing away: the drawn model is turned towards the camera.
        for (const float yaw : {-90.0f, 90.0f}) {
            hero.Transform().SetEulerAngles({0, yaw, 0});
            // Lets the pose and the bar's place follow the new facing before they are measured.
            arena.Step(0.2f);
            HpItem* bar = arena.Bars().Find(hero.OwnerID());
            ASSERT_TRUE(bar && bar->scaleRoot);
            const auto* model = hero.GameObject().GetComponentInChildren<engine::ModelRenderer>();
            ASSERT_TRUE(model && model->DrawMesh()) << role.Model;
            const auto* frame = bar->scaleRoot->GetComponent<engine::RectTransform>();
            ASSERT_NE(frame, nullptr);
            // The rectangle's y is its lower edge, the part of the bar nearest to the head.
            const float barBottom = frame->WorldRect().y;
            EXPECT_GE(barBottom, DrawnTop(*model, camera) + kLeastGapPixels)
                << role.Model << " facing " << yaw;
        }
    }
}

TEST(HpBars, AMonstersBarShowsAfterAHitForThreeSecondsThenFades) {
    test::Arena arena;
    arena.SpawnHero({0, 0, 0});
    arena.LookFromAbove();
    engine::Ref<PlayerCtrl> gloop = arena.SpawnMonster(1, {4, 0, 0});
    ASSERT_TRUE(gloop);
    HpItem* bar = arena.Bars().Find(gloop->OwnerID());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->Hp);
    EXPECT_EQ(bar->Hp->Sprite(), MgrSprite::Instance().GetSprite("Combat_4")) << "the monsters' fill";
    arena.Step(0.2f);
    EXPECT_FALSE(bar->GameObject().ActiveSelf()) << "hidden until hit";
    // Called directly, so the bar's timing is tested without dealing damage. Counted from here,
    // the checks fall at 0.1 s and 2.8 s (shown), 3.2 s (fading) and 3.6 s (gone); the fade runs
    // from 3.0 to 3.5 s.
    bar->PlayHitAnim();
    arena.Step(0.1f);
    EXPECT_TRUE(bar->GameObject().ActiveSelf());
    arena.Step(2.7f);
    EXPECT_TRUE(bar->GameObject().ActiveSelf()) << "still shown within 3 s";
    arena.Step(0.4f);
    EXPECT_TRUE(bar->Fading()) << "fading after 3 s";
    arena.Step(0.4f);
    EXPECT_FALSE(bar->GameObject().ActiveSelf()) << "gone 0.5 s later";
    EXPECT_EQ(bar->HitAnims(), 1);
}

TEST(HpBars, AHitFlashesAndPulsesOnceThereAndBack) {
    test::Arena arena;
    arena.SpawnHero({0, 0, 0});
    arena.LookFromAbove();
    engine::Ref<PlayerCtrl> gloop = arena.SpawnMonster(1, {4, 0, 0});
    HpItem* bar = arena.Bars().Find(gloop->OwnerID());
    ASSERT_TRUE(bar && bar->HpShiningBg && bar->scaleRoot);
    arena.Step(0.1f);
    bar->PlayHitAnim();
    arena.Step(0.1f);
    EXPECT_NEAR(bar->HpShiningBg->Color().a, 0.5f, 0.1f) << "at its peak";
    EXPECT_NEAR(bar->scaleRoot->Transform().LocalScale().x, 1.2f, 0.05f);
    // The first flash peaks at 0.1 s and is over at about 0.2 s. If this hit restarted it, the new
    // flash would last until about 0.3 s and the bar would still be lit and enlarged at the
    // checks, made at 0.25 s.
    bar->PlayHitAnim();  // a hit during the flash does not restart it
    arena.Step(0.15f);
    EXPECT_NEAR(bar->HpShiningBg->Color().a, 0.0f, 0.01f) << "and back";
    EXPECT_NEAR(bar->scaleRoot->Transform().LocalScale().x, 1.0f, 0.01f);
}

TEST(HpBars, TheTrailDrainsTowardTheFill) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.LookFromAbove();
    HpItem* bar = arena.Bars().Find(hero.OwnerID());
    ASSERT_TRUE(bar && bar->Hp && bar->HpTweenerBg);
    // Lets the fill and the trail settle at full health, so that the drop below starts from a
    // known state.
    arena.Step(0.1f);
    hero.health = hero.MaxHealth / 2;
    // A single frame: long enough for the fill to jump to half, too short for the trail to drop
    // under 0.85.
    arena.Step(1.0f / 60.0f);
    EXPECT_NEAR(bar->Hp->FillAmount(), 0.5f, 0.02f) << "the fill drops at once";
    EXPECT_GT(bar->HpTweenerBg->FillAmount(), 0.85f) << "the trail lags behind";
    arena.Step(1.5f);
    EXPECT_NEAR(bar->HpTweenerBg->FillAmount(), 0.5f, 0.02f) << "and catches up";
}

TEST(HudTexts, WaitsItsDelayThenPlaysItsCurvesAndHides) {
    test::Arena arena;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Notice");
    object->AddComponent<engine::RectTransform>();
    HudText& text = object->AddComponent<HudText>();
    text.PlayScaleAnim = true;
    text.PlayPosAnim = true;
    text.StartScale = 2.0f;
    text.EndScale = 1.0f;
    // With a delay of 0.5 s and a run of 1 s, the checks at 0.4, 1.0 and 1.6 s fall before the
    // start, half way and after the end. Half way from 2 to 1 is 1.5. During the delay the scale
    // is still 1, not StartScale's 2.
    text.DelayTime = 0.5f;
    text.AnimTime = 1.0f;
    // Hiding keeps the object, so its final state can still be read after the animation.
    text.Destroy = DestroyType::Hide;
    bool finished = false;
    // The callback writes to a local by reference, so `finished` has to live until the animation
    // has ended.
    text.StartPosAnim({0, 0}, {0, 100}, Callback<>::From([&finished] { finished = true; }));
    arena.Step(0.4f);
    EXPECT_FLOAT_EQ(object->Transform().LocalScale().x, 1.0f) << "the start state during the delay";
    arena.Step(0.6f);
    EXPECT_NEAR(object->Transform().LocalScale().x, 1.5f, 0.05f) << "half way along a linear curve";
    EXPECT_TRUE(text.Playing());
    arena.Step(0.6f);
    EXPECT_FALSE(text.Playing());
    EXPECT_TRUE(finished);
    EXPECT_FALSE(object->ActiveSelf()) << "hidden at the end";
    EXPECT_FLOAT_EQ(object->Transform().LocalScale().x, 1.0f) << "exactly the end scale";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Digits are cut off, not rounded: 12345 gives 12.3k and 99999 gives 99.9k, not 100.0k. From
// 100000 on the decimal is dropped, and larger values stay in thousands, so 2345678 reads 2345k.
TEST(WorldHpNumbers, ShowThousandsFromOneThousandOn) {
    const struct {
        int health;
        const char* text;
    } cases[] = {{0, "0"},         {999, "999"},     {1000, "1.0k"},    {12345, "12.3k"},
                 {99999, "99.9k"}, {100000, "100k"}, {2345678, "2345k"}};
    for (const auto& c : cases) EXPECT_EQ(HpItem_3D::Format(c.health).text, c.text) << c.health;
}

}  // namespace
}  // namespace game
