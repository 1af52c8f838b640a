/*
 * Gathers interface geometry into shared vertex and index arrays and divides the indices into draw
 * commands, as few as the state changes allow. State is set first and applies to the geometry
 * added after it; each command covers one unbroken run of indices. Whole lists can be appended to
 * one another, and opaque areas recorded as covers let `VisibleParts` leave out the triangles
 * beneath them.
 */
#include "engine/gfx/draw_list.h"

#include <cmath>

namespace engine {

// A command has room for one image texture and one glyph page, and each vertex carries its own
// shading, so images and text can share a call. Images of texture A, then text, then A again stay
// one command; a texture B after them starts another.
bool CanJoin(const UiDrawCommand& command, const UiDrawCommand& next) {
    if (command.grey != next.grey || !(command.clip == next.clip)) return false;
    if (command.images && next.images && command.texture != next.texture) return false;
    if (command.text && next.text && command.glyphPage != next.glyphPage) return false;
    return true;
}

void Join(UiDrawCommand& command, const UiDrawCommand& next) {
    if (next.images) {
        command.texture = next.texture;
        command.images = true;
    }
    if (next.text) {
        command.glyphPage = next.glyphPage;
        command.text = true;
    }
    command.indexCount += next.indexCount;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    covers.clear();
    shading_ = UiShading::Image;
}

void DrawList::SetState(const Texture* texture, UiShading shading, bool grey, const Rect& clip) {
    // Kept apart from the command, since a joined command may hold both shadings; `Stamp` writes
    // it into each new vertex.
    shading_ = shading;
    UiDrawCommand wanted;
    if (shading == UiShading::Text) {
        wanted.glyphPage = texture;
        wanted.text = true;
    } else {
        wanted.texture = texture;
        wanted.images = true;
    }
    wanted.grey = grey;
    wanted.clip = clip;
    wanted.firstIndex = uint32_t(indices.size());
    if (!commands.empty()) {
        UiDrawCommand& last = commands.back();
        // A state that nothing was drawn with is replaced, so repeated changes leave no empty
        // commands behind.
        if (last.indexCount == 0) {
            last = wanted;
            return;
        }
        if (CanJoin(last, wanted)) {
            Join(last, wanted);
            return;
        }
    }
    commands.push_back(wanted);
}

// The reference holds until `commands` next grows; the callers below extend only vertices and
// indices before they use it.
UiDrawCommand& DrawList::Current() {
    // Quads added before any state are plain images.
    if (commands.empty()) SetState(nullptr, UiShading::Image, false, UiDrawCommand{}.clip);
    return commands.back();
}

void DrawList::Stamp(size_t firstVertex) {
    for (size_t i = firstVertex; i < vertices.size(); ++i) vertices[i].shading = shading_;
}

void DrawList::AddQuad(const UiVertex& bl, const UiVertex& br, const UiVertex& tr, const UiVertex& tl) {
    UiDrawCommand& command = Current();
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {bl, br, tr, tl});
    Stamp(base);
    // Two triangles share the diagonal from bl to tr: with base 8 the indices are 8, 9, 10 and 8,
    // 10, 11.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    command.indexCount += 6;
}

void DrawList::AddRect(const Rect& r, Vec4 uv, uint32_t color, uint32_t outline) {
    AddQuad({{r.x, r.y}, {uv.x, uv.w}, color, outline}, {{r.x + r.width, r.y}, {uv.z, uv.w}, color, outline},
            {{r.x + r.width, r.y + r.height}, {uv.z, uv.y}, color, outline},
            {{r.x, r.y + r.height}, {uv.x, uv.y}, color, outline});
}

// `triangleIndices` count from 0 within `corners`. `indexCount` must be a multiple of three, as
// `VisibleParts` walks each command in whole triangles.
void DrawList::AddTriangles(const UiVertex* corners, int count, const uint32_t* triangleIndices,
                            int indexCount) {
    UiDrawCommand& command = Current();
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners, corners + count);
    Stamp(base);
    for (int i = 0; i < indexCount; ++i) indices.push_back(base + triangleIndices[i]);
    command.indexCount += uint32_t(indexCount);
}

