/*
 * Builds the blades that this passive adds to the hero's rings. Making the configuration stores
 * its record and registers it; when the blades are requested, the hero's two rings are read and
 * each is turned into orbiting sub-skills in one shared queue. A blade's effect, radius and hit
 * come from the ring's record, its turning speed from the passive's. Without a local hero, a
 * normal skill component or a ring with blades, the queue stays empty.
 */
#include "content/passives/full_fire_power.h"

#include <memory>
#include <string>

#include "content/passives/passive_def.h"
#include "content/skills/skill_def.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/orbit/flying_orbits.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "foundation/core/layer_manager.h"

namespace game::content {

namespace {

constexpr const char* kId = "200019";
constexpr float kOrbitSpeed = 400.0f;
constexpr float kPointerDistance = 4.0f;
constexpr float kShoveSeconds = 0.2f;
constexpr float kSlowSeconds = 0.3f;
constexpr float kSlowShare = -0.4f;
constexpr float kOnHitTickSeconds = 0.01f;
constexpr float kRehitSeconds = 0.2f;
constexpr float kOuterBladeYaw = -20.0f;
constexpr int kUnlimitedHits = 999;
constexpr int kFxIndex = 2;
constexpr int kColliderIndex = 5;
constexpr int kHitIndex = 5;

// Double reads only the speed from this record; the damage and buffs of a copied blade's hit come
// from the ring's record, which is what RecordHit is given.
SkillData FullFirePowerData() {
    return SkillData{
        .pointer = PointerType::SelfArea,
        .speed = kOrbitSpeed,
        .distance = kPointerDistance,
        .projectile = "109011",
        .hit = "109002",
        .damageBuffs = {{.type = SkillEffectType::ForceShove,
                         .value = 0.0f,
                         .time = kShoveSeconds,
                         .interval = kOnHitTickSeconds,
                         .maxStacks = 1},
                        {.type = SkillEffectType::SpeedDown,
                         .value = kSlowShare,
                         .time = kSlowSeconds,
                         .interval = kOnHitTickSeconds,
                         .maxStacks = 1}},
        .side = SkillTargetEnum::Enemy,
        .functionType = FunctionType::Damage,
        .damageType = DamageType::AttackPercent,
        .damage = 6.0f,
    };
}

/// How one ring's doubled blades turn and where they start.
struct DoubledRing {
    int forward = 1;
    float angleOffset = 0.0f;
    /// Whole blade steps by which the first blade is turned on.
    int turnedSteps = 0;
};

constexpr DoubledRing kOuterRing{.forward = 1, .angleOffset = kOuterBladeYaw, .turnedSteps = 0};
// Turns against the outer ring and starts two steps on: a ring of 3 blades makes 6, 60 degrees
// apart, the first at 120.
constexpr DoubledRing kInnerRing{.forward = -1, .angleOffset = 0.0f, .turnedSteps = 2};

/// The configuration of full fire power: a plain cast (not a ring, so the fly, reset and fire
/// messages of the hero's rings never reach its blades) of twice the blades of each ring.
class Passive_FullFirePower : public SkillTrigger::SkillConfigBase_Abs {
public:
    void InitConfig() override {
        // The id comes first because the record is made from it; Double later reads the speed from
        // _dt.
        _id = kId;
        _dt = MakeRecord(_id, FullFirePowerData());
        Register();
        RegisterPassive(ConditionType::Reborn, SureCondition(), true);
    }

    /// The outer ring's blades first, then the inner ring's. The rings are the hero's as they
    /// stand now; a ring the hero lacks adds no blades.
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override {
        SubSkillQueue blades;
        PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
        // The cast also yields null for a component of another kind, which then ends in an empty
        // queue.
        auto* rings = hero ? dynamic_cast<SkillComponent_Normal*>(hero->SkillComponent()) : nullptr;
        if (!rings) return blades;
        Double(ctrl, rings->Around_Outside(), kOuterRing, blades);
        Double(ctrl, rings->Around_Inside(), kInnerRing, blades);
        return blades;
    }

private:
    void Double(CharacterBaseCtrl& ctrl, const SkillMainAround* ring, const DoubledRing& shape,
                SubSkillQueue& blades) const {
        if (!ring) return;
        // The shared pointer is held to the end of the method, so the references taken from the
        // record below stay valid throughout the loop.
        const std::shared_ptr<RuneSkillData> copied =
            SkillTrigger::ParseSkillTxt::Instance().GetRuneSkillData(ring->MainSkillId());
        if (!copied) return;
        const int count = 2 * static_cast<int>(ring->Blades().size());
        // An empty ring must leave here, since the angles below divide by count.
        if (count == 0) return;
        const RuneSkillData& record = *copied;
        const RuneFxData& fx = record.runeFxData();
        CastBuilder cast(ctrl, record);
        // Multiplying before dividing keeps the rounding from adding up: with 14 blades, blade 13
        // starts at 4680 / 14 = 334, where 13 steps of 25 would give 325. The inner ring's two
        // steps then add 50, and the sum is not wrapped at 360.
        for (int i = 0; i < count; ++i) {
            // Whole degrees, as the blades have always been placed.
            const int startAngle = (i * 360) / count + shape.turnedSteps * (360 / count);
            auto blade = cast.Sub<SubSkillAround>("1", i);
            blade.Aim(TurnedTarget(record, {0.0f, 0.0f, 0.0f}));
            PlaySoundIfNamed(blade, fx);
            // The radius is the ring's own, so the copies share its circle. The collider watches
            // for staying as well as entering, at a 0.2-second interval, so an enemy that remains
            // in a blade can be hit again.
            blade.Index(kFxIndex)
                .At(fx.fxDelay, RecordFx(record))
                .OnFx(cast::PlayAround_Fly{.speed = _dt->Speed,
                                           .radius = record.Distance,
                                           .startAngle = static_cast<float>(startAngle),
                                           .forward = shape.forward,
                                           .bodyBip = BodyBips::None,
                                           .angleOffset = shape.angleOffset,
                                           .hide = false})
                .Index(kColliderIndex)
                .OnFx(cast::CheckCollider{
                    .triggerType = OnTriggerType::EnterAndStay,
                    .hitLayers = {LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_WALL,
                                  LayerManager::LAYER_PLAYER_IGNOREWALL},
                    .targetType = SkillTargetEnum::Enemy,
                    .checkInterval = kRehitSeconds,
                    .startTime = 0.0f,
                    .useFrame = false})
                .Index(kHitIndex)
                .OnFx(RecordHit(record, kUnlimitedHits))
                .Finish<SkillPerfSpecial_NextSkill>(std::string{});
            blades.push_back(blade.Done());
        }
    }
};

// A plain function, because ConfiguredPassive holds a bare function pointer.
void MakeFullFirePower() { SkillTrigger::SkillConfigBase_Abs::Make<Passive_FullFirePower>(); }

}  // namespace

// The extern declaration in the header gives this constant external linkage, which a
// namespace-scope const would otherwise lack. Only the pointer is stored here; the configuration
// is made when it is called.
const ConfiguredPassive Passive_200019{.id = kId, .make = MakeFullFirePower};

}  // namespace game::content
