#pragma once
/// Full fire power (200019): while attached to the hero, a doubled copy of its outer and inner
/// rings, plain blades that orbit and never fly out. The blades look, sound and hit like the
/// blades of the rings they copy; only their turning speed is the passive's own. The full fire
/// power buff attaches it and hides the regular rings for as long as it runs.

namespace game::content {

/// Makes the configuration of full fire power, which registers it as a passive.
void RegisterFullFirePower();

}  // namespace game::content
