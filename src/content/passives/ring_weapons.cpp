#include "content/passives/ring_weapons.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "content/skills/skill_def.h"
#include "engine/core/log.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/config/skill_config_wpon.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/orbit/flying_orbits.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/orbit/shaped_orbits.h"
#include "fight/skill/orbit/volley_orbits.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/slow_down_hit_triggers.h"
#include "foundation/core/layer_manager.h"

namespace game::content {

namespace {

using SkillTrigger::SkillConfigWpon;
using SkillTrigger::SkillConfigWpon_In;
using SkillTrigger::SkillConfigWpon_Out;

constexpr float kOuterBladeYaw = -12.0f;
constexpr int kUnlimitedHits = 999;
constexpr float kBladeSpeedDown = 0.1f;
constexpr float kBladeSlowSeconds = 0.3f;
constexpr float kRootSeconds = 999.0f;

std::vector<int> RingLayers(bool walls) {
    if (walls)
        return {LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_WALL,
                LayerManager::LAYER_PLAYER_IGNOREWALL};
    return {LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_PLAYER_IGNOREWALL,
            LayerManager::LAYER_PLAYER_ROLE};
}

/// The start effect of a ring that roots its owner while it holds.
std::shared_ptr<BuffRuneData> WithRoot(std::shared_ptr<BuffRuneData> buffs) {
    buffs->SetFunctionBuff(SkillEffectList{SelfEffect(SkillEffectType::STOP, kRootSeconds)});
    return buffs;
}

/// The ring's values for the orbit parameters `P` of one kind.
template <class P>
P RingValuesFor(const cast::PlayAround& ring) {
    P values{};
    values.speed = ring.speed;
    values.radius = ring.radius;
    values.startAngle = ring.startAngle;
    values.forward = ring.forward;
    values.bodyBip = ring.bodyBip;
    values.angleOffset = ring.angleOffset;
    values.hide = ring.hide;
    return values;
}

/// One ring weapon's configuration on its side's base.
template <class Base>
class RingWeapon : public Base {
public:
    static constexpr bool kOuter = std::is_base_of_v<SkillConfigWpon_Out, Base>;

    explicit RingWeapon(const RingDef& def) : _def(&def) {}

    void InitConfig() override {
        this->_id = _def->id;
        std::shared_ptr<BuffRuneData> buffs = this->GetBuff();
        if (_def->rootsOwner) buffs = WithRoot(std::move(buffs));
        auto fx = std::make_shared<RuneFxData>("", _def->projectile, _def->hit, 0.0f, 0.0f, "", "0|0|0",
                                               static_cast<int>(SkillTargetEnum::Enemy), 1.0f);
        this->_dt = std::make_shared<RuneSkillData>(_def->id, std::move(buffs), FunctionType::Damage,
                                                    DamageType::AttackPercent, 1.0f, 0.0f, this->GetPointer(),
                                                    std::move(fx), _def->element);
        this->SaveSkill();
    }

    /// The ordinary passive's path: only the rings that are not worn in a slot build here.
    std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId) override {
        if (!Unkeyed()) {
            engine::log::Error("ring weapon {} is built only for a weapon slot", _def->id);
            return nullptr;
        }
        RoomDataManager* room = RoomDataManager::instance();
        CharacterBaseCtrl* ctrl = room ? room->GetGamePlayer(ownerId) : nullptr;
        if (!ctrl) return nullptr;
        auto ring = this->NewRing();
        ring->SetOwner(*ctrl);
        ring->AroundSkilType = kOuter ? AroundSkillType::WponOutside : AroundSkillType::WponInside;
        ring->Init(_def->id, Build(*ctrl, std::string{}), false);
        return ring;
    }
    /// A weapon slot's path: the rings built only as ordinary passives refuse it.
    std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId, const std::string& key) override {
        if (Unkeyed()) {
            engine::log::Error("ring weapon {} cannot be worn in slot \"{}\"", _def->id, key);
            return nullptr;
        }
        return Base::GetSkillMain(ownerId, key);
    }
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override {
        if (!Unkeyed()) {
            engine::log::Error("ring weapon {} has no blades without a weapon slot", _def->id);
            return {};
        }
        return Build(ctrl, std::string{});
    }
    /// The blades of slot `key`; none for a ring that is not worn (a blade added to such a
    /// ring adds nothing).
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl, const std::string& key) override {
        if (Unkeyed()) return {};
        return Build(ctrl, key);
    }

