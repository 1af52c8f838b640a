/*
 * Turns skill definitions, which are plain values, into the objects a fight runs on. Registration
 * wraps a definition in a configuration whose set-up builds the shared data record through
 * `MakeRecord`; each cast then runs the definition's tree on a new `CastBuilder` that reads that
 * record. The record has to exist before the first cast, since the builder takes it by reference.
 * The remaining functions are building blocks for the trees: they read the record's presentation
 * back into hit volumes, hits, effects and offset texts, and keep no state between calls.
 */
#include "content/skills/skill_def.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "fight/fighter/roster/room_data_manager.h"
#include "fight/records/skill_target.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "foundation/core/layer_manager.h"

namespace game::content {

namespace {

constexpr float kSureChancePercent = 100.0f;

/// The one configuration of a definition. The registry keeps it for the process; it keeps
/// nothing of a cast.
class DefinedSkill : public SkillTrigger::SkillConfigBase_Abs {
public:
    // Keeps only the address, so the definition must be an object that stays alive, never a
    // temporary built in the `RegisterSkill` call.
    explicit DefinedSkill(const SkillDef& def) : _def(&def) {}

    void InitConfig() override {
        _id = _def->id;
        // The id goes in as well because the caster's effect entries derive their own ids from it.
        // This one record then serves every cast that `GetFirstSkillBase` builds.
        _dt = MakeRecord(_id, _def->data);
        Register();
        if (const auto& passive = _def->passive)
            RegisterPassive(passive->type, ChanceCondition(passive->chance), passive->canCancelSkill);
    }
    std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId) override {
        // Only definitions with a `main` factory go past this line; the rest take the base class's
        // plain main skill.
        if (!_def->main) return SkillConfigBase_Abs::GetSkillMain(ownerId);
        RoomDataManager* room = RoomDataManager::instance();
        CharacterBaseCtrl* ctrl = room ? room->GetGamePlayer(ownerId) : nullptr;
        // Without a room, or with an id the room doesn't know, there is no caster to build for, so
        // the cast gets a null main skill.
        if (!ctrl) return nullptr;
        // The callback holds the caster as a raw pointer and builds nothing until it is called, so
        // it may only be called while that fighter still exists.
        return _def->main(*ctrl, [this, ctrl] { return GetFirstSkillBase(*ctrl); });
    }
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override {
        // The builder lives for this call alone, so sub-skills of one cast never mix with those of
        // the next.
        CastBuilder cast(ctrl, *_dt);
        _def->tree(cast);
        return cast.FirstStep();
    }

private:
    // Definitions are constants of the program, so they outlive every registry.
    const SkillDef* _def;
};

/// A volume on the fighter layers that strikes fighters of `side` entering or standing in it.
cast::CheckCollider FighterVolume(SkillTargetEnum side, float checkInterval, float startTime) {
    return {.triggerType = OnTriggerType::EnterAndStay,
            .hitLayers = FighterLayers(),
            .targetType = side,
            .checkInterval = checkInterval,
            .startTime = startTime};
}

}  // namespace

SkillEffectPtr MakeSelfBuff(const SelfBuff& buff, const std::string& skillId) {
    auto entry = std::make_shared<SkillEffect>();
    entry->effectType = buff.type;
    entry->effectValue = buff.value;
    entry->effectInterval = buff.interval;
    entry->effectTime = buff.time;
    entry->damageType = buff.damageType;
    entry->buffTarget = SkillEffect::BuffTargetType::Atker;
    entry->buffProbability = kSureChancePercent;
    entry->SuperpositionMax = buff.maxStacks;
    entry->FxName = buff.fxName;
    // Skill "20000094" with number 32 gives "20000094_32". Without a number the field isn't
    // touched.
    if (buff.idNumber) entry->skillId = skillId + "_" + std::to_string(*buff.idNumber);
    entry->ObjStr = buff.objStr;
    return entry;
}

