#pragma once
/// Giving a confirmed passive to the hero and recording it in the run's book.
namespace game {

struct PassiveData;

/// Gives `baseCopies` copies plus the extra copies of worn equipment (granted once per fight),
/// each given to the hero and recorded with `AddDic(dt, 1)`.
void GrantPassive(const PassiveData& dt, int baseCopies);

}  // namespace game
