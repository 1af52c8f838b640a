#pragma once
/// An effect as authored: emitters of particles, trails, beams and ground decals, with its
/// playback settings. A resource: `Resources::Load<EffectDef>("Effects/Samples/HitSpark")`.
///
/// The file is JSON with comments. Every member is optional; sizes and distances are world
/// units in the effect's own space (so an effect scaled x2 reaches twice as far), times are
/// seconds, angles degrees.
///
///     {
///         "duration": 0.3, "loop": false, "prewarm": false, "unscaledTime": false,
///         "emitters": [{
///             "name": "streaks", "cell": "streak", "burst": 7, "lifetime": [0.15, 0.25],
///             "shape": "sphere", "radius": 0.1, "cone": 180, "speed": [7, 10], "drag": 4,
///             "size": 0.22, "aspect": 3, "facing": "stretched", "stretch": 0.05,
///             "sizeOverLife": [1, 0.2], "color": ["#ffe69aff", "#ff8a1c00"]
///         }],
///         "trails": [{"name": "edge", "width": 0.2, "lifetime": 0.3, "length": 4, "widthAxis": [1, 0, 0]}],
///         "beams": [{"name": "core", "width": 0.4, "scroll": 2, "tile": 2}],
///         "decals": [{"name": "disc", "cell": "disc", "size": 2, "color": "#80101080", "through": 0}]
///     }
///
/// - A range is a number or `[min, max]`, drawn anew at each birth.
/// - A curve is a number or a list of values at evenly spaced times from 0 to 1.
/// - A gradient is a colour or a list of them at evenly spaced times. Colours are
///   `#RRGGBB` or `#RRGGBBAA`, **premultiplied**: the red, green and blue are the light added,
///   the alpha how much of what lies behind is covered. Alpha 0 adds light; `#80101080` is a
///   half-covering dark red.
/// - `"base": "Effects/Samples/HitSpark"` inherits that file: objects merge member by member,
///   the lists of emitters, trails, beams and decals by `name` (unmatched ones are appended),
///   and every other value replaces the base's. So a variant is three lines.
///
/// A member that the format does not know, a value of the wrong kind or an unknown name is an
/// error naming the file and the entry, and the load gives null.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/fx/shape_atlas.h"

namespace engine {

class Resources;
struct ResourceFile;

/// A value drawn between two ends.
struct FxRange {
    float min = 0;
    float max = 0;
    float Draw(Random& random) const { return min == max ? min : random.Range(min, max); }
};

/// Values at evenly spaced times from 0 to 1, blended linearly. No keys reads as 1.
struct FxCurve {
    std::vector<float> keys;
    float At(float t) const;
};

/// Premultiplied colours at evenly spaced times from 0 to 1. No keys reads as white.
struct FxGradient {
    std::vector<Color> keys;
    Color At(float t) const;
};

enum class FxShape {
    /// All from the emitter's origin.
    Point,
    /// Anywhere on a disc of `radius` on the ground plane (x, z).
    Disc,
    /// On the circle of `radius` on the ground plane.
    Ring,
    /// Anywhere in the ball of `radius`.
    Sphere,
    /// Along a segment of `length` on the x axis, centred.
    Line,
};

enum class FxFacing {
    /// Faces the camera, turned by its rotation.
    Billboard,
    /// Faces the camera, its width drawn out along its motion (streaks).
    Stretched,
    /// Lies flat on the ground plane, turned by its rotation about the up axis.
    Ground,
};

enum class FxSpace {
    /// Particles move with the effect.
    Local,
    /// Particles stay where they were born while the effect moves on.
    World,
};

struct FxBurst {
    /// Seconds after the emitter starts.
    float time = 0;
    int count = 0;
};

struct EmitterDef {
    std::string name;
    FxCell cell = FxCell::Glow;
    /// Seconds after the effect starts before this emitter does.
    float delay = 0;
    std::vector<FxBurst> bursts;
    /// Particles per second over the effect's duration (times 0 to 1).
    FxCurve rate{{0.0f}};
    FxRange lifetime{1, 1};

