/*
 * Carries a buff from binding to end: `Init` ties it to owner, attacker and entry, `StartLogic`
 * sets the first stack, the end time and the effect, `UpdateLogic` drives the ticks, and `Finish`
 * gives back the effect and leaves the owner's list. `Init` must come first, because the other
 * steps read `_info` without a check. In the entry, -1 means "no interval ticks" for
 * `effectInterval` and "endless" for `effectTime`.
 */
#include "fight/fighter/buff_base.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "foundation/fx/fx_duration.h"
#include "foundation/pool/game_pool.h"

namespace game {

namespace {

double GameTime() { return engine::World::Current().Time().time; }

}  // namespace

BuffBase::~BuffBase() = default;

CharacterBaseCtrl* BuffBase::Owner() const { return _owner.TryGet(); }

CharacterBaseCtrl* BuffBase::Atker() const { return _atkerIsOwner ? Owner() : _atker.Live(); }

// `info` must not be null. Without a room, or when the shooter is not found there, the buff still
// works but `Atker()` gives null.
void BuffBase::Init(CharacterBaseCtrl& ctrl, std::string id, SkillEffectPtr info) {
    if (_hasInit) return;
    _atker = nullptr;
    if (const RoomDataManager* room = RoomDataManager::instance()) {
        CharacterBaseCtrl* atker = room->GetPlayerCtrl(info->shoterID);
        // A buff on its own caster holds nothing: the owner already owns the buff.
        _atkerIsOwner = atker == &ctrl;
        if (atker != nullptr && !_atkerIsOwner) _atker = engine::Hold(*atker);
    }
    _owner = engine::Ref<CharacterBaseCtrl>(&ctrl);
    _id = std::move(id);
    _info = std::move(info);
    _hasInit = true;
    // Reads `_info`, because `info` has been moved from by now.
    _buffValue = _info->effectValue;
    _fxBaseScale = 1.0f;
}

void BuffBase::UpdateLogic() {
    if (_isOver) return;
    _intervalTime += engine::World::Current().Time().deltaTime;
    if (_info->effectInterval != -1.0f && _intervalTime >= _info->effectInterval) {
        // Subtracts instead of resetting, so the remainder carries over: with an interval of 1 s
        // and 1.3 s gathered, 0.3 s stay. At most one tick fires per call; after a 2.5 s frame the
        // rest follow in the next calls.
        _intervalTime -= _info->effectInterval;
        IntervalTrigger();
        // The tick may have ended this buff, and `Finish` must not be reached again through the
        // time check. As the tick comes before that check, one due in the last frame still fires.
        if (_isOver) return;
    }
    if (_info->effectTime == -1.0f) return;
    if (GameTime() >= _endTime) Finish();
}

void BuffBase::StartLogic() {
    _curSuperpositionCount = 1;
    RefreshTime();
    FxInit();
}

// For an endless buff this yields a time 1 s in the past, which is why `UpdateLogic` tests for -1
// before it compares.
void BuffBase::RefreshTime() { _endTime = GameTime() + _info->effectTime; }

// The value grows linearly up to the cap, after which only the time is renewed: with `effectValue`
// 5 and a maximum of 3, it goes 5, 10, 15 and then stays at 15.
void BuffBase::RefreshSuperposition() {
    if (_curSuperpositionCount < _info->SuperpositionMax) {
        ++_curSuperpositionCount;
        _buffValue = _info->effectValue * static_cast<float>(_curSuperpositionCount);
    }
    RefreshTime();
}

void BuffBase::FxInit() { TakeFx(false); }

void BuffBase::TakeFx(bool effectRootLow) {
    CharacterBaseCtrl* owner = Owner();
    GamePool* pool = GamePool::instance();
    // Effects declared in the text columns name "0" for none.
    if (owner == nullptr || pool == nullptr || _info->FxName.empty() || _info->FxName == "0") return;
    _fx = pool->GetGO(_info->FxName, true, PoolType::Effect);
    if (!_fx) return;
    switch (_info->BipType) {
        case BodyBips::Foot:
            PlaceFx(owner->TranSurroundFxStay(), 0.2f);
            break;
        case BodyBips::BodySurroundRoot:
            PlaceFx(owner->TranSurroundFxStay(), owner->TranSurroundFxStay()->Position().y);
            break;
        case BodyBips::BodyEffectRoot:
            PlaceFx(owner->TranFx(), effectRootLow ? 0.2f : owner->TranFx()->Position().y);
            break;
        default:
            PlaceFx(owner->TranFx(), owner->TranFx()->Position().y);
            break;
    }
}

// The caller must have checked the owner and `_fx`. Parenting comes first, because the local scale
// and rotation set below are relative to the new parent.
void BuffBase::PlaceFx(engine::Transform* parent, float height) const {
    const CharacterBaseCtrl* owner = Owner();
    engine::Transform& fx = _fx->Transform();
    fx.SetParent(parent);
    const engine::Vec3 at = owner->SelfTrans().Position();
    fx.SetPosition({at.x, height, at.z});
    fx.SetLocalScale({1.0f, 1.0f, 1.0f});
    fx.SetLocalRotation(engine::Quat::Identity());
}

void BuffBase::FxOver() {
    if (!_fx) {
        _fx = nullptr;
        return;
    }
    const FxDuration* duration = _fx->GetComponent<FxDuration>();
    // An effect with a positive `DestroyTime` is not recycled here; the buff only lets go of it.
    if (duration == nullptr || duration->DestroyTime <= 0) {
        if (GamePool* pool = GamePool::instance()) pool->RecycleGO(_fx->Name(), &_fx->Transform());
    }
    // Whatever happened to it, the effect is no longer this buff's: it is never returned twice.
    _fx = nullptr;
}

void BuffBase::IntervalTrigger() {}

void BuffBase::Interrupt() { Finish(); }

void BuffBase::Finish() {
    if (_isOver) return;
    // `RemoveBuff` may drop the last other pointer to this buff; `keep` holds it until the
    // function returns. The buff must therefore be owned by a `shared_ptr`.
    const auto keep = shared_from_this();
    FxOver();
    // Set before leaving the list, so a nested `Finish` returns at once.
    _isOver = true;
    if (CharacterBaseCtrl* owner = Owner()) owner->buffManager().RemoveBuff(*this);
}

void BuffBase::RaiseCounter(PlayerState state, bool refresh) const {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    owner->playerStateNum().Raise(state);
    if (refresh) owner->Base_RefreshState(false);
}

// Pairs with `RaiseCounter` on the same `state`; once the owner is gone, both do nothing.
void BuffBase::LowerCounter(PlayerState state, bool refresh) const {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    owner->playerStateNum().Lower(state);
    if (refresh) owner->Base_RefreshState(false);
}

}  // namespace game
