// A fighter's death (drops, death effect, passive events, the mode's messages, the body's
// removal), its revive (the three-second routine with the shove of nearby enemies and the
// short invincibility), and healing, which always ends in `Base_AddBlood`.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "fight/camera/game_camera.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/damage_links.h"
#include "fight/fighter/fight_drop_visuals.h"
#include "fight/fighter/fight_hud_link.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/fighter_parts.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/model/animator_listener.h"
#include "fight/model/model_entity.h"
#include "foundation/core/random_tool.h"
#include "foundation/fx/fx_duration.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "profile/common/common_drop.h"
#include "profile/save/keys_progress.h"
#include "profile/tasks/mgr_season_pass.h"
#include "ui/framework/common/common_element.h"

namespace game {

namespace {

// With no level connected the relic draw is made for chapter 0 instead of being skipped.
int LevelChapter() {
    const LevelData* level = FightRunLink::Level();
    return level ? level->Chapter : 0;
}

void SetHeroHearts(int hp) {
    if (FightHud* hud = FightLinks::Hud()) hud->SetRoleHp(hp);
}

// The model's position is preferred, so that drops start at the visible body; the controller's own
// position serves when there is no model.
engine::Vec3 ModelPosition(CharacterBaseCtrl& ctrl) {
    ModelEntity* model = ctrl.modelEntity();
    return model ? model->Transform().Position() : ctrl.Transform().Position();
}

// The object is handed to the pool under its own name. With no pool it is left where it is.
void GiveBack(const engine::Ref<engine::GameObject>& obj) {
    if (!obj) return;
    if (GamePool* pool = GamePool::instance()) pool->RecycleGO(obj->Name(), &obj->Transform());
}

/// A monster's drops: a material and an equipment or relic, each by the level's roll.
void PayDrops(CharacterBaseCtrl& ctrl) {
    // The two rolls are independent, so one death can pay both, one or neither. Without a source
    // of rolls nothing drops.
    FightDamageLinks& links = FightDamageLinks::Current();
    FightDropRolls* rolls = links.drops.Get();
    if (!rolls) return;
    const engine::Vec3 pos = ModelPosition(ctrl);
    if (rolls->GetMatDropBool()) {
        const int mat = RandomTool::Range(3001, 3006);
        // The record and the icon use different forms of the same id: 3003 is recorded as
        // "3003_1", while the tweener looks up the bare 3003.
        if (FightResultDrops* result = links.result.Get()) result->AddMats(fmt::format("{0}_1", mat));
        CommonFunction::FightSceneRewardTweener(pos, mat);
    }
    if (rolls->GetEquipDropBool()) {
        const CommonFunction::DeathDrop drop =
            CommonFunction::GetDeathRandomDropRelicFromLevelData(LevelChapter());
        // A failed draw (0, 0) is no drop: nothing is recorded or shown.
        if (drop.rewardid == 0 && drop.relicParam == 0) return;
        // The draw gives two ids: `rewardid` is what the result records, `relicParam` is what the
        // flying icon is looked up by.
        if (FightResultDrops* result = links.result.Get()) result->AddEquipDrop(drop.rewardid);
        CommonFunction::FightSceneRewardTweenerItem(pos, nullptr, drop.relicParam);
    }
}

void ShowDeathFx(CharacterBaseCtrl& ctrl) {
    std::string name = ctrl.ppData->DeadFx;
    // An empty or one-character name counts as no effect of its own. The name then comes from the
    // monster's element, or from Element::None for a fighter without monster data.
    if (name.size() <= 1) {
        const Element element =
            ctrl.monsterData ? static_cast<Element>(ctrl.monsterData->Attribute) : Element::None;
        name = CommonFunction::GetElementDeathFxName(element);
    }
    engine::Ref<engine::GameObject> fx = TakeFromPool(name, PoolType::Effect);
    if (!fx) return;
    fx->Transform().SetLocalScale(engine::Vec3::One());
    if (engine::Transform* point = ctrl.TranFx()) fx->Transform().SetPosition(point->Position());
    const FxDuration* duration = fx->GetComponent<FxDuration>();
    // Only an effect with no FxDuration, or with a DestroyTime of zero, gets a timer here. An
    // effect with a time of its own is left to that.
    if (!duration || duration->DestroyTime == 0.0f) {
        TimerSystem::Inst().AddModeTimer(2000, Callback<>::From([fx] { GiveBack(fx); }), false);
    }
}

/// Effects attached to the body go to the pool's holder, so that they outlive it.
void SaveAttachedFx(CharacterBaseCtrl& ctrl) {
    ModelEntity* model = ctrl.modelEntity();
    GamePool* pool = GamePool::instance();
    if (!model || !model->Transform_FXParent || !pool || !pool->PoolObjStay) return;
    engine::Transform& parent = *model->Transform_FXParent;
    // Runs from the last child to the first, because each SetParent takes a child out of the list
    // and would shift the ones after it.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) parent.Child(i).SetParent(pool->PoolObjStay.TryGet());
}

void SendOwnPassive(CharacterBaseCtrl& ctrl, ConditionType type) {
    FightBus<FightMsg::CheckPassive>::Send(
        ctrl.Notify(), type, PassiveItemParam(std::nullopt, ctrl.OwnerID(), ctrl.Transform().Position()));
}

bool HasPassive(const CharacterBaseCtrl& ctrl, ConditionType type) {
    FighterSkills* skills = ctrl.Skills();
    return skills && skills->HasPassiveType(type);
}

void SetRingsActive(const PlayerCtrl& hero, bool active) {
    if (FighterSkills* skills = hero.Skills()) skills->SetRingsFxActive(active);
}

}  // namespace

// Handlers called from here can destroy this fighter, so `self` is tested after them before a
// member is touched again. There are three ways out: the Reborn buff (a revive is timed, nothing
// is removed), the hero (messages only, the body stays) and the others (full removal). Keep new
// steps on the right side of those returns.
void PlayerCtrl::OnDeath(const std::string& shoterID) {
    engine::Ref<PlayerCtrl> self(this);
    // This also ends a revive still in its waits, which would otherwise go on to restore health to
    // a fighter that has just died again.
    StopAllRoutines();
    health = 0;
    HasDead = true;
    // A fighter can die while its animation is slowed or stopped; at that speed the death clip
    // would drag or never finish.
    if (engine::Animator* animator = Animator()) animator->SetSpeed(1.0f);
    ModelEntity* model = modelEntity();
    if (model) {
        model->SetInteger(ModelEntity::AnimParamName_Speed, 0);
        model->SetInteger(ModelEntity::AnimParamName_Skill, 0);
    }
    const bool hero = IsHero();
    if (!hero) {
        // Bosses and ghosts pay nothing through this path.
        if (characterType != CharacterType::Boss && characterType != CharacterType::Ghost) PayDrops(*this);
        ShowDeathFx(*this);
        // This has to happen while the model still exists, since the end of this function gives
        // the body away together with its children.
        SaveAttachedFx(*this);
        if (PlayerCtrl* local = LocalPlayerInstance()) {
            if (FighterEquipment* equip = local->Equipment()) equip->SpecialEffectOnDeath();
        }
        if (!self) return;
    } else if (model) {
        // The hero's death clip is triggered here because it never reaches PlayDeathAnim, which
        // does the same for the fighters that are removed.
        model->SetTrigger(ModelEntity::AnimParamName_Death);
    }
    if (isRobot && static_cast<int>(characterType) >= 0) {
        if (GameCamera* camera = GameCamera::instance()) camera->ShakeCamera(0.3f, 0.2f);
    }

    // With this buff the death is provisional: no state reset, no passive checks, no mode messages
    // and no removal. After 2000 ms the timer cancels RebornOnce, starts the revive and then takes
    // the buff away, so the next death is final unless the buff has been granted anew.
    if (_buffManager->HaveBuff(SkillEffectType::Reborn)) {
        engine::Ref<PlayerCtrl> me(this);
        TimerSystem::Inst().AddModeTimer(2000, Callback<>::From([me] {
                                             if (!me) return;
                                             FightBus<FightMsg::CancelPassive>::Send(
                                                 me->Notify(), ConditionType::RebornOnce, false);
                                             if (!me) return;
                                             me->Reborn();
                                             if (me)
                                                 me->buffManager().RemoveBuffByType(SkillEffectType::Reborn);
                                         }),
                                         false);
        if (hero) {
            FightBus<FightMsg::JoystickStateChange>::Send(_notify, true);
            if (self) SetRingsActive(*this, false);
        }
        return;
    }

    Base_RefreshState(false);
    RefreshPlayerStateTo(PlayerState::Normal);
    // Reborn reads this flag to learn that the reset above has run. The Reborn buff's path
    // returned earlier, so its revive has no counters to restore on account of this death.
    _countersResetByDeath = true;

    // The death passives are sent before `Skills()->Dead()` below, while the fighter's skills are
    // still in place to be asked.
    if (HasPassive(*this, ConditionType::BeKillByPlayer))
        SendOwnPassive(*this, ConditionType::BeKillByPlayer);
    if (!self) return;
    // Splitting needs a death by the fighter's own hand: the shooter's id has to equal its own.
    if (shoterID == OwnerID() && HasPassive(*this, ConditionType::DivisionSelf)) {
        SendOwnPassive(*this, ConditionType::DivisionSelf);
    }
    if (!self) return;

    if (static_cast<int>(characterType) >= 0) {
        if (FightNotify* bus = FightRunLink::Bus()) {
            // MonsterDie carries the position and the score; PlayerDie follows for the hero as
            // well. A monster whose shooter is "0" sends only PlayerDie.
            if (!hero && shoterID != "0") {
                FightBus<ModeMsg::MonsterDie>::Send(*bus, Transform().Position(), ppData->PlayerScore);
            }
            if (!self) return;
            // The bus is fetched again because a handler of MonsterDie may have ended the run that
            // owned it.
            if (FightNotify* again = FightRunLink::Bus())
                FightBus<ModeMsg::PlayerDie>::Send(*again, OwnerID());
        }
        if (!self) return;
    }
    // The hero keeps its place in the room, its buffs and its body, which a later Reborn needs.
    if (hero) return;

    FightBus<FightMsg::CancelPassive>::Send(_notify, ConditionType::Reborn, false);
    if (!self) return;
    FightBus<FightMsg::CancelPassive>::Send(_notify, ConditionType::RebornOnce, false);
    if (!self) return;
    if (FighterSkills* skills = Skills()) skills->Dead();
    if (!self) return;
    // The fighter leaves the room and loses its bar and buffs before the death clip starts, so
    // only the body is left to be seen while it plays.
    if (RoomDataManager* room = RoomDataManager::instance()) room->RemoveGamePlayer(*this);
    if (HpUIRoot* bars = HpUIRoot::Instance()) bars->Delete(OwnerID());
    _buffManager->RemoveAllBuff(true);
    if (!self) return;
    // This has to stay the last step: without a "Die" clip the callback runs at once, inside this
    // call. The model is given back first, since it goes to the pool for reuse while the
    // controller is destroyed.
    PlayDeathAnim(Callback<bool>::From([self](bool) {
        if (!self) return;
        if (ModelEntity* body = self->modelEntity())
            GiveBack(engine::Ref<engine::GameObject>(&body->GameObject()));
        self->StopAllRoutines();
        engine::Destroy(self->GameObject());
    }));
}

// Calls `done(true)` by timer after the clip, or `done(false)` immediately when the listener or
// the clip is missing. In the second case the fighter may be gone when this returns.
void PlayerCtrl::PlayDeathAnim(Callback<bool> done) {
    AnimatorListener* listener = modelListener();
    const engine::AnimationClip* clip = listener ? listener->GetClip("Die") : nullptr;
    if (!clip) {
        done(false);
        return;
    }
    if (ModelEntity* model = modelEntity()) model->SetTrigger(ModelEntity::AnimParamName_Death);
    // The wait is a fifth longer than the clip, so the body rests a moment on its last pose: a
    // clip of 1.5 s gives 1800 ms.
    const int ms = static_cast<int>(std::lround(clip->length * 1000.0f * 1.2f));
    TimerSystem::Inst().AddTimer(ms, Callback<>::From([done = std::move(done)] { done(true); }), true);
}

// Sinks the fighter to local height −ModelRadius and then pools both model and controller, unlike
// OnDeath, which destroys the controller. `moveTm` counts only with a positive delay: delay 1 and
// moveTm 2 wait 1 s and sink for 2 s, while delay 0 and moveTm 2 drop it in no time.
void PlayerCtrl::DestoryModel(float delay, float moveTm) {
    engine::Ref<PlayerCtrl> self(this);
    const float seconds = delay > 0.0f ? moveTm : 0.0f;
    engine::tween::LocalMoveY(Transform(), -ppData->ModelRadius, seconds)
        .SetDelay(std::max(delay, 0.0f))
        .OnComplete([self] {
            if (!self) return;
            if (ModelEntity* model = self->modelEntity())
                GiveBack(engine::Ref<engine::GameObject>(&model->GameObject()));
            GiveBack(engine::Ref<engine::GameObject>(&self->GameObject()));
        });
}

void PlayerCtrl::Reborn() {
    GameDataManager::DieWaitForAds.Set(0);
    if (_countersResetByDeath) {
        // The death's reset switched off the counters of the endless buffs that stayed; they
        // count again, and the buffs are not started anew.
        _countersResetByDeath = false;
        _buffManager->RestoreEndlessCounters();
        Base_RefreshState(false);
    }
    // Reborn returns while the routine still has its waits ahead, so a caller must not expect a
    // living fighter yet.
    StartRoutine(RobotDelayReborn(0));
}

// The waits set the timeline: life and full health come back after 1 s, OnReborn follows at 2 s,
// and the arrival effect is destroyed at 4 s.
engine::Routine PlayerCtrl::RobotDelayReborn(int /*t*/) {
    // Zero scale hides the fighter for the first second. The call with `false` sets only the
    // position, so HasDead stays set and Base_AddBlood goes on refusing heals.
    Transform().SetLocalScale(engine::Vec3::Zero());
    RPC_ChangePos(Transform().Position(), false);
    engine::Ref<engine::GameObject> arrive = TakeFromPool("109023", PoolType::Effect);
    if (arrive) {
        arrive->Transform().SetPosition(Transform().Position());
        arrive->Transform().SetParent(TranFx());
        arrive->Transform().SetLocalScale(engine::Vec3::Zero());
        engine::tween::Scale(arrive->Transform(), 1.0f, 2.0f);
    }
    co_await engine::WaitSeconds{1.0f};

    // The same call with `true` is the real return to life: it restores scale, health, control and
    // the health bar.
    RPC_ChangePos(Transform().Position(), true);
    if (IsHero()) {
        if (engine::Animator* animator = Animator()) animator->Play("Arrive", 0.0f);
    }
    if (HpItemBase* bar = Hp()) bar->Active(true);
    if (engine::Ref<engine::GameObject> ring = TakeFromPool("109027", PoolType::Effect)) {
        if (engine::Transform* point = TranFx()) ring->Transform().SetPosition(point->Position());
    }
    for (CharacterBaseCtrl* enemy :
         SkillTools::GetSkillTargets(*this, Transform().Position(), SkillTargetEnum::Enemy, 10.0f, false)) {
        // A new effect is made for each enemy because RPC_BuffAdd receives a shared pointer; a
        // single object would be shared by all the targets.
        auto shove = std::make_shared<SkillEffect>();
        shove->effectType = SkillEffectType::Shove;
        shove->effectValue = 10.0f;
        shove->buffTarget = SkillEffect::BuffTargetType::Beattacker;
        shove->effectInterval = 0.001f;
        shove->effectTime = 0.4f;
        shove->shoterID = OwnerID();
        shove->SuperpositionMax = 1;
        shove->buffProbability = 100;
        enemy->RPC_BuffAdd(OwnerID() + "_6", shove);
    }
    co_await engine::WaitSeconds{1.0f};

    if (arrive) arrive->Transform().SetParent(TranFx());
    OnReborn();
    co_await engine::WaitSeconds{2.0f};

    // The arrival effect is destroyed, not returned.
    if (arrive) engine::Destroy(*arrive);
}

// With `needResetScale` false this only moves the fighter. With true it brings a dead fighter
// back, so never pass true for a plain change of place: it would refill the health and grant the
// invincibility.
void PlayerCtrl::RPC_ChangePos(engine::Vec3 pos, bool needResetScale) {
    Transform().SetPosition(pos);
    if (!needResetScale) return;
    SetBuffObjActive(true);
    onRebornHide = true;
    ppData->ContinuousKill = 0;
    health = MaxHealth;
    if (IsHero()) SetHeroHearts(health);
    _scale = 1.0f;
    Transform().SetLocalScale(engine::Vec3::One());
    if (CtrlController) CtrlController->SetEnabled(true);
    if (HeroStick* stick = Stick()) stick->Show();
    HasDead = false;
    isAttack = false;
    RPC_SetHealthUIActive(true);
    // Added last, when the fighter already counts as alive and has full health.
    rebornStateAdd();
}

// More than a display switch: HasDead follows the flag, so hiding the bar also marks the fighter
// as dead for code such as Base_AddBlood. For the hero this is all it does, as its health is shown
// by the hearts.
void PlayerCtrl::RPC_SetHealthUIActive(bool b) {
    engine::log::Debug("RPC SetHealthUIActive = {}", b);
    HasDead = !b;
    if (b) onRebornHide = false;
    if (IsHero()) return;
    if (HpItemBase* bar = Hp()) {
        // The bar is placed before it is shown, so it does not appear for a moment at its old
        // spot.
        bar->RefreshPos(Transform());
        bar->Active(b);
    }
}

void CharacterBaseCtrl::rebornStateAdd() {
    SkillEffectSelfCheck({SelfEffect(SkillEffectType::Invincible, 3.0f, "10087")});
}

// Only the hero's revive has these effects. The rings go back on after OnDeath switched them off,
// and each revive counts once for the season pass task.
void PlayerCtrl::OnReborn() {
    if (!IsHero()) return;
    SetRingsActive(*this, true);
    if (FightTrialBar* bar = FightDamageLinks::Current().trialBar.Get()) bar->CheckOnReborn();
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::Reborn, {}, 1);
}

