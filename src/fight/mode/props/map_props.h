#pragma once
/// Behaviours that level authors put on the objects of a level scene: the deadly lava line, the
/// healing tower, the knock-out trap, the collider switched on after a delay, the conveyor and
/// grass areas, and decorative holders. No code creates them; the scene does, and the engine
/// drives them through their start, per-frame and trigger-volume calls.
///
/// Fighters are recognised by the tag "Player" and their fighter controller, or by the fighter
/// collision layers (12, 19 and 20).
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class PlayerCtrl;

/// Kills every living fighter that enters, stays in or leaves its volume. The blow has no
/// shooter, so the kill pays no gold.
class LavaDeadLine : public engine::Component {
public:
    static constexpr int kDamage = 99999;

    void OnTriggerEnter(engine::Collider& other) override { Burn(other); }
    void OnTriggerStay(engine::Collider& other) override { Burn(other); }
    void OnTriggerExit(engine::Collider& other) override { Burn(other); }

private:
    static void Burn(engine::Collider& other);
};

/// Heals the fighters inside its volume: `treatNum` percent of their missing health every
/// `treatRate` seconds.
class SingleRecoverTowerSystem : public engine::Component {
public:
    int treatNum = 2;
    float treatRate = 1.0f;
    /// Fighter id to the seconds inside.
    std::map<std::string, float> stayTimeDict;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;
};

/// A trap that knocks out the fighter that steps in: the model loses its collider, plays the
/// fall, and after `DelayDie` seconds vanishes in a puff.
class ColliderHit : public engine::Component {
public:
    /// The puff that the fighter leaves.
    static constexpr const char* kPuffEffect = "109022";

    bool OpenCollider = false;
    std::string DieAnim;
    float DelayDie = 0.0f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::Collider> _collider;
};

/// A collider that is off at first and switches on `延时时间` seconds of play after the start.
class DelayActiveCollider : public engine::Component {
public:
    float delaySeconds = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    float _left = -1.0f;
};

/// An area from `Head_Trans` to `Tail_Trans` that keeps track of the living fighters on it; it
/// moves nobody. Without both ends it never records anyone.
class SingleConveyorSystem : public engine::Component {
public:
    engine::Ref<engine::Transform> Head_Trans, Tail_Trans;
    float speedPower = 1.0f;
    engine::Vec3 dirV3;
    bool initDown = false;
    int count = 0;
    std::map<std::string, engine::Ref<PlayerCtrl>> stayPlayerDict;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;
};

/// Grass areas: they only look at who passes.
class GrassSystem : public engine::Component {
public:
    int GrassAreaNumber = 0;
    void Fields(engine::FieldVisitor& v) override;
};

class SingleGrassSystem : public engine::Component {
public:
    std::string GrassAreaNumber;
    void Fields(engine::FieldVisitor& v) override;
};

/// Decorative holders without behaviour of their own.
class ShakeSelf : public engine::Component {
public:
    /// Called by the shake-when-fire trigger of a skill's effect; it does nothing.
    void ActiveShake(bool /*active*/) {}
};
class SheepLogic : public engine::Component {};
class LavaModeController : public engine::Component {};
class CopyGround : public engine::Component {};

}  // namespace game
