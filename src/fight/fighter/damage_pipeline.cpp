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
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/fighter_parts.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/messages/fight_msg.h"
#include "fight/model/hud_text.h"
#include "fight/model/model_entity.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/rune_skill_table.h"
#include "fight/records/skill_target.h"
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
    const LevelData* level = FightRunLink::Level();
    return level ? level->Defence : 0;
}

CharacterBaseCtrl* Hero() { return PlayerCtrl::LocalPlayerInstance(); }

/// Whether the hit of `idText` by `attacker` is one of the hero's weapon hits.
bool IsHeroWeaponHit(const CharacterBaseCtrl* attacker, const std::string& idText) {
    if (!attacker || attacker != Hero()) return false;
    FighterEquipment* equip = attacker->Equipment();
    return equip && equip->IsWponSkill(idText);
}

Element SkillElement(const std::string& idText);

/// The element of a hero weapon hit: the weapon skill's data record's, `None` for a skill
/// that is no weapon skill or has no record.
Element WeaponElement(const CharacterBaseCtrl& hero, const std::string& idText) {
    FighterEquipment* equip = hero.Equipment();
    if (!equip || !equip->IsWponSkill(idText)) return Element::None;
    return SkillElement(idText);
}

Element SkillElement(const std::string& idText) {
    const std::shared_ptr<RuneSkillData> data = RuneSkillTable::Instance().Find(idText);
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

/// Whether a hero weapon hit kills at once: never a boss, only under the attacker's
/// `FastKill`, and then one time in a thousand. Draws only when the first two hold.
bool RollFastKill(const CharacterBaseCtrl& target, const CharacterBaseCtrl& attacker) {
    return target.characterType != CharacterType::Boss &&
           attacker.playerStateNum().IsOn(PlayerState::FastKill) && RandomTool::Range(1, 1001) <= 1;
}

void PlaceFastKillEffect(CharacterBaseCtrl& target) {
    GamePool* pool = GamePool::instance();
    if (!pool) return;
    if (auto fx = pool->GetGO("109040", true, PoolType::Effect)) {
        fx->Transform().SetPosition(HpBarPoint(target).Position() + engine::Vec3{0.0f, 1.0f, 0.0f});
    }
}

/// The damage factor of a hero weapon hit's procs, and the season-pass id of the one that
/// fired (null when none did).
struct DamageProc {
    float multiplier = 1.0f;
    const char* passiveId = nullptr;
};

/// The `OtherAddDamage2` proc (10 % a stack), else the `OtherAddDamage1` one (20 % a stack):
/// the second draw is made only when the first proc fails.
DamageProc RollDamageProc(CharacterBaseCtrl& attacker) {
    BuffManager& buffs = attacker.buffManager();
    const int r = Roll100();
    if (r <= 10 * buffs.GetBuffSuperposition(SkillEffectType::OtherAddDamage2)) return {3.0f, "100042"};
    const int r2 = Roll100();
    if (r2 <= 20 * buffs.GetBuffSuperposition(SkillEffectType::OtherAddDamage1)) return {1.5f, "100041"};
    return {};
}

/// The hero's equipment effects on its hit, by the ring of the hitting skill: they may raise
/// the multiplier and add effect entries.
void ApplyEquipmentOnHit(CharacterBaseCtrl& hero, const std::string& idText, float& multiplier,
                         SkillEffectList& effects) {
    FighterEquipment* equip = hero.Equipment();
    if (!equip) return;
    equip->SpecialEffectOnDamage(equip->GetWponSkill(idText), multiplier, effects);
}

/// The raw damage times the multiplier, then less the target's damage reduction; each step
/// rounds up.
int ScaledDamage(int damage, float multiplier, float reduction) {
    int scaled = static_cast<int>(std::ceil(multiplier * static_cast<float>(damage)));
    if (reduction > 0.0f)
        scaled = static_cast<int>(std::ceil((1.0f - reduction) * static_cast<float>(scaled)));
    return scaled;
}

/// The part of a hit that reaches the hero: all of it in a level without defence, half of it
/// once the hero's defence reaches the level's.
int HeroDefence(int damage, int defence, int levelDefence) {
    float t = levelDefence < 1 ? 0.0f : 1.0f - static_cast<float>(defence) / static_cast<float>(levelDefence);
    t = std::clamp(t, 0.0f, 1.0f);
    return Round(static_cast<double>(std::lerp(0.5f, 1.0f, t)) * damage);
}

/// The fight's effect entry for a reaction buff.
SkillEffectPtr ReactionEntry(const ElementBuffEffect& buff) {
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
    return entry;
}

}  // namespace