// The dead cannot be healed; that takes Reborn. The sum is held between the lower limit and
// MaxHealth: with 95 of 100, adding 10 gives 100, while adding −200 leaves the hero at 1 and
// another fighter at 0. No death is started here.
void PlayerCtrl::Base_AddBlood(int add, bool dontShowMaterial) {
    if (health <= 0 || HasDead) return;
    const int lower = IsHero() ? 1 : 0;
    const int raised = health + add;
    health = raised < lower ? lower : (raised > MaxHealth ? MaxHealth : raised);
    if (IsHero()) SetHeroHearts(health);
    // Arms the heal tint, which SetHurtMaterial(true) shows and its timer clears.
    if (!dontShowMaterial) isTreat = true;
}

// A heal can arrive before the fighter is set up, so it waits frame by frame until InitDown
// instead of being lost.
engine::Routine PlayerCtrl::IE_AddHP(int hp, std::string /*shoterID*/) {
    while (!InitDown) co_await engine::WaitEndOfFrame{};
    Base_AddBlood(hp, false);
}

// Shows a tint only when its flag was set beforehand: `_beAtk` for a hit (300 ms), `isTreat` for a
// heal (200 ms). The timer clears the flag first and then refreshes the state to end the tint. It
// holds a Ref, since the fighter may be gone by then.
void PlayerCtrl::SetHurtMaterial(bool isAddHp) {
    if (!InitDown) return;
    engine::Ref<PlayerCtrl> self(this);
    if (_beAtk && !isAddHp) {
        if (ModelEntity* model = modelEntity()) {
            if (IsHero()) {
                model->SetHurtTexture_Self();
            } else {
                model->SetHurtTexture_Other();
            }
        }
        TimerSystem::Inst().AddTimer(300, Callback<>::From([self] {
                                         if (!self) return;
                                         self->_beAtk = false;
                                         self->Base_RefreshState(false);
                                     }),
                                     true);
    } else if (isAddHp && isTreat) {
        if (ModelEntity* model = modelEntity()) model->SetHurtTexture_AddHp();
        TimerSystem::Inst().AddTimer(200, Callback<>::From([self] {
                                         if (!self) return;
                                         self->isTreat = false;
                                         self->Base_RefreshState(false);
                                     }),
                                     true);
    }
}

}  // namespace game