// Shifts the other list's numbers past this one's: with 8 vertices and 12 indices here, its index
// 3 becomes 11 and a command starting at 6 starts at 18. `other` must be a different list, since
// the loops read its arrays while growing these. Set the state again before adding more geometry,
// because the last command may now carry the other list's state.
void DrawList::Append(const DrawList& other) {
    const auto vertexBase = uint32_t(vertices.size());
    const auto indexBase = uint32_t(indices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices) indices.push_back(vertexBase + index);
    for (UiDrawCommand command : other.commands) {
        if (command.indexCount == 0) continue;
        command.firstIndex += indexBase;
        if (!commands.empty() &&
            commands.back().firstIndex + commands.back().indexCount == command.firstIndex &&
            CanJoin(commands.back(), command)) {
            Join(commands.back(), command);
            continue;
        }
        commands.push_back(command);
    }
    for (UiCover cover : other.covers) {
        cover.fromIndex += indexBase;
        covers.push_back(cover);
    }
}

void DrawList::AddCover(const Rect& rect, uint32_t fromIndex) {
    // Every triangle drawn before a cover is tested against it each frame, and a small one hides
    // too few pixels to pay for that: a button hides no more than the bit of backdrop under it.
    constexpr float kLeastCoverArea = 360.0f * 360.0f;
    // The sides are tested one by one because two negative ones would give a positive area. 300 by
    // 400 is dropped (120000 against 129600), 400 by 400 is kept.
    if (rect.width > 0 && rect.height > 0 && rect.width * rect.height >= kLeastCoverArea)
        covers.push_back({rect, fromIndex});
}

// Tests the triangle's bounding box, so it may keep a hidden triangle but does not drop one that
// shows past the cover. A single cover must contain the whole box; two that do so together do not
// count.
bool DrawList::TriangleHidden(uint32_t first, const Rect& clip) const {
    const uint32_t end = first + 3;
    const Vec2 a = vertices[indices[first]].position, b = vertices[indices[first + 1]].position,
               c = vertices[indices[first + 2]].position;
    // Only what falls inside the clip is drawn.
    const float x0 = std::fmax(std::fmin(a.x, std::fmin(b.x, c.x)), clip.x);
    const float y0 = std::fmax(std::fmin(a.y, std::fmin(b.y, c.y)), clip.y);
    const float x1 = std::fmin(std::fmax(a.x, std::fmax(b.x, c.x)), clip.x + clip.width);
    const float y1 = std::fmin(std::fmax(a.y, std::fmax(b.y, c.y)), clip.y + clip.height);
    if (x1 <= x0 || y1 <= y0) return false;
    // Runs from the newest cover back and stops at the first one the triangle is not wholly
    // beneath, which relies on covers being added in rising `fromIndex`. A triangle at 6 ends at
    // 9: a cover from 12 can hide it, one from 6 ends the search.
    for (auto cover = covers.rbegin(); cover != covers.rend() && cover->fromIndex >= end; ++cover) {
        const Rect& r = cover->rect;
        if (x0 >= r.x && y0 >= r.y && x1 <= r.x + r.width && y1 <= r.y + r.height) return true;
    }
    return false;
}

// The resulting indices still point into this list's `vertices`, which are not compacted.
void DrawList::VisibleParts(std::vector<uint32_t>& visibleIndices,
                            std::vector<UiDrawCommand>& visibleCommands) const {
    visibleIndices.clear();
    visibleCommands.clear();
    if (covers.empty()) {
        visibleIndices = indices;
        visibleCommands = commands;
        return;
    }
    visibleIndices.reserve(indices.size());
    visibleCommands.reserve(commands.size());
    for (UiDrawCommand command : commands) {
        const uint32_t first = command.firstIndex, end = first + command.indexCount;
        command.firstIndex = uint32_t(visibleIndices.size());
        for (uint32_t i = first; i + 2 < end; i += 3) {
            if (TriangleHidden(i, command.clip)) continue;
            visibleIndices.push_back(indices[i]);
            visibleIndices.push_back(indices[i + 1]);
            visibleIndices.push_back(indices[i + 2]);
        }
        command.indexCount = uint32_t(visibleIndices.size()) - command.firstIndex;
        // Left in, an emptied call would keep its neighbours from joining.
        if (command.indexCount > 0) visibleCommands.push_back(command);
    }
}

}  // namespace engine
