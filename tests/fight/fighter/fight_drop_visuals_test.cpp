// The in-fight drop visuals: landing points, the grade glows, and a drop whose hero or icon is
// gone before the sequence ends.
#include "fight/fighter/fight_drop_visuals.h"

#include <gtest/gtest.h>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/pool/pool_world.h"
#include "foundation/timers/timer_system.h"
#include "support/log_guard.h"

using game::GamePool;
using game::PoolType;
namespace CF = game::CommonFunction;

namespace {

// Loads a few gear and relic rows, the sprites they name and the glow templates into a pool world,
// then runs the drop calls and steps the world to follow the icon each one borrows from the pool.
// IconOut finds that icon among the running effects, and StepSeconds carries it through its jump,
// wait and return. The tests read scale and glow while the icon is out, and what is left of both
// once it is back.
class DropVisualsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::RefEquipList::Instance().Load(R"([
            {"Id": 3001, "TypeString": "Material", "IconName": "Icon_Gold", "Quality": 1},
            {"Id": 3002, "TypeString": "Material", "IconName": "Icon_Item_Ore", "Quality": 1},
            {"Id": 101, "TypeString": "Weapon", "IconName": "Icon_Weapon_Blade", "Quality": 4},
            {"Id": 102, "TypeString": "Weapon", "IconName": "Icon_Weapon_Axe", "Quality": 1},
            {"Id": 103, "TypeString": "Weapon", "IconName": "Icon_Weapon_Bow", "Quality": 6}
        ])");
        game::RefRelicList::Instance().Load(
            R"([{"Id": 1001, "Quality": 4, "Type": 2, "Icon": "Icon_Relic_Ring"}])");
        for (const char* icon : {"Icon_Gold", "Icon_Item_Ore", "Icon_Weapon_Blade", "Icon_Weapon_Axe",
                                 "Icon_Weapon_Bow", "Icon_Relic_Ring"}) {
            world.Write(std::string("Sprite/") + icon + ".json", "{}");
        }
        // A glow is looked up by its object's name, which is the template name behind "Effect_":
        // E_Purple appears as Effect_E_Purple.
        for (const char* fx :
             {"E_White", "E_Green", "E_Blue", "E_Purple", "E_Orange", "109061_1", "109061_4"}) {
            world.WriteTemplate(std::string("KQ_Skill/NewEffect/") + fx);
        }
        pool = &world.Started();
    }

    /// The one icon out, or null.
    engine::GameObject* IconOut() const {
        // rfind from position 0 matches only at the start of the name, so a running "Effect_..."
        // object is passed over. The first match wins, which is why the tests keep a single drop
        // out at a time.
        for (const auto& obj : pool->RunningFxs()) {
            if (obj && obj->Name().rfind("Icon_", 0) == 0) return obj.TryGet();
        }
        return nullptr;
    }

    void StepSeconds(float seconds) {
        // The cast cuts the fraction off and one step is added, so the time asked for is fully
        // covered: 0.5 s gives 30 + 1 = 31 steps.
        const int steps = static_cast<int>(seconds * 60.0f) + 1;
        for (int i = 0; i < steps; ++i) world.World().Step();
    }

    test::PoolWorld world;
    GamePool* pool = nullptr;
};

TEST_F(DropVisualsTest, ALandingPointIsNearTheDeathAndOneAbove) {
    const engine::Vec3 death{10.0f, 2.0f, -3.0f};
    // The bound holds for each axis on its own, so the area is a square: x from 6 to 14 and z from
    // -7 to 1. The height is exact, 2 + 1 = 3.
    for (int i = 0; i < 50; ++i) {
        const engine::Vec3 p = CF::GetSavePointOfDrop(death, 4.0f);
        EXPECT_LE(std::abs(p.x - death.x), 4.0f);
        EXPECT_LE(std::abs(p.z - death.z), 4.0f);
        EXPECT_FLOAT_EQ(p.y, 3.0f);
    }
}