void PlayerCtrl::OnDamage(int damage, const std::string& shoterID, const SkillEffectList* skillEffectList,
                          int skillId, engine::Transform* fxTransform, float thrust) {
    if (FightRunLink::State() != ModeState::MissionStart) return;
    if (damage > 0 && !_playerStateNum.IsOn(PlayerState::Invincible)) {
        if (HpItemBase* bar = Hp()) bar->PlayHitAnim();
    }
    if (IsHero() && GameDataManager::HandGuideLevel.Get() < 5) damage = 0;
    CharacterBaseCtrl::OnDamage(damage, shoterID, skillEffectList, skillId, fxTransform, thrust);
}

/// What `OnDamage` reads of a hit before anything of it is applied.
struct CharacterBaseCtrl::DamageHit {
    engine::Ref<CharacterBaseCtrl> self;
    const std::string& shoterID;
    /// Null when the registry holds no fighter of the shooter's id.
    CharacterBaseCtrl* attacker = nullptr;
    engine::Ref<CharacterBaseCtrl> attackerRef;
    int skillId = 0;
    std::string idText;
    /// This fighter is the hero.
    bool isHero = false;
    bool attackerIsHero = false;
    bool weaponHit = false;
    /// The hero's element bonus when it is the attacker, 0 otherwise.
    float elementBonus = 0.0f;
    // The hit's own list, which the procs and the equipment may lengthen. A list that came
    // empty is still the hit's list: blades whose hits carry no entries of their own take the
    // fire, ice and poison procs all the same. Only a hit without a list takes none.
    bool hasEffects = false;
    SkillEffectList effects;

    /// Neither this fighter nor the attacker has been destroyed by what the hit set off.
    bool BothStand() const { return self && attackerRef; }
};

/// The multiplier after the skill bonuses and the critical roll.
struct CharacterBaseCtrl::SkillBonus {
    float multiplier = 1.0f;
    /// The hit was critical and shows its number: at most one hit in ten does.
    bool showCritical = false;
};

/// What a hero weapon hit's element does to a monster, worked out before any of it shows.
struct CharacterBaseCtrl::ElementReaction {
    Element hitElement = Element::None;
    /// The damage after the shield break and the reaction or the bonus for no reaction.
    int damage = 0;
    /// A reaction fired; the fields below are its look and what it leaves on this fighter.
    bool reacted = false;
    /// The real time that starts the reaction's 5 s.
    double now = 0.0;
    ElementCombo combo = ElementCombo::Null;
    engine::Color txtColor;
    engine::Color outLineColor;
    int txtId = 0;
    bool showReaction = false;
    /// The reaction's buff, when it gives one that this fighter takes.
    std::string buffId;
    SkillEffectPtr buff;
};

