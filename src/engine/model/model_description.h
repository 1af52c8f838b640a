#pragma once
/// A model as authored: bones, parts and bind points, read from a model file (`model.h`).
///
/// Units are world units, Y up, the model facing +Z with its feet at 0. Parts are merged into
/// one mesh; each part rides rigidly on one bone.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PartShape {
    /// An ellipsoid of half-extents `size`.
    Ball,
    /// A box of half-extents `size` with corners rounded by `radius`.
    Box,
    /// A bent, tapered capsule through 2 or 3 `points`, with a radius per point.
    Limb,
    /// A profile of [radius, height] `points` turned about Y.
    Lathe,
    /// A torus about Y: `radius` is [ring, tube].
    Ring,
    /// A flat outline (`points` in X and Y) with bevelled edges, `thickness` half deep.
    Plate,
    /// A faceted lump of half-extents `size`.
    Rock,
    /// A flat mark wrapped onto the part named by `on`, at `direction` [yaw, pitch, roll].
    Spot,
    /// Stacked discs wrapped like a spot: ink rim, white, iris, pupil and glint.
    Eye,
};

struct ModelPart {
    PartShape shape = PartShape::Ball;
    /// Names the part for spots and eyes (`on`) and for files that inherit this one.
    std::string id;
    Vec3 position;
    /// Euler degrees.
    Vec3 rotation;
    /// Half-extents (ball, box, rock), width and height (spot, eye), or a uniform scale (lathe).
    Vec3 size = Vec3::One();
    /// Per point for a limb; [ring, tube] for a ring; the corner radius of a box.
    std::vector<float> radius;
    /// The colour at the top of the part, and at its bottom (a top-to-bottom gradient).
    Color color = Color::White();
    Color colorBottom = Color::White();
    /// Limb curve, lathe profile, plate outline, or a spot's outline in [-1, 1] units.
    std::vector<Vec3> points;
    /// Empty for the body bone.
    std::string bone;
    /// Adds a copy mirrored in X, on the mirrored bone (L and R swapped).
    bool mirror = false;
    /// Repeats the part this many times about `axis` through the origin.
    int around = 1;
    /// 'x', 'y' or 'z'.
    char axis = 'y';
    float gloss = 0;
    float glow = 0;
    /// Flat shading.
    bool facet = false;
    /// Outline width as a share of the standard; 0 leaves the part out of the outline.
    float ink = 1;
    /// Spot and eye: the part they wrap onto, and where, in degrees from its centre.
    std::string on;
    Vec3 direction;
    /// Spot and eye: cuts the top off along a line at `cut.x` (in half-heights from the centre)
    /// that falls by `cut.y` towards the inner side: a frown.
    bool hasCut = false;
    Vec2 cut;
    /// Eye: the iris's share of the eye, and the colour of the white.
    float iris = 0.7f;
    Color white = Color::White();
    /// Spot: stacking order over other spots.
    int layer = 0;
    /// Lathe: smooths the profile. Plate: mirrors the outline in X.
    bool soft = false;
    bool symmetric = false;
    /// Lathe, rock: the number of sides, 0 from the detail.
    int sides = 0;
    /// Plate: half thickness and bevel width.
    float thickness = 0.05f;
    float bevel = 0.03f;
};

struct ModelBone {
    std::string name;
    /// The point it turns about, in the file's model space.
    Vec3 pivot;
};

struct BindPoint {
    std::string name;
    /// The bone it rides on; empty for the model's own object.
    std::string bone;
    /// Local to its parent object, in world units.
    Vec3 position;
    /// Parts ride it: its object moves them as a bone of their own, and hiding the object hides
    /// them.
    bool carriesParts = false;
};

/// A clip event added to a motion set's clip by a model.
struct ModelEventMark {
    std::string clip;
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

struct ModelDescription {
    /// The resource path, e.g. "Models/Squire".
    std::string name;
    /// Bone 0 is always "body", at the origin; the others follow in file order.
    std::vector<ModelBone> bones;
    std::vector<ModelPart> parts;
    std::vector<BindPoint> bindPoints;
    /// Tilts the whole model back about X by this many degrees (drawn actors lean back so that
    /// the steep camera sees their faces), after scaling it by `scale`.
    float lean = 0;
    float scale = 1;
    /// Mesh detail when the user asks for none (crowd 1, hero 1.6, menus 3).
    float detail = 1;
    /// The motion set's resource path ("Motions/Biped"), empty for none.
    std::string motion;
    /// The model's own additions to its motion set, as motion-set JSON text ("{}" for none).
    std::string motionExtra = "{}";
    std::vector<ModelEventMark> events;
    std::string defaultState;

    /// Index of a bone by name, -1 when absent.
    int FindBone(std::string_view boneName) const;
    /// The bone that moves a part whose `bone` is `name`: a bone, or a bind point that carries
    /// parts (those number on after the bones, in the order of `bindPoints`); -1 when neither.
    int FindPartBone(std::string_view name) const;
    /// The name of part bone `index`: a bone's, or a carrying bind point's.
    const std::string& PartBoneName(int index) const;
};

}  // namespace engine
