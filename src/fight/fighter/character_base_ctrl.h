#pragma once
/// The abstract base of every fighter (the hero, monsters, ghosts, summons): an engine
/// component on the fighter's object that owns the fighter's record, its bus, its buffs and
/// stat sum, its state counters, its model and animation relay, and the components that move
/// it, cast its skills, drive its AI and (for the hero) build its equipment stats.
///
/// `PlayerCtrl` is the concrete class of the fight; `PathfinderCtrl` derives from it.
///
/// A fighter that has died may still be read through `engine::Held` (a shot in flight reads
/// its dead caster's attack); test it before calling into it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/fighter/fighter_parts.h"
#include "fight/fighter/player_private_data.h"
#include "fight/fighter/player_state.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_effect.h"
#include "fight/stats/buffer_addition.h"
#include "foundation/events/callback.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class RoutineState;
class Transform;
}  // namespace engine

namespace game {

struct MonsterData;
class AIComponent;
class AnimatorListener;
class BuffManager;
class EquipComponent;
class HpItemBase;
class ModelEntity;
class MoveComponent;
class NetSyncBase;
class SkillComponentBase;

/// Never filled: `GetTargetBuffData` finds nothing.
struct BuffData {
    SkillEffectType effectType = SkillEffectType::None;
    std::string buffMethodName;
    float buffEndTime = 0.0f;
    float buffValue = 0.0f;
    int superpositionMax = 0;
};

class CharacterBaseCtrl : public engine::Component {
public:
    static constexpr const char* Method_RPC_HitBulletEffectShow = "RPC_HitBulletEffectShow";
    static constexpr const char* Method_RPC_ReceiveDamage = "RPC_ReceiveDamage";
    static constexpr const char* Method_RPC_RunTrigger = "RPC_RunTrigger";

    CharacterBaseCtrl();
    ~CharacterBaseCtrl() override;

    // --- Identity and stats -------------------------------------------------------------

    const std::string& OwnerID() const { return ppData->PlayerID; }
    int SideID() const { return ppData->TeamID; }
    /// ceil((1 + AddAttackPer) x (base + AddAttackFixed)).
    int Attack() const;
    /// ceil((1 + DefencePer) x (base + DefenceFixed)).
    int Defense() const;
    float Critical() const;
    float CriticalDmg() const;
    /// The default speed times the summed speed factor.
    float MoveSpeed() const;
    int Health() const { return health; }
    bool IsHero() const;

    engine::Vec2 positionV2() const;
    engine::Vec3 MoveForward() const;
    engine::Quat SelfRotation() const;
    void SetSelfRotation(engine::Quat rotation);
    engine::Transform& SelfTrans() const { return *_selfTrans; }

    FightNotify& Notify() { return _notify; }
    /// The remote-sync object made by `Init`; null before.
    NetSyncBase* NetSync() const { return _netSycn.get(); }
    BuffManager& buffManager() { return *_buffManager; }
    BufferTotalAddition& TotalAddition() { return _totalAddition; }
    const BufferTotalAddition& TotalAddition() const { return _totalAddition; }
    PlayerStateCounters& playerStateNum() { return _playerStateNum; }
    const PlayerStateCounters& playerStateNum() const { return _playerStateNum; }
    AIFightState FightState() const { return _fightState; }

    ModelEntity* modelEntity() const;
    AnimatorListener* modelListener() const;
    MoveComponent* moveComponent() const { return _moveComponent.get(); }
    // The parts of the folders above, through their interfaces; null while the fighter has none.
    FighterAI* Ai() const { return _aiComponent.Interface(); }
    FighterSkills* Skills() const { return _skillComponent.Interface(); }
    FighterEquipment* Equipment() const { return _wponComponent.Interface(); }
    // The same parts by their own classes, for the folders that know them.
    AIComponent* AiComponent() const { return _aiComponent.get(); }
    SkillComponentBase* SkillComponent() const { return _skillComponent.get(); }
    EquipComponent* WponComponent() const { return _wponComponent.get(); }
    HpItemBase* Hp() const;

