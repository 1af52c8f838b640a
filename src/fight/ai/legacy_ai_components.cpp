/*
 * Groups small independent parts: an aim marker that turns to the nearest enemy, a wall bounce, a
 * switch for a model's bind points and a minimal older AI. For the marker, BeginSearch must supply
 * the fighter before Start runs, because Start listens for nothing without one. Each SearchEnemy
 * message then picks a target and turns the marker, until OnDestroy releases the listener.
 */
#include "fight/ai/legacy_ai_components.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "foundation/core/debug_game.h"

namespace game {

// --- Aim marker -----------------------------------------------------------------------------

void SearchSystem::BeginSearch(PlayerCtrl& from, engine::Transform& dir_t2) {
    fromPC = &from;
    direction_T = &dir_t2;
    needSearch = true;
}

void SearchSystem::Start() {
    PlayerCtrl* from = fromPC.TryGet();
    if (!from) return;
    _searchListener = Callback<float>::Bind<&SearchSystem::SearchImmediatly>(*this);
    FightBus<FightMsg::SearchEnemy>::Listen(from->Notify(), _searchListener);
    _listening = true;
}

void SearchSystem::OnDestroy() {
    // Releases only what Start registered, and only while the fighter, whose notifier holds the
    // listener, still exists.
    if (PlayerCtrl* from = fromPC.TryGet(); from && _listening) {
        FightBus<FightMsg::SearchEnemy>::Release(from->Notify(), _searchListener);
    }
    _listening = false;
}

void SearchSystem::SearchImmediatly(float dis) {
    PlayerCtrl* from = fromPC.TryGet();
    engine::Transform* dir = direction_T.TryGet();
    if (!from || !dir) return;
    engine::Transform* target = GetTarget(dis);
    // Stored even when null, so a failed search also clears the previous target.
    temp_T = target;
    if (target) {
        // AIMoveComponent throws on this call, so the searching fighter needs a mover that offers
        // it.
        if (MoveComponent* mover = from->moveComponent()) mover->ResetLastDir();
        const engine::Vec3 at = target->Position();
        const engine::Vec3 look{at.x - dir->Position().x, 0.0f, at.z - dir->Position().z};
        // Closer than 0.0001 on the ground (squared, 1e-8) there is no usable direction, and the
        // marker keeps its rotation.
        if (look.SqrMagnitude() > 1e-8f) dir->SetRotation(engine::Quat::LookRotation(look));
    } else if (from->Animator()) {
        // With nobody in range the marker falls back to the fighter's own facing, provided the
        // fighter has an animator.
        dir->SetRotation(from->SelfTrans().Rotation());
    }
}

// Finds the nearest living, visible fighter of another side, measured on the ground. Squared
// distances avoid a root: an offset of 3 and 4 gives 25 and passes for a range of 6, whose limit
// is 36. Height is ignored.
engine::Transform* SearchSystem::GetTarget(float dis) const {
    const PlayerCtrl* from = fromPC.TryGet();
    const RoomDataManager* room = RoomDataManager::instance();
    if (!from || !room) return nullptr;
    // The request is capped at 12, so asking for 20 still searches within 12.
    const float range = std::min(dis, 12.0f);
    const engine::Vec3 own = from->SelfTrans().Position();
    engine::Transform* best = nullptr;
    float bestSqr = range * range;
    for (const PlayerPrivateDataPtr& data : room->GetAllPlayerData()) {
        CharacterBaseCtrl* other = data ? data->BaseCtrl.TryGet() : nullptr;
        if (!other || other == from || other->Health() <= 0) continue;
        if (other->playerStateNum()[PlayerState::Invisible] != 0 || other->SideID() == from->SideID())
            continue;
        const engine::Vec3 p = other->SelfTrans().Position();
        const float sqr = (p.x - own.x) * (p.x - own.x) + (p.z - own.z) * (p.z - own.z);
        // The strict comparison leaves out a fighter exactly at the range and keeps the first of
        // two equally near ones.
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = &other->SelfTrans();
        }
    }
    return best;
}

// --- Wall bounce ----------------------------------------------------------------------------

void EffectSystem::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& object = other.GameObject();
    if (!object.CompareTag("Wall") && !object.CompareTag("BoundWall")) return;
    PlayerCtrl* from = fromPC.TryGet();
    if (!from) return;
    // The offline room is always its own master.
    const engine::Vec3 forward = from->MoveForward();
    // The trigger only reports contact, so a sphere cast finds the wall's normal. It starts one
    // forward vector behind the fighter, which puts a wall already touched ahead of the sphere,
    // and tests layer 16 alone. Without a hit the direction stays as it was.
    engine::RaycastHit hit;
    const uint32_t wallMask = 1u << 16;
    if (engine::PhysicsWorld::Of(engine::World::Current())
            .SphereCast(from->SelfTrans().Position() - forward, spColliderRadius, forward, hit, 5.0f,
                        wallMask)) {
        // Mirrors the heading at the wall: moving along {1, 0, 1} into a wall with normal {-1, 0,
        // 0} continues along {-1, 0, 1}.
        from->MoveRotation = engine::Quat::LookRotation(engine::Reflect(forward, hit.normal));
    }
}

// --- Bind points ----------------------------------------------------------------------------

void ModelShowBips::OnEnable() {
    for (const auto& bip : Bips) {
        // The Active flag decides whether enabling shows or hides the objects; those that no
        // longer exist are skipped.
        if (engine::GameObject* object = bip.TryGet()) object->SetActive(Active);
    }
}

// --- Older AI -------------------------------------------------------------------------------

void BaseAI::Init(PlayerCtrl& ctrl) {
    // The older navigation agent is not part of this engine; the AI keeps only its fighter.
    playerCtrl = &ctrl;
}

void SkillAimShow::SetShowColor(bool /*inCancel*/) {
    // The older aim view only walks its images; nothing changes colour.
    for ([[maybe_unused]] const auto& image : needChangeColorImageList) {
    }
}

}  // namespace game
