/*
 * Deals damage that comes from buffs rather than direct hits: burns on each tick, group and
 * delayed blows at the finish, and the two element effects at the start. A blow can kill, and a
 * death can remove buffs and fighters while a method is still running. The methods therefore hold
 * themselves alive, keep fighters as references and check them again after each hit. Looks come
 * from the effect pool; some are kept by the buff and others are left to end themselves.
 */
#include "fight/buff/dot_buffs.h"

#include <cmath>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_tools.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/model/model_entity.h"
#include "foundation/pool/game_pool.h"

namespace game {

namespace {

/// Burns of this look hang on the HP bar and are never shared.
constexpr const char* kHpBarFx = "109053_1";
constexpr const char* kOverloadFx = "20201224Fusion";
constexpr const char* kElecFx = "20201224Elec";
constexpr const char* kElecLineFx = "20201224ElecLine";
/// How far round the blast (beyond a fighter's own radius) the overload reaches.
constexpr float kOverloadReach = 3.5f;
/// How far the chain lightning jumps.
constexpr float kChainReach = 6.0f;

// Both conditions are needed, so a fighter at zero health is passed over even before it is flagged
// dead.
bool Living(const CharacterBaseCtrl* c) { return c != nullptr && !c->HasDead && c->health > 0; }

/// The attacker's fields for a damage formula: a caster that has died since still counts.
const CharacterBaseCtrl* AtkerFields(const engine::Held<CharacterBaseCtrl>& atker, bool atkerIsOwner,
                                     const CharacterBaseCtrl* owner) {
    if (atkerIsOwner) return owner;
    return atker.IsNull() ? nullptr : atker.operator->();
}

int Damage(const SkillEffect& info, const CharacterBaseCtrl* atker, const CharacterBaseCtrl* target,
           float value) {
    // Rounds up, so a fraction is never lost: 12.1 becomes 13.
    return static_cast<int>(std::ceil(FightTools::GetDamage(info.damageType, atker, target, value)));
}

/// Damage from a buff rather than a hit: the entry's shooter, skill id 0, no effect placement,
/// and an entry list of its own (empty unless given).
void Hurt(CharacterBaseCtrl& target, int damage, const SkillEffect& info,
          const SkillEffectList& entries = {}) {
    // The entry list is passed by address, and a defaulted one lives only until this call returns.
    target.OnDamage(damage, info.shoterID, &entries, 0, nullptr, 0.0f);
}

}  // namespace

// --- BuffDot -------------------------------------------------------------------------------

bool BuffDot::SharesFx() const {
    // Burns of the same shared look show a single effect per fighter. An empty name counts as not
    // shared, so callers check for a missing name separately.
    return !_info->FxName.empty() && _info->FxName.find(kHpBarFx) == std::string::npos;
}

bool BuffDot::OwnerCarriesFx() const {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return false;
    // Finds the effect by its pool key among the owner's attached effects, whichever buff put it
    // there.
    return owner->TranSurroundFxStay()->Find(PoolKey(PoolType::Effect, _info->FxName)) != nullptr;
}

void BuffDot::StartLogic() {
    // A burn whose attacker is the owner itself ends before it shows an effect or sets its time.
    if (_atkerIsOwner) {
        Finish();
        return;
    }
    _curSuperpositionCount = 1;
    RefreshTime();
    if (_info->FxName.empty()) return;
    if (!SharesFx() || !OwnerCarriesFx()) FxInit();
}

void BuffDot::IntervalTrigger() {
    // The damage below can kill the owner and drop its buffs, this one included.
    const auto keep = shared_from_this();
    // If the burn that carried the shared effect has ended, the next remaining burn to tick puts
    // up a new one.
    if (!_fx && SharesFx() && !OwnerCarriesFx()) FxInit();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    Hurt(*owner, Damage(*_info, AtkerFields(_atker, _atkerIsOwner, owner), owner, _buffValue), *_info);
}

void BuffDot::FxInit() {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    _fx = TakeFromPool(_info->FxName, PoolType::Effect);
    if (!_fx) return;
    const bool onBar = !SharesFx();
    engine::Transform& fx = _fx->Transform();
    engine::Transform* surround = owner->TranSurroundFxStay();
    fx.SetParent(onBar ? &HpBarPoint(*owner) : surround);
    fx.SetLocalScale({1.0f, 1.0f, 1.0f});
    // The owner's own offset takes precedence over both default places, and is turned from the
    // surround point's local space into a world position.
    if (_info->AddOffset) {
        fx.SetPosition(surround->TransformPoint(owner->ppData->BuffOffset));
    } else {
        fx.SetLocalPosition(onBar ? engine::Vec3{0.0f, 2.0f, 0.0f} : engine::Vec3{0.0f, 0.0f, 0.0f});
    }
    fx.SetRotation(owner->TranFx()->Rotation());
}

void BuffDot_SSS::FxInit() {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    _fx = TakeFromPool(_info->FxName, PoolType::Effect);
    if (!_fx) return;
    ModelEntity* model = owner->modelEntity();
    engine::Transform* point =
        model && model->FxPoint_109053 ? model->FxPoint_109053.TryGet() : owner->TranFx();
    engine::Transform& fx = _fx->Transform();
    fx.SetParent(point);
    fx.SetLocalScale({1.0f, 1.0f, 1.0f});
    fx.SetLocalPosition({0.0f, 0.0f, 0.0f});
    fx.SetLocalRotation(engine::Quat::Identity());
}

// --- BuffGroupDot --------------------------------------------------------------------------

void BuffGroupDot::StartLogic() {
    // The owner is marked as burning from the start; the matching lowering is the last step of
    // `Finish`.
    RaiseCounter(PlayerState::Dot, false);
    BuffBase::StartLogic();
}

void BuffGroupDot::RestoreCounter() {
    if (!_isOver) RaiseCounter(PlayerState::Dot, false);
}

void BuffGroupDot::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    // Finished before the burst, so a death caused by the burst does not set it off a second time.
    BuffBase::Finish();
    CharacterBaseCtrl* owner = Owner();
    const RoomDataManager* room = RoomDataManager::instance();
    const bool hasAtker = _atkerIsOwner || !_atker.IsNull();
    if (owner != nullptr && room != nullptr && hasAtker) {
        const int side = owner->SideID();
        const engine::Vec3 at = owner->SelfTrans().Position();
        const auto reach = static_cast<float>(_info->effectDis);
        // The burst uses the buff's value directly, rounded up, without the damage formula: 40.2
        // hits for 41. The attacker is required to be known but adds nothing to the number.
        const int damage = static_cast<int>(std::ceil(_buffValue));
        // Deaths leave the registry while the burst runs: it visits those listed now, once.
        std::vector<engine::Ref<CharacterBaseCtrl>> listed;
        for (const PlayerPrivateDataPtr& record : room->GetAllPlayerData()) {
            if (record) listed.emplace_back(record->BaseCtrl.TryGet());
        }
        // An own reference to the entry, which each hit in the loop reads.
        const SkillEffectPtr info = _info;
        for (const engine::Ref<CharacterBaseCtrl>& ref : listed) {
            CharacterBaseCtrl* ctrl = ref.TryGet();
            // Checked at each fighter's turn, because an earlier hit may have killed it. The burst
            // strikes the owner's own side, and the owner too if it still lives.
            if (!Living(ctrl) || ctrl->SideID() != side) continue;
            // A fighter exactly at the reach is still hit.
            if ((ctrl->SelfTrans().Position() - at).Magnitude() > reach) continue;
            Hurt(*ctrl, damage, *info);
        }
    }
    // Never below 0: a burst after the death's reset must not leave -1.
    LowerCounter(PlayerState::Dot, false);
}