    // Bind points of the model; the fighter's own transform when the model lacks them.
    engine::Animator* Animator() const;
    engine::Transform* TranBone() const;
    engine::Transform* TranFx() const;
    engine::Transform* TranShootStartPoint() const;
    engine::Transform* TranSurroundFxStay() const;

    // --- State rules --------------------------------------------------------------------

    bool CanMove() const;
    bool CanAttack() const;
    bool HasDebuff() const;
    /// Every counter 1 at `target` and 0 elsewhere.
    void RefreshPlayerStateTo(PlayerState target) { _playerStateNum.RefreshTo(target); }
    /// Each [state, value] pair sets that counter (absolute), then the animator speed is
    /// refreshed.
    void RPC_ChangeTargetState(const std::vector<std::array<int, 2>>& pairs);

    // --- Life ---------------------------------------------------------------------------

    virtual void Init(PlayerPrivateDataPtr ppData, const MonsterData* monster);
    virtual void LoadModel(const std::string& modelName);
    /// A table monster's or ghost's runtime components: skills, movement, then AI.
    virtual void InitAI(const std::string& actions, const std::vector<std::string>& skills);
    // The runtime parts, set by their makers (`FighterAssembly`) before they initialise them.
    // Templates, so that a part's interface is taken where the maker knows the part's class.
    template <class Part>
    void SetAIComponent(Part ai) {
        _aiComponent = std::move(ai);
    }
    void SetMoveComponent(std::shared_ptr<MoveComponent> move) { _moveComponent = std::move(move); }
    template <class Part>
    void SetSkillComponent(Part skills) {
        _skillComponent = std::move(skills);
    }
    template <class Part>
    void SetWponComponent(Part equip) {
        _wponComponent = std::move(equip);
    }
    /// Ticks the buffs; run from the controller's own frame step.
    virtual void OnFrame();

    /// One hit. `skillEffectList` is null for a hit that carries no list (a reflected hit, a
    /// scripted kill); an empty list is still a list, which the weapon procs may fill.
    virtual void OnDamage(int damage, const std::string& shoterID, const SkillEffectList* skillEffectList,
                          int skillId, engine::Transform* fxTransform, float thrust);
    virtual void RPC_HitBulletEffectShow();
    virtual void OnGameModeDamageReceive() {}
    virtual void IE_ReceiveDamage(int damage, const std::string& shoterID, const std::string& skillId,
                                  float thrust);
    virtual void OnReborn() {}
    virtual void OnDeath(const std::string& shoterID) = 0;
    virtual void Base_RefreshState(bool force) = 0;
    virtual void Base_AddBlood(int add, bool dontShowMaterial) = 0;
    /// Recomputes the maximum health from the record and the stat sum; a rise heals by the
    /// difference, a fall cuts the health.
    virtual void RPC_SetMaxHealth() = 0;
    virtual void Base_RPC_ChangeTargetState(const std::string& target,
                                            const std::vector<std::array<int, 2>>& pairs) = 0;

    /// The hero's weapon procs; their entries go into `buffList`, when the hit carries one.
    void SpecialAtk(CharacterBaseCtrl& ctrl, SkillEffectList* buffList, engine::Transform* fxTransform,
                    const std::string& skillId);
    void RPC_SuckBlood(float suckBlood, int value);
    /// The three-second invincibility after a revive.
    void rebornStateAdd();

    /// The hero through its character controller (walls and slopes stop it); anyone else by
    /// adding to its position.
    void Move(engine::Vec3 velocity);
    void SetModeState(ModeState state);
    void SetFightState(AIFightState state);
    /// Makes a buff of `info` through the buff factory and adds it; refused before `Init`,
    /// after death, and for a debuff while invincible.
    void RPC_BuffAdd(const std::string& buffId, const SkillEffectPtr& info);
    /// Adds to this fighter every entry not aimed at the hit fighter.
    void SkillEffectSelfCheck(const SkillEffectList& effects);
    void BreakIfInvisible();
    const BuffData* GetTargetBuffData(int skillId, SkillEffectType type) const;
    void RPC_RunTrigger();
    void StopHitShow();

