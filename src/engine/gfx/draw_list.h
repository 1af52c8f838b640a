#pragma once
/// Flat geometry in screen pixels: what the interface (and the developer overlay) hands to the
/// renderer each frame.
///
/// Vertices are in logical screen pixels (origin bottom left, y up; see `Screen`), colours
/// premultiplied. Commands run in order; consecutive quads share one as long as their states
/// can (see `CanJoin`).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

enum class UiShading : uint8_t {
    /// texture x colour. A null texture is plain white.
    Image,
    /// Glyph page: red holds the fill's coverage, green the outline's; mixes colour over outline.
    Text,
};

struct UiVertex {
    Vec2 position;
    /// Texture coordinates, (0, 0) at the texture's top left.
    Vec2 uv;
    /// Premultiplied RGBA8, memory order r, g, b, a.
    uint32_t color = 0xFFFFFFFF;
    /// Text only: the premultiplied outline colour.
    uint32_t outline = 0;
    /// Which of its command's textures it samples, and how; the list sets it from its state.
    UiShading shading = UiShading::Image;
};

/// One draw call. Images and text share a call: Image vertices sample `texture`, Text vertices
/// `glyphPage`, so a window whose sprites lie on one atlas page and whose text lies on one
/// glyph page draws in one call per clip.
struct UiDrawCommand {
    /// What Image vertices sample (null: plain white), when `images` is set.
    const Texture* texture = nullptr;
    /// What Text vertices sample, when `text` is set.
    const Texture* glyphPage = nullptr;
    /// Whether it holds images, text: a slot that is not used takes any texture.
    bool images = false;
    bool text = false;
    /// Drawn in grey (greyed-out widgets).
    bool grey = false;
    /// Pixels outside this rectangle are not drawn.
    Rect clip{0, 0, 1e9f, 1e9f};
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Whether `next` can draw in the same call as `command`: the same grey and clip, and the same
/// texture in each slot that both use.
bool CanJoin(const UiDrawCommand& command, const UiDrawCommand& next);
/// Adds `next` (whose indices follow) to `command`'s call.
void Join(UiDrawCommand& command, const UiDrawCommand& next);

/// A rectangle that the list paints opaque from its index `fromIndex` on: whatever was drawn
/// inside it before that index is hidden.
struct UiCover {
    Rect rect;
    uint32_t fromIndex = 0;
};

class DrawList {
public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    /// In order of `fromIndex`.
    std::vector<UiCover> covers;

    void Clear();
    /// Sets how the quads that follow draw: from `texture`, shaded as `shading`. They go into
    /// the last command when it can take them, else into a new one.
    void SetState(const Texture* texture, UiShading shading, bool grey, const Rect& clip);
    /// Adds a quad to the current command: corners in order bottom-left, bottom-right,
    /// top-right, top-left.
    void AddQuad(const UiVertex& bl, const UiVertex& br, const UiVertex& tr, const UiVertex& tl);
    /// Adds a rectangle with texture area uv = (u0, v0, u1, v1), (u0, v0) being its top left.
    void AddRect(const Rect& rect, Vec4 uv, uint32_t color, uint32_t outline = 0);
    /// Adds a triangle fan or strip-free polygon: triangles as index triples into `corners`.
    void AddTriangles(const UiVertex* corners, int count, const uint32_t* triangleIndices, int indexCount);
    /// Appends another list, its commands after this one's (its first joining this one's last
    /// when it can).
    void Append(const DrawList& other);
    /// Notes that what the list paints from index `fromIndex` on covers `rect` opaquely; a
    /// cover smaller than a panel is not kept.
    void AddCover(const Rect& rect, uint32_t fromIndex);
    /// This list's indices and commands without the triangles that lie, within their clip,
    /// under a cover painted after them: drawing those would change no pixel. A command left
    /// without triangles is left out.
    void VisibleParts(std::vector<uint32_t>& visibleIndices,
                      std::vector<UiDrawCommand>& visibleCommands) const;

private:
    UiDrawCommand& Current();
    /// Whether the triangle at index `first`, cut to `clip`, lies under a later cover.
    bool TriangleHidden(uint32_t first, const Rect& clip) const;
    void Stamp(size_t firstVertex);

    UiShading shading_ = UiShading::Image;
};

}  // namespace engine
