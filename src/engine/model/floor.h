#pragma once
/// An arena's floor, described in a few numbers and built into one mesh: a grid of tiles in two
/// alternating colours with a little tint noise, paved areas of bevelled stones with joints,
/// grass tufts, and a darker band where the floor runs out under the scenery at the edge.
///
///     const Floor* floor = Resources::Current().Load<Floor>("Arenas/Meadow");
///     Mesh mesh = BuildFloorMesh(*floor);
///
/// The floor lies on the ground plane (y = 0), centred on the origin; x is the depth of the
/// arena (away from the camera) and z its width. Floors are drawn without ink, so the mesh has
/// no outline hull. The same description and seed always build the same mesh.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/math.h"
#include "engine/gfx/mesh.h"

namespace engine {

/// The normal that flat ground is lit with. The toon light is fixed in view space and the fight
/// camera looks along +x from a pitch of 60 degrees; a normal leaned about 41 degrees towards
/// the camera meets the light there at d = 0.5, where the lit tone is the colour itself and no
/// highlight band starts, so the floor shows its palette on screen. Plain up would wash it
/// about 10% towards white.
inline constexpr Vec3 kFloorLightNormal{-0.6527f, 0.7576f, 0.0f};

enum class PavingShape {
    /// Rings of stones round a centre.
    Circle,
    /// Two crossing paths of square stones.
    Cross,
};

struct PavingArea {
    PavingShape shape = PavingShape::Circle;
    /// Centre on the ground, as (x, z).
    Vec2 center;
    /// Circle: its outer radius. Cross: how far each arm reaches from the centre, along x and z.
    Vec2 reach{5, 5};
    /// Cross: the width of the arms.
    float width = 3;
};

/// Water beyond a wavy shore line, across the whole width of the floor.
struct SeaEdge {
    bool present = false;
    Color water = Color::Rgb(0x3FA6D8);
    Color foam = Color::Rgb(0xEAF8FF);
    /// The shore: water covers the floor where x is beyond this.
    float from = 0;
};

struct FloorDescription {
    /// Extent of the whole floor, as (x, z) in world units.
    Vec2 size{48, 27};
    /// The playing field inside the scenery, as (x, z); the edge shade starts at its border.
    Vec2 field{38, 18};
    /// Where the field's centre lies, as (x, z): arenas are seldom centred on their start.
    Vec2 fieldCenter;
    float tileSize = 1.5f;
    /// The two tile colours, laid as a checkerboard.
    std::array<Color, 2> tiles{Color::Rgb(0x72C452), Color::Rgb(0x66B84E)};
    /// How far each tile's brightness strays at random, as a share (0.04 = up to 4%).
    float tintNoise = 0.04f;

    Color paving = Color::Rgb(0x7C8CB4);
    Color joints = Color::Rgb(0x56648F);
    /// Paving stones are about this long.
    float stoneSize = 1.5f;
    /// Width of the joint between neighbouring stones.
    float jointWidth = 0.12f;
    /// Share of stones left out at random near the ends of paths, so that paving fades into grass.
    float stoneGaps = 0.25f;
    std::vector<PavingArea> pavingAreas;

    /// Tufts per square unit of grass.
    float tuftDensity = 0.2f;
    std::vector<Color> tuftColors{Color::Rgb(0x8AD660), Color::Rgb(0x58A844)};

    Color edgeShade = Color::Rgb(0x1F7A58);
    /// Width of the band over which the floor darkens into the edge colour, centred on the
    /// field's border.
    float edgeWidth = 3;
    /// How much of the edge colour the floor takes at its darkest, 0..1.
    float edgeStrength = 0.8f;

    SeaEdge sea;

    uint64_t seed = 1;
};

/// A floor description as a resource (`Arenas/<Name>.json`). Colours are written "#RRGGBB".
///
///     {"size": [48, 27], "field": [38, 18], "fieldCenter": [-3, 0], "tileSize": 1.5,
///      "tiles": ["#72C452", "#66B84E"], "tintNoise": 0.04,
///      "paving": {"color": "#7C8CB4", "joints": "#56648F",
///                 "areas": [{"shape": "circle", "center": [0, 0], "radius": 5}]},
///      "tufts": {"density": 0.2, "colors": ["#8AD660"]},
///      "edge": {"color": "#1F7A58", "width": 3},
///      "sea": {"color": "#3FA6D8", "foam": "#EAF8FF", "from": 15}, "seed": 7}
class Floor {
public:
    explicit Floor(FloorDescription description) : description_(std::move(description)) {}
    const FloorDescription& Description() const { return description_; }

    static constexpr std::string_view kResourceKind = "floor";
    static constexpr std::array<std::string_view, 1> kResourceExtensions = {".json"};
    static std::unique_ptr<Floor> ReadResource(const ResourceFile& file, Resources& resources);

private:
    FloorDescription description_;
};

/// Reads a floor description from JSON text; false, having logged every fault as
/// `<source>: <entry>: <reason>`, when it is malformed or out of range.
[[nodiscard]] bool ReadFloorDescription(std::string_view text, std::string_view source,
                                        FloorDescription& out);

/// The floor as one mesh on bone 0, without a hull.
Mesh BuildFloorMesh(const FloorDescription& description);

}  // namespace engine
