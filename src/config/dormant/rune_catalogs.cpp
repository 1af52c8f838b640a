/*
 * Fills and lists the columns of the multi-step special skill record and answers the two rune
 * lookups that go beyond a plain search by id. Both buff setters pass their strings through one
 * helper that pairs values with members by position. One lookup hands out a pointer into its
 * table, the other a fresh record that the caller owns and that carries only part of the row.
 */
#include "config/dormant/rune_catalogs.h"

#include <array>

#include "engine/core/log.h"

namespace game {

namespace {

/// The eight buff columns of one moment, in the order the setters take them.
constexpr size_t kBuffColumns = 8;

// Pairs the arrays by position alone: values[i] goes to columns[i], so both lists at a call must
// keep the same order. All entries are strings, so two swapped ones would still compile and land
// in the wrong members.
void StoreColumns(std::array<std::string*, kBuffColumns> columns,
                  std::array<std::string, kBuffColumns> values) {
    for (size_t i = 0; i < kBuffColumns; ++i) *columns[i] = std::move(values[i]);
}

}  // namespace

void SpecialRuneData::SetMaxSkillStep(int value) {
    // Tests the value still stored, before the new one replaces it: going from 1 to 2 logs
    // nothing, and the next call logs even when it sets 2 again.
    if (maxSkillStep_ == 2) engine::log::Error("{}???????????", value);
    maxSkillStep_ = value;
}

void SpecialRuneData::SetStartBuff(std::string target, std::string type, std::string time,
                                   std::string interval, std::string damageType, std::string value,
                                   std::string fxName, std::string superposition) {
    StoreColumns({&Start_BuffTarget, &Start_BuffType, &Start_BuffTime, &Start_BuffInterval,
                  &Start_BuffDamageType, &Start_BuffValue, &Start_FxName, &Start_Superposition},
                 {std::move(target), std::move(type), std::move(time), std::move(interval),
                  std::move(damageType), std::move(value), std::move(fxName), std::move(superposition)});
}

void SpecialRuneData::SetHitBuff(std::string target, std::string type, std::string time, std::string interval,
                                 std::string damageType, std::string value, std::string fxName,
                                 std::string superposition) {
    StoreColumns({&Hit_BuffTarget, &Hit_BuffType, &Hit_BuffTime, &Hit_BuffInterval, &Hit_BuffDamageType,
                  &Hit_BuffValue, &Hit_FxName, &Hit_Superposition},
                 {std::move(target), std::move(type), std::move(time), std::move(interval),
                  std::move(damageType), std::move(value), std::move(fxName), std::move(superposition)});
}

// The small size comes before the circle size, as in the constructor, while the members are
// declared the other way round. Both are floats, so the compiler does not notice a swap.
void SpecialRuneData::SetPointer(int pointerType, float pointer_SmallSize, float pointer_CircleSize) {
    PointerType = pointerType;
    Pointer_SmallSize = pointer_SmallSize;
    Pointer_CircleSize = pointer_CircleSize;
}

void SpecialRuneData::Fields(engine::FieldVisitor& v) {
    ActionRuneDataBase::Fields(v);
    // These strings are the keys of the table text, so respelling one, `Mutiple` included, changes
    // which key fills the member. The two effect lists are not visited.
    v("Type", Type)("MaxSkillStep", maxSkillStep_)("StepTime", StepTime)("Duration", Duration)(
        "Mutiple", Mutiple)("MutipleInterval", MutipleInterval)("PointerType", PointerType)(
        "Pointer_CircleSize", Pointer_CircleSize)("Pointer_SmallSize", Pointer_SmallSize)("CanStop", CanStop)(
        "Start_BuffTarget", Start_BuffTarget)("Start_BuffType", Start_BuffType)(
        "Start_BuffTime", Start_BuffTime)("Start_BuffInterval", Start_BuffInterval)(
        "Start_BuffDamageType", Start_BuffDamageType)("Start_BuffValue", Start_BuffValue)(
        "Start_FxName", Start_FxName)("Start_Superposition", Start_Superposition)(
        "Start_FxDescription", Start_FxDescription)("Hit_BuffTarget", Hit_BuffTarget)(
        "Hit_BuffType", Hit_BuffType)("Hit_BuffTime", Hit_BuffTime)("Hit_BuffInterval", Hit_BuffInterval)(
        "Hit_BuffDamageType", Hit_BuffDamageType)("Hit_BuffValue", Hit_BuffValue)("Hit_FxName", Hit_FxName)(
        "Hit_Superposition", Hit_Superposition)("Hit_FxDescription", Hit_FxDescription);
}

// Among duplicates the earliest row wins. The result points into `refList`, so writing through it
// changes the table, and it must not be used once `InitLogout` has cleared the rows.
RuneFxData* RefRuneFxDataList::GetDataByRune(int element, std::string_view skillType, int action) {
    for (RuneFxData& row : refList) {
        if (row.Element == element && row.RuneSkillType == skillType && row.Action == action) return &row;
    }
    return nullptr;
}

std::unique_ptr<SpecialRuneData> RefSpecialRuneDataList::GetDataByID(int id) {
    const SpecialRuneData* row = First(refList, &SpecialRuneData::Id, id);
    if (!row) return nullptr;
    return CopyFrom(*row);
}

std::unique_ptr<SpecialRuneData> RefSpecialRuneDataList::CopyFrom(const SpecialRuneData& record) {
    // Only these six values travel. A row with a `MaxSkillStep` of 4 and a `StepTime` of 5 gives a
    // copy with the defaults 1 and 3.
    return std::make_unique<SpecialRuneData>(record.Id, record.Type, record.Duration, record.PointerType,
                                             record.Pointer_SmallSize, record.Pointer_CircleSize);
}

}  // namespace game
