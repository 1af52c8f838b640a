#pragma once
/// How one drawn mesh looks beyond its vertices: tint, hit flash, freeze, outline, shadow, and
/// whether it shows through what covers it.
#include "engine/core/math.h"

namespace engine {

enum class ShadowKind {
    None,
    /// A soft violet disc under the object (actors).
    Blob,
    /// The mesh itself flattened onto the ground (props).
    Flattened,
};

struct MaterialParams {
    /// Multiplies the vertex colours (a recolour of a whole model is a tint per part group,
    /// made when the mesh is built; this is the run-time colour).
    Color tint = Color::White();
    /// 0..1: mixes the lit colour towards white (hit flash).
    float flash = 0;
    /// 0..1: mixes towards ice (frozen).
    float freeze = 0;
    /// 0..1: the whole model's opacity; below 1 it is drawn after the opaque ones.
    float alpha = 1;
    bool outline = true;
    /// Where a nearer live mesh, opaque or not, covers an opaque body, its silhouette is inked
    /// over the cover (cream at 60% facing the eye, cyan at 90% at the edges, ringed by its own
    /// ink), once per pixel: the hero stays in sight behind a boss, frozen or not. Still scenery
    /// and ground marks lie under the actors and never cover them.
    bool xray = false;
    ShadowKind shadow = ShadowKind::None;
    /// Radius of a blob shadow, in world units.
    float shadowRadius = 0.6f;
    /// Drawn after meshes of a lower order (fighters use 2500-2900).
    int sortOrder = 0;
};

}  // namespace engine
