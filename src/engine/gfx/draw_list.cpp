#include "engine/gfx/draw_list.h"

namespace engine {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
}

void DrawList::SetState(const Texture* texture, UiShading shading, bool grey, const Rect& clip) {
    if (!commands.empty()) {
        UiDrawCommand& last = commands.back();
        if (last.texture == texture && last.shading == shading && last.grey == grey && last.clip == clip)
            return;
        if (last.indexCount == 0) {
            last = {texture, shading, grey, clip, uint32_t(indices.size()), 0};
            return;
        }
    }
    commands.push_back({texture, shading, grey, clip, uint32_t(indices.size()), 0});
}

UiDrawCommand& DrawList::Current() {
    if (commands.empty()) commands.push_back({});
    return commands.back();
}

void DrawList::AddQuad(const UiVertex& bl, const UiVertex& br, const UiVertex& tr, const UiVertex& tl) {
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {bl, br, tr, tl});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    Current().indexCount += 6;
}

void DrawList::AddRect(const Rect& r, Vec4 uv, uint32_t color, uint32_t outline) {
    AddQuad({{r.x, r.y}, {uv.x, uv.w}, color, outline}, {{r.x + r.width, r.y}, {uv.z, uv.w}, color, outline},
            {{r.x + r.width, r.y + r.height}, {uv.z, uv.y}, color, outline},
            {{r.x, r.y + r.height}, {uv.x, uv.y}, color, outline});
}

void DrawList::AddTriangles(const UiVertex* corners, int count, const uint32_t* triangleIndices,
                            int indexCount) {
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners, corners + count);
    for (int i = 0; i < indexCount; ++i) indices.push_back(base + triangleIndices[i]);
    Current().indexCount += uint32_t(indexCount);
}

void DrawList::Append(const DrawList& other) {
    const auto vertexBase = uint32_t(vertices.size());
    const auto indexBase = uint32_t(indices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices) indices.push_back(vertexBase + index);
    for (UiDrawCommand command : other.commands) {
        command.firstIndex += indexBase;
        commands.push_back(command);
    }
}

}  // namespace engine
