/*
 * Runs a cast's sub-skills step by step and adds the behaviour of orbiting weapon rings and of a
 * summoning boss. Init and AddSkillQueue fill the list of steps, UseSkill starts one of them, and
 * the stop methods reach the sub-skills through a flattened copy or by a message on each one's own
 * bus. The ring classes treat the first step as a changeable list of blades, and the flight flag
 * they share is handed to the blades on each alignment. Their OnUpdate drives firing and charging.
 * The summon class instead keeps two lists current from bus messages between AddListener and
 * Clear.
 */
#include "fight/skill/main/skill_main.h"

#include <algorithm>

#include "config/monster/ref_monster_list.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/config/skill_config_wpon.h"
#include "fight/skill/main/around_trigger.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

// --- SkillMain ------------------------------------------------------------------------------

void SkillMain::Init(const std::string& skillId, const SubSkillQueue& skills, bool passive) {
    _mainSkillId = skillId;
    _isInit = true;
    _passive = passive;
    // The queue is appended, not replaced: a second Init on the same object would put its skills
    // at step 2 and leave step 1 as it was.
    AddSkillQueue(skills);
}

void SkillMain::AddSkillQueue(const SubSkillQueue& skills) { _subSkills.push_back(skills); }

void SkillMain::UseSkill(const std::string& atkId, SkillTargetPtr skillTarget, int skillStep) {
    // Steps count from 1, so with two steps the values 1 and 2 pass while 0 and 3 do nothing. The
    // lower bound also keeps a negative step from turning into a huge index in the cast below.
    if (skillStep < 1 || static_cast<int>(_subSkills.size()) < skillStep) return;
    // A copy: a sub-skill that starts may end at once.
    const SubSkillQueue step = _subSkills[static_cast<std::size_t>(skillStep - 1)];
    for (const SubSkillPtr& skill : step) {
        if (!skill) continue;
        // The target has to be merged before StartLogic, so that the sub-skill already has it when
        // it starts.
        if (skillTarget) skill->Combine(*skillTarget);
        skill->StartLogic(atkId);
    }
}

std::vector<SubSkillPtr> SkillMain::AllSubSkills() const {
    std::vector<SubSkillPtr> all;
    for (const SubSkillQueue& step : _subSkills) {
        for (const SubSkillPtr& skill : step) {
            if (skill) all.push_back(skill);
        }
    }
    return all;
}

void SkillMain::StopSkill() {
    for (const SubSkillPtr& skill : AllSubSkills())
        FightBus<FightMsg::SkillFinish>::Send(skill->Notify(), false);
}

void SkillMain::ShutDown() {
    for (const SubSkillPtr& skill : AllSubSkills()) FightBus<FightMsg::SkillShutDown>::Send(skill->Notify());
}

void SkillMain::FastStopSkill() {
    // A sub-skill that has ended already returned (or handed on) its effects; stopping it
    // again must not return them a second time.
    for (const SubSkillPtr& skill : AllSubSkills()) {
        // Asked right before each stop rather than once up front, so a sub-skill that ended
        // because an earlier one in this loop was stopped is skipped too.
        if (!skill->HasEnded()) skill->FastStop();
    }
}

// --- SkillMainAround ----------------------------------------------------------------------

namespace {

// In other mode states Alignment leaves the effects as they are; it does not hide them.
bool ShowsBlades() {
    const ModeState state = FightRunLink::State();
    return state == ModeState::MissionStart || state == ModeState::MissionPause;
}

AroundTrigger* OrbitTrigger(SubSkillBase& blade) {
    for (const TriggerPtr& trigger : blade.Triggers()) {
        if (auto* orbit = dynamic_cast<AroundTrigger*>(trigger.get())) return orbit;
    }
    return nullptr;
}

}  // namespace

void SkillMainAround::SetOwner(CharacterBaseCtrl& owner) { _owner = engine::Hold(owner); }

// Creates step 1 when there is none, so the caller can push into it. The reference points into the
// step list, and appending another step may invalidate it.
SubSkillQueue& SkillMainAround::Blades() {
    if (_subSkills.empty()) _subSkills.emplace_back();
    return _subSkills.front();
}

