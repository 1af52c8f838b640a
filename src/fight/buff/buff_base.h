#pragma once
/// The base of every buff: an effect entry at work on one fighter for a while. Made by the
/// buff factory (`SkillHelper::CreateBuff`), added to the owner's `BuffManager`, ticked every
/// frame on game time, and ended once by `Finish` (its end time, a removal, an early end);
/// a buff whose id is already on the fighter re-stacks that one instead of being added.
///
/// Buffs keep their entry by pointer (`Info()`), and their attacker by `engine::Held`: a
/// poison whose caster has died still reads the caster's attack.
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "fight/skill/skill_effect.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterBaseCtrl;

class BuffBase : public std::enable_shared_from_this<BuffBase> {
public:
    virtual ~BuffBase();

    /// Once, right after construction: the attacker is the fighter registered under the
    /// entry's `shoterID`, the working value the entry's `effectValue`. Later calls do nothing.
    void Init(CharacterBaseCtrl& ctrl, std::string id, SkillEffectPtr info);
    /// Once per frame from the owner's buff list.
    void UpdateLogic();

    const std::string& Id() const { return _id; }
    int CurSuperpositionCount() const { return _curSuperpositionCount; }
    virtual bool IgnoreSuperposition() const { return false; }
    const SkillEffectPtr& Info() const { return _info; }
    SkillEffectType Type() const { return _info->effectType; }
    bool IsOver() const { return _isOver; }
    CharacterBaseCtrl* Owner() const;
    /// The attacker while it lives; null when it was never found or has left.
    CharacterBaseCtrl* Atker() const;

    virtual void StartLogic();
    virtual void FxInit();
    virtual void FxOver();
    virtual void RefreshSuperposition();
    virtual void RefreshTime();
    virtual void IntervalTrigger();
    /// Ends early; by default the same as `Finish`.
    virtual void Interrupt();
    /// Ends the buff and takes it out of its owner's list. Safe to repeat.
    virtual void Finish();

protected:
    std::string _id;
    bool _hasInit = false;
    bool _isOver = false;
    engine::Held<CharacterBaseCtrl> _atker;
    engine::Held<CharacterBaseCtrl> _owner;
    engine::Ref<engine::GameObject> _fx;
    /// Game time (s) at which the buff ends.
    float _endTime = 0.0f;
    float _intervalTime = 0.0f;
    int _curSuperpositionCount = 0;
    float _buffValue = 0.0f;
    float _fxBaseScale = 1.0f;
    SkillEffectPtr _info;
};

using BuffPtr = std::shared_ptr<BuffBase>;

/// The buff factory: the one place where an effect entry aimed at a fighter becomes a buff.
class SkillHelper {
public:
    /// The initialised buff of `buffId` for `c`, or null when the entry is refused or makes
    /// no buff. It does not add the buff.
    static BuffPtr CreateBuff(CharacterBaseCtrl& c, const std::string& buffId, const SkillEffectPtr& info);
};

}  // namespace game