void CharacterBaseCtrl::OnDamage(int damage, const std::string& shoterID,
                                 const SkillEffectList* skillEffectList, int skillId,
                                 engine::Transform* fxTransform, float thrust) {
    if (health < 1) return;
    DamageHit hit = ReadHit(shoterID, skillEffectList, skillId);
    OpenHit(hit, damage);

    float multiplier = 1.0f;
    if (hit.weaponHit && !RollWeaponProcs(hit, fxTransform, damage, multiplier)) return;
    if (skillId != 0 && hit.attackerIsHero)
        ApplyEquipmentOnHit(*hit.attacker, hit.idText, multiplier, hit.effects);
    const SkillBonus bonus = SkillMultiplier(hit, multiplier);
    damage = ScaledDamage(damage, bonus.multiplier, _totalAddition.Add().DamageReductionValue);

    if (!hit.isHero && hit.weaponHit) {
        const ElementReaction reaction = ReadElementReaction(hit, damage);
        damage = reaction.damage;
        if (!ApplyElementReaction(hit, reaction, bonus.showCritical)) return;
    }
    if (hit.isHero) damage = HeroDefence(damage, Defense(), LevelDefence());

    if (!ApplyDamage(hit, damage, thrust)) return;
    ApplyHitEffects(hit);
}

CharacterBaseCtrl::DamageHit CharacterBaseCtrl::ReadHit(const std::string& shoterID,
                                                        const SkillEffectList* skillEffectList, int skillId) {
    RoomDataManager* room = RoomDataManager::instance();
    CharacterBaseCtrl* attacker = room ? room->GetPlayerCtrl(shoterID) : nullptr;
    CharacterBaseCtrl* hero = Hero();
    const bool attackerIsHero = attacker && attacker == hero;
    std::string idText = std::to_string(skillId);
    const bool weaponHit = IsHeroWeaponHit(attacker, idText);
    return DamageHit{
        .self = this,
        .shoterID = shoterID,
        .attacker = attacker,
        .attackerRef = attacker,
        .skillId = skillId,
        .idText = std::move(idText),
        .isHero = this == hero,
        .attackerIsHero = attackerIsHero,
        .weaponHit = weaponHit,
        .elementBonus = attackerIsHero ? static_cast<PlayerCtrl*>(attacker)->ElementDmgAdd() : 0.0f,
        .hasEffects = skillEffectList != nullptr,
        .effects = skillEffectList ? *skillEffectList : SkillEffectList{},
    };
}

void CharacterBaseCtrl::OpenHit(const DamageHit& hit, int damage) {
    // The kill-streak attack bonus ends when the hero is hurt.
    if (damage > 0 && hit.isHero) _buffManager->RemoveBuffByType(SkillEffectType::KillEnemyAddAtk);
    if (!hit.attackerIsHero) return;
    if (FightNotify* bus = FightRunLink::Bus())
        FightBus<ModeMsg::EnergyAdd>::Send(*bus, Transform().Position(), 1);
}

bool CharacterBaseCtrl::RollWeaponProcs(DamageHit& hit, engine::Transform* fxTransform, int& damage,
                                        float& multiplier) {
    CharacterBaseCtrl& attacker = *hit.attacker;
    if (RollFastKill(*this, attacker)) {
        damage = MaxHealth;
        PlaceFastKillEffect(*this);
        MgrSeasonPass::Broadcast(TaskType::SkillTrigger, "100013", 1);
    }
    const DamageProc proc = RollDamageProc(attacker);
    multiplier = proc.multiplier;
    if (proc.passiveId) MgrSeasonPass::Broadcast(TaskType::SkillTrigger, proc.passiveId, 1);
    SpecialAtk(attacker, hit.hasEffects ? &hit.effects : nullptr, fxTransform, hit.idText);
    return hit.BothStand();
}

