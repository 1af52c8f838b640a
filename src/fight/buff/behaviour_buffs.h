#pragma once
/// Behaviour buffs: they act on their owner rather than on its stats. A shove pushes it away
/// from the attacker and slows down; a sprint dashes it along its facing; a stun and the
/// self-ignition keep a counter raised; a tornado carries it round a whirlwind; the heals heal
/// now and on every tick or on every restack; the recast, cool-down refresh and debuff
/// removal ask the owner's skill component or buff list to act.
///
/// Counters that a buff sets to 1 (`Shoving`, `Sprint`) do not count overlaps: the first such
/// buff to end clears the state (the factory ends the previous shove or sprint before a new
/// one). Raised counters (`Stun`, `RecoverHP`, `SelfIgnition`) count them, and never go below 0.
///
/// A buff that needs its attacker's position (the shove) ends at once, with its counter
/// cleared, when the attacker has left the fight; heal formulas that read the attacker give 0.
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "fight/fighter/buff_base.h"

namespace game {

class BuffShove : public BuffBase {
public:
    void StartLogic() override;
    void IntervalTrigger() override;
    void Finish() override;

    engine::Vec3 dirV3{0.0f, 0.0f, 0.0f};
    float flyTime = 0.0f;
    engine::AnimationCurve curve;
};

class BuffSprint : public BuffBase {
public:
    void StartLogic() override;
    void IntervalTrigger() override;
    void Finish() override;
};

class BuffSprintAndAddSpeedArea : public BuffSprint {
public:
    void IntervalTrigger() override;

    float _moveSpeed = 0.0f;
    float _moveDis = 0.0f;
};

class BuffStun : public BuffBase {
public:
    void StartLogic() override;
    void FxInit() override;
    void Finish() override;
};

class BuffTornado : public BuffBase {
public:
    void StartLogic() override;
    void IntervalTrigger() override;

    float angle = 0.0f;
    float rotateSpeed = 300.0f;
    float dis = 0.0f;
};

class BuffRecoverHP : public BuffBase {
public:
    void StartLogic() override;
    void RefreshSuperposition() override;
    void IntervalTrigger() override;
    void Finish() override;
};

class BuffRecoverHPOnce : public BuffBase {
public:
    void StartLogic() override;
    void RefreshSuperposition() override;
};

class BuffSelfIgnition : public BuffBase {
public:
    /// The legacy catalog row whose share of the owner's health the ignition burns.
    static constexpr int kCatalogSkillId = 6007;

    void StartLogic() override;
    void Finish() override;
};

class BuffReUseSkill : public BuffBase {
public:
    /// Game-time delay of the recast, ms.
    static constexpr int kDelayMs = 200;

    void StartLogic() override;
};

class BuffRefreshCD : public BuffBase {
public:
    void StartLogic() override;
};

class BuffRemoveDebuff : public BuffBase {
public:
    void StartLogic() override;
};

/// Made by no effect type: remembers where its owner stood and how healthy it was.
class BuffSaveSelfState : public BuffBase {
public:
    void StartLogic() override;
    void FxInit() override;

    engine::Vec3 Pos() const { return _pos; }
    int Blood() const { return _blood; }

private:
    engine::Vec3 _pos{0.0f, 0.0f, 0.0f};
    int _blood = 0;
};

/// Made by no effect type: its start only looks up the skill data named by its value.
class BuffRemoveSpecialSkillBuff : public BuffBase {
public:
    void StartLogic() override;
};

namespace buff_moves {

/// Whether the main camera puts the point on the fight's screen.
bool OnFightScreen(engine::Vec3 position);
/// Whether the level's grid has a walkable node within 0.9 units of `goal` on the ground
/// plane (false without a grid).
bool WalkableNear(engine::Vec3 goal);
/// The owner's HP-bar point: the model's bar anchor, else its effect anchor.
engine::Transform* HpBarPoint(const CharacterBaseCtrl& owner);
/// Shuts down the main skill of the owner's last cast, if there is one.
void ShutDownCurrentSkill(const CharacterBaseCtrl& owner);
/// The entry's pooled effect, taken for `buff`'s owner; null without an owner, a pool or an
/// effect name.
engine::Ref<engine::GameObject> TakeEntryFx(const BuffBase& buff);
/// A counter that buffs set rather than count: back to 0 when it is on, then, where asked,
/// the owner's state refresh.
void ClearFlag(CharacterBaseCtrl* owner, PlayerState state, bool refresh);
/// Collisions between fighters (layer 12 with itself) on or off.
void SetFighterCollisions(bool on);

}  // namespace buff_moves

}  // namespace game
