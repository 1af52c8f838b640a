#include "engine/nav/navigation.h"

#include "engine/nav/nav_bake.h"

namespace engine {

bool Navigation::Bake(const NavGeometry& geometry, const NavBakeSettings& settings) {
    geometry_ = geometry;
    settings_ = settings;
    hasGeometry_ = true;
    return BakeNavigation(geometry_, settings_, grid_, mesh_);
}

bool Navigation::Rescan() {
    if (source_) {
        NavGeometry fresh;
        if (!source_(fresh)) {
            Clear();
            return false;
        }
        geometry_ = std::move(fresh);
        hasGeometry_ = true;
    }
    // Nothing was ever baked (a scene without a level): there is nothing to scan.
    if (!hasGeometry_) return false;
    return BakeNavigation(geometry_, settings_, grid_, mesh_);
}

void Navigation::Clear() {
    grid_.Clear();
    mesh_.Clear();
}

}  // namespace engine
