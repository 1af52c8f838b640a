#pragma once
/// Full fire power (200019): while attached to the hero, a doubled copy of its outer and inner
/// rings, plain blades that orbit and never fly out. The blades look, sound and hit like the
/// blades of the rings they copy; only their turning speed is the passive's own. The full fire
/// power buff attaches it and hides the regular rings for as long as it runs.

#include <string>

namespace game::content {

/// A passive with a configuration class of its own: its id and what makes the configuration
/// (which registers it).
struct ConfiguredPassive {
    std::string id;
    void (*make)() = nullptr;
};

extern const ConfiguredPassive Passive_200019;

}  // namespace game::content