CharacterBaseCtrl::SkillBonus CharacterBaseCtrl::SkillMultiplier(const DamageHit& hit,
                                                                 float multiplier) const {
    SkillBonus bonus{multiplier, false};
    // Only active skills (every eight-digit id) and the hero's weapons take these.
    if (hit.skillId <= 9999999 && !hit.weaponHit) return bonus;
    bonus.multiplier += _totalAddition.Add().BeDamageInCreaseValue;
    if (!hit.attacker) return bonus;

    const CharacterBaseCtrl& attacker = *hit.attacker;
    const float e = CommonFunction::GetElementAddPer(SkillElement(hit.idText), ElementStats(attacker));
    bonus.multiplier += e == 0.0f ? 0.0f : hit.elementBonus + e;
    const BufferAddition& theirs = attacker.TotalAddition().Add();
    if (HasDebuff() && theirs.DamageByDebuff > 0.0f) bonus.multiplier += theirs.DamageByDebuff;
    if (attacker.playerStateNum().IsOn(PlayerState::SkillDamageAdditionByHealth) && MaxHealth > 0) {
        bonus.multiplier += static_cast<float>(static_cast<double>(MaxHealth - health) / MaxHealth * 100.0 *
                                               theirs.DamageByHealth);
    }
    if (theirs.SkillDamagePer > 0.0f) bonus.multiplier += theirs.SkillDamagePer;

    const float b = theirs.AddCriticalWhenFreeze > 0.0f && _playerStateNum.IsOn(PlayerState::Freeze)
                        ? theirs.AddCriticalWhenFreeze
                        : 0.0f;
    const float r = RandomTool::Range(0.0f, 1.0f);
    if (r <= b + attacker.Critical()) {
        bonus.multiplier += attacker.CriticalDmg();
        bonus.showCritical = r <= std::clamp(b + attacker.Critical(), 0.0f, 0.1f);
    }
    return bonus;
}

CharacterBaseCtrl::ElementReaction CharacterBaseCtrl::ReadElementReaction(const DamageHit& hit,
                                                                          int damage) const {
    const CharacterBaseCtrl& attacker = *hit.attacker;
    ElementReaction reaction;
    reaction.hitElement = WeaponElement(attacker, hit.idText);
    reaction.damage = damage;
    const Element targetElement = monsterData ? static_cast<Element>(monsterData->Attribute) : Element::None;
    if (BlessHealth >= 1 && CommonFunction::ShieldBrokeAdd(reaction.hitElement, targetElement)) {
        reaction.damage = Round(static_cast<double>(reaction.damage) * 3.0);
    }
    // A target reacts at most once in 5 s; inside that time it takes no bonus for no
    // reaction either.
    reaction.now = engine::World::Current().Time().realtimeSinceStartup;
    const bool mayReact = reaction.now - lastTimeShowText > 5.0;
    if (!mayReact) return reaction;

    reaction.reacted =
        CommonFunction::HasElementEffect(reaction.hitElement, targetElement, reaction.txtColor,
                                         reaction.outLineColor, reaction.txtId, reaction.combo);
    if (!reaction.reacted) {
        const float noElementBonus = attacker.TotalAddition().Add().AddDmgWhenNoneEle;
        if (noElementBonus > 0.0f) reaction.damage = Round((1.0 + noElementBonus) * reaction.damage);
        return reaction;
    }
    reaction.damage = CommonFunction::GetElementDmg(ElementStats(attacker), reaction.damage, reaction.combo,
                                                    reaction.showReaction);
    ElementBuffEffect buff;
    if (!CommonFunction::GetElementBuff(ElementStats(attacker), reaction.combo, attacker.OwnerID(), buff)) {
        return reaction;
    }
    if (buff.effectType == ElementBuffEffect::SkillEffectType::Freeze &&
        _playerStateNum.IsOn(PlayerState::ImmuneLimitMoveBuffWithOutChicken)) {
        reaction.txtId = 2272;
    } else {
        reaction.buffId = buff.skillId;
        reaction.buff = ReactionEntry(buff);
    }
    return reaction;
}

bool CharacterBaseCtrl::ApplyElementReaction(const DamageHit& hit, const ElementReaction& reaction,
                                             bool showCritical) {
    if (reaction.reacted) {
        lastTimeShowText = static_cast<float>(reaction.now);
        if (reaction.buff) RPC_BuffAdd(reaction.buffId, reaction.buff);
        if (reaction.combo == ElementCombo::Electric) {
            FightBus<FightMsg::UseSkillNoCondition>::Send(hit.attacker->Notify(), "20000013",
                                                          ProcTarget(*this), 1);
        }
        FightFloatingTexts::ShowReaction(*this, reaction.txtId, reaction.txtColor, reaction.outLineColor);
        if (!hit.BothStand()) return false;
    }
    if (showCritical || reaction.showReaction) {
        FightFloatingTexts::ShowNumber(*this, reaction.damage,
                                       CommonFunction::GetElementColor(reaction.hitElement));
    }
    return true;
}

