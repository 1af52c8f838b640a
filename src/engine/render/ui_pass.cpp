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
namespace {

bool SameState(const UiDrawCommand& a, const UiDrawCommand& b) {
    return a.texture == b.texture && a.shading == b.shading && a.grey == b.grey && a.clip == b.clip;
}

}  // namespace

void GlRenderer::DrawInterface(World& world, const Rect& viewport) {
    uiScratch_.Clear();
    if (const DrawRegistry* registry = world.Find<DrawRegistry>()) {
        std::vector<const CanvasDrawable*> canvases(registry->Canvases().begin(), registry->Canvases().end());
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
    if (list.indices.empty() || list.commands.empty()) return;
    glViewport(int(viewport.x), int(viewport.y), int(viewport.width), int(viewport.height));
    SetDrawState(false, false, true);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    ui_.Use();
    ui_.Set("uTexture", 0);
    ui_.Set("uScreenToClip", Vec4{2.0f / kScreenWidth, 2.0f / kScreenHeight, -1.0f, -1.0f});
    glBindVertexArray(streamArray_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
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

    const float sx = viewport.width / kScreenWidth, sy = viewport.height / kScreenHeight;
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    int shading = -1, grey = -1;
    const Texture* bound = nullptr;
    bool anyBound = false;
    for (size_t i = 0; i < list.commands.size();) {
        UiDrawCommand command = list.commands[i++];
        // Neighbours with the same state and following indices draw as one.
        while (i < list.commands.size() && SameState(list.commands[i], command) &&
               list.commands[i].firstIndex == command.firstIndex + command.indexCount)
            command.indexCount += list.commands[i++].indexCount;
        if (command.indexCount == 0) continue;
        // The clip rectangle in the target's pixels, inside the viewport.
        const float x0 = std::max(viewport.x + command.clip.x * sx, viewport.x);
        const float y0 = std::max(viewport.y + command.clip.y * sy, viewport.y);
        const float x1 =
            std::min(viewport.x + (command.clip.x + command.clip.width) * sx, viewport.x + viewport.width);
        const float y1 =
            std::min(viewport.y + (command.clip.y + command.clip.height) * sy, viewport.y + viewport.height);
        if (x1 <= x0 || y1 <= y0) continue;
        const int left = int(std::lround(x0)), bottom = int(std::lround(y0));
        glScissor(left, bottom, int(std::lround(x1)) - left, int(std::lround(y1)) - bottom);
        if (!anyBound || bound != command.texture) {
            cache_->Use(command.texture);
            bound = command.texture;
            anyBound = true;
        }
        const int wantShading = command.shading == UiShading::Text ? 1 : 0;
        if (wantShading != shading) ui_.Set("uShading", shading = wantShading);
        if (int(command.grey) != grey) ui_.Set("uGrey", grey = int(command.grey));
        glDrawElements(GL_TRIANGLES, GLsizei(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(command.firstIndex) * sizeof(uint32_t)));
        Count(int(command.indexCount));
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