const SubSkillQueue& SkillMainAround::Blades() const {
    // The const form cannot create a step, so it lends one shared empty queue to have something to
    // refer to.
    static const SubSkillQueue none;
    return _subSkills.empty() ? none : _subSkills.front();
}

void SkillMainAround::AddSkillBase() {
    // Counts attempts, not blades: it rises even when nothing can be built below, and removing a
    // blade does not lower it. A suffix is therefore not reused within this ring.
    _newAddId += 1;
    SubSkillQueue& ring = Blades();
    // The template's owner; an emptied ring builds from the ring's own owner and id.
    const SubSkillPtr templ = ring.empty() ? nullptr : ring.front();
    CharacterBaseCtrl* owner = templ ? templ->Ctrl().Live() : _owner.Live();
    auto* config = dynamic_cast<SkillTrigger::SkillConfigWpon*>(
        SkillTrigger::ParseSkillTxt::Instance().GetConfig(_mainSkillId));
    if (!owner || !config) return;
    const SubSkillQueue built = config->GetFirstSkillBase(*owner, EquipString);
    if (built.empty() || !built.front()) return;
    const SubSkillPtr& blade = built.front();
    // The name comes from the blade now at the front. If that is "a", additions give "a_1" and
    // "a_2". If the ring is then emptied and the configuration's blade is again "a", the next is
    // "a_3", and the one after it "a_3_4".
    const std::string baseId = templ ? templ->SubSkillId() : blade->SubSkillId();
    blade->SetSubSkillId(baseId + "_" + std::to_string(_newAddId));
    // The blade joins the ring before it starts, and Alignment comes last because the step angle
    // depends on the new count. Here `blade` refers into the local `built`, so it stays valid
    // whatever happens to the ring during the start.
    ring.push_back(blade);
    blade->StartLogic(owner->OwnerID());
    Alignment();
}

void SkillMainAround::RemoveSkillBase() {
    SubSkillQueue& ring = Blades();
    if (ring.empty()) return;
    const SubSkillPtr blade = ring.back();
    // Popped before the stop, so code reached from FastStop no longer finds this blade in the
    // ring. The local pointer keeps it alive until the stop is done.
    ring.pop_back();
    if (blade) blade->FastStop();
    Alignment();
}

void SkillMainAround::Alignment() {
    const SubSkillQueue ring = Blades();
    if (ring.empty()) return;
    // Three blades with an offset of 10 get 10, 130 and 250 degrees. A null entry or one without
    // an orbit trigger still uses up its slot, which leaves a gap instead of closing up the
    // others.
    const float step = 360.0f / static_cast<float>(ring.size());
    const float offset = GetAngleOffset(EquipString);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!ring[i]) continue;
        AroundTrigger* orbit = OrbitTrigger(*ring[i]);
        if (!orbit) continue;
        // A blade added while the ring is flying takes over the ring's flight state here.
        if (auto* blade = dynamic_cast<SubSkillAround*>(ring[i].get())) blade->ActiveFly(_activeFly);
        orbit->StartAngle(step * static_cast<float>(i) + offset);
    }
    if (ShowsBlades()) ActiveFx(true);
}

float SkillMainAround::GetAngleOffset(const std::string& key) {
    if (key == SkillTrigger::SkillConfigWpon::Weapon_2) return 5.0f;
    if (key == SkillTrigger::SkillConfigWpon::SubWeapon_2) return 10.0f;
    return 0.0f;
}

void SkillMainAround::ActiveFly(bool activeFly) {
    _activeFly = activeFly;
    // Walks a copy of the queue, as the loops below do, so a blade added or removed during a call
    // cannot invalidate the iteration.
    for (const SubSkillPtr& skill : SubSkillQueue(Blades())) {
        if (auto* blade = dynamic_cast<SubSkillAround*>(skill.get())) blade->ActiveFly(activeFly);
    }
}

void SkillMainAround::Reset() {
    for (const SubSkillPtr& skill : SubSkillQueue(Blades())) {
        if (auto* blade = dynamic_cast<SubSkillAround*>(skill.get())) blade->Reset();
    }
}

