/*
 * Judges talent records and builds their texts from a record, a table row and the player's purse,
 * changing none of them. The checks build on each other: the red point asks the wait test first
 * and the improvement test last. Descriptions take a float or an integer value by the row's effect
 * type and pass it as the single argument of the row's text.
 */
#include "ui/gear/train/train_rules.h"

#include <array>

#include "engine/core/calendar.h"
#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "profile/common/common_time.h"

namespace game::train_rules {
namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

std::string Describe(const TalentEffectData& row, const engine::FormatArg& value) {
    const std::array<engine::FormatArg, 1> args{value};
    return row.GetDescription(args);
}

}  // namespace

bool IsWaitLevel(int level) { return level % TalentData::AdUpgradeEachLevel == 0; }

int NextImproveLevel(const TalentData::Info& info) { return info.Quality * TalentData::ImproveEachLevel; }

bool CanImprove(const TalentData::Info& info) {
    // Integer division agrees with `NextImproveLevel`: quality 2 opens at 80, where 79 / 40 = 1 is
    // too low and 80 / 40 = 2 passes.
    return info.Quality < kTopQuality && info.Level / TalentData::ImproveEachLevel >= info.Quality;
}

bool RedPointActive(const TalentData::Info* info, const TalentEffectData& row, const Purse& purse) {
    if (!info) return false;
    if (IsWaitLevel(info->Level)) return true;
    // Tested before the quality, so a top-quality talent still lights up when its level-up is
    // affordable.
    if (purse.gold >= info->GetUpgradeCost(row)) return true;
    if (info->Quality >= kTopQuality) return false;
    return CanImprove(*info) && purse.diamonds >= info->GetImproveCost();
}

int64_t Now() { return CommonFunction::GetLongTime(engine::LocalNow(engine::World::Current().Clock())); }

int64_t WaitRemaining(int64_t endTime, int64_t now) { return endTime - now; }

std::string CountDownText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second, giving "1.01:01:01".
    const int64_t days = seconds / kSecondsPerDay;
    const int64_t hours = seconds % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    const int64_t rest = seconds % kSecondsPerMinute;
    const std::string clock = engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, rest);
    return days > 0 ? engine::Format("{0}.", days) + clock : clock;
}

std::string DescriptionAt(const TalentEffectData& row, int level, int quality) {
    // Any record computes the value at a given level and quality; its own fields are not read.
    const TalentData::Info probe;
    if (row.IsFloatEffect()) return Describe(row, probe.GetValueFloatOnTarget(row, level, quality));
    return Describe(row, probe.GetValueOnTarget(row, level, quality));
}

std::string BaseDescription(const TalentEffectData& row) {
    if (row.IsFloatEffect()) return Describe(row, static_cast<float>(row.BaseValue));
    return Describe(row, row.BaseValue);
}

}  // namespace game::train_rules
