/*
 * Runs one fighter's skill from cast to cool-down. `UseSkill` gets a main skill from the registry
 * and hands it to `Cast`, which stores it and starts its step 1; `OnUpdate` then drives that
 * stored object while the state is `Execute`. The cool-down is one time stamp compared with the
 * world clock, and `UseSkill` does not look at it, so asking `IsInCD` first is left to the caller.
 * `Init` has to come before a cast, as it supplies the owner and the record. The passive kind also
 * listens on its owner's bus and passes those events to the ring it has cast.
 */
#include "fight/skill/entity/skill_entity.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/main/skill_main.h"

namespace game {

using SkillTrigger::ParseSkillTxt;

// --- SkillEntityBase ----------------------------------------------------------------------

float SkillEntityBase::Now() { return static_cast<float>(engine::World::Current().Time().time); }

// Zero without an owner, which leaves the cool-down formulas unreduced.
float SkillEntityBase::SkillCd() const { return _ctrl ? _ctrl->TotalAddition().Add().SkillCd : 0.0f; }

void SkillEntityBase::Init(CharacterBaseCtrl& ctrl, const std::string& /*skillId*/) { _ctrl = &ctrl; }

// The stat is taken off as seconds: a cool-down of 3 with a stat of 0.5 ends 2.5 seconds from now.
// A stat larger than `_cdTime` puts the stamp in the past, so the skill is ready at once.
void SkillEntityBase::GoToCD(bool /*immediately*/) { _nextSkillTime = Now() + _cdTime - SkillCd(); }

// The stamp starts at 0, so an entity that never went into cool-down is ready from clock time 0
// on.
bool SkillEntityBase::IsInCD() const { return Now() < _nextSkillTime; }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the target they are given
void SkillEntityBase::UseSkill(const std::string& /*atkId*/, SkillTargetPtr /*target*/) {
    _state = SkillState::Execute;
}

void SkillEntityBase::OnUpdate() {
    // The state alone is not enough: the base `UseSkill` and a `Cast` without a main skill both
    // set `Execute` and store nothing.
    if (_state != SkillState::Execute || !_skillMain) return;
    // Held while it runs: its frame may lead to a new cast that replaces it.
    const std::shared_ptr<game::SkillMain> keep = _skillMain;
    keep->OnUpdate();
}

const std::string& SkillEntityBase::SkillId() const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    return _runeSkillData ? _runeSkillData->SkillId() : none;
}

// Null for an empty pointer as well as for another kind of main skill, so callers need just one
// check.
SkillMainAround* SkillEntityBase::Around() const { return dynamic_cast<SkillMainAround*>(_skillMain.get()); }

// By value: the cast may replace `_skillMain`, and `main` must live to the end of its own start.
// NOLINTNEXTLINE(performance-unnecessary-value-param): held while it starts
void SkillEntityBase::Cast(std::shared_ptr<game::SkillMain> main, const std::string& atkId,
                           SkillTargetPtr target) {
    // Set before the null check: a cast without a main skill still changes the state, and the
    // previous main skill stays the one that `OnUpdate` runs.
    _state = SkillState::Execute;
    if (!main) return;
    // Stored before the start, so a cast made from inside `UseSkill` replaces this one and is not
    // overwritten by it.
    _skillMain = main;
    main->UseSkill(atkId, std::move(target), 1);
}

// --- SkillEntity --------------------------------------------------------------------------

void SkillEntity::Init(CharacterBaseCtrl& ctrl, const std::string& skillId) {
    SkillEntityBase::Init(ctrl, skillId);
    _runeSkillData = ParseSkillTxt::Instance().AddRuneSkillData(skillId);
    // Without a record `_cdTime` keeps its default of 3 and the range stays 0; `UseSkill` then
    // returns before it casts.
    if (!_runeSkillData) {
        engine::log::Error("查无此技能id = {}", skillId);
        return;
    }
    _cdTime = _runeSkillData->CD;
    _skillRange = _runeSkillData->Distance;
}

void SkillEntity::GoToCD(bool /*immediately*/) {
    // The stat acts as a fraction here: a cool-down of 10 with a stat of 0.2 gives 8 seconds.
    _nextSkillTime = Now() + _cdTime * (1.0f - SkillCd());
    // Sent after the stamp is set, so a passive that answers sees the skill cooling down, and a
    // `RefreshCd` it causes is not overwritten.
    if (_ctrl && _ctrl->IsHero()) {
        PassiveItemParam param;
        param.PlayerId = _ctrl->OwnerID();
        FightBus<FightMsg::CheckPassive>::Send(_ctrl->Notify(), ConditionType::WhenSkillCD, param);
    }
}

void SkillEntity::UseSkill(const std::string& atkId, SkillTargetPtr target) {
    _state = SkillState::Execute;
    if (!_runeSkillData || !_ctrl) return;
    Cast(ParseSkillTxt::Instance().GetSkillMain(_ctrl->OwnerID(), _runeSkillData->SkillId()), atkId,
         std::move(target));
}

void SkillEntity::StopSkill() {
    // The local pointer keeps the main skill alive through its own stop, even if `_skillMain` is
    // replaced meanwhile.
    if (const std::shared_ptr<game::SkillMain> main = _skillMain) main->StopSkill();
    _nextSkillTime = Now() + _cdTime - SkillCd();
}