void SkillMainAround::ActiveFx(bool active) {
    for (const SubSkillPtr& skill : SubSkillQueue(Blades())) {
        if (!skill) continue;
        if (engine::GameObject* fx = skill->Fx()) fx->SetActive(active);
    }
}

// --- SkillMainAround_Bullet ---------------------------------------------------------------

bool HasCurrentTarget(const CharacterBaseCtrl& owner) {
    const auto* hero = dynamic_cast<const PlayerCtrl*>(&owner);
    return hero && hero->Target() != nullptr;
}

bool SkillMainAround_Bullet::OwnerHasTarget() const {
    CharacterBaseCtrl* owner = _owner.Live();
    if (!owner) {
        // Without a live ring owner, the owner of the first blade decides instead.
        const SubSkillQueue& ring = Blades();
        if (!ring.empty() && ring.front()) owner = ring.front()->Ctrl().Live();
    }
    return owner && HasCurrentTarget(*owner);
}

void SkillMainAround_Bullet::OnUpdate() {
    _readyFire = false;
    if (!OwnerHasTarget()) return;
    const SubSkillQueue ring = Blades();
    if (ring.empty()) return;
    for (const SubSkillPtr& skill : ring) {
        auto* blade = dynamic_cast<SubSkillAround_Bullet*>(skill.get());
        // The volley is all or nothing: one blade that is still busy, or an entry that is null or
        // of another type, holds back the whole ring for this update.
        if (!blade || !blade->FlyIdle() || !(blade->Fly() || _activeFly)) return;
    }
    _readyFire = true;
    // The unchecked cast relies on the loop above, which has proved the type of each entry in this
    // same copy. Firing in a second pass keeps a blade from leaving before the rest have been
    // checked.
    for (const SubSkillPtr& skill : ring) static_cast<SubSkillAround_Bullet*>(skill.get())->Fire();
}

void SkillMainAround_Bullet::ActiveFly(bool activeFly) {
    // The request is stored even without a target. The blades are then told not to fly while their
    // effect still follows the request, and OnUpdate can fire once a target appears.
    _activeFly = activeFly;
    const bool hasTarget = OwnerHasTarget();
    for (const SubSkillPtr& skill : SubSkillQueue(Blades())) {
        auto* blade = dynamic_cast<SubSkillAround*>(skill.get());
        if (!blade) continue;
        blade->ActiveFly(hasTarget ? activeFly : false);
        blade->ActiveFlyEffect(activeFly);
    }
}

// --- SkillMainAround_FlyCircle ------------------------------------------------------------

void SkillMainAround_FlyCircle::AddSkillBase() {
    SkillMainAround::AddSkillBase();
    // The base call has already aligned the ring once; the flag asks for one more alignment at the
    // next ActiveFly, however many blades were added before it.
    _alignment = true;
}

void SkillMainAround_FlyCircle::ActiveFly(bool activeFly) {
    _fire = activeFly;
    SkillMainAround::ActiveFly(activeFly);
    if (_alignment) Alignment();
    _alignment = false;
}

void SkillMainAround_FlyCircle::Alignment() { SkillMainAround::Alignment(); }

void SkillMainAround_FlyCircle::OnUpdate() {
    if (!_fire) {
        _firePower = 0.0f;
        // Charging is armed by an update in which the ring is not flying. A ring that flies from
        // its very first update stays at power 0 until it has paused for one.
        _isBiggeer = true;
    } else if (_isBiggeer) {
        // Power grows with frame time, not with the number of updates: after flying for 0.5 it is
        // 0.5, and from 1.5 on it stays at the cap.
        _firePower = std::min(1.5f, _firePower + engine::World::Current().Time().deltaTime);
    }
    for (const SubSkillPtr& skill : SubSkillQueue(Blades())) {
        if (skill) FightBus<FightMsg::SetFirePower>::Send(skill->Notify(), _firePower);
    }
}

// --- SkillMain_Summon ---------------------------------------------------------------------

SkillMain_Summon::~SkillMain_Summon() { Clear(); }

