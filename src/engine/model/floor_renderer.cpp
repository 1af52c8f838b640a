/*
 * Builds a floor resource's mesh when the component wakes or its path changes later, and offers it
 * to the renderer while enabled.
 */
#include "engine/model/floor_renderer.h"

#include "engine/assets/resources.h"
#include "engine/scene/component_registry.h"

namespace engine {

FloorRenderer::FloorRenderer() {
    material_.outline = false;
    material_.shadow = ShadowKind::None;
}

void FloorRenderer::SetFloor(std::string_view path) {
    floorPath_ = std::string(path);
    // Before waking the path is just stored, so several calls still cost one build, in Awake.
    if (awake_) Rebuild();
}

int FloorRenderer::DrawLayer() const { return GameObject().Layer(); }

int FloorRenderer::DrawBones(Mat4 (&out)[kMaxBones]) const {
    out[0] = Transform().LocalToWorld();
    return 1;
}

void FloorRenderer::Awake() {
    awake_ = true;
    Rebuild();
}

void FloorRenderer::OnEnable() { registration_.Add(*this); }

void FloorRenderer::OnDisable() { registration_.Remove(*this); }

void FloorRenderer::Rebuild() {
    // Dropping the old mesh first means an empty or failed path draws nothing, not the previous
    // floor.
    mesh_.reset();
    if (floorPath_.empty()) return;
    const Floor* floor = Resources::Current().Load<Floor>(floorPath_);
    if (!floor) return;
    mesh_.emplace(BuildFloorMesh(floor->Description()));
}

void RegisterFloorComponents() { RegisterComponent<FloorRenderer>("FloorRenderer"); }

}  // namespace engine
