#pragma once
/// Buffs that give their owner something while they last: an active skill, a passive, more
/// blades on the hero's orbit rings, a heart, or the full-fire-power passive that hides both
/// rings.
///
/// The skill and passive go into the owner's skill component; the blades into the hero's four
/// orbit rings (`SkillComponent_Normal::Around_Outside` and the others), of which those that
/// do not exist, and all of them on a fighter of another skill component, are skipped.
#include <string>

#include "fight/buff/buff_property_base.h"
#include "fight/fighter/buff_base.h"

namespace game {

class SkillMainAround;

/// The entry's `ObjStr` as an active skill while the buff lasts; with `effectValue` 1 the
/// owner's auto-fight AI may cast it too.
class BuffAddActiveSkill : public BuffBase {
public:
    void StartLogic() override;
    void Finish() override;
};

/// The entry's `ObjStr` while the buff lasts, added as a skill without the AI: a passive id
/// (six characters or fewer) becomes a passive, and leaves as one at the end.
class BuffAddPassiveSkill : public BuffBase {
public:
    void StartLogic() override;
    void Finish() override;
};

/// More blades on the outer rings (`Around_Outside`, `Around_Outside2`): the value truncated,
/// at the start and at every accepted re-stack (a negative value takes blades away), and a
/// larger ring radius (`KnifeRadius_1`, value x 0.05 per stack) while the buff lasts. The
/// blades stay when the buff ends.
class BuffAddWeapon_1 : public BuffPropertyBase {
public:
    BuffAddWeapon_1() : BuffAddWeapon_1(0.05f, false) {}

    void StartLogic() override;
    /// Up to `SuperpositionMax` + 1 stacks, each adding its blades and radius; every call
    /// renews the end time.
    void RefreshSuperposition() override;
    /// After the equipment rebuilt the rings: every blade added so far is built again.
    void Refresh();

    int AddKnifeCount() const { return _addKnifeCount; }

protected:
    BuffAddWeapon_1(float addRadius, bool inner) : _addRadius(addRadius), _inner(inner) {}

    float _addRadius;
    int _addKnifeCount = 0;

private:
    float BufferAddition::*RadiusField() const;
    /// `count` blades more (fewer when negative) on each of this buff's rings.
    void ChangeBlades(int count) const;
    /// The first and the second ring of this buff's kind; either may be null.
    SkillMainAround* Ring(bool second) const;

    bool _inner;
};

/// The same on the inner rings (`Around_Inside`, `Around_Inside2`), with `KnifeRadius_2` and
/// 0.03 per stack.
class BuffAddWeapon_2 : public BuffAddWeapon_1 {
public:
    BuffAddWeapon_2() : BuffAddWeapon_1(0.03f, true) {}
};

/// An instant heal of the value (truncated), within the live maximum; an owner at full health
/// also has its recorded maximum raised by it. Passives bound to the remaining health then
/// check again, and the buff ends at once.
class BuffAddHeartCount : public BuffBase {
public:
    void StartLogic() override;
};

/// The passive whose id is the value while the buff lasts, with every ring's effect hidden.
class BuffFullFirePower : public BuffBase {
public:
    void StartLogic() override;
    void Finish() override;

    /// The granted passive's id: the value as a decimal number ("200019").
    std::string PassiveId() const;

private:
    void ShowRings(bool show) const;
};

}  // namespace game