protected:
    std::shared_ptr<SkillMainAround> NewRing() const override {
        switch (_def->main) {
            case RingMain::Bullet:
                return std::make_shared<SkillMainAround_Bullet>();
            case RingMain::FlyCircle:
                return std::make_shared<SkillMainAround_FlyCircle>();
            case RingMain::Around:
                break;
        }
        return std::make_shared<SkillMainAround>();
    }

private:
    bool Unkeyed() const { return _def->path == RingPath::Passive; }

    SubSkillQueue Build(CharacterBaseCtrl& ctrl, const std::string& key) {
        RuneSkillData& record = *this->_dt;
        RuneFxData& fx = record.runeFxData();
        // The first slot's values whatever the key: the outer ring's are those of "Weapon_1".
        const std::string slot =
            _def->values == RingValues::SlotOne && kOuter ? SkillConfigWpon::Weapon_1 : key;
        int bladeCount = SkillConfigWpon::InitBladeCount();
        if (_def->values != RingValues::PlainCount) {
            // The shared record shows the worn weapon of this build's slot.
            fx.projectile = this->GetWponFx(slot);
            bladeCount = this->GetBladeCount(slot);
        }
        float radius = record.Distance;
        float offset = 0.0f;
        if (_def->values == RingValues::ByKey) {
            radius = this->GetRadius(slot, record.Distance);
            if constexpr (kOuter) offset = this->GetAngleOffset(slot);
        }
        SubSkillQueue ring;
        CastBuilder cast(ctrl, record);
        for (int i = 0; i < bladeCount; ++i) {
            const cast::PlayAround orbit{
                .speed = record.Speed,
                .radius = radius,
                .startAngle = static_cast<float>(i) * 360.0f / static_cast<float>(bladeCount) + offset,
                .forward = kOuter ? 1 : -1,
                .bodyBip = BodyBips::None,
                .angleOffset = kOuter ? kOuterBladeYaw : 0.0f,
                .hide = true};
            const std::string suffix = _def->numberedBlades ? std::to_string(i) : "1";
            ring.push_back(_def->main == RingMain::Bullet
                               ? Blade<SubSkillAround_Bullet>(cast, suffix, i, orbit)
                               : Blade<SubSkillAround>(cast, suffix, i, orbit));
        }
        return ring;
    }

    /// The blade's orbit trigger: its kind's, with the ring's values.
    void AddOrbit(SubSkillBuilder& blade, const cast::PlayAround& ring) const {
        switch (_def->orbit) {
            case RingOrbit::Fly:
                blade.OnFx(RingValuesFor<cast::PlayAround_Fly>(ring));
                return;
            case RingOrbit::DirFly:
                blade.OnFx(RingValuesFor<cast::PlayAround_DirFly>(ring));
                return;
            case RingOrbit::FlyBulletGroup:
                blade.OnFx(RingValuesFor<cast::PlayAround_FlyBulletGroup>(ring));
                return;
            case RingOrbit::FlyBulletTurnBack:
                blade.OnFx(RingValuesFor<cast::PlayAround_FlyBullet_TurnBack>(ring));
                return;
            case RingOrbit::FlyBulletAimTarget:
                blade.OnFx(RingValuesFor<cast::PlayAround_FlyBulletAimTarget>(ring));
                return;
            case RingOrbit::FlyCircle:
                blade.OnFx(RingValuesFor<cast::PlayAround_FlyCircle>(ring));
                return;
            case RingOrbit::KnightSys:
                GetKnightSys(blade, ring);
                return;
            case RingOrbit::Longer:
                blade.OnFx(RingValuesFor<cast::PlayAround_Longer>(ring));
                return;
            case RingOrbit::ChainBullet:
                blade.OnFx(RingValuesFor<cast::PlayAround_ChainBullet>(ring));
                return;
            case RingOrbit::Gun:
                blade.OnFx(RingValuesFor<cast::PlayAround_Gun>(ring));
                return;
            case RingOrbit::Fist:
                blade.OnFx(RingValuesFor<cast::PlayAround_Fist>(ring));
                return;
        }
    }

    /// The knight's orbit trigger: the ring's values, and the skill that the knight fires at
    /// its target, which the element editions change.
    void GetKnightSys(SubSkillBuilder& blade, const cast::PlayAround& ring) const {
        auto knight = RingValuesFor<cast::PlayAround_KnightSys>(ring);
        knight.fireId = _def->fireId;
        blade.OnFx(knight);
    }

    template <class Kind>
    SubSkillPtr Blade(CastBuilder& cast, const std::string& suffix, int i, const cast::PlayAround& orbit) {
        const RuneSkillData& record = cast.Data();
        const RuneFxData& fx = record.runeFxData();
        auto blade = cast.Sub<Kind>(suffix, i);
        // The animated blades number their triggers straight on; the others keep 2 for the blade.
        const bool animated = _def->fxAnimation;
        PlaySoundIfNamed(blade, fx);
        if (!animated) blade.Index(2);
        blade.At(fx.fxDelay, RecordFx(record));
        if (animated && !kOuter) blade.OnFx(cast::FxAnimation{});
        AddOrbit(blade, orbit);
        if (animated && kOuter) blade.OnFx(cast::FxAnimation{});
        if (_def->fullPower) blade.OnFx(cast::ShowFullPower{});
        blade.OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                       .hitLayers = RingLayers(_def->wallLayers),
                                       .targetType = SkillTargetEnum::Enemy,
                                       .checkInterval = _def->checkInterval,
                                       .startTime = 0.0f,
                                       .useFrame = false});
        const cast::Hit hit = RecordHit(record, kUnlimitedHits);
        switch (_def->hitKind) {
            case RingHit::BladeSlowDown: {
                cast::Hit_BladeSlowDown slowing;
                static_cast<cast::Hit&>(slowing) = hit;
                slowing.speedDown = kBladeSpeedDown;
                slowing.slowDownTime = kBladeSlowSeconds;
                blade.OnFx(slowing);
                break;
            }
            case RingHit::ChangeDmg: {
                cast::Hit_ChangeDmg changing;
                static_cast<cast::Hit&>(changing) = hit;
                changing.addDmg = _def->flyingDamage;
                blade.OnFx(changing);
                break;
            }
            case RingHit::Plain:
                blade.OnFx(hit);
                break;
        }
        if (_def->finish == RingFinish::NextSkill)
            blade.template Finish<SkillPerfSpecial_NextSkill>(std::string{});
        else
            blade.template Finish<SkillPerfBase>();
        return blade.Done();
    }

    // Definitions are constants of the program, so they outlive every registry.
    const RingDef* _def;
};

}  // namespace

