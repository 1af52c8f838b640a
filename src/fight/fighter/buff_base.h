#pragma once
/// The base of every buff: an effect entry at work on one fighter for a while. Made by the
/// buff factory (`SkillHelper::CreateBuff`, reached through `FighterAssembly::MakeBuff`),
/// added to the owner's `BuffManager`, ticked every frame on game time, and ended once by
/// `Finish` (its end time, a removal, an early end); a buff whose id is already on the
/// fighter re-stacks that one instead of being added.
///
/// Buffs keep their entry by pointer (`Info()`), and their attacker by `engine::Held`: a
/// poison whose caster has died still reads the caster's attack.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "fight/fighter/player_state.h"
#include "fight/records/skill_effect.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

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
    float BuffValue() const { return _buffValue; }
    double EndTime() const { return _endTime; }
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
    /// Raises again the state counter that this running buff keeps, without starting it
    /// anew: a revive calls it on the endless buffs that the death's counter reset left in
    /// place. Buffs that keep no counter do nothing.
    virtual void RestoreCounter() {}

protected:
    /// The owner's counter `state` up by one, never below 0 down; then, where asked, the
    /// owner's state refresh.
    void RaiseCounter(PlayerState state, bool refresh) const;
    void LowerCounter(PlayerState state, bool refresh) const;
    /// Takes the entry's pooled effect and places it on the owner by `BipType`: the feet and
    /// the surround root hang on the surround anchor, everything else on the effect anchor;
    /// the feet stand at the height 0.2, the others at their anchor's height, except the
    /// effect root when `effectRootLow` (the speed buffs), which stands at 0.2 as well. An
    /// entry without an effect, or naming "0" as the text columns do, shows nothing.
    void TakeFx(bool effectRootLow);
    /// Places `_fx` on the owner: under `parent`, at the owner's x and z and at `height`,
    /// scale 1 and no local rotation.
    void PlaceFx(engine::Transform* parent, float height) const;

    std::string _id;
    bool _hasInit = false;
    bool _isOver = false;
    engine::Held<CharacterBaseCtrl> _atker;
    /// The attacker is the owner (then `_atker` stays empty, so that no buff holds its owner).
    bool _atkerIsOwner = false;
    /// Not owned: the owner owns this buff through its list.
    engine::Ref<CharacterBaseCtrl> _owner;
    engine::Ref<engine::GameObject> _fx;
    /// Game time (s) at which the buff ends.
    double _endTime = 0.0;
    float _intervalTime = 0.0f;
    int _curSuperpositionCount = 0;
    float _buffValue = 0.0f;
    float _fxBaseScale = 1.0f;
    SkillEffectPtr _info;
};

using BuffPtr = std::shared_ptr<BuffBase>;

/// Who a buff description aims at; nothing reads it.
enum class BuffTarget : int32_t { None = 0, Attacker = 1, Target = 2 };

/// A buff description that nothing constructs; kept for the data it names.
class BuffInfo {
public:
    BuffInfo(BuffTarget buffTarget, SkillEffectType buffType, float intervalTime, float buffTime,
             DamageType buffDamageType, float buffValue, std::string fxName, int superpositionCount)
        : _buffTarget(buffTarget),
          _buffType(buffType),
          _intervalTime(intervalTime),
          _buffTime(buffTime),
          _buffDamageType(buffDamageType),
          _buffValue(buffValue),
          _fxName(std::move(fxName)),
          _superpositionMax(superpositionCount) {}

    BuffTarget buffTarget() const { return _buffTarget; }
    SkillEffectType buffType() const { return _buffType; }
    float intervalTime() const { return _intervalTime; }
    float buffTime() const { return _buffTime; }
    DamageType buffDamageType() const { return _buffDamageType; }
    float buffValue() const { return _buffValue; }
    const std::string& fxName() const { return _fxName; }
    int superpositionMax() const { return _superpositionMax; }

private:
    BuffTarget _buffTarget;
    SkillEffectType _buffType;
    float _intervalTime;
    float _buffTime;
    DamageType _buffDamageType;
    float _buffValue;
    std::string _fxName;
    int _superpositionMax;
};

}  // namespace game
