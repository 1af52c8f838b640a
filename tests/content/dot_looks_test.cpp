// The burn and poison loops on every monster the table ships: they hang on the body's surround
// point, and must show over the body there, on a boss as on the smallest monster.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../fight/buff/buff_support.h"
#include "config/monster/ref_monster_list.h"
#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "engine/fx/particle_effect.h"
#include "engine/model/model.h"
#include "engine/model/model_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/ai/ai_component.h"
#include "fight/model/model_entity.h"

namespace game {
namespace {

using T = SkillEffectType;

constexpr const char* kBurnFx = "109005";
constexpr const char* kPoisonFx = "109007";

/// How far, at the effect's own scale, its particles rise above where they are born: the
/// highest of its emitters' birth heights plus the fastest, longest-lived flight upwards.
struct Rise {
    float born = 0.0f;
    float top = 0.0f;
};

Rise RiseOf(const engine::ParticleEffect& effect) {
    Rise rise{1e9f, -1e9f};
    for (const engine::EmitterDef& emitter : effect.Definition()->emitters) {
        const float born = emitter.offset.y;
        const float flight = emitter.speed.max * emitter.lifetime.max * emitter.direction.y;
        rise.born = std::min(rise.born, born);
        rise.top = std::max(rise.top, born + std::max(0.0f, flight));
    }
    return rise;
}

/// The top of the fighter's drawn body, in world units, at rest.
float BodyTop(const ModelEntity& model) {
    float top = -1e9f;
    for (const auto& renderer : model.Renderer) {
        if (!renderer || !renderer->Model()) continue;
        const engine::Bounds& b = renderer->Model()->MeshAt(0).bounds;
        const engine::Mat4& toWorld = renderer->Transform().LocalToWorld();
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 p{corner & 1 ? b.Max().x : b.Min().x, corner & 2 ? b.Max().y : b.Min().y,
                                 corner & 4 ? b.Max().z : b.Min().z};
            top = std::max(top, toWorld.MultiplyPoint(p).y);
        }
    }
    return top;
}

const engine::Transform* ChildNamed(const engine::Transform& parent, const std::string& name) {
    for (const engine::Transform* child : parent.Children()) {
        if (child->GameObject().Name() == name) return child;
    }
    return nullptr;
}

/// Where a loop's particles are born and how high they climb, in world units.
struct Reach {
    float born = 0.0f;
    float top = 0.0f;
    /// The loop's world scale: the unit its looks are measured in.
    float scale = 1.0f;
};

void RegisterContent() {
    content::RegisterActiveSkills();
    content::RegisterPassives();
}

// Measured on the monsters the loops read on: a burn starts inside the body and its flames and
// sparks climb at least one of its units clear of the top; a poison bubbles up from over the
// head, no more than two of its units above it.
constexpr float kBurnClearsTop = 1.0f;
constexpr float kBurnStartsAbove = 0.25f;
constexpr float kPoisonFloatsAtMost = 2.0f;

TEST(DotLooks, BurnsRiseClearOfEveryMonstersBodyAndPoisonsBubbleOverItsHead) {
    std::vector<int> rows;
    {
        test::Arena tables;
        for (const MonsterData& row : RefMonsterList::Instance().Rows()) rows.push_back(row.ID);
    }
    ASSERT_GT(rows.size(), 50u);
    for (const int id : rows) {
        SCOPED_TRACE("monster " + std::to_string(id));
        test::Arena arena{1, RegisterContent};
        PlayerCtrl& hero = arena.SpawnHero({0, 0, -20});
        engine::Ref<PlayerCtrl> spawned = arena.SpawnMonsterWithoutRules(id, {0, 0, 0});
        ASSERT_TRUE(spawned);
        PlayerCtrl& monster = *spawned;
        if (AIComponent* ai = monster.AiComponent()) ai->SetPause(true);
        monster.WaitForMove = true;
        const ModelEntity* model = monster.modelEntity();
        ASSERT_TRUE(model);
        const float bodyTop = BodyTop(*model);
        // As a hero's burning and poisoning blades give them.
        auto loop = [&](T type, const char* fxName, bool offset) {
            SkillEffectPtr e =
                buff_test::Make({.type = type, .value = 0.0f, .time = 5.0f, .interval = 0.25f});
            e->skillId = fxName;
            e->shoterID = hero.OwnerID();
            e->FxName = fxName;
            e->AddOffset = offset;
            monster.RPC_BuffAdd(e->skillId + "_" + TypeNumber(e->effectType), e);
            const engine::Transform* fx =
                ChildNamed(*monster.TranSurroundFxStay(), std::string("Effect_") + fxName);
            const engine::ParticleEffect* effect =
                fx ? fx->GameObject().GetComponent<engine::ParticleEffect>() : nullptr;
            if (!effect || !effect->Definition()) {
                ADD_FAILURE() << fxName << " does not hang on the surround point";
                return Reach{};
            }
            const Rise rise = RiseOf(*effect);
            const float scale = fx->LossyScale().y;
            const float at = fx->Position().y;
            return Reach{at + rise.born * scale, at + rise.top * scale, scale};
        };
        const Reach burn = loop(T::Dot, kBurnFx, false);
        EXPECT_GE(burn.top, bodyTop + kBurnClearsTop * burn.scale) << "burn hidden in the body";
        EXPECT_LE(burn.born, bodyTop + kBurnStartsAbove * burn.scale) << "burn floats over the body";
        const Reach poison = loop(T::PoisonDot, kPoisonFx, true);
        EXPECT_GE(poison.born, bodyTop) << "poison starts inside the body";
        EXPECT_LE(poison.born, bodyTop + kPoisonFloatsAtMost * poison.scale) << "poison floats off the body";
    }
}

}  // namespace
}  // namespace game