SkillEffectList MakeSelfBuffs(const std::vector<SelfBuff>& buffs, const std::string& skillId) {
    SkillEffectList entries;
    entries.reserve(buffs.size());
    for (const SelfBuff& buff : buffs) entries.push_back(MakeSelfBuff(buff, skillId));
    return entries;
}

SkillEffectList MakeHitBuffs(const std::vector<HitBuff>& buffs) {
    SkillEffectList entries;
    entries.reserve(buffs.size());
    for (const HitBuff& buff : buffs) {
        auto entry = std::make_shared<SkillEffect>();
        entry->effectType = buff.type;
        entry->effectValue = buff.value;
        entry->effectInterval = buff.interval;
        entry->effectTime = buff.time;
        entry->buffTarget = buff.target;
        entry->damageType = buff.damageType;
        entry->buffProbability = kSureChancePercent;
        entry->SuperpositionMax = buff.maxStacks;
        entry->FxName = buff.fxName;
        // Unlike `MakeSelfBuff`, the id is taken whole, with no skill id put in front of it.
        if (!buff.skillId.empty()) entry->skillId = buff.skillId;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::shared_ptr<RuneSkillData> MakeRecord(const std::string& id, const SkillData& data) {
    std::shared_ptr<BuffRuneData> buffs;
    // Creates the buff data on first use, so a skill that declares no effects hands the record a
    // null pointer instead of an empty object.
    const auto rune = [&buffs] {
        if (!buffs) buffs = std::make_shared<BuffRuneData>();
        return buffs.get();
    };
    if (data.functionBuffs) {
        BuffRuneData* declared = rune();
        // An empty list still gets a `BuffRuneData` from the line above, but no function entries
        // are set on it. That keeps "declared but empty" distinct from "not declared", where the
        // pointer stays null.
        if (!data.functionBuffs->empty()) declared->SetFunctionBuff(MakeSelfBuffs(*data.functionBuffs, id));
    }
    // Works on the same object as the list above and runs after it if a definition fills in both.
    if (data.functionColumns) {
        const BuffRuneData::Columns& c = *data.functionColumns;
        rune()->SetFunctionBuff(c.BuffProbability, c.BuffTarget, c.BuffType, c.BuffTime, c.BuffInterval,
                                c.BuffDamageType, c.BuffValue, c.FxName, c.Superposition);
    }
    if (!data.damageBuffs.empty()) rune()->SetDamageBuff(MakeHitBuffs(data.damageBuffs));
    auto pointer = std::make_shared<PointerDt>(data.pointer, data.speed, data.distance);
    auto fx = std::make_shared<RuneFxData>(data.cast, data.projectile, data.hit, data.delay, data.fxDelay,
                                           data.animation, data.position, static_cast<int>(data.side),
                                           data.fxScale);
    if (data.hitCount) fx->HitCount = *data.hitCount;
    fx->fxSound = data.fxSound;
    fx->hitSound = data.hitSound;
    fx->disappear = data.disappear;
    // Buffs, pointer and presentation are moved into the record here, so anything to be set on
    // them through these local variables has to come before this statement.
    auto record =
        std::make_shared<RuneSkillData>(id, std::move(buffs), data.functionType, data.damageType, data.damage,
                                        data.cd, std::move(pointer), std::move(fx), data.element);
    record->IgnoreInitCd = data.ignoreInitCd;
    record->SearchType = data.searchType;
    record->IsAuto = data.isAuto;
    if (const auto& shake = data.cameraShake)
        record->SetCameraShake(shake->type, shake->delay, shake->power, shake->duration);
    return record;
}

void RegisterSkill(const SkillDef& def) { SkillTrigger::SkillConfigBase_Abs::Make<DefinedSkill>(def); }

std::vector<int> FighterLayers() {
    return {LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_PLAYER_IGNOREWALL,
            LayerManager::LAYER_PLAYER_ROLE};
}

cast::CheckCollider StayingVolume(float checkInterval, float startTime) {
    return FighterVolume(SkillTargetEnum::Enemy, checkInterval, startTime);
}

SubSkillBuilder& PlaySoundIfNamed(SubSkillBuilder& sub, const RuneFxData& fx) {
    // The builder comes back either way, so a chain can go on whether or not a sound was added.
    if (!fx.fxSound.empty()) sub.At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound});
    return sub;
}

