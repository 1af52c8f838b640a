#pragma once
// What a registered skill's record must hold, as one row per skill: the skill's table values
// (aim, reach, effects, counts, cool-down, damage, buffs). A field left unset is not read, so a
// family's table names only what its skills are checked for. A row `like` an earlier one (a
// second edition) names only what differs from it, and the values that a whole family shares
// are given once: a row's unset field is taken from the row it is like, then from those.
//
//     const test::ExpectedRecord rows[] = {
//         {.id = "20000070", .projectile = "109057_3", .cd = 4},
//         {.id = "20000090", .like = "20000070", .projectile = "109057_3_a"},
//     };
//     test::ExpectRecords(rows, {.hitCount = 999, .ignoreInitCd = true});
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_effect.h"
#include "fight/records/skill_target.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "ui/framework/common/common_element.h"

namespace test {

using BuffIds = std::vector<std::string>;
using BuffTypes = std::vector<game::SkillEffectType>;

struct ExpectedRecord {
    const char* id = "";
    /// The id of an earlier row of the same table whose values this row takes where it sets none.
    const char* like = nullptr;
    std::optional<game::PointerType> pointer{};
    std::optional<float> speed{};
    std::optional<float> distance{};
    /// Effect names of the presentation.
    std::optional<std::string> cast{};
    std::optional<std::string> projectile{};
    std::optional<std::string> hit{};
    std::optional<std::string> disappear{};
    std::optional<std::string> animation{};
    std::optional<std::string> position{};
    /// Seconds from the cast to the damage.
    std::optional<float> delay{};
    /// The presentation's own scale (`RuneFxData::fxScale`), apart from the record's `fxScale`.
    std::optional<float> fxDataScale{};
    std::optional<float> fxScale{};
    /// The side the skill aims at.
    std::optional<game::SkillTargetEnum> side{};
    std::optional<int> hitCount{};
    std::optional<std::string> fxSound{};
    std::optional<std::string> hitSound{};
    std::optional<game::FunctionType> function{};
    std::optional<game::DamageType> damageType{};
    std::optional<float> damage{};
    std::optional<float> cd{};
    std::optional<bool> ignoreInitCd{};
    std::optional<bool> isAuto{};
    std::optional<game::RuneSkillData::SearchEnemyType> search{};
    std::optional<game::Element> element{};
    std::optional<float> hitShakePower{};
    std::optional<float> hitShakeSeconds{};
    /// Whether the record carries buff columns at all (empty ones count).
    std::optional<bool> buffColumns{};
    /// The buffs put on the caster at each cast, by id and by kind, in their order.
    std::optional<BuffIds> startBuffIds{};
    std::optional<BuffTypes> startBuffTypes{};
    /// The kinds of the buffs that the skill's hits hand out, in their order.
    std::optional<BuffTypes> hitBuffTypes{};
};

namespace expected_record_detail {

/// The value of `field` in the first of `layers` that sets it.
template <class T>
std::optional<T> First(std::span<const ExpectedRecord* const> layers,
                       std::optional<T> ExpectedRecord::*field) {
    for (const ExpectedRecord* layer : layers)
        if (layer->*field) return layer->*field;
    return std::nullopt;
}

inline BuffIds Ids(const game::SkillEffectList& buffs) {
    BuffIds ids;
    for (const game::SkillEffectPtr& e : buffs) ids.push_back(e->skillId);
    return ids;
}

inline BuffTypes Types(const game::SkillEffectList& buffs) {
    BuffTypes types;
    for (const game::SkillEffectPtr& e : buffs) types.push_back(e->effectType);
    return types;
}

/// Checks the record of `layers.front()`'s id against the first value each field is given.
inline void ExpectLayers(std::span<const ExpectedRecord* const> layers) {
    const game::SkillTrigger::ParseSkillTxt& registry = game::SkillTrigger::ParseSkillTxt::Instance();
    const std::string id = layers.front()->id;
    const game::RuneSkillDataPtr found = registry.GetRuneSkillData(id);
    if (!found) {
        ADD_FAILURE() << id << " has no record";
        return;
    }
    const game::RuneSkillData& record = *found;
    const game::RuneFxData& fx = record.runeFxData();
    const auto* config = registry.GetConfig(id);
    EXPECT_TRUE(config && config->Id() == id) << id << " has no configuration under its id";

    using R = ExpectedRecord;
    // Runs `expect` on the value of `field` when a layer sets it.
    const auto check = [&](auto field, auto&& expect) {
        if (const auto v = First(layers, field)) expect(*v);
    };
    check(&R::pointer, [&](const auto& v) { EXPECT_EQ(record.pointerDt()->Type(), v) << id << ": aim"; });
    check(&R::speed, [&](const auto& v) { EXPECT_FLOAT_EQ(record.Speed, v) << id << ": speed"; });
    check(&R::distance, [&](const auto& v) { EXPECT_FLOAT_EQ(record.Distance, v) << id << ": distance"; });
    check(&R::cast, [&](const auto& v) { EXPECT_EQ(fx.cast, v) << id << ": cast"; });
    check(&R::projectile, [&](const auto& v) { EXPECT_EQ(fx.projectile, v) << id << ": projectile"; });
    check(&R::hit, [&](const auto& v) { EXPECT_EQ(fx.hit, v) << id << ": hit"; });
    check(&R::disappear, [&](const auto& v) { EXPECT_EQ(fx.disappear, v) << id << ": disappear"; });
    check(&R::animation, [&](const auto& v) { EXPECT_EQ(fx.animation, v) << id << ": animation"; });
    check(&R::position, [&](const auto& v) { EXPECT_EQ(fx.position, v) << id << ": position"; });
    check(&R::delay, [&](const auto& v) { EXPECT_FLOAT_EQ(fx.delay, v) << id << ": delay"; });
    check(&R::fxDataScale,
          [&](const auto& v) { EXPECT_FLOAT_EQ(fx.fxScale, v) << id << ": presentation scale"; });
    check(&R::fxScale, [&](const auto& v) { EXPECT_FLOAT_EQ(record.FxScale, v) << id << ": effect scale"; });
    check(&R::side, [&](const auto& v) { EXPECT_EQ(fx.skillTarget, static_cast<int>(v)) << id << ": side"; });
    check(&R::hitCount, [&](const auto& v) { EXPECT_EQ(fx.HitCount, v) << id << ": hit count"; });
    check(&R::fxSound, [&](const auto& v) { EXPECT_EQ(fx.fxSound, v) << id << ": sound"; });
    check(&R::hitSound, [&](const auto& v) { EXPECT_EQ(fx.hitSound, v) << id << ": hit sound"; });
    check(&R::function, [&](const auto& v) { EXPECT_EQ(record.functionType(), v) << id << ": function"; });
    check(&R::damageType, [&](const auto& v) { EXPECT_EQ(record.damageType, v) << id << ": damage type"; });
    check(&R::damage, [&](const auto& v) { EXPECT_FLOAT_EQ(record.Damage, v) << id << ": damage"; });
    check(&R::cd, [&](const auto& v) { EXPECT_FLOAT_EQ(record.CD, v) << id << ": cool-down"; });
    check(&R::ignoreInitCd,
          [&](const auto& v) { EXPECT_EQ(record.IgnoreInitCd, v) << id << ": ready at once"; });
    check(&R::isAuto, [&](const auto& v) { EXPECT_EQ(record.IsAuto, v) << id << ": cast by the AI"; });
    check(&R::search, [&](const auto& v) { EXPECT_EQ(record.SearchType, v) << id << ": search"; });
    check(&R::element, [&](const auto& v) { EXPECT_EQ(record.element, v) << id << ": element"; });
    check(&R::hitShakePower,
          [&](const auto& v) { EXPECT_FLOAT_EQ(record.HitShake.Power, v) << id << ": hit shake"; });
    check(&R::hitShakeSeconds, [&](const auto& v) {
        EXPECT_FLOAT_EQ(record.HitShake.Duration, v) << id << ": hit shake seconds";
    });
    check(&R::buffColumns,
          [&](const auto& v) { EXPECT_EQ(record.buffRuneData() != nullptr, v) << id << ": buff columns"; });
    check(&R::startBuffIds,
          [&](const auto& v) { EXPECT_EQ(Ids(record.StartBuffList()), v) << id << ": cast buffs"; });
    check(&R::startBuffTypes,
          [&](const auto& v) { EXPECT_EQ(Types(record.StartBuffList()), v) << id << ": cast buffs"; });
    check(&R::hitBuffTypes,
          [&](const auto& v) { EXPECT_EQ(Types(record.BuffList()), v) << id << ": hit buffs"; });
}

}  // namespace expected_record_detail

/// Checks, as GoogleTest expectations, that each skill of `rows` is registered with a record and
/// a configuration under its id, and that its record holds every value that its row sets or,
/// where the row leaves one unset, that the row it is `like` or else `shared` sets.
inline void ExpectRecords(std::span<const ExpectedRecord> rows, const ExpectedRecord& shared = {}) {
    // The row before `row` that it is like; null when it is like none or none is before it.
    const auto base = [&](const ExpectedRecord& row) -> const ExpectedRecord* {
        for (const ExpectedRecord& earlier : rows) {
            if (&earlier == &row) break;
            if (row.like && std::string(earlier.id) == row.like) return &earlier;
        }
        return nullptr;
    };
    for (const ExpectedRecord& row : rows) {
        std::vector<const ExpectedRecord*> layers{&row};
        while (const ExpectedRecord* earlier = base(*layers.back())) layers.push_back(earlier);
        if (layers.back()->like) {
            ADD_FAILURE() << layers.back()->id << " is like " << layers.back()->like << ", no row before it";
            continue;
        }
        layers.push_back(&shared);
        expected_record_detail::ExpectLayers(layers);
    }
}

}  // namespace test
