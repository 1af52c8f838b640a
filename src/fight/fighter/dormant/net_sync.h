#pragma once
/// The arena's per-fighter sync components, for the first-person and the third-person view of
/// a remote fighter. The offline fight has no remote fighters, so they stay idle.
#include "engine/scene/component.h"

namespace game {

class NetSyncFirst final : public engine::Component {};

class NetSyncThird final : public engine::Component {};

}  // namespace game
