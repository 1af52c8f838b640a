#pragma once
/// Flat geometry in screen pixels: what the interface (and the developer overlay) hands to the
/// renderer each frame.
///
/// Vertices are in logical screen pixels (origin bottom left, y up; see `Screen`), colours
/// premultiplied. Commands run in order; consecutive quads of the same state share one.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct UiVertex {
    Vec2 position;
    /// Texture coordinates, (0, 0) at the texture's top left.
    Vec2 uv;
    /// Premultiplied RGBA8, memory order r, g, b, a.
    uint32_t color = 0xFFFFFFFF;
    /// Text only: the premultiplied outline colour.
    uint32_t outline = 0;
};

enum class UiShading : uint8_t {
    /// texture x colour. A null texture is plain white.
    Image,
    /// Glyph page: red holds the fill's coverage, green the outline's; mixes colour over outline.
    Text,
};

struct UiDrawCommand {
    const Texture* texture = nullptr;
    UiShading shading = UiShading::Image;
    /// Drawn in grey (greyed-out widgets).
    bool grey = false;
    /// Pixels outside this rectangle are not drawn.
    Rect clip{0, 0, 1e9f, 1e9f};
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class DrawList {
public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear();
    /// Starts a command with this state unless the last one already has it.
    void SetState(const Texture* texture, UiShading shading, bool grey, const Rect& clip);
    /// Adds a quad to the current command: corners in order bottom-left, bottom-right,
    /// top-right, top-left.
    void AddQuad(const UiVertex& bl, const UiVertex& br, const UiVertex& tr, const UiVertex& tl);
    /// Adds a rectangle with texture area uv = (u0, v0, u1, v1), (u0, v0) being its top left.
    void AddRect(const Rect& rect, Vec4 uv, uint32_t color, uint32_t outline = 0);
    /// Adds a triangle fan or strip-free polygon: triangles as index triples into `corners`.
    void AddTriangles(const UiVertex* corners, int count, const uint32_t* triangleIndices, int indexCount);
    /// Appends another list, its commands after this one's.
    void Append(const DrawList& other);

private:
    UiDrawCommand& Current();
};

}  // namespace engine
