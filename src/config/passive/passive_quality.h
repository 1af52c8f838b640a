#pragma once
/// The quality rolls of the passive offers, drawn from the engine's shared generator. The
/// game's common helpers name them; they live here, beside the offers that use them.
namespace game::CommonFunction {

/// Quality 1, 2 or 3 with chances 100, 30 and 10 in 140. `nowlevel` is not used.
int GetRandomPassiveQuality(int nowlevel);
/// The better roll: quality 2 or 3 with chances 30 and 10 in 40. `nowlevel` is not used.
int GetRandomPassiveQualityAds(int nowlevel);

}  // namespace game::CommonFunction