// --- BuffDelayDamage -----------------------------------------------------------------------

void BuffDelayDamage::StartLogic() {
    // The start only sets the clock; the blow falls in `Finish`.
    _curSuperpositionCount = 1;
    RefreshTime();
}

void BuffDelayDamage::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    // Over before the blow: a blow that kills ends the owner's buffs, this one among them.
    _isOver = true;
    // Held as a reference because the blow may remove the owner, which is why it is looked up
    // again before the buff is taken off.
    engine::Ref<CharacterBaseCtrl> owner(Owner());
    if (Living(owner.TryGet())) {
        FxInit();
        // The effect ends itself.
        _fx = nullptr;
        Hurt(*owner,
             Damage(*_info, AtkerFields(_atker, _atkerIsOwner, owner.TryGet()), owner.TryGet(), _buffValue),
             *_info);
    }
    if (CharacterBaseCtrl* still = owner.TryGet()) still->buffManager().RemoveBuff(*this);
}

// --- BuffElement_Overload ------------------------------------------------------------------

void BuffElement_Overload::StartLogic() {
    // The blast can kill the owner and with it release this buff while the loop still reads its
    // members.
    const auto keep = shared_from_this();
    _curSuperpositionCount = 1;
    RefreshTime();
    CharacterBaseCtrl* owner = Owner();
    const RoomDataManager* room = RoomDataManager::instance();
    if (owner == nullptr || room == nullptr) return;
    engine::Vec3 at = owner->SelfTrans().Position();
    if (engine::Ref<engine::GameObject> fx = TakeFromPool(kOverloadFx, PoolType::Effect)) {
        // Left to end itself.
        fx->Transform().SetPosition(at);
        fx->Transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        // The search for fighters is centred on where the effect really stands, or on the owner if
        // the pool gave none.
        at = fx->Transform().Position();
    }
    // Copied into references before any damage, since deaths during the loop could leave plain
    // pointers dangling.
    std::vector<engine::Ref<CharacterBaseCtrl>> near;
    for (CharacterBaseCtrl* ctrl : room->GetNearPosPlayers(at, kOverloadReach)) near.emplace_back(ctrl);

    // One shove entry is built here and shared by all the fighters hit, so the blast also pushes
    // them.
    auto shove = std::make_shared<SkillEffect>();
    shove->effectType = SkillEffectType::Shove;
    shove->buffTarget = SkillEffect::BuffTargetType::Beattacker;
    shove->effectInterval = 0.001f;
    shove->effectTime = 0.2f;
    shove->SuperpositionMax = 1;
    shove->effectValue = 2.0f;
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // The shove is credited to the local player, or to "0" when there is none, while the damage
    // itself keeps the entry's shooter.
    shove->shoterID = hero ? hero->OwnerID() : "0";
    const SkillEffectList entries{shove};

    const engine::Ref<CharacterBaseCtrl> overloaded(owner);
    for (const engine::Ref<CharacterBaseCtrl>& ref : near) {
        CharacterBaseCtrl* ctrl = ref.TryGet();
        if (!Living(ctrl)) continue;
        const CharacterBaseCtrl* target = overloaded.TryGet();
        // The formula is given the overloaded fighter as target, not the one being struck.
        const int damage = Damage(*_info, AtkerFields(_atker, _atkerIsOwner, target), target, _buffValue);
        Hurt(*ctrl, damage, *_info, entries);
    }
}

