#pragma once
/// The keys that the advertisement plug-in keeps in the preference store for itself.
#include <cstdint>

#include "foundation/core/prefs.h"

namespace game::AdsPrefs {

/// The placement rules' counter records, written whole (`AdsPlaySetting::SavePlayData`).
inline constexpr TextPref LocalAdsPlayDatas{"LocalAdsPlayDatas", ""};
/// Paid videos since installation, and those at logic points whose name holds "GameWin".
inline constexpr Pref<int> ADS_V_COUNT{"ADS_V_COUNT", 0};
inline constexpr Pref<int> ADS_V_COUNT_GAMEWIN{"ADS_V_COUNT_GAMEWIN", 0};
/// The platforms in priority order, '-'-separated; read only (nothing here writes it).
inline constexpr TextPref Tolvane_AdsPriority{"Tolvane_AdsPriority", ""};
/// Consent given to the mediation manager; only its presence counts, and nothing here writes it.
inline constexpr Pref<int> AdsGdpr{"AdsGdpr", 0};
/// 1 after the first click on a video advert.
inline constexpr Pref<int> Track_ClickAD{"Track_ClickAD", 0};
/// Revenue in dollars from the first revenue form: all-time, and not yet reported.
inline constexpr Pref<float> ApplovinRevenueTotal{"ApplovinRevenueTotal", 0.0f};
inline constexpr Pref<float> ApplovinRevenue{"ApplovinRevenue", 0.0f};
/// Revenue in millionths of a dollar from the second form: not yet reported, and all-time.
inline constexpr Pref<int> adRevenue_Value{"adRevenue_Value", 0};
inline constexpr Pref<int> TotalAdRevenue_Value{"TotalAdRevenue_Value", 0};
/// The installation's first-run moment in local-clock ticks (100 ns since 1 January of year 1),
/// as decimal text. The SDK start-up owns it; read it through `ReadRegDayTicks`.
inline constexpr TextPref RegDay{"RegDay", ""};

/// The first-run moment in ticks. Stores now, as on a first run, when the key is missing; a
/// text that is not a decimal tick count is logged with its key and replaced the same way, so
/// that a damaged key never stops the start.
int64_t ReadRegDayTicks();

/// Ticks (100 ns since 1 January of year 1) of the local moment of a UTC instant in microseconds.
int64_t LocalTicksOf(int64_t utcMicros, int32_t utcOffsetSeconds);

}  // namespace game::AdsPrefs
