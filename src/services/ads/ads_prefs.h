#pragma once
/// The keys that the advertisement plug-in keeps in the preference store for itself.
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

}  // namespace game::AdsPrefs
