#pragma once
/// Giving a confirmed passive to the hero and recording it in the run's book.
#include <string>

namespace game {

struct PassiveData;

/// Gives `baseCopies` copies plus the extra copies of worn equipment (granted once per fight),
/// each given to the hero and recorded with `AddDic(dt, 1)`.
void GrantPassive(const PassiveData& dt, int baseCopies);

/// The passive's level in this run: the copies of it in the run's book, 0 when it has none.
int PassiveLevel(const std::string& passiveId);
/// The level that taking `dt` once reaches: one more than now, plus the extra copies that worn
/// equipment still owes it in this fight.
int PassiveLevelOnTake(const PassiveData& dt);

}  // namespace game