    // --- Fields -------------------------------------------------------------------------

    /// `Init` has finished; buffs are refused before.
    bool InitDown = false;
    bool TestAI = false;
    CharacterType characterType = CharacterType::Player;
    /// The monster row given to `Init`; null for the hero. Its `Attribute` is the element.
    const MonsterData* monsterData = nullptr;
    /// Facing of the last move.
    engine::Quat MoveRotation;
    bool IsGround = false;
    /// Moving does not turn the body.
    bool LockRotateWhenMove = false;
    /// Real time of the last element-reaction text on this fighter.
    float lastTimeShowText = 0.0f;
    std::vector<std::string> ReflectionSkills;
    std::vector<Callback<>> OnControllerHitEvent;
    int health = 100;
    int MaxHealth = 0;
    bool HasDead = false;
    engine::Ref<engine::Collider> CtrlController;
    PlayerPrivateDataPtr ppData = std::make_shared<PlayerPrivateData>();
    std::map<int, std::vector<BuffData>> playerAllBuffDataDic;
    float _beAttackTime = 0.0f;
    float moveSpeedDefault = 3.9f;
    bool isRobot = false;
    bool WaitForMove = false;
    bool canMoveButRotate = false;
    /// An attack is running.
    bool isAttack = false;
    /// Clamped to 1..5 at `Init`.
    int AiLevel = 5;
    /// The fighter has a shield bar.
    bool TheOneOfGodBless = false;
    int BlessHealth = 0;
    int MaxBlessHealth = 0;
    int skillCount = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

    FightNotify _notify;
    std::unique_ptr<NetSyncBase> _netSycn;
    std::unique_ptr<BuffManager> _buffManager;
    BufferTotalAddition _totalAddition;
    engine::Ref<HpItemBase> _hp;
    PlayerStateCounters _playerStateNum;
    engine::Transform* _selfTrans = nullptr;
    AIFightState _fightState = AIFightState::Normal;
    FighterPart<std::shared_ptr<AIComponent>, FighterAI> _aiComponent;
    std::shared_ptr<MoveComponent> _moveComponent;
    FighterPart<std::shared_ptr<SkillComponentBase>, FighterSkills> _skillComponent;
    FighterPart<std::shared_ptr<EquipComponent>, FighterEquipment> _wponComponent;
    engine::Ref<ModelEntity> _modelEntity;
    engine::Ref<AnimatorListener> _modelListener;
    engine::Ref<engine::RoutineState> _hurtRoutine;
    float _animTime = 0.0f;
    float _suckBloodCd = 5.0f;
    float _nextSuckBloodTime = 0.0f;
    float _oldAnimatorSpeed = 0.0f;

private:
    // The steps of `OnDamage`, in the order that it runs them. Each works out what the hit
    // does before doing it; a step that can end this fighter or the attacker returns whether
    // the hit goes on.
    struct DamageHit;
    struct SkillBonus;
    struct ElementReaction;
    DamageHit ReadHit(const std::string& shoterID, const SkillEffectList* skillEffectList, int skillId);
    void OpenHit(const DamageHit& hit, int damage);
    bool RollWeaponProcs(DamageHit& hit, engine::Transform* fxTransform, int& damage, float& multiplier);
    SkillBonus SkillMultiplier(const DamageHit& hit, float multiplier) const;
    ElementReaction ReadElementReaction(const DamageHit& hit, int damage) const;
    bool ApplyElementReaction(const DamageHit& hit, const ElementReaction& reaction, bool showCritical);
    bool ApplyDamage(const DamageHit& hit, int damage, float thrust);
    bool LandHit(const DamageHit& hit, int damage, float thrust);
    void ApplyHitEffects(const DamageHit& hit);
};

/// Where texts and effects over a fighter hang: its model's HP-bar point, or the fighter's own
/// transform while its model has none.
engine::Transform& HpBarPoint(CharacterBaseCtrl& fighter);

}  // namespace game