void RegisterRingWeapon(const RingDef& def) {
    if (def.side == RingSide::Outer)
        SkillTrigger::SkillConfigBase_Abs::Make<RingWeapon<SkillConfigWpon_Out>>(def);
    else
        SkillTrigger::SkillConfigBase_Abs::Make<RingWeapon<SkillConfigWpon_In>>(def);
}

constexpr RingSide kOut = RingSide::Outer;
constexpr RingSide kIn = RingSide::Inner;

const RingDef Passive_200014{.id = "200014",
                             .side = kIn,
                             .path = RingPath::Passive,
                             .values = RingValues::SlotOne,
                             .projectile = "109011_1",
                             .orbit = RingOrbit::Fly,
                             .wallLayers = false};
const RingDef Passive_200018{.id = "200018",
                             .side = kOut,
                             .path = RingPath::Passive,
                             .values = RingValues::SlotOne,
                             .orbit = RingOrbit::Fly};
const RingDef Passive_200020{.id = "200020",
                             .side = kOut,
                             .path = RingPath::Passive,
                             .values = RingValues::PlainCount,
                             .orbit = RingOrbit::DirFly,
                             .fullPower = true};
const RingDef Passive_200021{.id = "200021",
                             .side = kIn,
                             .path = RingPath::Passive,
                             .values = RingValues::PlainCount,
                             .projectile = "109011_1",
                             .orbit = RingOrbit::DirFly,
                             .fullPower = true,
                             .wallLayers = false,
                             .checkInterval = 0.6f,
                             .rootsOwner = true};
