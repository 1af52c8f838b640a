// The driver made ready before the first frame: each program in each state that a frame uses
// draws once with no area, so that the driver builds its code for them while nothing waits.
#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/texture.h"
#include "engine/platform/camera.h"
#include "engine/render/gl_renderer.h"

namespace engine {
namespace {

// A few pixels are enough: what the driver builds depends on the formats and on whether the
// sides are powers of two (atlas and glyph pages are, icon pages and model pictures are not),
// not on the size.
constexpr int kStandInPixels = 4;
constexpr int kUnevenPixels = 3;

// One triangle with every corner on one point, body and hull: it covers no pixel.
Mesh PointMesh() {
    Mesh mesh;
    mesh.vertices.resize(3);
    mesh.indices = {0, 1, 2};
    mesh.hullVertices.resize(3);
    mesh.hullIndices = {0, 1, 2};
    return mesh;
}

}  // namespace

void GlRenderer::PrepareDriver(const std::function<bool()>& enough) {
    warmingUp_ = true;
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    glDisable(GL_DITHER);
    // Stand-ins sampled as the interface's pictures are: eight bits a channel, linear, clamped;
    // the glyph page's of its own two channels.
    Texture page(Image(kStandInPixels, kStandInPixels));
    Texture unevenPage(Image(kUnevenPixels, kUnevenPixels));
    Texture glyphs(Image(kStandInPixels, kStandInPixels, PixelFormat::Rg8));
    const Mesh point = PointMesh();

    MaterialParams opaque;
    opaque.shadow = ShadowKind::Flattened;
    MaterialParams seeThrough = opaque;
    seeThrough.xray = true;
    MaterialParams translucent;
    translucent.alpha = 0.5f;
    translucent.shadow = ShadowKind::Blob;
    translucent.shadowRadius = 0;
    const std::vector<MeshItem> items{{nullptr, &point, &opaque, 0, 1},
                                      {nullptr, &point, &seeThrough, 0, 1},
                                      {nullptr, &point, &translucent, 0, 1}};
    ViewSetup setup;
    setup.view = Mat4::Identity();
    setup.projection = Mat4::Identity();

    // The world into a camera's texture and into the window, then its grade; meshes with
    // their outlines, the bodies that show through covers, and the shadows.
    RenderTarget cameraTarget, unevenTarget;
    cameraTarget.Ensure(kStandInPixels, kStandInPixels, 0);
    unevenTarget.Ensure(kUnevenPixels, kUnevenPixels, 0);
    auto drawWorld = [&](GLuint framebuffer, bool flipY) {
        bones_.assign(1, Mat4::Identity());
        UploadBones();
        const PassTarget pass{framebuffer,    0,     0,    kStandInPixels, kStandInPixels, kStandInPixels,
                              kStandInPixels, flipY, false};
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, kStandInPixels, kStandInPixels);
        DrawShadows(items, setup, pass);
        DrawMeshItems(items, setup, pass);
    };
    const GLuint framebuffers[] = {cameraTarget.framebuffer, GLuint(destination)};
    for (GLuint framebuffer : framebuffers) {
        if (enough()) break;
        drawWorld(framebuffer, framebuffer != GLuint(destination));
    }
    // The grade and the scenery's copy draw the whole target: an empty scissor keeps every pixel.
    for (const RenderTarget* target : {&cameraTarget, &unevenTarget}) {
        if (enough()) break;
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
        GradeTarget(*target, ColorGrade{});
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination));
        SetDrawState(false, false, true);
        blit_.Use();
        blit_.Set("uTexture", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, target->color);
        glBindVertexArray(blitArray_);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glDisable(GL_SCISSOR_TEST);
    }
    // An icon's multisampled slot, its resolve and its copy into a page.
    if (!enough() && settings_.msaaSamples > 1) {
        RenderTarget slot, slotPage;
        slot.Ensure(kStandInPixels, kStandInPixels, settings_.msaaSamples);
        slotPage.Ensure(kStandInPixels, kStandInPixels, 0, 0, 0, false);
        const PassTarget pass{slot.DrawBuffer(), 0,    0,   kStandInPixels, kStandInPixels, kStandInPixels,
                              kStandInPixels,    true, true};
        glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
        glViewport(0, 0, kStandInPixels, kStandInPixels);
        DrawMeshItems({items[0]}, setup, pass);
        slot.Resolve(0, 0, kStandInPixels, kStandInPixels);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, slot.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, slotPage.framebuffer);
        glBlitFramebuffer(0, 0, kStandInPixels, kStandInPixels, 0, 0, kStandInPixels, kStandInPixels,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        slot.Release();
        slotPage.Release();
    }
    // The interface: images and text in one call, into the window.
    for (const Texture* images : {&page, &unevenPage}) {
        if (enough()) break;
        DrawList list;
        list.vertices.resize(3);
        list.vertices[1].shading = UiShading::Text;
        list.indices = {0, 1, 2};
        UiDrawCommand command;
        command.texture = images;
        command.glyphPage = &glyphs;
        command.images = command.text = true;
        command.indexCount = 3;
        list.commands.push_back(command);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination));
        DrawUiList(list, {0, 0, float(kStandInPixels), float(kStandInPixels)});
    }
    glFlush();
    cameraTarget.Release();
    unevenTarget.Release();
    bones_.clear();
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination));
    stats_ = {};
    warmingUp_ = false;
}

}  // namespace engine
