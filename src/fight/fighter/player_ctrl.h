#pragma once
/// The concrete fighter controller of the fight: the hero, every monster, ghost and summon
/// (`PathfinderCtrl` derives from it). It sets the fighter up (health from the stat sum,
/// registry entry, HP bar; for the hero the equipment, skills, auto-fighting AI, movement and
/// stick), runs it every frame (buffs, target choice, passive countdown, AI, movement, skills,
/// gravity, ground and fall-out checks, HP bar position), keeps the hero on screen after every
/// frame, and implements the base's state refresh, healing, counter changes, death and
/// revive.
///
/// `LocalPlayerInstance()` is the hero of the running world; the rest of the fight reaches
/// the hero through it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/fighter/character_base_ctrl.h"
#include "foundation/events/callback.h"

namespace game {

struct GameProgressData;
enum class RoomType : int32_t;
class KRPD_JoyStick;

class PlayerCtrl : public CharacterBaseCtrl {
public:
    static constexpr const char* Method_RPC_ChangeTargetState = "RPC_ChangeTargetState";
    static constexpr const char* Method_RPC_RemovePassiveSkillById = "RPC_RemovePassiveSkillById";
    /// Height at which a fighter is placed by `Init`.
    static constexpr float kSpawnHeight = 1.69f;
    /// A fighter below this height has fallen out of the level.
    static constexpr float kFallOutHeight = -200.0f;
    /// The hero is kept this many pixels inside every screen edge.
    static constexpr float kScreenMargin = 60.0f;

    /// The hero of the running world, or null.
    static PlayerCtrl* LocalPlayerInstance();

    PlayerCtrl();

    // --- Overrides of the base ------------------------------------------------------------

    void Init(PlayerPrivateDataPtr ppData, const MonsterData* monster) override;
    void OnFrame() override;
    void OnGameModeDamageReceive() override {}
    void Base_RefreshState(bool isAttack) override;
    void Base_RPC_ChangeTargetState(const std::string& target,
                                    const std::vector<std::array<int, 2>>& pairs) override;

    // --- Death, revive and healing (the damage files implement these) ----------------------

    void OnDamage(int damage, const std::string& shoterID, const SkillEffectList* skillEffectList,
                  int skillId, engine::Transform* fxTransform, float thrust) override;
    void RPC_HitBulletEffectShow() override;
    /// Starts the `HurtShow` routine at once.
    void PlayerHurtShow();
    void OnDeath(const std::string& shoterID) override;
    void OnReborn() override;
    void Base_AddBlood(int add, bool dontShowMaterial) override;
    void PlayDeathAnim(Callback<bool> done);
    void DestoryModel(float delay, float moveTm);
    /// Starts a revive.
    void Reborn();
    /// The revive routine (`t` is not used).
    engine::Routine RobotDelayReborn(int t);
    void RPC_ChangePos(engine::Vec3 pos, bool needResetScale);
    void RPC_SetHealthUIActive(bool b);
    /// Heals `hp` as soon as the fighter has finished `Init`.
    engine::Routine IE_AddHP(int hp, std::string shoterID);
    void SetHurtMaterial(bool isAddHp);

    // --- The hero's parts -----------------------------------------------------------------

    /// The hero's skill component and AI, made through the fighter's assembly.
    void InitPlayerAI();
    /// The hero's stick movement and fight controls, made through the fighter's assembly.
    void BindJoyStick();
    /// Recomputes the maximum health from the stat sum (rounding down).
    void RefreshPPData();
    void RPC_SetMaxHealth() override { RefreshPPData(); }
    void PlayerBodyActive(bool show, bool buffActive);
    void SetBuffObjActive(bool active);
    /// The hero learns a passive: listed in its record and added to its skill component.
    void RPC_SetPassiveSkillIdList(const std::string& id);
    /// Takes one copy of a passive off the hero: out of its record and its skill component.
    void RPC_RemovePassiveSkillById(const std::string& id);
    /// Restores a saved run; without saved health (0) the hero comes back at full health. A
    /// chapter run's saved passives return to the record and the skill component alike.
    void ResumeOfflineData(const GameProgressData& data, RoomType roomType);
    /// Clears and drops the move, skill and AI components, in that order.
    void RemoveAIComponents();
    /// No active sub-skill runs.
    bool NoUsingSkill() const;
    /// Keeps the hero inside the screen margin; run after all frame steps.
    void KeepInScreen();
    /// Puts the fighter's body out of the walls, air walls and solid obstacles that it reaches
    /// into, by the shortest way on the ground; run after all frame steps, whatever moved it.
    /// One whose centre has gone into a wall (a leap or a blink that landed there) goes back
    /// along its way towards where it last stood clear, or towards the hero when it never stood
    /// clear, to the first place out of the wall. A fighter that passes through walls (on
    /// `LAYER_PLAYER_IGNOREWALL`), one dived under the ground (on `LAYER_ACTIVESKIN`) and a dead
    /// one stay.
    void KeepOutOfWalls();
    /// The fighter's body as a round on the ground: the centre of its collider and its radius.
    /// False without an enabled capsule or character controller.
    bool BodyRound(engine::Vec3& center, float& radius) const;

    CharacterBaseCtrl* Target() const { return _target.TryGet(); }
    void SetTarget(CharacterBaseCtrl* target) { _target = target; }
    float ElementDmgAdd() const { return _elementDmgAdd; }
    void SetElementDmgAdd(float value) { _elementDmgAdd = value; }
    KRPD_JoyStick* JoyStick() const { return JoyStick_T.get(); }
    /// The hero's stick through its interface; null without one.
    HeroStick* Stick() const { return JoyStick_T.Interface(); }

    // --- Fields ---------------------------------------------------------------------------

    /// Body scale restored on revive.
    float _scale = 1.0f;
    /// Read by the stick steering; nothing sets it.
    bool UsingSkill = false;
    /// Downward speed of the hero, units per second.
    float Gravity = 50.0f;
    engine::Vec3 randomV3{};
    FighterPart<engine::Ref<KRPD_JoyStick>, HeroStick> JoyStick_T;
    Callback<> continueSkillBreakOffCallback;
    /// The body is hidden for a revive.
    bool onRebornHide = false;
    /// A heal is being shown.
    bool isTreat = false;
    /// A hit is being shown.
    bool _beAtk = false;
    /// The death set every state counter to its reset value while buffs stayed; the next
    /// revive raises again the counters of the endless ones.
    bool _countersResetByDeath = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The ground check of monsters: a ray down onto the ground layer.
    void GroundCheck();
    /// The hero's target: the nearest living, visible enemy on screen within 100 units.
    void RefreshTarget();
    /// The AI, movement and skill steps, in that order, each when present.
    void StepParts();
    void ClearAI();
    /// The hit's show: the hero's shake and short invincibility, anyone else's hit animation.
    engine::Routine HurtShow();

    float _elementDmgAdd = 1.0f;
    engine::Ref<CharacterBaseCtrl> _target;
    /// Where the fighter last ended a step clear of the walls, while `_stoodClear`.
    engine::Vec3 _clearPlace{};
    bool _stoodClear = false;
};

}  // namespace game
