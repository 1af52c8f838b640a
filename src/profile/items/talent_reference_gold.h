#pragma once
/// The game's reference gold amount, from the talent levels: the shops, the timed tasks, the
/// offline and quick-sweep rewards, the fight rewards and the lottery scale their gold by it.
namespace game {

/// First unlocks every talent whose `UnlockLv` the player's current level has reached. Then,
/// over the offered talents (`UnlockLv` > 0) that are unlocked, sums
/// ceil((1.5 − 1.3 × clamp(level / 100, 0, 1)) × the talent's next-level price), in single
/// precision; at least 1440.
int TalentReferenceGold();

}  // namespace game
