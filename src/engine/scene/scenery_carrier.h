#pragma once
/// A component whose object carries still scenery about as one piece: an arena's edge that a
/// scroll moves along. The still meshes under such an object keep their place relative to it,
/// so the renderer caches them apart, in the object's frame, and a move of the object only
/// scrolls that cache.
///
///     class GroundFollower final : public engine::Component, public engine::SceneryCarrier {...};
namespace engine {

class SceneryCarrier {
public:
    virtual ~SceneryCarrier() = default;
};

}  // namespace engine
