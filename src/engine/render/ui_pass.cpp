// The canvases and the developer overlay: 2D geometry in logical screen pixels, drawn
// unsampled after the world is resolved.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/platform/screen.h"
#include "engine/render/dev_overlay.h"
#include "engine/render/gl_renderer.h"

namespace engine {

// Gathers the canvases' geometry, lowest sort order first, into one shared scratch list, with the
// visible developer overlay last so that it lies over them all. The list is then reduced to its
// visible parts, uploaded once to the stream buffers and drawn command by command, each clipped by
// a scissor rectangle. Nothing is depth tested, so the order of appending decides what covers
// what.
void GlRenderer::DrawInterface(World& world, const Rect& viewport) {
    uiScratch_.Clear();
    if (const DrawRegistry* registry = world.Find<DrawRegistry>()) {
        std::vector<const CanvasDrawable*> canvases(registry->Canvases().begin(), registry->Canvases().end());
        // Stable, so canvases of equal order keep the registry's order and do not swap places
        // between frames.
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](const CanvasDrawable* a, const CanvasDrawable* b) {
                             return a->DrawSortOrder() < b->DrawSortOrder();
                         });
        for (const CanvasDrawable* canvas : canvases) uiScratch_.Append(canvas->DrawUi());
    }
    if (const DevOverlay* overlay = world.Find<DevOverlay>(); overlay && overlay->Visible())
        uiScratch_.Append(overlay->Draw());
    DrawUiList(uiScratch_, viewport);
}

void GlRenderer::DrawUiList(const DrawList& list, const Rect& viewport) {
    // Returns before any GL state is touched.
    if (list.indices.empty() || list.commands.empty()) return;
    // What opaque panels drawn later hide costs the driver its pixels and changes none.
    list.VisibleParts(uiIndices_, uiCommands_);
    glViewport(int(viewport.x), int(viewport.y), int(viewport.width), int(viewport.height));
    SetDrawState(false, false, true);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    ui_.Use();
    ui_.Set("uTexture", 0);
    ui_.Set("uGlyphs", 1);
    // Scale in xy and offset in zw: x = 0 maps to -1 and x = kScreenWidth to 2 - 1 = 1.
    ui_.Set("uScreenToClip", Vec4{2.0f / kScreenWidth, 2.0f / kScreenHeight, -1.0f, -1.0f});
    glBindVertexArray(streamArray_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
    // The vertices go up whole: the reduced indices still refer to positions in the original list.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    // The element buffer binding belongs to the bound vertex array, so streamArray_ has to be
    // bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(uiIndices_.size() * sizeof(uint32_t)), uiIndices_.data(),
                 GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, outline)));
    glEnableVertexAttribArray(4);
    // Not normalised, unlike the colours: a byte of 3 reaches the shader as 3.0, not as 3/255.
    glVertexAttribPointer(4, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, shading)));

    const float sx = viewport.width / kScreenWidth, sy = viewport.height / kScreenHeight;
    glEnable(GL_SCISSOR_TEST);
    // Matches neither 0 nor 1, so the first command drawn sets uGrey.
    int grey = -1;
    // What each unit holds; the unit of a slot that a command does not use keeps its texture.
    const Texture* bound[2] = {nullptr, nullptr};
    // Kept apart from the pointers because a null texture is a valid request, which must still be
    // bound the first time.
    bool anyBound[2] = {false, false};
    auto bind = [&](int unit, const Texture* texture) {
        if (anyBound[unit] && bound[unit] == texture) return;
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        cache_->Use(texture);
        bound[unit] = texture;
        anyBound[unit] = true;
    };
    const std::vector<UiDrawCommand>& commands = uiCommands_;
    for (size_t i = 0; i < commands.size();) {
        // A copy, since joining changes it. A command with 6 indices from 0 can take in one that
        // starts at 6, but not one that starts at 12.
        UiDrawCommand command = commands[i++];
        // Neighbours that can share the call, with following indices, draw as one.
        while (i < commands.size() && CanJoin(command, commands[i]) &&
               commands[i].firstIndex == command.firstIndex + command.indexCount)
            Join(command, commands[i++]);
        if (command.indexCount == 0) continue;
        // The clip rectangle in the target's pixels, inside the viewport.
        const float x0 = std::max(viewport.x + command.clip.x * sx, viewport.x);
        const float y0 = std::max(viewport.y + command.clip.y * sy, viewport.y);
        const float x1 =
            std::min(viewport.x + (command.clip.x + command.clip.width) * sx, viewport.x + viewport.width);
        const float y1 =
            std::min(viewport.y + (command.clip.y + command.clip.height) * sy, viewport.y + viewport.height);
        if (x1 <= x0 || y1 <= y0) continue;
        // Edges are rounded, not sizes, so that clips sharing an edge neither gap nor overlap:
        // 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
        const int left = int(std::lround(x0)), bottom = int(std::lround(y0));
        glScissor(left, bottom, int(std::lround(x1)) - left, int(std::lround(y1)) - bottom);
        if (command.images) bind(0, command.texture);
        if (command.text) bind(1, command.glyphPage);
        if (int(command.grey) != grey) ui_.Set("uGrey", grey = int(command.grey));
        // The offset is in bytes: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(command.firstIndex) * sizeof(uint32_t)));
        Count(int(command.indexCount));
    }
    // Left on, the last clip would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    // Binding a glyph page may have left unit 1 active.
    glActiveTexture(GL_TEXTURE0);
    // The world passes share the vertex array and know nothing of this attribute.
    glDisableVertexAttribArray(4);
}

}  // namespace engine
