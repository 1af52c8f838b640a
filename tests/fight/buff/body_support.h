#pragma once
// Shared by the tests of the buffs that move bodies: an arena seen from above by a main camera,
// with a walkable grid, walls on demand, a fighter that stands still unless a buff moves it,
// and entries with an attacker, a point, a formula or an effect.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "buff_support.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/config/skill_config_base.h"
#include "foundation/core/layer_manager.h"

namespace game::buff_test {

struct Extra {
    std::string shoterID = "0";
    engine::Vec3 targetPos{0.0f, 0.0f, 0.0f};
    DamageType damageType = DamageType::Fixed;
    std::string skillId = "0";
};

/// The factory's buff for `entry` (with `extra`) on `c`, added under `id`; null when refused.
inline BuffPtr AddWith(CharacterBaseCtrl& c, const std::string& id, const Entry& entry, const Extra& extra) {
    SkillEffectPtr info = Make(entry);
    info->shoterID = extra.shoterID;
    info->targetPos = extra.targetPos;
    info->damageType = extra.damageType;
    info->skillId = extra.skillId;
    BuffPtr buff = SkillHelper::CreateBuff(c, id, info);
    if (buff) c.buffManager().AddBuff(buff);
    return buff;
}

inline engine::Vec3 PosOf(const CharacterBaseCtrl& c) { return c.SelfTrans().Position(); }

inline float FlatDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class BodyArena : public ::testing::Test {
protected:
    BodyArena() {
        arena.LookFromAbove(20.0f);
        engine::NavGeometry level;
        level.ground = engine::Bounds{{0, -0.5f, 0}, {30, 0.5f, 30}};
        EXPECT_TRUE(arena.World().Get<engine::Navigation>().Bake(level));
    }

    /// A monster at `pos`, facing +x, without AI, movement or skills: only buffs move it. It
    /// is registered under an id of its own, so that buffs find it as their attacker.
    PlayerCtrl& Still(engine::Vec3 pos) {
        engine::Ref<PlayerCtrl> m = arena.SpawnMonster(1, pos);
        EXPECT_TRUE(m);
        Register(*m);
        m->RemoveAIComponents();
        m->SetSelfRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
        arena.Step(0.02f);
        return *m;
    }

    /// Registers `f` under a new id of more than one character (the arena's first fighters
    /// count from "1", which the registry's look-up never finds).
    void Register(PlayerCtrl& f) {
        f.ppData->PlayerID = "Body_" + std::to_string(++bodies);
        arena.Room().AddGamePlayer(f);
    }

    /// A wall (layer 16) standing on the ground, of `size`, centred above (x, z), until the
    /// next `TakeWallsDown`.
    void Wall(engine::Vec3 at, engine::Vec3 size) {
        engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
        wall->SetLayer(LayerManager::LAYER_WALL);
        wall->Transform().SetPosition({at.x, size.y / 2.0f, at.z});
        wall->AddComponent<engine::BoxCollider>().SetSize(size);
        walls.push_back(wall);
        arena.Step(0.02f);
    }
    void TakeWallsDown() {
        for (auto& wall : walls) {
            if (wall) engine::Destroy(*wall);
        }
        walls.clear();
        arena.Step(0.02f);
    }

    // The arena's hero passive has no skill record yet.
    test::AllowError unregistered{"100003"};
    test::Arena arena;
    std::vector<engine::Ref<engine::GameObject>> walls;
    int bodies = 0;
};

/// A skill of one sub-skill that runs until something ends it.
class HeldSkill : public SkillTrigger::SkillConfigBase_Abs {
public:
    HeldSkill(std::string id, float cd) : _cd(cd) { _id = std::move(id); }
    void InitConfig() override {
        _dt = std::make_shared<RuneSkillData>(_id, std::make_shared<BuffRuneData>(), FunctionType::Damage,
                                              DamageType::Fixed, 10.0f, _cd, std::make_shared<PointerDt>(),
                                              std::make_shared<RuneFxData>(), Element::None);
        Register();
    }
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override {
        CastBuilder cast(ctrl, *_dt);
        cast.Sub("1").Opening();
        return cast.FirstStep();
    }

private:
    float _cd;
};

}  // namespace game::buff_test
