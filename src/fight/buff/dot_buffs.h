#pragma once
/// Buffs that deal damage themselves rather than through a hit: burning and poison at every
/// interval, a burst on the owner's team at the end, a delayed blow, and the two element
/// reactions that the damage pipeline starts (an overload blast round the target and a chain
/// lightning to its nearest team-mate).
///
/// Their damage goes through the damage entry (`OnDamage`) with the entry's shooter, skill id
/// 0, no effect placement and no thrust. A formula that reads the attacker reads it as it was
/// when it died, if it has (the buff holds it by `engine::Held`); a buff made without a
/// registered attacker gets 0 from such a formula.
#include "engine/core/ref.h"
#include "fight/fighter/buff_base.h"

namespace game {

/// Damage at every interval tick (burning, poison). A fighter never burns itself: on its own
/// caster the buff ends at once. Burns of the same look share one effect on the owner; a buff
/// whose look another took away shows it again at its next tick.
class BuffDot : public BuffBase {
public:
    void StartLogic() override;
    void IntervalTrigger() override;
    void FxInit() override;

protected:
    /// Whether the effect of this entry is one the owner may carry only once.
    bool SharesFx() const;
    /// Whether the owner's surround point holds an effect of this entry's name.
    bool OwnerCarriesFx() const;
};

/// A poison whose effect hangs on the model's own poison point.
class BuffDot_SSS : public BuffDot {
public:
    void FxInit() override;
};

/// A burst at the end: every living fighter of the owner's side within `effectDis` of the
/// owner (the owner too) takes the value as damage. The burst visits the fighters registered
/// when it begins, each once; those killed meanwhile are skipped, those spawned are not hit.
/// Keeps the owner's `Dot` counter raised while it lasts.
class BuffGroupDot : public BuffBase {
public:
    void StartLogic() override;
    void IntervalTrigger() override {}
    void Finish() override;
    void RestoreCounter() override;
};

/// One blow to a living owner when the time is up; its effect shows then and ends itself.
class BuffDelayDamage : public BuffBase {
public:
    void StartLogic() override;
    void Finish() override;
};

/// The overload reaction: a blast at the owner that hurts and briefly shoves every fighter
/// round it but the hero. The damage formula is evaluated against the owner.
class BuffElement_Overload : public BuffBase {
public:
    void StartLogic() override;
    void Finish() override;
};

/// The chain-lightning reaction: a jump to the owner's nearest living team-mate within 6
/// units, which takes the damage, and a line between the two that follows them until either
/// dies or the buff ends.
class BuffElement_ChainLightning : public BuffBase {
public:
    ~BuffElement_ChainLightning() override;

    void StartLogic() override;
    void IntervalTrigger() override;
    void Finish() override;

    CharacterBaseCtrl* ChosenCtrl() const { return chosenCtrl.TryGet(); }
    engine::GameObject* LineGo() const { return lineGo.TryGet(); }

private:
    void UpdateLine();
    void ReturnLine();

    engine::Ref<engine::GameObject> lineGo;
    engine::Ref<CharacterBaseCtrl> chosenCtrl;
};

}  // namespace game