// The hit limit is the caller's argument; the record's own `HitCount` is not consulted.
cast::Hit RecordHit(const RuneSkillData& record, int hitCount) {
    const RuneFxData& fx = record.runeFxData();
    return {.damageType = record.damageType,
            .hitCount = hitCount,
            .hitFxName = fx.hit,
            .buffList = record.BuffList(),
            .damage = record.Damage,
            .hitSound = fx.hitSound};
}

cast::CheckCollider RecordCollider(const RuneSkillData& record, float checkInterval, float startTime) {
    // `MakeRecord` stored the side as an int in the presentation; this turns it back into the
    // enum.
    return FighterVolume(static_cast<SkillTargetEnum>(record.runeFxData().skillTarget), checkInterval,
                         startTime);
}

cast::PlayCastFx RecordCastFx(const RuneSkillData& record) {
    return {.fxName = record.runeFxData().cast,
            .fxOffset = {0.0f, 1.0f, 0.0f},
            .isAddToTarget = false,
            .fxScale = 1.0f,
            .justFollow = true,
            .relativeOffset = true};
}

cast::PlayFx RecordFx(const RuneSkillData& record) {
    const RuneFxData& fx = record.runeFxData();
    return {.fxName = fx.projectile,
            .fxOffset = fx.position,
            .isAddToTarget = false,
            .lifeTime = 0.0f,
            .fxScale = record.FxScale,
            .delayShowTime = 0.0f,
            .relativeOffset = true,
            .bip = BodyBips::BodyEffectRoot};
}

std::string ShortNumber(float value) {
    // Rotations leave tiny remainders where an exact zero is meant, which "%g" would write as
    // something like "-4.37e-08" or "-0". Anything under a millionth becomes "0" instead.
    if (std::fabs(value) < 1e-6f) return "0";
    char text[32];
    // "%g" keeps six significant digits, so even a negative number with an exponent fits the 32
    // characters with room to spare.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string TurnedOffsetText(float length, float yawDegrees) {
    // Length 2 at yaw 0 gives "2|0|0". At yaw 180 it gives "-2|0|0", as the tiny z remainder is
    // written as zero.
    const engine::Vec3 point = engine::Quat::Euler(0.0f, yawDegrees, 0.0f) * engine::Vec3{length, 0.0f, 0.0f};
    return ShortNumber(point.x) + "|0|" + ShortNumber(point.z);
}

std::string OffsetText(engine::Vec3 offset) {
    return ShortNumber(offset.x) + "|" + ShortNumber(offset.y) + "|" + ShortNumber(offset.z);
}

cast::CheckCollider OncePerFighter(const RuneFxData& fx, std::vector<int> hitLayers, float startTime,
                                   OnTriggerType triggerType) {
    // Far longer than a sub-skill is expected to last, so the interval never runs out and no
    // fighter is struck a second time.
    constexpr float kOnceSeconds = 999.0f;
    return {.triggerType = triggerType,
            .hitLayers = std::move(hitLayers),
            .targetType = static_cast<SkillTargetEnum>(fx.skillTarget),
            .checkInterval = kOnceSeconds,
            .startTime = startTime};
}

SkillTargetPtr TurnedTarget(const RuneSkillData& data, engine::Vec3 euler) {
    return std::make_shared<SkillTarget>(euler, engine::Vec3{0.0f, 0.0f, 0.0f}, "0",
                                         static_cast<SkillTargetEnum>(data.runeFxData().skillTarget), false);
}

}  // namespace game::content