void SkillMain_Summon::SummonInit(CharacterBaseCtrl& summoner, const std::string& skillId,
                                  const SubSkillQueue& skills, std::vector<std::string> lives,
                                  std::vector<std::string> livePlayeridList, bool passive) {
    // The lists of an earlier cast are taken over here, so that its summons still count as live in
    // this one.
    Init(skillId, skills, passive);
    liveList = std::move(lives);
    livePlayerIdList = std::move(livePlayeridList);
    ctrl = engine::Hold(summoner);
}

void SkillMain_Summon::AddListener() {
    if (_listening) return;
    CharacterBaseCtrl* summoner = ctrl.Live();
    FightNotify* modeBus = FightRunLink::Bus();
    _onDeath = Callback<const std::string&>::From([this](const std::string& id) { SummonDeath(id); });
    _onSummon = Callback<const std::string&, const std::string&>::From(
        [this](const std::string& playerId, const std::string& monsterId) { DoSummon(playerId, monsterId); });
    if (modeBus) FightBus<ModeMsg::PlayerDie>::Listen(*modeBus, _onDeath);
    if (summoner) FightBus<FightMsg::DoSummon>::Listen(summoner->Notify(), _onSummon);
    // Clear releases from this fighter, not from `ctrl`, which another SummonInit may have
    // replaced in the meantime.
    _summoner = engine::Ref<CharacterBaseCtrl>(summoner);
    _listening = true;
}

void SkillMain_Summon::Clear() {
    if (!_listening) return;
    _listening = false;
    if (FightNotify* modeBus = FightRunLink::Bus()) {
        FightBus<ModeMsg::PlayerDie>::Release(*modeBus, _onDeath);
    }
    if (CharacterBaseCtrl* summoner = _summoner.TryGet())
        FightBus<FightMsg::DoSummon>::Release(summoner->Notify(), _onSummon);
    _summoner = nullptr;
}

void SkillMain_Summon::DoSummon(const std::string& monsterPlayerID, const std::string& monsterID) {
    engine::log::Debug("召唤{}怪兽.............{}", monsterPlayerID, monsterID);
    // The two lists grow together but do not stay paired by index, since SummonDeath erases the
    // first entry of the same kind. With fighters p1, p2, p3 of kinds 7, 9, 7, the death of p3
    // leaves p1, p2 beside 9, 7.
    livePlayerIdList.push_back(monsterPlayerID);
    liveList.push_back(monsterID);
}

void SkillMain_Summon::SummonDeath(const std::string& monsterPlayerID) {
    RoomDataManager* room = RoomDataManager::instance();
    CharacterBaseCtrl* dead = room ? room->GetGamePlayer(monsterPlayerID) : nullptr;
    if (!dead) return;
    // Only a live summon of this skill changes the lists; any other death of the same
    // monster kind leaves them alone.
    const auto live = std::find(livePlayerIdList.begin(), livePlayerIdList.end(), dead->OwnerID());
    if (live == livePlayerIdList.end()) return;
    livePlayerIdList.erase(live);
    if (!dead->monsterData) return;
    const std::string monsterId = std::to_string(dead->monsterData->ID);
    if (const auto entry = std::find(liveList.begin(), liveList.end(), monsterId); entry != liveList.end()) {
        liveList.erase(entry);
    }
}

int SkillMain_Summon::GetRandomMonsterdID(const std::string& config) const {
    std::vector<int> candidates;
    std::string_view rest = config;
    for (;;) {
        const auto at = rest.find('|');
        const std::string_view piece = rest.substr(0, at);
        // Empty pieces, as in "3||5", are skipped. An id listed twice is kept twice, so "3|3|5"
        // makes 3 twice as likely as 5 while neither is live.
        if (!piece.empty()) {
            const int id = ValueParseTool::ToInt(piece);
            if (std::find(liveList.begin(), liveList.end(), std::to_string(id)) == liveList.end()) {
                candidates.push_back(id);
            }
        }
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    // Reached when each listed id is already live or the text holds none; a summoner without
    // monster data gives 0.
    if (candidates.empty()) {
        const CharacterBaseCtrl& summoner = ctrl.Fields();
        return summoner.monsterData ? summoner.monsterData->ID : 0;
    }
    const int pick = engine::World::Current().Random().Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(pick)];
}

}  // namespace game