// --- SkillEntity_AI -----------------------------------------------------------------------

void SkillEntity_AI::Init(CharacterBaseCtrl& ctrl, const std::string& skillId) {
    SkillEntity::Init(ctrl, skillId);
    // This runs the AI formula below. A missing record also starts in cool-down, with the default
    // `_cdTime`.
    if (!_runeSkillData || !_runeSkillData->IgnoreInitCd) GoToCD(false);
}

void SkillEntity_AI::GoToCD(bool /*immediately*/) {
    const float level = _ctrl ? static_cast<float>(_ctrl->AiLevel) : 0.0f;
    // Level 0 waits 3 seconds longer, level 3 waits (1 − 0.6) × 3 = 1.2 seconds longer and level 5
    // adds nothing.
    _nextSkillTime = Now() + _cdTime + (1.0f - 0.2f * level) * 3.0f - SkillCd();
}

// --- SkillEntity_Passive ------------------------------------------------------------------

SkillEntity_Passive::~SkillEntity_Passive() { ReleaseListeners(); }

void SkillEntity_Passive::Init(CharacterBaseCtrl& ctrl, const std::string& skillId) {
    SkillEntityBase::Init(ctrl, skillId);
    // Both callbacks hold a raw `this`, so they must be released before the entity goes. They are
    // kept as members because `Release` needs the same objects that were registered.
    _onJoystick = Callback<bool>::From([this](bool touchDown) { SkillStateChange(touchDown); });
    _onReset = Callback<>::From([this] { ResetState(); });
    FightBus<FightMsg::JoystickStateChange>::Listen(ctrl.Notify(), _onJoystick);
    FightBus<FightMsg::ResetState>::Listen(ctrl.Notify(), _onReset);
    _listening = true;

    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    if (const auto item = registry.PassiveSkillConfig.Dic.find(skillId);
        item != registry.PassiveSkillConfig.Dic.end()) {
        _configItem = item->second;
    } else {
        engine::log::Error("被动技能 id = {}，查无此id", skillId);
    }
    // The two lookups are independent: a missing passive item is only logged, while a missing
    // record ends `Init` with the default cool-down and range.
    const auto record = registry.RuneSkillDic.find(skillId);
    if (record == registry.RuneSkillDic.end() || !record->second) {
        engine::log::Error("技能 id = {}，RuneSkillDic查无此id", skillId);
        return;
    }
    _runeSkillData = record->second;
    _cdTime = _runeSkillData->CD;
    _skillRange = _runeSkillData->Distance;
}

void SkillEntity_Passive::UseSkill(const std::string& atkId, SkillTargetPtr target) {
    _state = SkillState::Execute;
    if (!_runeSkillData || !_ctrl) return;
    Cast(ParseSkillTxt::Instance().GetSkillMain(_ctrl->OwnerID(), _runeSkillData->SkillId()), atkId,
         std::move(target));
}

void SkillEntity_Passive::RemoveStartBuffs() {
    if (!_runeSkillData || !_ctrl) return;
    for (const SkillEffectPtr& entry : _runeSkillData->StartBuffList()) {
        // The id is the skill id and the effect type joined by an underscore, as in "1001_5" for
        // skill "1001" and type number "5". It has to match the id the buff was added under.
        if (entry)
            _ctrl->buffManager().RemoveBuffById(_runeSkillData->SkillId() + "_" +
                                                TypeNumber(entry->effectType));
    }
}

void SkillEntity_Passive::CancelSkill(bool goToCD) {
    if (SkillMainAround* ring = Around()) {
        // `ring` is a raw pointer; this keeps its object alive if stopping it replaces
        // `_skillMain`.
        const std::shared_ptr<game::SkillMain> keep = _skillMain;
        ring->StopSkill();
    }
    RemoveStartBuffs();
    if (goToCD) GoToCD(false);
}

void SkillEntity_Passive::ReleaseListeners() {
    if (!_listening) return;
    // Cleared first, so the destructor does nothing more after a `Clear`. The owner must still
    // exist here, since its bus is used below.
    _listening = false;
    if (!_ctrl) return;
    FightBus<FightMsg::JoystickStateChange>::Release(_ctrl->Notify(), _onJoystick);
    FightBus<FightMsg::ResetState>::Release(_ctrl->Notify(), _onReset);
}

void SkillEntity_Passive::Clear() {
    RemoveStartBuffs();
    ReleaseListeners();
}

void SkillEntity_Passive::SkillStateChange(bool touchDown) {
    if (SkillMainAround* ring = Around()) ring->ActiveFly(!touchDown);
}

void SkillEntity_Passive::ResetState() {
    if (SkillMainAround* ring = Around()) ring->Reset();
}

// --- SkillEntity_Passive_Wpon -------------------------------------------------------------

void SkillEntity_Passive_Wpon::UseSkill(const std::string& atkId, SkillTargetPtr target) {
    _state = SkillState::Execute;
    if (!_runeSkillData || !_ctrl) return;
    // The lookup also takes `_equipString`, so `SetEquipString` has to be called before the cast
    // to count.
    Cast(
        ParseSkillTxt::Instance().GetWponSkillMain(_ctrl->OwnerID(), _runeSkillData->SkillId(), _equipString),
        atkId, std::move(target));
}

}  // namespace game
