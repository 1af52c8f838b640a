/*
 * Each function works only from the values passed in. AfterStart changes a copy, so the caller has
 * to store what it returns.
 */
#include "ui/lobby/wnd_challenge_rules.h"

#include "config/vip/ref_vip_list.h"
#include "profile/common/common_time.h"

namespace game::challenge_rules {

bool PlayableOn(int weekday, int dayOfWeek) {
    return weekday == kSaturday || weekday == kSunday || weekday == dayOfWeek;
}

bool RefillDue(int64_t now, int64_t lastStart) { return CommonFunction::GetDays(now, lastStart) > 0; }

std::string CountText(int left, int most) { return std::to_string(left) + "/" + std::to_string(most); }

// The order of the checks picks the answer: below the unlock level with no runs left gives Locked,
// not NoneLeft. Two runs left and no free one give Video.
Press Judge(bool launcherIdle, int currentLevel, int unlockLevel, int runsLeft, int freeLeft) {
    // A launch under way ignores any start, so nothing may be spent for one.
    if (!launcherIdle) return Press::Busy;
    if (currentLevel < unlockLevel) return Press::Locked;
    if (runsLeft <= 0) return Press::NoneLeft;
    return freeLeft <= 0 ? Press::Video : Press::Free;
}

DailyRuns AfterStart(DailyRuns runs, bool free, int64_t now) {
    runs.left -= 1;
    if (free) runs.freeLeft -= 1;
    runs.lastStart = now;
    return runs;
}

const VIPData* NextRaise(std::span<const VIPData* const> rows, int vipLevel, int current) {
    // A negative level starts at row 0; one past the end skips the loop and gives null.
    for (size_t i = vipLevel < 0 ? 0 : static_cast<size_t>(vipLevel); i < rows.size(); ++i) {
        if (rows[i] && rows[i]->DailyRelicBattleTimes > current) return rows[i];
    }
    return nullptr;
}

}  // namespace game::challenge_rules
