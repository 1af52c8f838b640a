// The damage pipeline: every hit on a fighter, from whatever source, is scaled, absorbed,
// reflected, drained, taken off health, shown and followed by its effect entries here.
//
// The order and the roundings of the steps decide the results; they are kept exactly.
#include <algorithm>
#include <cmath>
#include <string>

#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/camera/game_camera.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/damage_texts.h"
#include "fight/fighter/fight_hud_link.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/hero/equip_component.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/model/hud_text.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_target.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "foundation/core/random_tool.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "profile/save/keys_progress.h"
#include "profile/tasks/mgr_season_pass.h"
#include "ui/framework/common/common_element.h"

namespace game {

namespace {

using TaskType = MgrSeasonPass::TaskType;

/// The current level's defence reference; 0 without a level.
int LevelDefence() {
    GameModeManager* manager = GameModeManager::Instance();
    MissionManager* mission = manager ? manager->CurMission.TryGet() : nullptr;
    return mission ? mission->LevelDt().Defence : 0;
}

CharacterBaseCtrl* Hero() { return PlayerCtrl::LocalPlayerInstance(); }

/// Whether the hit of `idText` by `attacker` is one of the hero's weapon hits.
bool IsHeroWeaponHit(const CharacterBaseCtrl* attacker, const std::string& idText) {
    if (!attacker || attacker != Hero()) return false;
    EquipComponent* equip = attacker->WponComponent();
    return equip && equip->IsWponSkill(idText);
}

Element SkillElement(const std::string& idText);

/// The element of a hero weapon hit: the weapon skill's data record's, `None` for a skill
/// that is no weapon skill or has no record.
Element WeaponElement(const CharacterBaseCtrl& hero, const std::string& idText) {
    EquipComponent* equip = hero.WponComponent();
    if (!equip || !equip->IsWponSkill(idText)) return Element::None;
    return SkillElement(idText);
}

Element SkillElement(const std::string& idText) {
    const std::shared_ptr<RuneSkillData> data =
        SkillTrigger::ParseSkillTxt::Instance().GetRuneSkillData(idText);
    return data ? data->element : Element::None;
}

ElementAddition ElementStats(const CharacterBaseCtrl& ctrl) {
    const BufferAddition& add = ctrl.TotalAddition().Add();
    ElementAddition e;
    e.AddReactionDmg_Fire = add.AddReactionDmg_Fire;
    e.AddReactionDmg_Water = add.AddReactionDmg_Water;
    e.Ele_FirePer = add.Ele_FirePer;
    e.Ele_IcePer = add.Ele_IcePer;
    e.Ele_WaterPer = add.Ele_WaterPer;
    e.Ele_ThunderPer = add.Ele_ThunderPer;
    return e;
}

/// The target record of a proc cast at `target`.
SkillTargetPtr ProcTarget(CharacterBaseCtrl& target, engine::Vec3 euler = {0.0f, 0.0f, 0.0f}) {
    return std::make_shared<SkillTarget>(euler, target.Transform().Position(), target.OwnerID(),
                                         SkillTargetEnum::Enemy, true);
}

PassiveItemParam TargetParam(CharacterBaseCtrl& target, bool raised) {
    engine::Vec3 pos = target.Transform().Position();
    if (raised) pos = pos + engine::Vec3{0.0f, 1.0f, 0.0f};
    return PassiveItemParam(std::vector<std::string>{target.OwnerID()}, target.OwnerID(), pos);
}

/// `value` brought into [lo, hi], testing the lower bound first, so that a bound pair in the
/// wrong order gives `hi` (health above the base maximum under `Honor` drops to it).
int ClampHealth(int value, int lo, int hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

/// Nearest integer, halves to even, as the pipeline rounds.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

int Roll100() { return RandomTool::Range(1, 101); }

SkillEffectPtr NewEntry(const std::string& skillId, SkillEffectType type, float value, float interval,
                        float time, const std::string& shooter, const std::string& fx) {
    auto entry = std::make_shared<SkillEffect>();
    entry->skillId = skillId;
    entry->effectType = type;
    entry->effectValue = value;
    entry->damageType = DamageType::AttackPercent;
    entry->buffTarget = SkillEffect::BuffTargetType::Beattacker;
    entry->buffProbability = 100;
    entry->effectInterval = interval;
    entry->effectTime = time;
    entry->shoterID = shooter;
    entry->SuperpositionMax = 1;
    entry->FxName = fx;
    return entry;
}

}  // namespace

void PlayerCtrl::OnDamage(int damage, const std::string& shoterID, const SkillEffectList* skillEffectList,
                          int skillId, engine::Transform* fxTransform, float thrust) {
    if (CurrentModeState() != ModeState::MissionStart) return;
    if (damage > 0 && !_playerStateNum.IsOn(PlayerState::Invincible)) {
        if (HpItemBase* bar = Hp()) bar->PlayHitAnim();
    }
    if (IsHero() && GameDataManager::HandGuideLevel.Get() < 5) damage = 0;
    CharacterBaseCtrl::OnDamage(damage, shoterID, skillEffectList, skillId, fxTransform, thrust);
}

void CharacterBaseCtrl::OnDamage(int damage, const std::string& shoterID,
                                 const SkillEffectList* skillEffectList, int skillId,
                                 engine::Transform* fxTransform, float thrust) {
    if (health < 1) return;
    RoomDataManager* room = RoomDataManager::instance();
    CharacterBaseCtrl* attacker = room ? room->GetPlayerCtrl(shoterID) : nullptr;
    engine::Ref<CharacterBaseCtrl> attackerRef(attacker);
    engine::Ref<CharacterBaseCtrl> self(this);
    CharacterBaseCtrl* hero = Hero();
    const bool isHero = this == hero;
    if (damage > 0 && isHero) _buffManager->RemoveBuffByType(SkillEffectType::KillEnemyAddAtk);

    // The hit's own list, which the procs and the equipment may lengthen. A list that came
    // empty is still the hit's list: blades whose hits carry no entries of their own take the
    // fire, ice and poison procs all the same. Only a hit without a list takes none.
    const bool hasEffects = skillEffectList != nullptr;
    SkillEffectList effects = hasEffects ? *skillEffectList : SkillEffectList{};
    const std::string idText = std::to_string(skillId);
    const bool attackerIsHero = attacker && attacker == hero;
    const bool weaponHit = IsHeroWeaponHit(attacker, idText);

    float multiplier = 1.0f;
    bool showCritical = false;
    bool showReaction = false;
    float elementBonus = 0.0f;
    if (attackerIsHero) {
        elementBonus = static_cast<PlayerCtrl*>(attacker)->ElementDmgAdd();
        if (FightNotify* bus = ModeBus()) FightBus<ModeMsg::EnergyAdd>::Send(*bus, Transform().Position(), 1);
    }

    if (weaponHit) {
        if (characterType != CharacterType::Boss && attacker->playerStateNum().IsOn(PlayerState::FastKill) &&
            RandomTool::Range(1, 1001) <= 1) {
            damage = MaxHealth;
            if (GamePool* pool = GamePool::instance()) {
                if (auto fx = pool->GetGO("109040", true, PoolType::Effect)) {
                    fx->Transform().SetPosition(HpBarPoint(*this).Position() +
                                                engine::Vec3{0.0f, 1.0f, 0.0f});
                }
            }
            MgrSeasonPass::Broadcast(TaskType::SkillTrigger, "100013", 1);
        }
        const int r = Roll100();
        if (r <= 10 * attacker->buffManager().GetBuffSuperposition(SkillEffectType::OtherAddDamage2)) {
            multiplier = 3.0f;
            MgrSeasonPass::Broadcast(TaskType::SkillTrigger, "100042", 1);
        } else {
            const int r2 = Roll100();
            if (r2 <= 20 * attacker->buffManager().GetBuffSuperposition(SkillEffectType::OtherAddDamage1)) {
                multiplier = 1.5f;
                MgrSeasonPass::Broadcast(TaskType::SkillTrigger, "100041", 1);
            }
        }
        SpecialAtk(*attacker, hasEffects ? &effects : nullptr, fxTransform, idText);
        if (!self || !attackerRef) return;
    }

    if (skillId != 0 && attackerIsHero) {
        if (EquipComponent* equip = attacker->WponComponent()) {
            equip->SpecialEffectOnDamage(equip->GetWponSkill(idText), multiplier, effects);
        }
    }

    if (skillId > 9999999 || weaponHit) {
        const BufferAddition& mine = _totalAddition.Add();
        multiplier += mine.BeDamageInCreaseValue;
        if (attacker) {
            const float e = CommonFunction::GetElementAddPer(SkillElement(idText), ElementStats(*attacker));
            multiplier += e == 0.0f ? 0.0f : elementBonus + e;
            const BufferAddition& theirs = attacker->TotalAddition().Add();
            if (HasDebuff() && theirs.DamageByDebuff > 0.0f) multiplier += theirs.DamageByDebuff;
            if (attacker->playerStateNum().IsOn(PlayerState::SkillDamageAdditionByHealth) && MaxHealth > 0) {
                multiplier += static_cast<float>(static_cast<double>(MaxHealth - health) / MaxHealth * 100.0 *
                                                 theirs.DamageByHealth);
            }
            if (theirs.SkillDamagePer > 0.0f) multiplier += theirs.SkillDamagePer;

            const float b = theirs.AddCriticalWhenFreeze > 0.0f && _playerStateNum.IsOn(PlayerState::Freeze)
                                ? theirs.AddCriticalWhenFreeze
                                : 0.0f;
            const float r = RandomTool::Range(0.0f, 1.0f);
            if (r <= b + attacker->Critical()) {
                multiplier += attacker->CriticalDmg();
                if (r <= std::clamp(b + attacker->Critical(), 0.0f, 0.1f)) showCritical = true;
            }
        }
    }

    damage = static_cast<int>(std::ceil(multiplier * static_cast<float>(damage)));
    const float reduction = _totalAddition.Add().DamageReductionValue;
    if (reduction > 0.0f)
        damage = static_cast<int>(std::ceil((1.0f - reduction) * static_cast<float>(damage)));

    if (!isHero && weaponHit) {
        const Element hitElement = WeaponElement(*attacker, idText);
        const Element targetElement =
            monsterData ? static_cast<Element>(monsterData->Attribute) : Element::None;
        if (BlessHealth >= 1 && CommonFunction::ShieldBrokeAdd(hitElement, targetElement)) {
            damage = Round(static_cast<double>(damage) * 3.0);
        }
        const double now = engine::World::Current().Time().realtimeSinceStartup;
        if (now - lastTimeShowText > 5.0) {
            engine::Color txtColor;
            engine::Color outLineColor;
            int txtId = 0;
            ElementCombo combo = ElementCombo::Null;
            if (CommonFunction::HasElementEffect(hitElement, targetElement, txtColor, outLineColor, txtId,
                                                 combo)) {
                lastTimeShowText = static_cast<float>(now);
                damage = CommonFunction::GetElementDmg(ElementStats(*attacker), damage, combo, showReaction);
                ElementBuffEffect buff;
                if (CommonFunction::GetElementBuff(ElementStats(*attacker), combo, attacker->OwnerID(),
                                                   buff)) {
                    if (buff.effectType == ElementBuffEffect::SkillEffectType::Freeze &&
                        _playerStateNum.IsOn(PlayerState::ImmuneLimitMoveBuffWithOutChicken)) {
                        txtId = 2272;
                    } else {
                        auto entry = std::make_shared<SkillEffect>();
                        entry->skillId = buff.skillId;
                        entry->effectType = static_cast<SkillEffectType>(buff.effectType);
                        entry->effectValue = buff.effectValue;
                        entry->damageType = static_cast<DamageType>(buff.damageType);
                        entry->effectTime = buff.effectTime;
                        entry->effectInterval = buff.effectInterval;
                        entry->shoterID = buff.shoterID;
                        entry->buffTarget = static_cast<SkillEffect::BuffTargetType>(buff.buffTarget);
                        entry->buffProbability = static_cast<float>(buff.buffProbability);
                        entry->SuperpositionMax = buff.SuperpositionMax;
                        entry->FxName = buff.FxName;
                        RPC_BuffAdd(buff.skillId, entry);
                    }
                }
                if (combo == ElementCombo::Electric) {
                    FightBus<FightMsg::UseSkillNoCondition>::Send(attacker->Notify(), "20000013",
                                                                  ProcTarget(*this), 1);
                }
                FightFloatingTexts::ShowReaction(*this, txtId, txtColor, outLineColor);
                if (!self || !attackerRef) return;
            } else if (attacker->TotalAddition().Add().AddDmgWhenNoneEle > 0.0f) {
                damage = Round((1.0 + attacker->TotalAddition().Add().AddDmgWhenNoneEle) * damage);
            }
        }
        if (showCritical || showReaction) {
            FightFloatingTexts::ShowNumber(*this, damage, CommonFunction::GetElementColor(hitElement));
        }
    }

    if (isHero) {
        const int levelDefence = LevelDefence();
        float t =
            levelDefence < 1 ? 0.0f : 1.0f - static_cast<float>(Defense()) / static_cast<float>(levelDefence);
        t = std::clamp(t, 0.0f, 1.0f);
        damage = Round(static_cast<double>(std::lerp(0.5f, 1.0f, t)) * damage);
    }

    if (health - damage < health) FightBus<FightMsg::BeAttackState>::Send(_notify, AIFightState::BeAttack);
    if (!self) return;

    if (BlessHealth >= 1) {
        BlessHealth = ClampHealth(BlessHealth - damage, 0, MaxBlessHealth);
        return;
    }
    if (damage >= 1) {
        const float reflect = _totalAddition.Add().ReflectDamage;
        if (reflect > 0.0f && skillId >= 1 && attackerRef) {
            attacker->OnDamage(static_cast<int>(reflect * static_cast<float>(damage)), OwnerID(), nullptr, 0,
                               &Transform(), 0.0f);
            if (!self) return;
        }
        if (!_playerStateNum.IsOn(PlayerState::Invincible)) {
            if (attackerRef && attackerIsHero && weaponHit) {
                const float suck = attacker->TotalAddition().Add().SuckBlood;
                if (suck > 0.0f) attacker->RPC_SuckBlood(suck, attacker->MaxHealth);
            }
            if (!self) return;
            IE_ReceiveDamage(damage, shoterID, idText, thrust);
            if (!self) return;
            RPC_HitBulletEffectShow();
            if (!self) return;
        }
    }
    if (health < 1) return;

    if (!hasEffects) return;
    for (const SkillEffectPtr& entry : effects) {
        if (!self) return;
        if (!entry) continue;
        if (entry->buffTarget == SkillEffect::BuffTargetType::Atker) {
            CharacterBaseCtrl* atker = attackerRef.TryGet();
            if (atker)
                atker->RPC_BuffAdd(idText + entry->skillId + "_" + TypeNumber(entry->effectType), entry);
        } else if (entry->buffTarget == SkillEffect::BuffTargetType::Beattacker) {
            if (BuffManager::CanAttackSelf(entry->effectType, attackerRef.TryGet(), this)) {
                RPC_BuffAdd(entry->skillId + "_" + TypeNumber(entry->effectType), entry);
            }
        }
    }
}

void CharacterBaseCtrl::SpecialAtk(CharacterBaseCtrl& ctrl, SkillEffectList* buffList,
                                   engine::Transform* fxTransform, const std::string& skillId) {
    engine::Ref<CharacterBaseCtrl> attacker(&ctrl);
    EquipComponent* equip = ctrl.WponComponent();
    if (Roll100() <= 30 && equip && equip->CheckEffectTriggerBySkillId(13, skillId)) {
        SkillTargetPtr target = ProcTarget(*this);
        target->SkillId = skillId;
        FightBus<FightMsg::UseSkillNoCondition>::Send(ctrl.Notify(), "20000017", target, 1);
        if (!attacker) return;
    }
    if (Roll100() <= 30 && equip && equip->CheckEffectTriggerBySkillId(14, skillId)) {
        float yaw = 0.0f;
        if (fxTransform) {
            const engine::Vec3 from = fxTransform->Position();
            const engine::Vec3 to = Transform().Position();
            const float dx = to.x - from.x;
            const float dz = to.z - from.z;
            if (dx != 0.0f || dz != 0.0f) yaw = std::atan2(dx, dz) * 57.29578f;
        }
        SkillTargetPtr target = ProcTarget(*this, {0.0f, yaw, 0.0f});
        target->SkillId = skillId;
        FightBus<FightMsg::UseSkillNoCondition>::Send(ctrl.Notify(), "20000018", target, 1);
        if (!attacker) return;
    }
    BuffManager& buffs = ctrl.buffManager();
    if (buffs.HaveBuff(SkillEffectType::FireAttack) && buffList) {
        buffList->push_back(
            NewEntry("65", SkillEffectType::Dot, 0.1875f, 0.25f, 2.0f, ctrl.OwnerID(), "109005"));
    }
    if (Roll100() <= 5 * buffs.GetBuffSuperposition(SkillEffectType::IceAttack) && buffList) {
        buffList->push_back(NewEntry("66", SkillEffectType::Freeze, 0.0f, -1.0f, 1.0f, "0", ""));
    }
    if (buffs.HaveBuff(SkillEffectType::PoisonAttack) && buffList) {
        SkillEffectPtr poison =
            NewEntry("69", SkillEffectType::PoisonDot, 0.09375f, 0.25f, 2.0f, ctrl.OwnerID(), "109007");
        poison->AddOffset = true;
        buffList->push_back(poison);
        buffList->push_back(NewEntry("69", SkillEffectType::PoisonSpeedDown, -0.1f, -1.0f, 2.0f, "0", ""));
    }
    if (Roll100() <= 5 * buffs.GetBuffSuperposition(SkillEffectType::LightningAttack)) {
        FightBus<FightMsg::UseSkill>::Send(ctrl.Notify(), "20000013", ProcTarget(*this), 1);
        if (!attacker) return;
    }
    if (Roll100() <= 5 * ctrl.buffManager().GetBuffSuperposition(SkillEffectType::LightAttack)) {
        FightBus<FightMsg::UseSkill>::Send(ctrl.Notify(), "20000014", ProcTarget(*this), 1);
    }
}

void CharacterBaseCtrl::IE_ReceiveDamage(int damage, const std::string& shoterID, const std::string& skillId,
                                         float thrust) {
    RoomDataManager* room = RoomDataManager::instance();
    engine::Ref<CharacterBaseCtrl> attacker(room ? room->GetPlayerCtrl(shoterID) : nullptr);
    if (HasDead || damage < 0 || health <= 0) return;
    engine::Ref<CharacterBaseCtrl> self(this);
    if (skillId != "0" && _playerStateNum.IsOn(PlayerState::Shield)) {
        FightBus<FightMsg::CancelPassiveByBuffType>::Send(_notify, SkillEffectType::Shield, true);
        return;
    }
    OnGameModeDamageReceive();
    (void)thrust;

    const int old = health;
    if (_playerStateNum.IsOn(PlayerState::Honor)) {
        health = ClampHealth(health + damage, health, ppData->playerMaxHealth);
    } else if (_playerStateNum.IsOn(PlayerState::Athanasy)) {
        health = ClampHealth(health - damage, 1, ppData->playerMaxHealth);
    } else {
        health = ClampHealth(health - damage, 0, MaxHealth);
    }
    if (characterType == CharacterType::Boss || characterType == CharacterType::DivisionBoss) {
        if (FightNotify* bus = ModeBus()) FightBus<FightMsg::BossHpChange>::Send(*bus, old - health);
        if (!self) return;
    }
    CharacterBaseCtrl* hero = Hero();
    const bool heroAttacker = attacker && attacker.TryGet() == hero;
    const bool weaponHit = IsHeroWeaponHit(attacker.TryGet(), skillId);
    if (attacker && (!heroAttacker || weaponHit)) {
        FightBus<FightMsg::CheckPassive>::Send(attacker->Notify(), ConditionType::HitPlayer,
                                               TargetParam(*this, false));
        if (!self) return;
    }
    if (health != 0) return;

    if (attacker) {
        if (heroAttacker) {
            if (weaponHit) {
                FightBus<FightMsg::CheckPassive>::Send(attacker->Notify(), ConditionType::KillPlayerByWpon,
                                                       TargetParam(*this, true));
            }
            MgrSeasonPass::Broadcast(TaskType::SkillToKill, skillId, 1);
        }
        SkillComponentBase* skills = attacker ? attacker->SkillComponent() : nullptr;
        if (attacker && skills && skills->HasPassiveType(ConditionType::KillPlayer)) {
            FightBus<FightMsg::CheckPassive>::Send(attacker->Notify(), ConditionType::KillPlayer,
                                                   TargetParam(*this, true));
        }
        skills = attacker ? attacker->SkillComponent() : nullptr;
        if (self && attacker && skills && skills->HasPassiveType(ConditionType::KillPlayerBy100058) &&
            _buffManager->HaveBuff(SkillEffectType::PoisonDot_SSS)) {
            FightBus<FightMsg::CheckPassive>::Send(
                attacker->Notify(), ConditionType::KillPlayerBy100058,
                PassiveItemParam(std::nullopt, OwnerID(), Transform().Position()));
        }
        if (!self) return;
    }
    Base_RefreshState(false);
    if (!self) return;
    OnDeath(shoterID);
}

void CharacterBaseCtrl::RPC_SuckBlood(float suckBlood, int value) {
    if (HasDead || health <= 0) return;
    const float now = static_cast<float>(engine::World::Current().Time().time);
    if (now < _nextSuckBloodTime) return;
    if (engine::World::Current().Random().Range(1, 101) > 5) return;
    _nextSuckBloodTime = now + _suckBloodCd;
    if (GamePool* pool = GamePool::instance()) {
        if (auto fx = pool->GetGO("Rune_baoqi", true, PoolType::Effect)) {
            engine::Transform* parent = TranFx();
            fx->Transform().SetParent(parent);
            const engine::Vec3 pos = Transform().Position();
            fx->Transform().SetPosition({pos.x, parent ? parent->Position().y : pos.y, pos.z});
        }
    }
    Base_AddBlood(Round(static_cast<double>(value) * suckBlood), false);
}

void CharacterBaseCtrl::RPC_HitBulletEffectShow() {
    ModelEntity* model = modelEntity();
    if (!model) {
        engine::log::Error("modelEntity is null");
        return;
    }
    const float now = static_cast<float>(engine::World::Current().Time().time);
    if (!_playerStateNum.IsOn(PlayerState::Freeze) && now - _animTime > 0.2f) {
        StopHitShow();
        // Kept so that a freeze can stop the flash before it puts the normal look back.
        _hurtRoutine = model->SetHurt(IsHero());
        _animTime = now;
    }
    model->HitScale(HasDead);
}

void PlayerCtrl::RPC_HitBulletEffectShow() {
    engine::Ref<CharacterBaseCtrl> self(this);
    CharacterBaseCtrl::RPC_HitBulletEffectShow();
    if (!self) return;
    FightBus<FightMsg::CheckPassive>::Send(_notify, ConditionType::RemainHp, TargetParam(*this, false));
    if (!self) return;
    if (FightHud* hud = IsHero() ? FightLinks::Hud() : nullptr) hud->SetRoleHp(health);
    if (!HasDead) PlayerHurtShow();
}

void PlayerCtrl::PlayerHurtShow() { StartRoutine(HurtShow()); }

engine::Routine PlayerCtrl::HurtShow() {
    if (IsHero()) {
        if (GameCamera* camera = GameCamera::instance()) camera->ShakeCamera(0.3f, 0.5f);
        SkillEffectSelfCheck({SelfEffect(SkillEffectType::Invincible, 2.0f)});
        co_return;
    }
    ModelEntity* model = modelEntity();
    if (!model) co_return;
    if (model->GameObject().ActiveInHierarchy()) {
        model->PlayHit();
        _beAtk = true;
        Base_RefreshState(true);
    } else {
        _playerStateNum[PlayerState::Invisible] = 0;
        Base_RefreshState(false);
    }
    co_await engine::WaitSeconds{0.3f};
    _beAtk = false;
    Base_RefreshState(false);
}

}  // namespace game
