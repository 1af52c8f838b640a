#pragma once
/// A fighter's buffs: at most one per id (a new buff of a present id re-stacks that one),
/// ticked every frame on game time whatever the mode state, queried and ended by type or id.
///
/// Buffs end themselves in mid-call (a tick that kills, a removal that starts another), so
/// every pass walks a snapshot: a removal pass visits each buff listed at its start once
/// (and only while it is still listed); the frame tick also reaches buffs added during it.
#include <vector>

#include "fight/fighter/buff_base.h"

namespace game {

class CharacterBaseCtrl;

class BuffManager {
public:
    const std::vector<BuffPtr>& List() const { return _list; }

    /// Re-stacks a present buff of the same id, else adds and starts `buff`.
    void AddBuff(const BuffPtr& buff);
    void OnUpdate();

    BuffBase* GetBuff(SkillEffectType buffType) const;
    std::vector<BuffPtr> GetBuffs(SkillEffectType buffType) const;
    bool HaveBuff(SkillEffectType buffType) const;
    bool IsBuffExistByType(SkillEffectType type) const { return HaveBuff(type); }
    int GetBuffSuperposition(SkillEffectType buffType) const;

    /// Takes that very buff out; does not end it (its `Finish` calls this).
    void RemoveBuff(const BuffBase& buff);
    void RemoveBuffById(const std::string& buffId);
    void RemoveBuffByType(SkillEffectType type);
    void RemoveBuffByType(SkillEffectType type, const std::string& withoutId);
    void RemoveBuffByTypes(const std::vector<SkillEffectType>& types);
    void InterruptBuffByType(SkillEffectType type);
    void RemoveAllDebuff();
    /// Without `force`, endless buffs stay.
    void RemoveAllBuff(bool force);
    /// After a revive: the endless buffs that outlived the death raise their state counters
    /// again (the death reset them all), without being started anew.
    void RestoreEndlessCounters();
    /// Drops every buff without ending it, and with them their holds on attackers: for the
    /// owner's destruction, so that fighters holding each other's memory through buffs do not
    /// keep each other alive.
    void Clear();

    static bool IsDeBuff(SkillEffectType seType);
    static bool IsLimitMoveBuff(SkillEffectType type);
    static bool IsLimitMoveBuffWithoutChicken(SkillEffectType type);
    /// False only for a damage over time on its own caster.
    static bool CanAttackSelf(SkillEffectType type, const CharacterBaseCtrl* shoter,
                              const CharacterBaseCtrl* target);

private:
    /// Ends (or interrupts) every buff listed now that `match` accepts and is still listed
    /// when its turn comes.
    template <class Match>
    void EndMatching(Match match, bool interrupt);

    std::vector<BuffPtr> _list;
    int _length = 0;
};

}  // namespace game
