/*
 * Builds two passives whose casts fire beams, one mending teammates and one striking enemies. Each
 * definition fills a small value struct, which is turned into a skill record plus a cast function.
 * When the passive casts, that function reads range, delay and hit count back from the record and
 * starts the beams one by one. The number of beams is not in the record, so the function carries
 * it itself.
 */
#include "content/passives/laser_passives.h"

#include <string>
#include <utility>

#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/triggers/collider_triggers.h"

namespace game::content {

namespace {

// Goes into the record as its hit count and comes back at cast time as the limit given to each
// beam's hit.
constexpr int kUnlimitedHits = 999;
constexpr float kTickSeconds = 0.1f;
constexpr int kLaserIndex = 2;
constexpr float kHealShare = 0.01f;
// The heal lands at once; the entry lasts just long enough to be applied.
constexpr float kHealSeconds = 0.01f;
constexpr int kHealStacks = 999;

using Search = RuneSkillData::SearchEnemyType;

// Designated initialisers must name these fields in the order declared here, so moving a field
// breaks the definitions below. Fields left out keep defaults that describe a single automatic
// beam against the nearest enemy.
struct LaserValues {
    std::string id{};
    /// The beam's range, in units: the record's pointer speed.
    float range = 0.0f;
    int lasers = 1;
    /// Shown before the target.
    std::string head{};
    /// The beam, stretched from the owner to the target.
    std::string beam{};
    SkillTargetEnum side = SkillTargetEnum::Enemy;
    DamageType damageType = DamageType::AttackPercent;
    float damage = 0.0f;
    Search search = Search::MinDis;
    bool isAuto = true;
    std::vector<HitBuff> onHit{};
};

/// `lasers` identical beams, each its own sub-skill of the record's id and "1".
void Lasers(CastBuilder& cast, int lasers) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // A count of zero or less casts nothing.
    for (int i = 0; i < lasers; ++i) {
        auto laser = cast.Sub("1");
        laser.Opening().Aim(TurnedTarget(record, {0.0f, 0.0f, 0.0f}));
        PlaySoundIfNamed(laser, fx);
        laser.Index(kLaserIndex)
            .At(fx.fxDelay, cast::LaserHitEnemy{.range = record.Speed, .interval = kTickSeconds})
            .OnFx(RecordHit(record, fx.HitCount))
            .Finish<SkillPerfSpecial_NextSkill>(std::string{});
    }
}

// The range is stored as the record's speed because the cast takes the beam's range from there;
// the record's own distance stays 0.
PassiveDef LaserPassive(LaserValues v) {
    SkillData data{.pointer = PointerType::Fly,
                   .speed = v.range,
                   .distance = 0.0f,
                   .cast = std::move(v.head),
                   .projectile = std::move(v.beam),
                   .position = "0|0|0",
                   .fxScale = 1.0f,
                   .hitCount = kUnlimitedHits,
                   .damageBuffs = std::move(v.onHit),
                   .side = v.side,
                   .functionType = FunctionType::Damage,
                   .damageType = v.damageType,
                   .damage = v.damage,
                   .isAuto = v.isAuto,
                   .searchType = v.search};
    // Copied out so that the stored function owns a plain number and does not refer to the
    // parameter, which is gone once this returns.
    const int lasers = v.lasers;
    return PassiveDef{.id = std::move(v.id), .data = std::move(data), .tree = [lasers](CastBuilder& cast) {
                          Lasers(cast, lasers);
                      }};
}

}  // namespace

// The hit itself has 0 damage, so the healing rests on the buff alone: a share of 0.01 gives a
// target with 500 maximum health 5.
const PassiveDef Passive_200013 = LaserPassive({.id = "200013",
                                                .range = 10.0f,
                                                .head = "Projectile_004_1_head",
                                                .beam = "Projectile_004_1",
                                                .side = SkillTargetEnum::Teammate,
                                                .damageType = DamageType::TargetHpPercent,
                                                .damage = 0.0f,
                                                .search = Search::MinHpPercent,
                                                .onHit = {{.type = SkillEffectType::RecoverHP,
                                                           .value = kHealShare,
                                                           .time = kHealSeconds,
                                                           .interval = -1.0f,
                                                           .maxStacks = kHealStacks,
                                                           .damageType = DamageType::TargetMaxHpPercent}}});
// The damage is per beam: at 0.1 of attack each, three beams landing on one target add up to 0.3.
// Side and damage type are left at their defaults, enemy and share of attack.
const PassiveDef Passive_200030 = LaserPassive({.id = "200030",
                                                .range = 12.0f,
                                                .lasers = 3,
                                                .head = "109044_1",
                                                .beam = "109044",
                                                .damage = 0.1f,
                                                .search = Search::MinHp,
                                                .isAuto = false});

}  // namespace game::content