TEST_F(DropVisualsTest, AFullyBlockedSpotLogsOnceAndStillGivesTheLastTry) {
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(16);
    // Centred on the origin, the box reaches from -20 to 20 in x and z, so no try within 4 of the
    // death point can get clear of it.
    wall->AddComponent<engine::BoxCollider>().SetSize({40.0f, 2.0f, 40.0f});
    wall->Transform().SetPosition({0.0f, 10.0f, 0.0f});
    world.World().Step();

    test::ExpectError expected("有异常请检查，取点达到20次");
    const engine::Vec3 p = CF::GetSavePointOfDrop({0.0f, 0.0f, 0.0f}, 4.0f);
    EXPECT_LE(std::abs(p.x), 4.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
}

// Quality 4 gives purple for the weapon but orange for the relic, whose grade is 4 + 1 = 5.
// Quality 6 has no colour of its own here and falls back to white, like quality 1.
TEST_F(DropVisualsTest, AnItemDropGlowsByItsGrade) {
    struct Case {
        int id;
        const char* glow;
    };
    // Equipment grades are their quality; a relic's grade is its quality + 1.
    for (const Case& c : {Case{101, "Effect_E_Purple"}, Case{1001, "Effect_E_Orange"},
                          Case{102, "Effect_E_White"}, Case{103, "Effect_E_White"}}) {
        CF::FightSceneRewardTweenerItem({0.0f, 0.0f, 0.0f}, nullptr, c.id);
        engine::GameObject* icon = IconOut();
        ASSERT_NE(icon, nullptr) << c.id;
        ASSERT_EQ(icon->Transform().ChildCount(), 1) << c.id;
        EXPECT_EQ(icon->Transform().Child(0).GameObject().Name(), c.glow) << c.id;
        EXPECT_FLOAT_EQ(icon->Transform().LocalScale().x, 0.008f);
        // No hero: after the jump and the wait the icon goes back, without its glow.
        StepSeconds(1.1f);
        StepSeconds(1.6f);
        EXPECT_EQ(IconOut(), nullptr) << c.id;
        // The pointer is read after the icon has left the running list, which relies on the pool
        // keeping the object instead of destroying it.
        EXPECT_EQ(icon->Transform().ChildCount(), 0) << c.id;
    }
}

TEST_F(DropVisualsTest, AnUnknownIdIsLoggedAndShowsNothing) {
    {
        // Each expectation has its own block, so an error from one call cannot satisfy the check
        // meant for the other.
        test::ExpectError expected("使用空ID:77");
        CF::FightSceneRewardTweener({0.0f, 0.0f, 0.0f}, 77);
    }
    {
        test::ExpectError expected("掉落物品使用空ID:78");
        CF::FightSceneRewardTweenerItem({0.0f, 0.0f, 0.0f}, nullptr, 78);
    }
    EXPECT_EQ(IconOut(), nullptr);
}

TEST_F(DropVisualsTest, TheScaleAndGlowOfAnIconFollowItsName) {
    struct Case {
        int id;
        float scale;
        const char* glow;  // "" for none
    };
    // 3001 and 3002 share type and quality, so their different scale and glow can come only from
    // the icon name.
    for (const Case& c : {Case{3001, 0.0035f, ""}, Case{3002, 0.004f, "Effect_109061_1"},
                          Case{101, 0.008f, "Effect_109061_4"}}) {
        CF::FightSceneRewardTweener({0.0f, 0.0f, 0.0f}, c.id);
        engine::GameObject* icon = IconOut();
        ASSERT_NE(icon, nullptr) << c.id;
        EXPECT_FLOAT_EQ(icon->Transform().LocalScale().x, c.scale) << c.id;
        // Tests the first character: an empty string starts with the terminator and counts as no
        // glow.
        if (*c.glow) {
            ASSERT_EQ(icon->Transform().ChildCount(), 1) << c.id;
            EXPECT_EQ(icon->Transform().Child(0).GameObject().Name(), c.glow) << c.id;
        } else {
            EXPECT_EQ(icon->Transform().ChildCount(), 0) << c.id;
        }
        StepSeconds(2.7f);
        ASSERT_EQ(IconOut(), nullptr) << c.id;
        // The glow stays with the pooled icon, so the next drop of it gets no second one.
        CF::FightSceneRewardTweener({0.0f, 0.0f, 0.0f}, c.id);
        EXPECT_EQ(IconOut()->Transform().ChildCount(), *c.glow ? 1 : 0) << c.id;
        // Lets the second drop finish too, or IconOut could return this icon in the next case.
        StepSeconds(2.7f);
    }
}

TEST_F(DropVisualsTest, ADropWhoseIconThePoolTookBackStopsAndLeavesTheReusedIconAlone) {
    CF::FightSceneRewardTweener({0.0f, 0.0f, 0.0f}, 3001);
    engine::Ref<engine::GameObject> icon(IconOut());
    ASSERT_TRUE(icon);
    StepSeconds(0.5f);
    // The run ends: the pool takes back everything that is out, and lends the icon again.
    pool->RecycleRunningFxs();
    engine::Ref<engine::GameObject> again = pool->GetGO("Icon_Gold", true, PoolType::Icon);
    // The rest proves something only if the pool lends out the very same object again.
    ASSERT_EQ(again.TryGet(), icon.TryGet());
    again->Transform().SetPosition({50.0f, 0.0f, 50.0f});
    // Longer than the 2.7 s a whole drop takes above, so any step left over from the first drop
    // would have run by now.
    StepSeconds(3.0f);
    // The first drop neither moved nor returned the icon that now serves another.
    EXPECT_EQ(again->Transform().Position(), (engine::Vec3{50.0f, 0.0f, 50.0f}));
    EXPECT_EQ(IconOut(), again.TryGet());
}

}  // namespace
