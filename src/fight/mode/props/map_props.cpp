/*
 * Holds the behaviour of objects placed in a map, mostly driven by physics triggers. The handlers
 * first filter the collider by layer or by the "Player" tag, then find the fighter on the object
 * or above it. The healing tower and the conveyor remember who is inside by owner id, filled on
 * enter and emptied on exit, while the trap and the delayed collider put off part of their work to
 * a later moment.
 */
#include "fight/mode/props/map_props.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/model_entity.h"
#include "foundation/core/layer_manager.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"

namespace game {

namespace {

bool OnFighterLayer(const engine::GameObject& object) {
    const int layer = object.Layer();
    return layer == LayerManager::LAYER_PLAYER_MONSTER || layer == LayerManager::LAYER_PLAYER_IGNOREWALL ||
           layer == LayerManager::LAYER_PLAYER_ROLE;
}

// The collider may sit on a child of the fighter, so the parents are searched when the object
// itself has no PlayerCtrl.
PlayerCtrl* FighterOf(const engine::Collider& other) {
    engine::GameObject& object = other.GameObject();
    if (auto* fighter = object.GetComponent<PlayerCtrl>()) return fighter;
    return object.GetComponentInParent<PlayerCtrl>();
}

// A fighter tagged "Player" entering or inside a volume.
PlayerCtrl* TaggedFighter(const engine::Collider& other) {
    return other.GameObject().CompareTag("Player") ? FighterOf(other) : nullptr;
}

// Both tests are needed by the conveyor's clean-up: a fighter with no health left counts as dead
// even before `HasDead` is set.
bool Alive(const PlayerCtrl& fighter) { return !fighter.HasDead && fighter.health > 0; }

}  // namespace

// --- Lava line --------------------------------------------------------------------------------

void LavaDeadLine::Burn(engine::Collider& other) {
    // There is no pause between burns here: each call deals the full damage until the fighter is
    // marked dead.
    if (!OnFighterLayer(other.GameObject())) return;
    PlayerCtrl* fighter = FighterOf(other);
    if (!fighter || fighter->HasDead) return;
    // Shooter "0" is nobody: the kill pays no gold.
    fighter->OnDamage(kDamage, "0", {}, 0, nullptr, 0.0f);
}

// --- Healing tower ----------------------------------------------------------------------------

void SingleRecoverTowerSystem::Fields(engine::FieldVisitor& v) {
    v("treatNum", treatNum)("treatRate", treatRate);
}

void SingleRecoverTowerSystem::OnTriggerEnter(engine::Collider& other) {
    // Entering starts the count at zero, so time from an earlier visit does not carry over.
    if (PlayerCtrl* fighter = TaggedFighter(other)) stayTimeDict[fighter->OwnerID()] = 0.0f;
}

// Counts physics time for each fighter and heals a share of the missing health whenever the count
// passes `treatRate`. A fighter with no entry from OnTriggerEnter is ignored.
void SingleRecoverTowerSystem::OnTriggerStay(engine::Collider& other) {
    PlayerCtrl* fighter = TaggedFighter(other);
    if (!fighter) return;
    auto inside = stayTimeDict.find(fighter->OwnerID());
    if (inside == stayTimeDict.end()) return;
    inside->second += engine::World::Current().Time().fixedDeltaTime;
    if (inside->second <= treatRate) return;
    // Subtracting the interval instead of zeroing the count keeps the surplus, so the average rate
    // holds when the physics step does not divide the interval evenly.
    inside->second -= treatRate;
    const int missing = fighter->ppData->playerMaxHealth - fighter->health;
    // Rounds up, so a small loss still heals by at least 1 when `treatNum` is positive. With
    // `treatNum` 10, 755 of 1000 health is 245 short, and 24.5 becomes 25. Full health gives 0 and
    // no call.
    const int heal =
        static_cast<int>(std::ceil(static_cast<float>(treatNum) / 100.0f * static_cast<float>(missing)));
    if (heal > 0) fighter->Base_AddBlood(heal, false);
}

void SingleRecoverTowerSystem::OnTriggerExit(engine::Collider& other) {
    if (PlayerCtrl* fighter = TaggedFighter(other)) stayTimeDict.erase(fighter->OwnerID());
}

// --- Knock-out trap ---------------------------------------------------------------------------

void ColliderHit::Fields(engine::FieldVisitor& v) {
    v("OpenCollider", OpenCollider)("DieAnim", DieAnim)("DelayDie", DelayDie);
}

void ColliderHit::Start() { _collider = GameObject().GetComponent<engine::Collider>(); }

// Fells a monster in two steps: its collider goes off and the death animation plays at once, then
// after `DelayDie` seconds a puff appears and the object is hidden. An object with no model below
// it is left alone.
void ColliderHit::OnTriggerEnter(engine::Collider& other) {
    if (!OpenCollider || other.GameObject().Layer() != LayerManager::LAYER_PLAYER_MONSTER) return;
    ModelEntity* model = other.GameObject().GetComponentInChildren<ModelEntity>();
    if (!model) return;
    if (auto* body = model->GameObject().GetComponent<engine::Collider>()) body->SetEnabled(false);
    if (!DieAnim.empty() && model->Animator) model->Animator->Play(DieAnim);
    // The timer fires later, when either object may be gone, so the callback holds references and
    // tests each one before use.
    engine::Ref<ModelEntity> fallen = model;
    engine::Ref<engine::GameObject> entering = &other.GameObject();
    // The timer counts in whole milliseconds: a `DelayDie` of 1.5 becomes 1500.
    TimerSystem::Inst().AddTimer(
        static_cast<int>(DelayDie * 1000.0f), Callback<>::From([fallen, entering] {
            GamePool* pool = GamePool::instance();
            if (fallen && pool) {
                engine::Ref<engine::GameObject> puff = pool->GetGO(kPuffEffect, true, PoolType::Effect);
                engine::Transform* anchor =
                    fallen->Transform_FXParent ? fallen->Transform_FXParent.TryGet() : &fallen->Transform();
                if (puff) puff->Transform().SetPosition(anchor->Position());
            }
            // Stands outside the pool test, so the object disappears even when no puff can be
            // made.
            if (entering) entering->SetActive(false);
        }),
        false);
}

// --- Delayed collider -------------------------------------------------------------------------

void DelayActiveCollider::Fields(engine::FieldVisitor& v) { v("延时时间", delaySeconds); }

// Switched off already in Awake, so that the collider is not active while the countdown has yet to
// start.
void DelayActiveCollider::Awake() {
    if (auto* collider = GameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void DelayActiveCollider::Start() { _left = delaySeconds; }

void DelayActiveCollider::Update() {
    // A negative `_left` means the countdown is over. A delay of 0 still passes this test and
    // enables the collider on the first Update; a negative delay stops here and leaves it off.
    if (_left < 0.0f) return;
    _left -= engine::World::Current().Time().deltaTime;
    if (_left > 0.0f) return;
    _left = -1.0f;
    if (auto* collider = GameObject().GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

// --- Conveyor ---------------------------------------------------------------------------------

void SingleConveyorSystem::Fields(engine::FieldVisitor& v) {
    v("Head_Trans", Head_Trans)("Tail_Trans", Tail_Trans)("speedPower", speedPower);
}

void SingleConveyorSystem::Start() {
    // Both ends are needed for a direction. Without them `initDown` is not set here, and the
    // trigger handlers do nothing until it is.
    if (!Head_Trans || !Tail_Trans) return;
    // Unit vector from head to tail: a head at x 0 and a tail at x 10 give (1, 0, 0), whatever the
    // belt's length.
    dirV3 = (Tail_Trans->Position() - Head_Trans->Position()).Normalized();
    initDown = true;
}

void SingleConveyorSystem::OnTriggerEnter(engine::Collider& other) {
    if (!initDown) return;
    PlayerCtrl* fighter = TaggedFighter(other);
    // A fighter already listed is not added again, so several colliders of one fighter count once.
    if (!fighter || stayPlayerDict.count(fighter->OwnerID())) return;
    stayPlayerDict.emplace(fighter->OwnerID(), fighter);
    count = static_cast<int>(stayPlayerDict.size());
}

void SingleConveyorSystem::OnTriggerExit(engine::Collider& other) {
    if (!initDown) return;
    if (PlayerCtrl* fighter = TaggedFighter(other)) stayPlayerDict.erase(fighter->OwnerID());
    count = static_cast<int>(stayPlayerDict.size());
}

void SingleConveyorSystem::Update() {
    // Drops fighters that died or vanished on the belt without relying on an exit event. The null
    // test comes first because Alive dereferences the entry.
    std::erase_if(stayPlayerDict, [](const auto& entry) { return !entry.second || !Alive(*entry.second); });
    count = static_cast<int>(stayPlayerDict.size());
}

// --- Grass ------------------------------------------------------------------------------------

void GrassSystem::Fields(engine::FieldVisitor& v) { v("GrassAreaNumber", GrassAreaNumber); }

// Only the area number is exposed to the visitor, under the same key as in GrassSystem.
void SingleGrassSystem::Fields(engine::FieldVisitor& v) { v("GrassAreaNumber", GrassAreaNumber); }

}  // namespace game
