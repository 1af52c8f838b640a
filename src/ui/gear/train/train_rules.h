#pragma once
/// The rules of talent training that the talent page shows and acts on, apart from its views:
/// the state a talent is in, the red point, the wait at every tenth level and its countdown
/// text, and the descriptions before and after a change.
///
/// Prices and values themselves belong to the talent record (`TalentData::Info`); these
/// functions only read it.
#include <cstdint>
#include <string>

#include "config/role/ref_talent_effect_list.h"
#include "profile/items/talent_data.h"

namespace game::train_rules {

/// The highest talent quality.
inline constexpr int kTopQuality = 5;

/// What the player holds to pay with.
struct Purse {
    int64_t gold = 0;
    int64_t diamonds = 0;
};

/// A level that is a multiple of 10 waits out a cool-down (or a video) before the next level.
bool IsWaitLevel(int level);
/// The level from which the next improvement opens: quality × 40.
int NextImproveLevel(const TalentData::Info& info);
/// Below the top quality and floor(level / 40) at least the quality.
bool CanImprove(const TalentData::Info& info);

/// The row's red point: a waiting level always; otherwise a level-up that the gold pays, or
/// an open improvement that the diamonds pay. Never for a talent without a record.
bool RedPointActive(const TalentData::Info* info, const TalentEffectData& row, const Purse& purse);

/// Now, in the seconds that the talents' wait end times are kept in.
int64_t Now();
/// Seconds left of the wait that ends at `endTime`; zero or less once it has passed.
int64_t WaitRemaining(int64_t endTime, int64_t now);
/// "hh:mm:ss", two digits each; from one day on the days lead with a point ("1.02:03:04").
std::string CountDownText(int64_t seconds);

/// The talent's description with its value at `level` and `quality`: real-valued talents to
/// one decimal, the others whole.
std::string DescriptionAt(const TalentEffectData& row, int level, int quality);
/// The description of a talent without a record: `BaseValue` as the value.
std::string BaseDescription(const TalentEffectData& row);

}  // namespace game::train_rules