const RingDef Passive_200022{.id = "200022", .side = kOut, .hit = "Ice_Hit"};
const RingDef Passive_200023{.id = "200023", .side = kIn, .projectile = "109011_1", .wallLayers = false};
const RingDef Passive_200024{
    .id = "200024", .side = kOut, .numberedBlades = true, .orbit = RingOrbit::FlyBulletTurnBack};
const RingDef Passive_200025{.id = "200025",
                             .side = kIn,
                             .values = RingValues::SlotOne,
                             .projectile = "109011_1",
                             .orbit = RingOrbit::FlyBulletTurnBack,
                             .wallLayers = false};
const RingDef Passive_200026{.id = "200026",
                             .side = kOut,
                             .main = RingMain::Bullet,
                             .numberedBlades = true,
                             .orbit = RingOrbit::FlyBulletAimTarget};
const RingDef Passive_200027{.id = "200027",
                             .side = kIn,
                             .projectile = "109011_1",
                             .main = RingMain::Bullet,
                             .orbit = RingOrbit::FlyBulletAimTarget,
                             .wallLayers = false};
const RingDef Passive_200028{
    .id = "200028", .side = kOut, .main = RingMain::FlyCircle, .orbit = RingOrbit::FlyCircle};
const RingDef Passive_200029{.id = "200029",
                             .side = kIn,
                             .projectile = "109011_1",
                             .main = RingMain::FlyCircle,
                             .orbit = RingOrbit::FlyCircle,
                             .wallLayers = false};
const RingDef Passive_200032{
    .id = "200032", .side = kOut, .hit = "Water_hit", .orbit = RingOrbit::KnightSys, .fireId = "20000052"};
// The inner knights check the outer rings' layers.
const RingDef Passive_200033{
    .id = "200033", .side = kIn, .hit = "Water_hit", .orbit = RingOrbit::KnightSys, .fireId = "20000052"};
const RingDef Passive_200034{.id = "200034",
                             .side = kOut,
                             .projectile = "",
                             .orbit = RingOrbit::Fly,
                             .fxAnimation = true,
                             .hitKind = RingHit::BladeSlowDown};
const RingDef Passive_200035{.id = "200035",
                             .side = kIn,
                             .projectile = "",
                             .orbit = RingOrbit::Fly,
                             .fxAnimation = true,
                             .wallLayers = false,
                             .hitKind = RingHit::BladeSlowDown};
const RingDef Passive_200036{.id = "200036",
                             .side = kOut,
                             .projectile = "",
                             .hit = "TurtleTest_hit",
                             .orbit = RingOrbit::Longer,
                             .finish = RingFinish::Base};
const RingDef Passive_200037{.id = "200037",
                             .side = kIn,
                             .projectile = "",
                             .hit = "TurtleTest_hit",
                             .orbit = RingOrbit::Longer,
                             .wallLayers = false,
                             .finish = RingFinish::Base};
const RingDef Passive_200038{.id = "200038",
                             .side = kOut,
                             .hit = "Thunder_hit",
                             .orbit = RingOrbit::ChainBullet,
                             .hitKind = RingHit::ChangeDmg,
                             .flyingDamage = 0.75f,
                             .finish = RingFinish::Base};
const RingDef Passive_200039{.id = "200039",
                             .side = kIn,
                             .projectile = "109011_1",
                             .hit = "Thunder_hit",
                             .orbit = RingOrbit::ChainBullet,
                             .wallLayers = false,
                             .hitKind = RingHit::ChangeDmg,
                             .flyingDamage = 0.4f};
