#include "engine/gfx/draw_list.h"

namespace engine {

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
    shading_ = UiShading::Image;
}

void DrawList::SetState(const Texture* texture, UiShading shading, bool grey, const Rect& clip) {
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
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    command.indexCount += 6;
}

void DrawList::AddRect(const Rect& r, Vec4 uv, uint32_t color, uint32_t outline) {
    AddQuad({{r.x, r.y}, {uv.x, uv.w}, color, outline}, {{r.x + r.width, r.y}, {uv.z, uv.w}, color, outline},
            {{r.x + r.width, r.y + r.height}, {uv.z, uv.y}, color, outline},
            {{r.x, r.y + r.height}, {uv.x, uv.y}, color, outline});
}

void DrawList::AddTriangles(const UiVertex* corners, int count, const uint32_t* triangleIndices,
                            int indexCount) {
    UiDrawCommand& command = Current();
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners, corners + count);
    Stamp(base);
    for (int i = 0; i < indexCount; ++i) indices.push_back(base + triangleIndices[i]);
    command.indexCount += uint32_t(indexCount);
}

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
}

}  // namespace engine