    FxShape shape = FxShape::Point;
    float radius = 0;
    float length = 0;
    Vec3 offset;
    /// Particles leave within `cone` degrees of `direction` (180: in every direction) at
    /// `speed`, and also at `radial` away from the shape's centre.
    Vec3 direction{0, 1, 0};
    float cone = 0;
    FxRange speed;
    float radial = 0;
    /// Units per second squared, pulling along the effect's -y.
    float gravity = 0;
    /// Slows particles by this fraction of their speed per second.
    float drag = 0;

    /// Height of the quad at birth; its width is `aspect` times that.
    FxRange size{1, 1};
    float aspect = 1;
    FxCurve sizeOverLife;
    FxGradient color;
    FxRange rotation;
    /// Degrees per second.
    FxRange spin;
    FxFacing facing = FxFacing::Billboard;
    /// Stretched particles are longer by the distance they cover in this many seconds.
    float stretch = 0;
    FxSpace space = FxSpace::Local;

    /// The most particles that can be alive at once, worked out from the above.
    int capacity = 0;
};

/// A ribbon left behind by the effect's transform as it moves.
struct TrailDef {
    std::string name;
    FxCell cell = FxCell::Band;
    /// Seconds that a point of the ribbon lasts.
    float lifetime = 0.3f;
    float width = 0.5f;
    /// Width multiplier from the head (0) to the tail (1).
    FxCurve taper{{1.0f, 0.0f}};
    /// Colour from the head to the tail.
    FxGradient color;
    /// The point that leaves the ribbon, in the effect's space.
    Vec3 offset;
    /// The ribbon's width lies along this axis of the effect's space (a blade's length); zero
    /// turns it to face the camera.
    Vec3 widthAxis;
    /// The ribbon keeps a point every time the head has moved this far.
    float minDistance = 0.05f;
    /// The most that the ribbon reaches behind its head; 0 leaves its length to the lifetime.
    /// Taper and colour run to the tail over whichever of the two ends it first, so a ribbon
    /// behind something fast stays short and still narrows to its tip.
    float length = 0;
    /// The most that the ribbon reaches behind its head while its path runs straight (a blade
    /// flying in a line rather than circling); 0 leaves it to `length`. A path that bends by
    /// at least a radian over twice `length` (a ring) keeps `length`. Needs `length`.
    float straightLength = 0;
    /// The most points kept, worked out from the above.
    int capacity = 0;
};

/// A strip along +z of the effect's space from 0 to 1, which the game stretches by z scale.
struct BeamDef {
    std::string name;
    FxCell cell = FxCell::Beam;
    /// Across the beam, times the effect's x scale.
    float width = 0.5f;
    /// Over the effect's duration (times 0 to 1).
    FxCurve widthOverTime;
    FxGradient color;
    /// World units of beam per repeat of the cell.
    float tile = 1;
    /// Repeats per second that the pattern moves along +z.
    float scroll = 0;
};

/// A flat shape on the ground plane of the effect.
struct DecalDef {
    std::string name;
    FxCell cell = FxCell::Disc;
    /// Width and depth.
    Vec2 size{1, 1};
    FxCurve sizeOverTime;
    FxGradient color;
    Vec3 offset;
    float rotation = 0;
    /// Degrees per second.
    float spin = 0;
    float delay = 0;
    /// Seconds it shows for; 0 means until the effect's duration ends (every loop).
    float lifetime = 0;
    /// The opacity, 0 to 1, of a copy drawn over a hero standing on the mark (a body whose
    /// material shows through covers), so that the mark shows through its figure; 0 draws none.
    float through = 0;
};

struct EffectDef {
    /// Seconds of one pass: emitters emit, beams and decals show, for this long.
    float duration = 1;
    bool loop = false;
    /// A looping effect starts as if it had already run one pass.
    bool prewarm = false;
    /// Runs on unscaled time (through pauses and slow motion).
    bool unscaledTime = false;

    std::vector<EmitterDef> emitters;
    std::vector<TrailDef> trails;
    std::vector<BeamDef> beams;
    std::vector<DecalDef> decals;

    static constexpr std::string_view kResourceKind = "effect";
    static constexpr std::array<std::string_view, 1> kResourceExtensions = {".json"};
    static std::unique_ptr<EffectDef> ReadResource(const ResourceFile& file, Resources& resources);
};

/// Reads an effect from text without a base (for text built in code). Null, every fault
/// logged under `source`, when anything is wrong.
std::unique_ptr<EffectDef> ReadEffectDef(std::string_view text, std::string_view source);

}  // namespace engine