const RingDef Passive_200040{
    .id = "200040", .side = kOut, .values = RingValues::SlotOne, .orbit = RingOrbit::Gun};
const RingDef Passive_200041{.id = "200041",
                             .side = kIn,
                             .path = RingPath::Passive,
                             .values = RingValues::SlotOne,
                             .projectile = "109011_1",
                             .orbit = RingOrbit::Gun,
                             .wallLayers = false,
                             .finish = RingFinish::Base};
const RingDef Passive_200042{
    .id = "200042", .side = kOut, .main = RingMain::Bullet, .orbit = RingOrbit::Fist};
const RingDef Passive_200043{.id = "200043",
                             .side = kIn,
                             .projectile = "109011_1",
                             .main = RingMain::Bullet,
                             .orbit = RingOrbit::Fist,
                             .wallLayers = false,
                             .finish = RingFinish::Base};

namespace {

/// The edition of `base` in `element`: the id's second digit and the knights' laser name the
/// element.
RingDef ElementEdition(const RingDef& base, Element element) {
    const char digit = static_cast<char>('0' + static_cast<int>(element));
    RingDef edition = base;
    edition.id[1] = digit;
    if (!edition.fireId.empty()) edition.fireId[1] = digit;
    edition.element = element;
    return edition;
}

}  // namespace

