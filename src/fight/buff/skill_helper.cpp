/*
 * Turns a skill effect entry into an initialised buff for one fighter. `CreateBuff` first asks
 * whether the fighter's immunities refuse the effect, then clears running movement buffs that the
 * new one displaces, and only then has `MakeBuff` build the object from a table indexed by effect
 * type. A null result means that no buff is to be added, which callers must expect. The table is
 * shared by all fighters and does not change once built.
 */
#include "fight/buff/skill_helper.h"

#include <array>
#include <initializer_list>

#include "fight/buff/behaviour_buffs.h"
#include "fight/buff/buff_just_timer.h"
#include "fight/buff/control_buffs.h"
#include "fight/buff/dot_buffs.h"
#include "fight/buff/granting_buffs.h"
#include "fight/buff/property_buffs.h"
#include "fight/buff/stat_buffs.h"
#include "fight/fighter/buff_base.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"

namespace game {

namespace {

using T = SkillEffectType;
using Maker = BuffPtr (*)();

// Each instance is a plain function without arguments, so its address fits a `Maker` slot; every
// call makes a new object.
template <class Buff>
BuffPtr Make() {
    return std::make_shared<Buff>();
}

// Differs from having no row: a type without a row still becomes a timer, while this one yields no
// buff at all.
BuffPtr MakeNone() { return nullptr; }

// Size of the table and upper bound in `MakeBuff`. The fill loop does not check its index, so
// every type listed in a row must have a value below this; raise it when the enumeration grows
// past it.
constexpr int kTypeCount = 115;

struct Row {
    std::initializer_list<SkillEffectType> types;
    Maker make = nullptr;
};

/// Effect type -> buff class, one row per family member. Every type without a row makes a
/// `BuffJustTimer`.
const std::array<Maker, kTypeCount>& MakerTable() {
    // Built on the first call and kept for the rest of the run; the language makes this
    // initialisation happen once even with several threads.
    static const std::array<Maker, kTypeCount> table = [] {
        std::array<Maker, kTypeCount> t{};
        // Must come before the rows are applied, since it overwrites every slot. It also means
        // that no slot is ever a null function pointer.
        t.fill(&Make<BuffJustTimer>);
        const Row rows[] = {
            // Stat buffs.
            {{T::AddAttack, T::KillEnemyAddAtk}, &Make<BuffAddAttack>},
            {{T::AddCriticalDmg}, &Make<BuffAddCriticalDmg>},
            {{T::CriticalUp}, &Make<BuffCriticalUp>},
            {{T::AddCriticalWhenFreeze}, &Make<BuffAddCriticalWhenFreeze>},
            {{T::AddDef}, &Make<BuffAddDef>},
            {{T::AddDmgWhenNoneEle}, &Make<BuffAddDmgWhenNoneEle>},
            {{T::AddEle_Fire}, &Make<BuffAddEle_Fire>},
            {{T::AddEle_Ice}, &Make<BuffAddEle_Ice>},
            {{T::AddEle_Water}, &Make<BuffAddEle_Water>},
            {{T::AddEle_Thunder}, &Make<BuffAddEle_Thunder>},
            {{T::AddReactionDmg_Fire}, &Make<BuffAddReactionDmg_Fire>},
            {{T::AddReactionDmg_Water}, &Make<BuffAddReactionDmg_Water>},
            {{T::AddFreezeTime}, &Make<BuffAddFreezeTime>},
            {{T::DecreaseDef}, &Make<BuffDecreaseDef>},
            {{T::BeDamageInCrease}, &Make<BuffBeDamageInCrease>},
            {{T::DamageReduction}, &Make<BuffDamageReduction>},
            {{T::ExpSpeedUp}, &Make<BuffExpSpeedUp>},
            {{T::BloodRage_AddAttack}, &Make<BuffBloodRage_AddAttack>},
            {{T::BloodRage_AddCriticalDmg}, &Make<BuffBloodRage_AddCriticalDmg>},
            {{T::BloodRage_AddSpeed}, &Make<BuffBloodRage_AddSpeed>},
            // Property buffs.
            {{T::SpeedUp, T::SpeedDown, T::PoisonSpeedDown}, &Make<BuffSpeedChange>},
            {{T::SkillDamageUp}, &Make<BuffSkillDamageUp>},
            {{T::SkillDamageUp_Special}, &Make<BuffSkillDamageUp_Special>},
            {{T::SkillDamageAdditionalByHealth}, &Make<BuffSkillDamageAdditionByHealth>},
            {{T::SkillDamageAdditionalByDebuff}, &Make<BuffSkillDamageAdditionByDebuff>},
            {{T::SuckBlood}, &Make<BuffSuckBlood>},
            {{T::MaxHealthUp}, &Make<BuffMaxHealthUp>},
            {{T::SkillCdCoolDown}, &Make<BuffSkillCdCoolDownUp>},
            {{T::ReflectDamage}, &Make<BuffReflectDamage>},
            {{T::AddAroundSpeed}, &Make<BuffKnife_1_SpeedUp>},
            {{T::SpeedFaster}, &Make<BuffSpeedFaster>},
            {{T::MissionCompelteRecoverHp}, &Make<BuffMissionRecoverHp>},
            // Damage over time and element reactions.
            {{T::Dot, T::PoisonDot}, &Make<BuffDot>},
            {{T::PoisonDot_SSS}, &Make<BuffDot_SSS>},
            {{T::GroupDot}, &Make<BuffGroupDot>},
            {{T::DelayDamage}, &Make<BuffDelayDamage>},
            {{T::ElementBuff_Overload}, &Make<BuffElement_Overload>},
            {{T::ElementBuff_ChainLightning}, &Make<BuffElement_ChainLightning>},
            // Granting buffs.
            {{T::AddActiveSkill}, &Make<BuffAddActiveSkill>},
            {{T::LightningAttack, T::LightAttack, T::Chain, T::Division, T::AddPassiveSkill},
             &Make<BuffAddPassiveSkill>},
            {{T::AddWeapon_1}, &Make<BuffAddWeapon_1>},
            {{T::AddWeapon_2}, &Make<BuffAddWeapon_2>},
            {{T::AddHeartCount}, &Make<BuffAddHeartCount>},
            {{T::FullFirePower}, &Make<BuffFullFirePower>},
            // Behaviour buffs.
            {{T::Shove}, &Make<BuffShove>},
            {{T::Sprint}, &Make<BuffSprint>},
            {{T::SprintAndAddSpeedArea}, &Make<BuffSprintAndAddSpeedArea>},
            {{T::Stun}, &Make<BuffStun>},
            {{T::Tornado}, &Make<BuffTornado>},
            {{T::RecoverHP}, &Make<BuffRecoverHP>},
            {{T::RecoverHpOnce}, &Make<BuffRecoverHPOnce>},
            {{T::SelfIgnition}, &Make<BuffSelfIgnition>},
            {{T::ReUseSkill}, &Make<BuffReUseSkill>},
            {{T::RefreshCd, T::RefreshOtherSkillCd, T::RefreshCurCd, T::RemoveSpecialSkillBuff},
             &Make<BuffRefreshCD>},
            {{T::RemoveDeBuff}, &Make<BuffRemoveDebuff>},
            // Control buffs.
            {{T::Freeze}, &Make<BuffFreeze>},
            {{T::Fear}, &Make<BuffFear>},
            {{T::Haul}, &Make<BuffHaul>},
            {{T::HaulToPosition}, &Make<BuffHaulToPosition>},
            {{T::Imprison}, &Make<BuffImprison>},
            {{T::ForceShove}, &Make<BuffForceShove>},
            {{T::Flash}, &Make<BuffFlash>},
            {{T::ExchangePosition}, &Make<BuffExchangePosition>},
            {{T::BecomeChicken}, &Make<BuffBecomeChicken>},
            // The lava only times out and shows its effect.
            {{T::LavaDamage}, &Make<BuffBase>},
            {{T::WarlockShove}, &MakeNone},
        };
        for (const Row& row : rows) {
            // If a type stood in two rows, the later row would win.
            for (SkillEffectType type : row.types) t[static_cast<size_t>(type)] = row.make;
        }
        return t;
    }();
    return table;
}

// The checks run from the top and the first raised counter decides alone; the ones after it are
// not consulted. With `ImmuneDeBuff` on, for example, the answer is whatever `IsDeBuff` says about
// the type.
bool Refused(const CharacterBaseCtrl& c, SkillEffectType type) {
    const PlayerStateCounters& state = c.playerStateNum();
    if (state.IsOn(PlayerState::ImmuneDeBuff)) return BuffManager::IsDeBuff(type);
    if (state.IsOn(PlayerState::ImmuneLimitMoveBuff)) return BuffManager::IsLimitMoveBuff(type);
    if (state.IsOn(PlayerState::ImmuneLimitMoveBuffWithOutChicken)) {
        return BuffManager::IsLimitMoveBuffWithoutChicken(type);
    }
    // Reached only when none of the three immunities is on; a boss then refuses the forced shove
    // and nothing else.
    return c.characterType == CharacterType::Boss && type == T::ForceShove;
}

}  // namespace

// Makes a bare object, not yet tied to a fighter. Values 3 to 114 go through the table, while 2,
// 115 or a negative number give a timer, so the index below is always in range.
BuffPtr SkillHelper::MakeBuff(SkillEffectType type) {
    const int index = static_cast<int>(type);
    // Values outside the table, and the first three (no buff of their own), are timers.
    if (index < 3 || index >= kTypeCount) return std::make_shared<BuffJustTimer>();
    return MakerTable()[static_cast<size_t>(index)]();
}

// Null comes back for a missing entry, a refused effect, a shove during a haul and a type whose
// maker gives none. The order matters: a refused effect returns before any running buff is
// removed.
BuffPtr SkillHelper::CreateBuff(CharacterBaseCtrl& c, const std::string& buffId, const SkillEffectPtr& info) {
    if (!info) return nullptr;
    const SkillEffectType type = info->effectType;
    // `ForceAdd` skips the immunities only; the rules between movement buffs below still apply.
    if (!info->ForceAdd && Refused(c, type)) return nullptr;
    BuffManager& buffs = c.buffManager();
    switch (type) {
        case T::Shove:
            // A haul outranks a shove: while one runs, the shove is dropped and the buffs already
            // there stay untouched.
            if (buffs.HaveBuff(T::Haul) || buffs.HaveBuff(T::HaulToPosition)) return nullptr;
            // The old shove goes before the new one is made, so two do not push the same fighter
            // together.
            buffs.RemoveBuffByTypes({T::Shove, T::WarlockShove});
            break;
        case T::Sprint:
        case T::SprintAndAddSpeedArea:
            // The two sprints replace each other as well as themselves.
            buffs.RemoveBuffByTypes({T::Sprint, T::SprintAndAddSpeedArea});
            break;
        case T::Haul:
        case T::HaulToPosition:
            // The reverse of the shove case: a new haul ends any earlier haul and any shove, so
            // the latest haul wins.
            buffs.RemoveBuffByTypes({T::Haul, T::HaulToPosition, T::Shove, T::WarlockShove});
            break;
        default:
            break;
    }
    BuffPtr buff = MakeBuff(type);
    // Needed before `Init`, because the maker for `WarlockShove` returns null.
    if (!buff) return nullptr;
    // Ties the buff to the fighter, the id and the entry. `StartLogic` is not called here.
    buff->Init(c, buffId, info);
    return buff;
}

}  // namespace game
