/*
 * Checks how a skill record is put together from its pointer, presentation and buff columns, and
 * that its camera shakes and effect entries keep their values apart. The Record helper fixes
 * everything but the function type and the columns, so the tests vary just those two. Buff columns
 * hold cells split by "|", where the pieces at one position across the columns form one entry.
 * Caster entries end up in StartBuffList and hit entries in BuffList.
 */
#include <gtest/gtest.h>

#include "fight/records/rune_skill_data.h"

namespace game {
namespace {

// The numbers differ from one another so that a mixed-up field shows: speed 12 and distance 30
// come from the pointer, scale 1.2 from the presentation.
RuneSkillData Record(FunctionType kind, std::shared_ptr<BuffRuneData> columns) {
    return RuneSkillData(
        "20000099", std::move(columns), kind, DamageType::AttackPercent, 1.5f, 4.0f,
        std::make_shared<PointerDt>(PointerType::Fly, 12.0f, 30.0f),
        std::make_shared<RuneFxData>("", "Bolt", "Spark", 0.2f, 0.1f, "Attack", "0|0|0", 0, 1.2f),
        Element::Fire);
}

TEST(RuneSkillData, TakesReachSpeedAndScaleFromPointerAndPresentation) {
    const RuneSkillData record = Record(FunctionType::Damage, nullptr);
    EXPECT_TRUE(record.IsAuto);
    EXPECT_EQ(record.SearchType, RuneSkillData::SearchEnemyType::MinDis);
    EXPECT_EQ(record.Distance, 30.0f);
    EXPECT_EQ(record.Speed, 12.0f);
    EXPECT_EQ(record.FxScale, 1.2f);
    EXPECT_EQ(record.Damage, 1.5f);
    EXPECT_EQ(record.CD, 4.0f);
    // Null columns are allowed and leave both lists empty.
    EXPECT_TRUE(record.StartBuffList().empty());
    EXPECT_TRUE(record.BuffList().empty());
}

TEST(RuneSkillData, CasterEntriesAreTheFunctionColumnsAimedAtTheCaster) {
    auto columns = std::make_shared<BuffRuneData>();
    // The second column picks the target: its "0" keeps entry one (type 61, value 0.5) for the
    // caster, its "1" leaves entry two out of this list.
    columns->SetFunctionBuff("100|100", "0|1", "61|32", "-1|3", "-1|-1", "0|0", "0.5|0.2", "|Haste", "1|1");
    // This overload adds to the parsed columns instead of replacing them, and its entries come
    // first although it is called last.
    columns->SetFunctionBuff(std::vector{std::make_shared<SkillEffect>()});
    const RuneSkillData record = Record(FunctionType::Function, columns);

    // The ready-made entry first, then the one parsed entry aimed at the caster.
    ASSERT_EQ(record.StartBuffList().size(), 2u);
    const SkillEffect& parsed = *record.StartBuffList()[1];
    EXPECT_EQ(parsed.effectType, SkillEffectType::AddAroundSpeed);
    EXPECT_EQ(parsed.skillId, "20000099");
    EXPECT_EQ(parsed.effectTime, -1.0f);
    EXPECT_EQ(parsed.effectValue, 0.5f);
    EXPECT_EQ(parsed.effectDis, 4);
    EXPECT_EQ(parsed.SuperpositionMax, 1);
}

TEST(RuneSkillData, AnEmptyTypeCellSkipsItsEntry) {
    auto columns = std::make_shared<BuffRuneData>();
    // Both entries aim at the caster, so the empty second type cell is what drops one of them. A
    // Damage skill gets its caster entries as well.
    columns->SetFunctionBuff("100|100", "0|0", "61|", "1|1", "-1|-1", "0|0", "1|1", "|", "1|1");
    EXPECT_EQ(Record(FunctionType::Damage, columns).StartBuffList().size(), 1u);
}

TEST(RuneSkillData, HitEntriesComeOnlyWithDamageSkillsWhateverTheirTarget) {
    auto columns = std::make_shared<BuffRuneData>();
    columns->SetDamageBuff("50", "1", "4", "2", "-1", "0", "0", "Frost", "1");
    columns->SetDamageBuff(std::vector{std::make_shared<SkillEffect>()});

    const RuneSkillData damage = Record(FunctionType::Damage, columns);
    ASSERT_EQ(damage.BuffList().size(), 2u);
    EXPECT_EQ(damage.BuffList()[1]->effectType, SkillEffectType::Freeze);
    EXPECT_EQ(damage.BuffList()[1]->buffTarget, SkillEffect::BuffTargetType::Beattacker);
    EXPECT_EQ(damage.BuffList()[1]->FxName, "Frost");

    // The same columns give two hit entries to a Damage skill and none here, so the function type
    // decides.
    EXPECT_TRUE(Record(FunctionType::Function, columns).BuffList().empty());
}

TEST(RuneSkillData, CameraShakesAreStoredByType) {
    RuneSkillData record = Record(FunctionType::Damage, nullptr);
    // The arguments run delay, power, duration.
    record.SetCameraShake(SkillShakeType::Fire, 0.1f, 2.0f, 0.3f);
    EXPECT_EQ(record.FireShake.Delay, 0.1f);
    EXPECT_EQ(record.FireShake.Duration, 0.3f);
    EXPECT_EQ(record.FireShake.Power, 2.0f);
    // A type value that matches neither the cast nor the hit shake must leave both at zero.
    record.SetCameraShake(static_cast<SkillShakeType>(3), 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(record.CastShake.Power, 0.0f);
    EXPECT_EQ(record.HitShake.Power, 0.0f);
}

TEST(SkillEffect, ACopyIsIndependent) {
    SkillEffect entry;
    EXPECT_EQ(entry.shoterID, "0");
    EXPECT_EQ(entry.skillId, "0");
    EXPECT_EQ(entry.BipType, BodyBips::BodyEffectRoot);
    EXPECT_EQ(entry.FxScale, 1.0f);
    // Called on the source, it returns the new entry; writing to that one must not reach the
    // original.
    auto copy = entry.CopyFrom();
    copy->shoterID = "101";
    EXPECT_EQ(entry.shoterID, "0");
}

}  // namespace
}  // namespace game