const RingDef Passive_200022_Fire = ElementEdition(Passive_200022, Element::Fire);
const RingDef Passive_200022_Water = ElementEdition(Passive_200022, Element::Water);
const RingDef Passive_200022_Thunder = ElementEdition(Passive_200022, Element::Thunder);
const RingDef Passive_200022_Ice = ElementEdition(Passive_200022, Element::Ice);
const RingDef Passive_200023_Fire = ElementEdition(Passive_200023, Element::Fire);
const RingDef Passive_200023_Water = ElementEdition(Passive_200023, Element::Water);
const RingDef Passive_200023_Thunder = ElementEdition(Passive_200023, Element::Thunder);
const RingDef Passive_200023_Ice = ElementEdition(Passive_200023, Element::Ice);
const RingDef Passive_200024_Fire = ElementEdition(Passive_200024, Element::Fire);
const RingDef Passive_200024_Water = ElementEdition(Passive_200024, Element::Water);
const RingDef Passive_200024_Thunder = ElementEdition(Passive_200024, Element::Thunder);
const RingDef Passive_200024_Ice = ElementEdition(Passive_200024, Element::Ice);
const RingDef Passive_200025_Fire = ElementEdition(Passive_200025, Element::Fire);
const RingDef Passive_200025_Water = ElementEdition(Passive_200025, Element::Water);
const RingDef Passive_200025_Thunder = ElementEdition(Passive_200025, Element::Thunder);
const RingDef Passive_200025_Ice = ElementEdition(Passive_200025, Element::Ice);
const RingDef Passive_200026_Fire = ElementEdition(Passive_200026, Element::Fire);
const RingDef Passive_200026_Water = ElementEdition(Passive_200026, Element::Water);
const RingDef Passive_200026_Thunder = ElementEdition(Passive_200026, Element::Thunder);
const RingDef Passive_200026_Ice = ElementEdition(Passive_200026, Element::Ice);
const RingDef Passive_200027_Fire = ElementEdition(Passive_200027, Element::Fire);
const RingDef Passive_200027_Water = ElementEdition(Passive_200027, Element::Water);
const RingDef Passive_200027_Thunder = ElementEdition(Passive_200027, Element::Thunder);
const RingDef Passive_200027_Ice = ElementEdition(Passive_200027, Element::Ice);
const RingDef Passive_200028_Fire = ElementEdition(Passive_200028, Element::Fire);
const RingDef Passive_200028_Water = ElementEdition(Passive_200028, Element::Water);
const RingDef Passive_200028_Thunder = ElementEdition(Passive_200028, Element::Thunder);
const RingDef Passive_200028_Ice = ElementEdition(Passive_200028, Element::Ice);
const RingDef Passive_200029_Fire = ElementEdition(Passive_200029, Element::Fire);
const RingDef Passive_200029_Water = ElementEdition(Passive_200029, Element::Water);
const RingDef Passive_200029_Thunder = ElementEdition(Passive_200029, Element::Thunder);
const RingDef Passive_200029_Ice = ElementEdition(Passive_200029, Element::Ice);
const RingDef Passive_200032_Fire = ElementEdition(Passive_200032, Element::Fire);
const RingDef Passive_200032_Water = ElementEdition(Passive_200032, Element::Water);
const RingDef Passive_200032_Thunder = ElementEdition(Passive_200032, Element::Thunder);
const RingDef Passive_200032_Ice = ElementEdition(Passive_200032, Element::Ice);
const RingDef Passive_200033_Fire = ElementEdition(Passive_200033, Element::Fire);
const RingDef Passive_200033_Water = ElementEdition(Passive_200033, Element::Water);
const RingDef Passive_200033_Thunder = ElementEdition(Passive_200033, Element::Thunder);
const RingDef Passive_200033_Ice = ElementEdition(Passive_200033, Element::Ice);
const RingDef Passive_200034_Fire = ElementEdition(Passive_200034, Element::Fire);
const RingDef Passive_200034_Water = ElementEdition(Passive_200034, Element::Water);
const RingDef Passive_200034_Thunder = ElementEdition(Passive_200034, Element::Thunder);
const RingDef Passive_200034_Ice = ElementEdition(Passive_200034, Element::Ice);
const RingDef Passive_200035_Fire = ElementEdition(Passive_200035, Element::Fire);
const RingDef Passive_200035_Water = ElementEdition(Passive_200035, Element::Water);
const RingDef Passive_200035_Thunder = ElementEdition(Passive_200035, Element::Thunder);
const RingDef Passive_200035_Ice = ElementEdition(Passive_200035, Element::Ice);
const RingDef Passive_200036_Fire = ElementEdition(Passive_200036, Element::Fire);
const RingDef Passive_200036_Water = ElementEdition(Passive_200036, Element::Water);
const RingDef Passive_200036_Thunder = ElementEdition(Passive_200036, Element::Thunder);
const RingDef Passive_200036_Ice = ElementEdition(Passive_200036, Element::Ice);
const RingDef Passive_200037_Fire = ElementEdition(Passive_200037, Element::Fire);
const RingDef Passive_200037_Water = ElementEdition(Passive_200037, Element::Water);
const RingDef Passive_200037_Thunder = ElementEdition(Passive_200037, Element::Thunder);
const RingDef Passive_200037_Ice = ElementEdition(Passive_200037, Element::Ice);
const RingDef Passive_200038_Fire = ElementEdition(Passive_200038, Element::Fire);
const RingDef Passive_200038_Water = ElementEdition(Passive_200038, Element::Water);
const RingDef Passive_200038_Thunder = ElementEdition(Passive_200038, Element::Thunder);
const RingDef Passive_200038_Ice = ElementEdition(Passive_200038, Element::Ice);
const RingDef Passive_200039_Fire = ElementEdition(Passive_200039, Element::Fire);
const RingDef Passive_200039_Water = ElementEdition(Passive_200039, Element::Water);
const RingDef Passive_200039_Thunder = ElementEdition(Passive_200039, Element::Thunder);
const RingDef Passive_200039_Ice = ElementEdition(Passive_200039, Element::Ice);
const RingDef Passive_200042_Fire = ElementEdition(Passive_200042, Element::Fire);
const RingDef Passive_200042_Water = ElementEdition(Passive_200042, Element::Water);
const RingDef Passive_200042_Thunder = ElementEdition(Passive_200042, Element::Thunder);
const RingDef Passive_200042_Ice = ElementEdition(Passive_200042, Element::Ice);
const RingDef Passive_200043_Fire = ElementEdition(Passive_200043, Element::Fire);
const RingDef Passive_200043_Water = ElementEdition(Passive_200043, Element::Water);
const RingDef Passive_200043_Thunder = ElementEdition(Passive_200043, Element::Thunder);
const RingDef Passive_200043_Ice = ElementEdition(Passive_200043, Element::Ice);

