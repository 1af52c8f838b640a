#pragma once
/// What the trigger tests share: a camera that puts the arena's middle on screen, a wall, and
/// a log of the damage and finish messages on a sub-skill's bus.
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/sub_skill.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"

namespace test {

/// Seen from straight above: the screen shows about ±8 units across (x) and ±15 along z
/// round the origin.
inline engine::Ref<engine::GameObject> TopCamera() {
    engine::Ref<engine::GameObject> eye = engine::GameObject::Create("TopCamera");
    eye->SetTag("MainCamera");
    auto& camera = eye->AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 15.0f;
    eye->Transform().SetPosition({0, 40, 0});
    eye->Transform().SetEulerAngles({90, 0, 0});
    return eye;
}

/// A box of `size` on the wall layer centred at `at`, in the physics once this returns.
inline engine::Ref<engine::GameObject> Wall(Arena& arena, engine::Vec3 at, engine::Vec3 size) {
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(game::LayerManager::LAYER_WALL);
    wall->AddComponent<engine::BoxCollider>().SetSize(size);
    wall->Transform().SetPosition(at);
    arena.Step(0.02f);
    return wall;
}

/// The `SuckBlood` amounts and `SkillFinish` flags sent on the sub-skills it watches.
struct SubSkillLog {
    std::vector<int> damages;
    std::vector<bool> finishes;

    void Watch(game::SubSkillBase& s) {
        game::FightBus<game::FightMsg::SuckBlood>::Listen(
            s.Notify(), game::Callback<int>::From([this](int d) { damages.push_back(d); }));
        game::FightBus<game::FightMsg::SkillFinish>::Listen(
            s.Notify(), game::Callback<bool>::From([this](bool f) { finishes.push_back(f); }));
    }
};

}  // namespace test
