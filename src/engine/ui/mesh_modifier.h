#pragma once
/// A component that rewrites a graphic's geometry before it is drawn (mirrored halves, flipped
/// tiles). The graphic on the same object hands every enabled modifier its triangles, in the
/// order of the components, each time it paints; a modifier that changes its settings calls
/// `SetDirty` on the graphic so that the canvas paints it again.
#include <vector>

#include "engine/gfx/draw_list.h"

namespace engine {

class Graphic;

class UiMeshModifier {
public:
    virtual ~UiMeshModifier() = default;
    /// `triangles` holds three vertices per triangle, positions in the object's rectangle space
    /// (before the canvas transform); the modifier may change, add or drop triangles.
    virtual void ModifyMesh(const Graphic& graphic, std::vector<UiVertex>& triangles) = 0;
};

}  // namespace engine
