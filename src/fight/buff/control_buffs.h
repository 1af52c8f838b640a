#pragma once
/// Control buffs: they take over a fighter's body for a while. A freeze stops it (and its
/// animator) under the frozen look; a fear makes it flee from its attacker with its skill shut
/// down and its AI paused; the pulls draw it to the entry's point; the prison locks it in a
/// cage effect; the force shove pushes it one step sideways; the flash blinks it forward; the
/// exchange swaps it with its attacker; the chicken hides its model behind a chicken, shuts
/// down its skill and halves its attack.
///
/// All restack by the common rule (count up to `SuperpositionMax`, end time renewed; the
/// freeze renews its longer time). The instant kinds (force shove, flash) end inside their
/// start, the exchange at its first tick. Counters never go below 0.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "fight/fighter/buff_base.h"

namespace game {

class BuffFreeze : public BuffBase {
public:
    void StartLogic() override;
    /// The entry's time and the attacker's `AddFreezeTime` (0 without attacker).
    void RefreshTime() override;
    void Finish() override;
};

class BuffFear : public BuffBase {
public:
    void StartLogic() override;
    void FxInit() override;
    void IntervalTrigger() override;
    void Finish() override;

    engine::Vec3 _movePos{0.0f, 0.0f, 0.0f};

private:
    void Step();
};

class BuffHaul : public BuffBase {
public:
    void StartLogic() override;
    void IntervalTrigger() override;
    void Finish() override;

    engine::Vec3 _targetPos{0.0f, 0.0f, 0.0f};
    engine::RaycastHit _hit;
    engine::Vec3 _dir{0.0f, 0.0f, 0.0f};

protected:
    /// The start common to both pulls, with the counter each keeps; false when it ended.
    bool StartPull(PlayerState counter);
    /// The direction to the target on the ground plane; false when the pull does not move.
    bool Aim();
};

class BuffHaulToPosition : public BuffHaul {
public:
    void StartLogic() override;
    void IntervalTrigger() override;
    void Finish() override;

    bool _hasWall = false;
};

class BuffImprison : public BuffBase {
public:
    void StartLogic() override;
    void FxInit() override;
    void Finish() override;
};

class BuffForceShove : public BuffBase {
public:
    void StartLogic() override;
    void IntervalTrigger() override {}
    void Finish() override;

    engine::Vec3 dirV3{0.0f, 0.0f, 0.0f};
    engine::Vec3 pushV3{0.0f, 0.0f, 0.0f};

private:
    void Push();
};

class BuffFlash : public BuffBase {
public:
    void StartLogic() override;
    void FxInit() override;
    /// The blink's effect plays out by itself.
    void FxOver() override;

    /// Where a blink of the buff's value along the owner's facing lands.
    engine::Vec3 FlashPoint() const;
};

class BuffExchangePosition : public BuffBase {
public:
    void StartLogic() override;
};

class BuffBecomeChicken : public BuffBase {
public:
    static constexpr const char* kChickenModel = "109049_chicken";

    void StartLogic() override;
    void Finish() override;

    engine::Vec3 _movePos{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> chicken;
    int _attack = 0;
};

}  // namespace game