bool CharacterBaseCtrl::ApplyDamage(const DamageHit& hit, int damage, float thrust) {
    if (health - damage < health) FightBus<FightMsg::BeAttackState>::Send(_notify, AIFightState::BeAttack);
    if (!hit.self) return false;
    // A shield swallows the whole hit, with its effect entries; what it cannot hold is lost.
    if (BlessHealth >= 1) {
        BlessHealth = ClampHealth(BlessHealth - damage, 0, MaxBlessHealth);
        return false;
    }
    if (damage >= 1 && !LandHit(hit, damage, thrust)) return false;
    return health >= 1;
}

bool CharacterBaseCtrl::LandHit(const DamageHit& hit, int damage, float thrust) {
    const float reflect = _totalAddition.Add().ReflectDamage;
    // A reflected hit carries no skill, so it is never reflected again.
    if (reflect > 0.0f && hit.skillId >= 1 && hit.attackerRef) {
        hit.attacker->OnDamage(static_cast<int>(reflect * static_cast<float>(damage)), OwnerID(), nullptr, 0,
                               &Transform(), 0.0f);
        if (!hit.self) return false;
    }
    if (_playerStateNum.IsOn(PlayerState::Invincible)) return true;
    if (hit.attackerRef && hit.attackerIsHero && hit.weaponHit) {
        const float suck = hit.attacker->TotalAddition().Add().SuckBlood;
        if (suck > 0.0f) hit.attacker->RPC_SuckBlood(suck, hit.attacker->MaxHealth);
    }
    if (!hit.self) return false;
    IE_ReceiveDamage(damage, hit.shoterID, hit.idText, thrust);
    if (!hit.self) return false;
    RPC_HitBulletEffectShow();
    return static_cast<bool>(hit.self);
}

void CharacterBaseCtrl::ApplyHitEffects(const DamageHit& hit) {
    if (!hit.hasEffects) return;
    for (const SkillEffectPtr& entry : hit.effects) {
        if (!hit.self) return;
        if (!entry) continue;
        if (entry->buffTarget == SkillEffect::BuffTargetType::Atker) {
            if (CharacterBaseCtrl* attacker = hit.attackerRef.TryGet())
                attacker->RPC_BuffAdd(hit.idText + entry->skillId + "_" + TypeNumber(entry->effectType),
                                      entry);
        } else if (entry->buffTarget == SkillEffect::BuffTargetType::Beattacker) {
            if (BuffManager::CanAttackSelf(entry->effectType, hit.attackerRef.TryGet(), this)) {
                RPC_BuffAdd(entry->skillId + "_" + TypeNumber(entry->effectType), entry);
            }
        }
    }
}

void CharacterBaseCtrl::SpecialAtk(CharacterBaseCtrl& ctrl, SkillEffectList* buffList,
                                   engine::Transform* fxTransform, const std::string& skillId) {
    engine::Ref<CharacterBaseCtrl> attacker(&ctrl);
    FighterEquipment* equip = ctrl.Equipment();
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
        if (FightNotify* bus = FightRunLink::Bus())
            FightBus<FightMsg::BossHpChange>::Send(*bus, old - health);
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
        FighterSkills* skills = attacker ? attacker->Skills() : nullptr;
        if (attacker && skills && skills->HasPassiveType(ConditionType::KillPlayer)) {
            FightBus<FightMsg::CheckPassive>::Send(attacker->Notify(), ConditionType::KillPlayer,
                                                   TargetParam(*this, true));
        }
        skills = attacker ? attacker->Skills() : nullptr;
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
