#pragma once
/// What the trigger tests share: a plain skill record, a cast of one trigger, a wall, and a log
/// of the damage and finish messages on a sub-skill's bus. (The camera that puts the arena's
/// middle on screen is `Arena::LookFromAbove`.)
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/sub_skill.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"

namespace test {

/// The record of skill `id`: fixed damage at enemies, with no numbers of its own.
inline game::RuneSkillData EnemyRecord(const std::string& id) {
    using namespace game;
    auto fx = std::make_shared<RuneFxData>();
    fx->skillTarget = static_cast<int>(SkillTargetEnum::Enemy);
    return RuneSkillData(id, nullptr, FunctionType::Damage, DamageType::Fixed, 0.0f, 0.0f,
                         std::make_shared<PointerDt>(), fx, Element::None);
}

/// An opening sub-skill "1" of `by` whose one trigger, `params`, starts at once; aimed at
/// `target` when there is one.
template <class P>
game::SubSkillPtr OneTriggerCast(game::CharacterBaseCtrl& by, const game::RuneSkillData& data,
                                 const P& params, game::SkillTargetPtr target = nullptr) {
    game::CastBuilder cast(by, data);
    auto sub = cast.Sub("1");
    sub.Opening();
    if (target) sub.Aim(std::move(target));
    sub.Now(params);
    return sub.Done();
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