const std::vector<const RingDef*>& ElementEditions(const RingDef& base) {
    static const std::map<const RingDef*, std::vector<const RingDef*>> editions = {
        {&Passive_200022,
         {&Passive_200022_Fire, &Passive_200022_Water, &Passive_200022_Thunder, &Passive_200022_Ice}},
        {&Passive_200023,
         {&Passive_200023_Fire, &Passive_200023_Water, &Passive_200023_Thunder, &Passive_200023_Ice}},
        {&Passive_200024,
         {&Passive_200024_Fire, &Passive_200024_Water, &Passive_200024_Thunder, &Passive_200024_Ice}},
        {&Passive_200025,
         {&Passive_200025_Fire, &Passive_200025_Water, &Passive_200025_Thunder, &Passive_200025_Ice}},
        {&Passive_200026,
         {&Passive_200026_Fire, &Passive_200026_Water, &Passive_200026_Thunder, &Passive_200026_Ice}},
        {&Passive_200027,
         {&Passive_200027_Fire, &Passive_200027_Water, &Passive_200027_Thunder, &Passive_200027_Ice}},
        {&Passive_200028,
         {&Passive_200028_Fire, &Passive_200028_Water, &Passive_200028_Thunder, &Passive_200028_Ice}},
        {&Passive_200029,
         {&Passive_200029_Fire, &Passive_200029_Water, &Passive_200029_Thunder, &Passive_200029_Ice}},
        {&Passive_200032,
         {&Passive_200032_Fire, &Passive_200032_Water, &Passive_200032_Thunder, &Passive_200032_Ice}},
        {&Passive_200033,
         {&Passive_200033_Fire, &Passive_200033_Water, &Passive_200033_Thunder, &Passive_200033_Ice}},
        {&Passive_200034,
         {&Passive_200034_Fire, &Passive_200034_Water, &Passive_200034_Thunder, &Passive_200034_Ice}},
        {&Passive_200035,
         {&Passive_200035_Fire, &Passive_200035_Water, &Passive_200035_Thunder, &Passive_200035_Ice}},
        {&Passive_200036,
         {&Passive_200036_Fire, &Passive_200036_Water, &Passive_200036_Thunder, &Passive_200036_Ice}},
        {&Passive_200037,
         {&Passive_200037_Fire, &Passive_200037_Water, &Passive_200037_Thunder, &Passive_200037_Ice}},
        {&Passive_200038,
         {&Passive_200038_Fire, &Passive_200038_Water, &Passive_200038_Thunder, &Passive_200038_Ice}},
        {&Passive_200039,
         {&Passive_200039_Fire, &Passive_200039_Water, &Passive_200039_Thunder, &Passive_200039_Ice}},
        {&Passive_200042,
         {&Passive_200042_Fire, &Passive_200042_Water, &Passive_200042_Thunder, &Passive_200042_Ice}},
        {&Passive_200043,
         {&Passive_200043_Fire, &Passive_200043_Water, &Passive_200043_Thunder, &Passive_200043_Ice}},
    };
    static const std::vector<const RingDef*> none;
    const auto found = editions.find(&base);
    return found == editions.end() ? none : found->second;
}

const std::vector<const RingDef*>& RingWeapons() {
    static const std::vector<const RingDef*> all = {
        &Passive_200014, &Passive_200018, &Passive_200020, &Passive_200021, &Passive_200022, &Passive_200023,
        &Passive_200024, &Passive_200025, &Passive_200026, &Passive_200027, &Passive_200028, &Passive_200029,
        &Passive_200032, &Passive_200033, &Passive_200034, &Passive_200035, &Passive_200036, &Passive_200037,
        &Passive_200038, &Passive_200039, &Passive_200040, &Passive_200041, &Passive_200042, &Passive_200043,
    };
    return all;
}

}  // namespace game::content
