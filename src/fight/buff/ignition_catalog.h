#pragma once
/// The self-ignition's look-up in the legacy skill parameter catalog, kept apart from the
/// buffs: that catalog names its own placeholder of the effect kinds, which the fight's own
/// enumeration would clash with in one file.
#include <optional>

namespace game {

/// The `skillValueRate` of the catalog row of `skillId`; none while the catalog has no such row
/// (it is never loaded in the shipped game).
std::optional<float> IgnitionCatalogRate(int skillId);

}  // namespace game
