/*
 * Sets a fighter up, answers questions about its stats, state and bind points, and lets go of what
 * it holds at destruction. `Awake` must run before anything reads the fighter's transform, and
 * `Init` then stores the record, listens on the bus, adds the physics body and ends in
 * `LoadModel`. Stats are worked out on each call from the record and the buff sum, so no copy can
 * go stale. State counters decide what the fighter may do, and the damage steps of the same class
 * read them too. The model may be absent at any time, so code that uses it tests for null or falls
 * back to the fighter's own transform.
 */
#include "fight/fighter/character_base_ctrl.h"

#include <cmath>
#include <initializer_list>

#include "config/monster/ref_monster_list.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/fighter_assembly.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/move_component.h"
#include "fight/fighter/net_sync_base.h"
#include "fight/model/animator_listener.h"
#include "fight/model/model_entity.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/string_helper.h"
#include "foundation/pool/game_pool.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_profile.h"

namespace game {

namespace {

/// The packaged object that stands in for an empty model name.
constexpr const char* kFallbackModel = "TT_Xiongmao";
/// The model of a ghost made without a monster row.
constexpr const char* kDefaultGhostModel = "Monster_5";

// Compares whole entries between bars, so "1103|103" lists "103" but "1103" alone does not. The
// last entry has no bar after it: `end` becomes the size, and `start` then passes it and ends the
// loop.
bool ListsId(const std::string& ids, std::string_view id) {
    size_t start = 0;
    while (start <= ids.size()) {
        const size_t end = std::min(ids.find('|', start), ids.size());
        if (std::string_view(ids).substr(start, end - start) == id) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// The buff manager exists from construction on, which is why `buffManager()` and `OnDestroy` use
// it without a test.
CharacterBaseCtrl::CharacterBaseCtrl() : _buffManager(std::make_unique<BuffManager>()) {}

// Defined here because the header only forward-declares the classes held by `unique_ptr`, and
// deleting them needs their full types.
CharacterBaseCtrl::~CharacterBaseCtrl() = default;

// `SelfTrans`, `Move` and the position and rotation accessors dereference this pointer untested,
// so none of them may be called earlier.
void CharacterBaseCtrl::Awake() { _selfTrans = &Transform(); }

void CharacterBaseCtrl::OnDestroy() {
    // Buffs hold their attackers: two fighters with buffs from each other would otherwise keep
    // each other's memory.
    _buffManager->Clear();
    // A cast holds its caster (a shot still reads a dead caster's attack), and the fighter's
    // components hold its casts: let them go, so that the last cast to end frees the fighter.
    // (The hero's mover has no clean-up of its own: its `Clear` is not implemented.)
    for (IComponent* component : std::initializer_list<IComponent*>{Skills(), Ai(), Equipment()}) {
        // A fighter may lack some of these parts. The calls go through the interfaces of the parts
        // released below, so clearing has to come before the resets.
        if (component) component->Clear();
    }
    _moveComponent.reset();
    _skillComponent.reset();
    _aiComponent.reset();
    _wponComponent.reset();
}

// --- Identity and stats -----------------------------------------------------------------

int CharacterBaseCtrl::Attack() const {
    // The fixed bonus joins the base before the percentage applies, and the result rounds up: base
    // 100, fixed 10 and 0.15 give 1.15 x 110 = 126.5, so 127.
    const BufferAddition& add = _totalAddition.Add();
    return static_cast<int>(
        std::ceil((1.0f + add.AddAttackPer) * static_cast<float>(ppData->Attack + add.AddAttackFixed)));
}

int CharacterBaseCtrl::Defense() const {
    const BufferAddition& add = _totalAddition.Add();
    return static_cast<int>(
        std::ceil((1.0f + add.DefencePer) * static_cast<float>(ppData->Defense + add.DefenceFixed)));
}

// A chance that is compared with a roll from 0 to 1: 0.05 on the record plus 0.1 from buffs makes
// about 15 hits in 100 critical.
float CharacterBaseCtrl::Critical() const { return ppData->Critical + _totalAddition.Add().CriticalPer; }

// Added to the damage multiplier on a critical hit, not multiplied with it: 0.5 + 0.25 lifts a
// multiplier of 1 to 1.75.
float CharacterBaseCtrl::CriticalDmg() const {
    return ppData->CriticalDmg + _totalAddition.Add().CriticalDmgPer;
}

// Here the summed value is the whole factor, not an addition to 1 as for attack: 1 keeps the
// default 3.9, 0.5 gives 1.95 and 0 stands still.
float CharacterBaseCtrl::MoveSpeed() const { return moveSpeedDefault * _totalAddition.Add().PlayerSpeedPer; }

bool CharacterBaseCtrl::IsHero() const {
    // Compared by id, so the answer depends on the record that `Init` stores. An empty id is never
    // the hero, even if the saved id is empty too.
    const std::string saved = GameDataManager::PlayerID.Get();
    return !ppData->PlayerID.empty() && ppData->PlayerID == saved;
}

// Ground-plane position: the second component is the world z, and height is dropped.
engine::Vec2 CharacterBaseCtrl::positionV2() const {
    const engine::Vec3 p = _selfTrans->Position();
    return {p.x, p.z};
}

engine::Vec3 CharacterBaseCtrl::MoveForward() const { return MoveRotation * engine::Vec3::Forward(); }

engine::Quat CharacterBaseCtrl::SelfRotation() const { return _selfTrans->Rotation(); }

void CharacterBaseCtrl::SetSelfRotation(engine::Quat rotation) { _selfTrans->SetRotation(rotation); }

ModelEntity* CharacterBaseCtrl::modelEntity() const { return _modelEntity.TryGet(); }

engine::Transform& HpBarPoint(CharacterBaseCtrl& fighter) {
    ModelEntity* model = fighter.modelEntity();
    if (model && model->Transform_HpBar) return *model->Transform_HpBar;
    return fighter.Transform();
}

AnimatorListener* CharacterBaseCtrl::modelListener() const { return _modelListener.TryGet(); }

HpItemBase* CharacterBaseCtrl::Hp() const { return _hp.TryGet(); }

engine::Animator* CharacterBaseCtrl::Animator() const {
    ModelEntity* model = modelEntity();
    return model ? model->Animator.TryGet() : nullptr;
}

engine::Transform* CharacterBaseCtrl::TranBone() const {
    ModelEntity* model = modelEntity();
    return model && model->Transform_Bone ? model->Transform_Bone.TryGet() : _selfTrans;
}

engine::Transform* CharacterBaseCtrl::TranFx() const {
    ModelEntity* model = modelEntity();
    return model && model->Transform_FXParent ? model->Transform_FXParent.TryGet() : _selfTrans;
}

engine::Transform* CharacterBaseCtrl::TranShootStartPoint() const {
    ModelEntity* model = modelEntity();
    return model && model->Transform_ShootStartPoint ? model->Transform_ShootStartPoint.TryGet() : _selfTrans;
}

// Falls back in two steps: first to the effect parent, then, through `TranFx`, to the fighter's
// own transform.
engine::Transform* CharacterBaseCtrl::TranSurroundFxStay() const {
    ModelEntity* model = modelEntity();
    if (model && model->Transform_SurroundFXStay) return model->Transform_SurroundFXStay.TryGet();
    return TranFx();
}

// --- State rules ------------------------------------------------------------------------

bool CharacterBaseCtrl::CanMove() const {
    // Unlike `CanAttack`, a running attack, `Silent` and `Fear` do not stop movement, while
    // `HideSkin` does. A new state has to be weighed for both lists.
    if (HasDead || WaitForMove) return false;
    const PlayerStateCounters& s = _playerStateNum;
    return !(s.IsOn(PlayerState::Freeze) || s.IsOn(PlayerState::Vacuum) || s.IsOn(PlayerState::Sprint) ||
             s.IsOn(PlayerState::HaulToPosition) || s.IsOn(PlayerState::Jump) ||
             s.IsOn(PlayerState::Imprison) || s.IsOn(PlayerState::Stun) || s.IsOn(PlayerState::HideSkin));
}

bool CharacterBaseCtrl::CanAttack() const {
    if (HasDead || isAttack) return false;
    const PlayerStateCounters& s = _playerStateNum;
    return !(s.IsOn(PlayerState::Freeze) || s.IsOn(PlayerState::Vacuum) || s.IsOn(PlayerState::Sprint) ||
             s.IsOn(PlayerState::HaulToPosition) || s.IsOn(PlayerState::Jump) ||
             s.IsOn(PlayerState::Imprison) || s.IsOn(PlayerState::Silent) || s.IsOn(PlayerState::Stun) ||
             s.IsOn(PlayerState::Fear));
}

// Reads the counters, not the buff list. `Stun`, `Imprison` and `Fear` are not counted here, so
// they alone do not earn an attacker its `DamageByDebuff` bonus.
bool CharacterBaseCtrl::HasDebuff() const {
    const PlayerStateCounters& s = _playerStateNum;
    return s.IsOn(PlayerState::EffectSeftDeceleration) || s.IsOn(PlayerState::Freeze) ||
           s.IsOn(PlayerState::Haul) || s.IsOn(PlayerState::Shoving) || s.IsOn(PlayerState::Silent) ||
           s.IsOn(PlayerState::BeDamageInCrease) || s.IsOn(PlayerState::Dot);
}

void CharacterBaseCtrl::RPC_ChangeTargetState(const std::vector<std::array<int, 2>>& pairs) {
    for (const auto& [state, value] : pairs) {
        // The state is used as an index, so a pair outside the range is skipped while the others
        // still apply. When a state appears twice, the last value stays.
        if (state < 0 || state >= kPlayerStateCount) continue;
        _playerStateNum[state] = value;
    }
    Base_RefreshState(false);
}

// --- Life -------------------------------------------------------------------------------

void CharacterBaseCtrl::Init(PlayerPrivateDataPtr data, const MonsterData* monster) {
    // A null record becomes a default one, because the stat accessors dereference `ppData`
    // untested. `IsHero` below reads the new record, so this comes first.
    ppData = data ? std::move(data) : std::make_shared<PlayerPrivateData>();
    monsterData = monster;

    // The row only decides whether there is a shield; its size is taken from the record.
    if (monster && monster->Shield > 0) {
        TheOneOfGodBless = true;
        BlessHealth = MaxBlessHealth = ppData->Shield;
    } else {
        TheOneOfGodBless = false;
    }

    // Comes before the listeners below and before the sync object, which is given the same bus.
    _notify.CleanUp();
    FightBus<FightMsg::BeAttackState>::Listen(
        _notify, Callback<AIFightState>::Bind<&CharacterBaseCtrl::SetFightState>(*this));
    FightBus<ModeMsg::GameModeStateChange>::Listen(
        _notify, Callback<ModeState>::Bind<&CharacterBaseCtrl::SetModeState>(*this));
    _netSycn = std::make_unique<NetSyncBase>(_notify, *this);

    HasDead = false;

    // Reads `characterType`, which must therefore be set before `Init`. A base radius of 1 gives a
    // boss 0.8 and anyone else 0.4, `DivisionBoss` included.
    const float radius = ppData->BaseRadius * (characterType == CharacterType::Boss ? 0.8f : 0.4f);
    // Removed at once, so that a repeated `Init` does not leave two bodies on the object.
    if (CtrlController) engine::DestroyImmediate(*CtrlController);
    if (IsHero()) {
        auto& body = GameObject().AddComponent<engine::CharacterController>();
        body.SetCenter({0, 1, 0});
        body.SetRadius(radius);
        body.SetHeight(2.0f);
        body.SetSlopeLimit(0.0f);
        body.SetStepOffset(1.0f);
        CtrlController = &body;
        // Overrides the choice made above: the hero shows no shield bar, whatever row was passed
        // in.
        TheOneOfGodBless = false;
    } else {
        auto& body = GameObject().AddComponent<engine::CapsuleCollider>();
        body.SetIsTrigger(true);
        body.SetCenter({0, 1, 0});
        body.SetRadius(radius);
        body.SetHeight(2.0f);
        CtrlController = &body;
    }

    std::string modelName;
    // Without a table id, a ghost takes the model of its row or the default one, and others take
    // the saved role's. A positive id without a row leaves the name empty, which `LoadModel`
    // answers with its fallback object.
    if (ppData->MonsterId <= 0) {
        if (characterType == CharacterType::Ghost) {
            modelName = monster ? monster->Model : kDefaultGhostModel;
        } else {
            modelName = GameDataManager::GetRoleModeName(false);
        }
    } else if (const MonsterData* row = RefMonsterList::Instance().Get(ppData->MonsterId)) {
        if (ListsId(row->AIIds, "103")) GameObject().SetLayer(LayerManager::LAYER_PLAYER_IGNOREWALL);
        modelName = row->Model;
    }
    LoadModel(modelName);
}

void CharacterBaseCtrl::LoadModel(const std::string& modelName) {
    engine::Ref<engine::GameObject> model;
    if (modelName.empty()) {
        if (const auto* source = engine::Resources::Current().Load<engine::Template>(kFallbackModel)) {
            model = source->Instantiate(engine::Vec3{}, engine::Quat::Identity());
        }
    } else if (GamePool* pool = GamePool::instance()) {
        model = pool->GetGO(modelName, true, PoolType::Model);
    }
    // On failure the model references stay as they were, so `modelEntity()` can remain null after
    // `Init`.
    if (!model) {
        engine::log::Error("model = {}，找不到该模型", modelName);
        return;
    }
    engine::Transform& t = model->Transform();
    // Parented without keeping the world placement, then reset: a pooled model may still carry the
    // offset, turn or scale of its last use.
    t.SetParent(&Transform(), false);
    t.SetLocalPosition(engine::Vec3{});
    t.SetLocalRotation(engine::Quat::Identity());
    t.SetLocalScale(engine::Vec3::One());

    // A pooled model may already have these components, hence get-or-add. The entity comes first
    // because the listener is handed its animator.
    ModelEntity& entity = model->GetOrAddComponent<ModelEntity>();
    _modelEntity = &entity;
    entity.Init(characterType == CharacterType::Boss || characterType == CharacterType::DivisionBoss);
    AnimatorListener& listener = model->GetOrAddComponent<AnimatorListener>();
    _modelListener = &listener;
    listener.Init(*this, Notify(), entity.Animator.TryGet());
    listener.BindEmitter();
}

void CharacterBaseCtrl::OnFrame() { _buffManager->OnUpdate(); }

// `velocity` is applied as the displacement of this one call; no frame time is multiplied in here.
void CharacterBaseCtrl::Move(engine::Vec3 velocity) {
    if (IsHero()) {
        // A hero whose collider is missing or of another kind falls through to the plain position
        // change.
        if (auto* body = dynamic_cast<engine::CharacterController*>(CtrlController.TryGet())) {
            body->Move(velocity);
            return;
        }
    }
    _selfTrans->SetPosition(_selfTrans->Position() + velocity);
}

void CharacterBaseCtrl::SetModeState(ModeState state) {
    ModelEntity* model = modelEntity();
    switch (state) {
        case ModeState::MissionPause:
            // Without a model 0 is stored, which `MissionStart` reads as nothing to restore. A run
            // at 1.5 is stored as 1.5, halted at 0 and resumed at 1.5.
            _oldAnimatorSpeed = model ? model->AnimatorSpeed() : 0.0f;
            if (model) model->SetAnimatorSpeed(0.0f);
            break;
        case ModeState::MissionStart:
            if (_oldAnimatorSpeed != 0.0f && model) model->SetAnimatorSpeed(_oldAnimatorSpeed);
            break;
        case ModeState::MissionEnd:
            if (model) model->SetAnimatorSpeed(1.0f);
            break;
        default:
            break;
    }
}

void CharacterBaseCtrl::SetFightState(AIFightState state) {
    _fightState = state;
    if (state == AIFightState::BeAttack) _beAttackTime = engine::World::Current().Time().time;
}

void CharacterBaseCtrl::RPC_BuffAdd(const std::string& buffId, const SkillEffectPtr& info) {
    if (!InitDown || HasDead || !info) return;
    // Invincibility turns away debuffs only; helpful buffs still go in.
    if (BuffManager::IsDeBuff(info->effectType) && _playerStateNum.IsOn(PlayerState::Invincible)) return;
    if (BuffPtr buff = FighterAssembly::MakeBuff(*this, buffId, info)) _buffManager->AddBuff(buff);
}

void CharacterBaseCtrl::SkillEffectSelfCheck(const SkillEffectList& effects) {
    // The offline room always owns its fighters.
    for (const SkillEffectPtr& effect : effects) {
        if (!effect || effect->buffTarget == SkillEffect::BuffTargetType::Beattacker) continue;
        // The id joins skill and effect type, so two types from one skill are separate buffs,
        // while the same pair again re-stacks the present one.
        RPC_BuffAdd(effect->skillId + "_" + TypeNumber(effect->effectType), effect);
    }
}

void CharacterBaseCtrl::BreakIfInvisible() { _buffManager->RemoveBuffByType(SkillEffectType::Invisible); }

// The first entry of the type wins. The pointer leads into the stored vector and must not be kept
// across changes to it.
const BuffData* CharacterBaseCtrl::GetTargetBuffData(int skillId, SkillEffectType type) const {
    auto it = playerAllBuffDataDic.find(skillId);
    if (it == playerAllBuffDataDic.end()) return nullptr;
    for (const BuffData& data : it->second) {
        if (data.effectType == type) return &data;
    }
    return nullptr;
}

void CharacterBaseCtrl::RPC_RunTrigger() {
    ModelEntity* model = modelEntity();
    if (!model) return;
    model->PlayRun();
    if (_playerStateNum.IsOn(PlayerState::EffectSelfSpeed)) {
        model->SetAnimatorSpeed(1.5f);
    } else if (!_playerStateNum.IsOn(PlayerState::Freeze) && !_playerStateNum.IsOn(PlayerState::Vacuum)) {
        // Under `Freeze` or `Vacuum` neither branch runs, so a model halted by them is not set
        // going again.
        model->SetAnimatorSpeed(1.0f);
    }
}

// Called before a new hurt flash starts, so that two never overlap. The reference is dropped even
// without a model, and a second call does nothing.
void CharacterBaseCtrl::StopHitShow() {
    if (_hurtRoutine) {
        if (ModelEntity* model = modelEntity()) model->StopRoutine(_hurtRoutine);
        _hurtRoutine = nullptr;
    }
}

}  // namespace game
