#pragma once
/// Time and date helpers of the game's common functions, on the running world's clock.
/// Dates are local calendar dates of the device's zone, in the offset in force at each
/// instant.
#include <cstdint>
#include <string_view>

#include "foundation/events/callback.h"

namespace game::CommonFunction {

/// Unix seconds now.
int64_t NowUnixSeconds();
/// Today's local date as year × 10000 + month × 100 + day.
int NowDateFor_8Int();
/// Runs `cb` and stores the time now under `timeKey` when more than `cd` seconds have passed
/// since the time stored there (absent: 0); otherwise does nothing.
void DoSomethingWithCDTime(std::string_view timeKey, int cd, const Callback<>& cb);

}  // namespace game::CommonFunction
