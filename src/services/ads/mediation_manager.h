#pragma once
/// The ads-mediation manager as the bridge calls it: static methods by name with text
/// arguments. It answers by posting messages to the bridge's object (`MediationMessage`).
///
/// The world's manager is the local one (`local_mediation_manager.h`) unless a test puts
/// another in its place.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace game {

class MediationManager {
public:
    virtual ~MediationManager() = default;
    /// One call; booleans are "true" or "false". Unknown methods are ignored.
    virtual void Call(std::string_view method, const std::vector<std::string>& arguments) = 0;
};

struct MediationManagerSlot : engine::Service {
    /// The manager, the local one when none was set.
    MediationManager& Manager();
    std::unique_ptr<MediationManager> manager;
};

}  // namespace game