void BuffElement_Overload::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    _isOver = true;
    if (CharacterBaseCtrl* owner = Owner()) owner->buffManager().RemoveBuff(*this);
}

// --- BuffElement_ChainLightning ------------------------------------------------------------

BuffElement_ChainLightning::~BuffElement_ChainLightning() {
    // Dropped with its owner unfinished: the line still goes back.
    ReturnLine();
}

void BuffElement_ChainLightning::StartLogic() {
    const auto keep = shared_from_this();
    _curSuperpositionCount = 1;
    RefreshTime();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    if (engine::Ref<engine::GameObject> fx = TakeFromPool(kElecFx, PoolType::Effect)) {
        // Left to end itself.
        fx->Transform().SetParent(owner->TranFx());
        fx->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        fx->Transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    }
    const RoomDataManager* room = RoomDataManager::instance();
    // Chosen once at the start; the lightning does not look for another target later.
    chosenCtrl = room ? room->GetNearSameTeamPlayerTrans(*owner, kChainReach) : nullptr;
    if (CharacterBaseCtrl* chosen = chosenCtrl.TryGet()) {
        const engine::Ref<CharacterBaseCtrl> self(owner);
        // The damage is worked out against the owner but dealt to the chosen teammate.
        Hurt(*chosen, Damage(*_info, AtkerFields(_atker, _atkerIsOwner, owner), owner, _buffValue), *_info);
        // If the blow ended this buff, `Finish` has already run, and a line taken now would miss
        // its return there.
        if (_isOver) return;
        lineGo = TakeFromPool(kElecLineFx, PoolType::Effect);
        if (lineGo && self) lineGo->Transform().SetPosition(self->SelfTrans().Position());
    }
    UpdateLine();
}

void BuffElement_ChainLightning::IntervalTrigger() { UpdateLine(); }

void BuffElement_ChainLightning::UpdateLine() {
    if (!lineGo) return;
    CharacterBaseCtrl* owner = Owner();
    CharacterBaseCtrl* chosen = chosenCtrl.TryGet();
    // When either end dies the line goes back at once, while the buff itself runs on until its
    // time is up.
    if (!Living(owner) || !Living(chosen)) {
        ReturnLine();
        return;
    }
    const engine::Vec3 from = owner->SelfTrans().Position();
    const engine::Vec3 to = chosen->SelfTrans().Position();
    engine::Transform& line = lineGo->Transform();
    line.SetPosition(from);
    line.LookAt(to);
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    // Stretches the line along its forward axis by the ground distance: 3 across and 4 along give
    // a z scale of 5. Height differences do not count.
    line.SetLocalScale({1.0f, 1.0f, std::sqrt(dx * dx + dz * dz)});
}

void BuffElement_ChainLightning::ReturnLine() { ReturnToPool(lineGo); }

void BuffElement_ChainLightning::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    // Returned before the buff leaves the manager, so the line does not have to wait for the
    // destructor.
    ReturnLine();
    _isOver = true;
    if (CharacterBaseCtrl* owner = Owner()) owner->buffManager().RemoveBuff(*this);
}

}  // namespace game
