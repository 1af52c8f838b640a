/*
 * Draws a frame in OpenGL ES 3 into whatever framebuffer the caller has bound. DrawFrame runs the
 * stages in order: icons into atlas pages, cameras with a target texture, the window's cameras,
 * then the interface on top. Where multisampling is on, a pass draws into sampled buffers that are
 * resolved into a plain texture or the destination before anything reads them. RenderTarget holds
 * those buffers and rebuilds them when a size, format or sample count changes. The frame's end
 * feeds its time to the governor and lets go of idle buffers, so one frame affects how the next is
 * drawn.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/resources.h"
#include "engine/core/freed_memory.h"
#include "engine/core/log.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/gfx/texture.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/shaders.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// In texels. A matrix takes four of them, so a row holds 256 matrices.
constexpr int kBonesTextureWidth = 1024;
const Color kLetterbox = Color::Black();

void ClearTo(Color straight) {
    glClearColor(straight.r * straight.a, straight.g * straight.a, straight.b * straight.a, straight.a);
}

ViewSetup ViewOf(const Camera& camera) {
    ViewSetup setup;
    setup.view = camera.WorldToCameraMatrix();
    setup.projection = camera.ProjectionMatrix();
    setup.position = camera.Transform().Position();
    setup.rotation = camera.Transform().Rotation();
    setup.orthographic = camera.orthographic;
    setup.orthographicSize = camera.orthographicSize;
    setup.fieldOfView = camera.fieldOfView;
    setup.aspect = camera.Aspect();
    setup.nearClip = camera.nearClipPlane;
    setup.farClip = camera.farClipPlane;
    setup.layers = uint32_t(camera.cullingMask);
    setup.invertCulling = camera.invertCulling;
    setup.camera = &camera;
    return setup;
}

// The view of an icon: the model turned by the view's yaw, seen from the front and a little
// above, scaled to fill its slot. Turning the camera the other way turns the model.
ViewSetup IconViewOf(const IconAtlas::Pending& icon) {
    // At yaw 0 the camera is turned 180 degrees to face the model's front; a yaw of 30 makes it
    // 150.
    const Quat rotation = Quat::Euler(icon.view.pitchDegrees, 180.0f - icon.view.yawDegrees, 0);
    // The camera looks along its positive z and GL's view space along negative z, so z is negated
    // after the move into camera space. The nearest point then has the greatest z.
    Mat4 flipZ;
    flipZ.At(2, 2) = -1.0f;
    const Mat4 turn = flipZ * Mat4::TRS({}, rotation, Vec3::One()).Inverse();
    Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : icon.mesh.vertices) {
        // An index past the last bone takes the last one, so the lookup stays inside the array. A
        // mesh without bones is measured under the identity, the matrix DrawIcons uploads for it.
        const int bone = std::min<int>(v.bone, std::max(icon.boneCount, 1) - 1);
        const Mat4& pose = icon.boneCount > 0 ? icon.bones[bone] : Mat4::Identity();
        const Vec3 p = turn.MultiplyPoint(pose.MultiplyPoint(v.position));
        low = Min(low, p);
        high = Max(high, p);
    }
    // Only a mesh without vertices leaves the bounds crossed; they collapse to a point, and the
    // 0.01 below keeps the projection from having zero size.
    if (low.x > high.x) low = high = {};
    const Vec3 centre = (low + high) * 0.5f;
    // The slot is square, so the larger half extent decides. With a margin of 0.1, a half extent
    // of 2 is divided by 0.8 to give 2.5, leaving a tenth of the slot empty on each side. The
    // floor of 0.1 takes over for margins above 0.45, where the divisor would near zero or turn
    // negative.
    const float half = std::max({(high.x - low.x) * 0.5f, (high.y - low.y) * 0.5f, 0.01f}) /
                       std::max(1.0f - 2.0f * icon.view.margin, 0.1f);
    const float depth = high.z - low.z;
    ViewSetup setup;
    Mat4 shift;
    shift.At(0, 3) = -centre.x;
    shift.At(1, 3) = -centre.y;
    // Puts the nearest point at z = -1 and the farthest at -(depth + 1), so the planes at 0.5 and
    // depth + 2.5 leave 0.5 in front and 1.5 behind.
    shift.At(2, 3) = -(high.z + 1.0f);
    setup.view = shift * turn;
    setup.projection = Mat4::Ortho(-half, half, -half, half, 0.5f, depth + 2.5f);
    setup.rotation = rotation;
    setup.orthographicSize = half;
    setup.aspect = 1;
    return setup;
}

// The colour format of a framebuffer's first colour buffer (the window's back buffer for 0),
// as a multisampled buffer that resolves straight into it must have it.
GLenum ColorFormatOf(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLenum attachment = framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK;
    GLint bits[4] = {};
    const GLenum names[] = {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                            GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE};
    for (int i = 0; i < 4; ++i)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, names[i], &bits[i]);
    if (bits[0] == 10 && bits[1] == 10 && bits[2] == 10) return GL_RGB10_A2;
    if (bits[0] == 5 && bits[1] == 6 && bits[2] == 5) return GL_RGB565;
    return bits[3] == 0 && bits[0] == 8 ? GL_RGB8 : GL_RGBA8;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(RenderSettings settings, std::string& error) {
    auto renderer = std::make_unique<GlRenderer>(settings);
    if (!renderer->Initialise(error)) return nullptr;
    return renderer;
}

// RenderTarget

void RenderTarget::Ensure(int w, int h, int sampleCount, unsigned colorTexture, unsigned colorFormat,
                          bool withDepth) {
    // A name of 0 means that the target makes and owns its colour texture; a name passed in is
    // borrowed, attached here but left alone by Release.
    const bool borrowed = colorTexture != 0;
    if (colorFormat == 0) colorFormat = GL_RGBA8;
    // The borrowed name is compared as well: if the caller's texture now has another name, the
    // framebuffer would still hold the old one.
    if (framebuffer && w == width && h == height && sampleCount == samples && borrowed == borrowedColor &&
        (!borrowed || colorTexture == color) && colorFormat == sampledFormat && withDepth == depth) {
        // Asking for the target counts as use and holds off EndFrame. If only the drawing buffers
        // had gone, they are made again around the colour texture, whose picture was kept. This
        // path does not always bind a framebuffer, so callers bind what they draw into.
        idleFrames = 0;
        if (drawingReleased) MakeDrawingBuffers();
        return;
    }
    // Release resets every field to its default, so the new values can only be stored after it.
    Release();
    width = w;
    height = h;
    samples = sampleCount;
    sampledFormat = colorFormat;
    borrowedColor = borrowed;
    depth = withDepth;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (borrowed) {
        color = colorTexture;
    } else {
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    MakeDrawingBuffers();
}

// Makes what only drawing needs. Without multisampling that is a depth buffer on the main
// framebuffer; with it, a second framebuffer with its own colour and depth, while the main one
// keeps just the texture that Resolve fills.
void RenderTarget::MakeDrawingBuffers() {
    drawingReleased = false;
    if (samples <= 1) {
        if (!depth) return;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
        return;
    }
    glGenFramebuffers(1, &sampledFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer);
    glGenRenderbuffers(1, &sampledColor);
    glBindRenderbuffer(GL_RENDERBUFFER, sampledColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, sampledFormat, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampledColor);
    if (!depth) return;
    glGenRenderbuffers(1, &sampledDepthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, sampledDepthStencil);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              sampledDepthStencil);
}

void RenderTarget::Resolve(int x, int y, int w, int h) const {
    if (samples <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A blit is clipped by the scissor box, so a box left on would cut the copy short.
    glDisable(GL_SCISSOR_TEST);
    // GL ES 3 resolves only onto the same rectangle, without scaling or shifting, so DrawIcons
    // needs a second blit to place its picture in the page.
    glBlitFramebuffer(x, y, x + w, y + h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::ReleaseDrawing() {
    if (!framebuffer || drawingReleased) return;
    // The steps below change the binding, so it is read first. If the sampled framebuffer is
    // itself bound, its name is about to die, and the main one takes its place.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // The window's framebuffer is 0, as is the name of a multisampled one that was never made.
    const GLuint restored =
        sampledFramebuffer && GLuint(bound) == sampledFramebuffer ? framebuffer : GLuint(bound);
    // A deleted renderbuffer stays attached, and its storage held, in a framebuffer that is
    // not bound: detach it first.
    if (depthStencil) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    if (sampledFramebuffer) glDeleteFramebuffers(1, &sampledFramebuffer);
    const GLuint buffers[] = {depthStencil, sampledColor, sampledDepthStencil};
    for (GLuint buffer : buffers)
        if (buffer) glDeleteRenderbuffers(1, &buffer);
    depthStencil = sampledFramebuffer = sampledColor = sampledDepthStencil = 0;
    drawingReleased = true;
    glBindFramebuffer(GL_FRAMEBUFFER, restored);
}

bool RenderTarget::EndFrame() {
    if (!framebuffer || drawingReleased) return false;
    // Ensure sets the count to 0, so the buffers last for kDrawingKeptFrames calls without use and
    // go at the one after, which returns true.
    if (++idleFrames <= kDrawingKeptFrames) return false;
    ReleaseDrawing();
    return true;
}

void RenderTarget::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (sampledFramebuffer) glDeleteFramebuffers(1, &sampledFramebuffer);
    // A borrowed texture is its owner's to delete. The reset below puts the names back to 0, so a
    // second call finds nothing to free.
    if (color && !borrowedColor) glDeleteTextures(1, &color);
    const GLuint buffers[] = {depthStencil, sampledColor, sampledDepthStencil};
    for (GLuint buffer : buffers)
        if (buffer) glDeleteRenderbuffers(1, &buffer);
    *this = {};
}

// GlRenderer

GlRenderer::GlRenderer(RenderSettings settings) : settings_(settings) {}

GlRenderer::~GlRenderer() {
    screenTarget_.Release();
    imageTarget_.Release();
    iconTarget_.Release();
    gradeScratch_.Release();
    for (auto& [id, target] : textureTargets_) target.Release();
    for (auto& [key, scenery] : scenery_) scenery.target.Release();
    if (bonesTexture_) glDeleteTextures(1, &bonesTexture_);
    const GLuint buffers[] = {instanceBuffer_, streamVertices_, streamIndices_, blitVertices_};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {streamArray_, blitArray_};
    glDeleteVertexArrays(2, arrays);
}

bool GlRenderer::Initialise(std::string& error) {
    const struct {
        GlProgram& program;
        const char* vertex;
        const char* fragment;
        const char* defines;
    } programs[] = {
        {toon_, shaders::kMeshVertex, shaders::kToonFragment, ""},
        {hull_, shaders::kMeshVertex, shaders::kHullFragment, "#define HULL 1\n"},
        {shadow_, shaders::kMeshVertex, shaders::kShadowFragment, "#define SHADOW 1\n"},
        {xray_, shaders::kMeshVertex, shaders::kXrayFragment, ""},
        {blob_, shaders::kBlobVertex, shaders::kBlobFragment, ""},
        {fx_, shaders::kFxVertex, shaders::kFxFragment, ""},
        {ui_, shaders::kUiVertex, shaders::kUiFragment, ""},
        {blit_, shaders::kBlitVertex, shaders::kBlitFragment, ""},
        {grade_, shaders::kBlitVertex, shaders::kGradeFragment, ""},
    };
    for (const auto& p : programs)
        if (!p.program.Build(p.vertex, p.fragment, p.defines, error)) return false;
    // A software rasteriser misses the budget with multisampling at any window size worth
    // having: starting with it on would make the first frames of every scene slow ones.
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (settings_.adaptiveMsaa && rendererName && IsSoftwareRasteriser(rendererName))
        governor_ = MsaaGovernor({}, false);
    cache_ = std::make_unique<GpuCache>();
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &streamArray_);
    glGenBuffers(1, &streamVertices_);
    glGenBuffers(1, &streamIndices_);
    glGenVertexArrays(1, &blitArray_);
    glGenBuffers(1, &blitVertices_);
    // The vertex array records the buffer and layout that follow, so GradeTarget only binds it and
    // draws its six corners, two triangles over the unit square.
    glBindVertexArray(blitArray_);
    glBindBuffer(GL_ARRAY_BUFFER, blitVertices_);
    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    glGenTextures(1, &bonesTexture_);
    glBindTexture(GL_TEXTURE_2D, bonesTexture_);
    // GL ES 3 does not filter 32-bit float textures: with a linear filter this one would count as
    // incomplete, and the bones could not be read.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (glGetError() != GL_NO_ERROR) {
        error = "OpenGL ES 3 refused the renderer's set-up";
        return false;
    }
    return true;
}

void GlRenderer::Count(int indexCount, int instances) {
    ++stats_.drawCalls;
    stats_.triangles += indexCount / 3 * instances;
}

void GlRenderer::SetDrawState(bool depthTest, bool depthWrite, bool blend) {
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    if (blend) {
        glEnable(GL_BLEND);
        // Colours come premultiplied by alpha, so the source is added whole and only what lies
        // beneath is scaled.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

// Packs the matrices at 256 a row: 300 matrices are 1200 texels, hence 2 rows, and `bones_` grows
// to 512 entries. Its size afterwards is no longer the count of matrices put in.
void GlRenderer::UploadBones() {
    const int texels = int(bones_.size()) * 4;
    const int rows = std::max(1, (texels + kBonesTextureWidth - 1) / kBonesTextureWidth);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, bonesTexture_);
    if (rows > bonesTextureRows_) {
        bonesTextureRows_ = rows;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBonesTextureWidth, rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    // Whole rows, padded, so that one call uploads them.
    bones_.resize(size_t(rows) * kBonesTextureWidth / 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kBonesTextureWidth, rows, GL_RGBA, GL_FLOAT, bones_.data());
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::ClearPass(const PassTarget& target, const Camera& camera) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.x, target.y, target.width, target.height);
    // glClear ignores the viewport and would wipe the whole framebuffer; the scissor box keeps it
    // to this camera's part.
    glEnable(GL_SCISSOR_TEST);
    glScissor(target.x, target.y, target.width, target.height);
    // glClear obeys the depth and stencil masks, which an earlier draw may have left closed.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (camera.clearFlags == CameraClear::SolidColor) {
        ClearTo(camera.backgroundColor);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    // A camera that clears depth alone keeps the colours beneath and draws over them. With
    // Nothing, not even depth is cleared, though the framebuffer and viewport are still set.
    if (camera.clearFlags != CameraClear::Nothing) glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawCameraTargets(World& world, const std::vector<Camera*>& cameras) {
    const DrawRegistry* registry = world.Find<DrawRegistry>();
    for (const Camera* camera : cameras) {
        const Texture* texture = camera->targetTexture.get();
        if (!texture || texture->Width() <= 0 || texture->Height() <= 0) continue;
        const GpuTexture& gpu = cache_->Use(texture);
        const bool sampled =
            settings_.msaaSamples > 1 && camera->allowMsaa && (!settings_.adaptiveMsaa || governor_.On());
        RenderTarget& target = textureTargets_[texture->Id()];
        target.Ensure(gpu.width, gpu.height, sampled ? settings_.msaaSamples : 0, gpu.name);
        PassTarget pass{target.DrawBuffer(), 0,          0,    gpu.width, gpu.height,
                        gpu.width,           gpu.height, true, sampled};
        ClearPass(pass, *camera);
        DrawWorld(ViewOf(*camera), registry, pass);
        // Resolving comes first: GradeTarget reads the main framebuffer, which holds nothing new
        // until the samples are merged into it.
        target.Resolve(0, 0, gpu.width, gpu.height);
        if (camera->colorGrade.enabled) GradeTarget(target, camera->colorGrade);
    }
}

void GlRenderer::GradeTarget(const RenderTarget& target, const ColorGrade& grade) {
    const int w = target.width, h = target.height;
    // GL leaves the result undefined when a draw samples the texture it writes to, so the picture
    // is copied to a scratch target and graded from there back into its own texture.
    gradeScratch_.Ensure(w, h, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gradeScratch_.framebuffer);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, w, h);
    SetDrawState(false, false, false);
    glDisable(GL_CULL_FACE);
    grade_.Use();
    grade_.Set("uTexture", 0);
    grade_.Set("uUvRect", Vec4{0, 0, 1, 1});
    grade_.Set("uGrade", Vec4{grade.contrast, grade.brightness, grade.saturation, grade.exposure});
    grade_.Set("uGamma", grade.gamma);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gradeScratch_.color);
    glBindVertexArray(blitArray_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    Count(6);
}

// Works in three steps: reads back finished pictures, uploads those whose pixels the atlas already
// has, then draws what is still pending. Returns whether there was any work, which DrawFrame takes
// as a sign that memory was freed.
bool GlRenderer::DrawIcons(World& world) {
    IconAtlas* atlas = world.Find<IconAtlas>();
    if (!atlas || !atlas->HasWork()) return false;
    constexpr int kSlot = IconAtlas::kSlotPixels;
    // The page only takes copies of the slot.
    auto pageTarget = [&](const std::shared_ptr<Texture>& texture) -> RenderTarget& {
        const GpuTexture& page = cache_->Use(texture.get());
        RenderTarget& target = textureTargets_[texture->Id()];
        target.Ensure(page.width, page.height, 0, page.name, 0, false);
        return target;
    };
    // Pictures drawn at an earlier frame are read back now, when the driver has long finished
    // them, and kept on disk for the next start. The slot's rows are read and written as the
    // page holds them.
    for (const IconAtlas::Unkept& icon : atlas->TakeUnkept()) {
        Image pixels(kSlot, kSlot);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, pageTarget(icon.page).framebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(int(icon.slot.x), int(icon.slot.y), kSlot, kSlot, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels.data());
        atlas->Keep(icon.cacheKey, pixels);
    }
    for (const IconAtlas::Kept& icon : atlas->TakeKept()) {
        glBindTexture(GL_TEXTURE_2D, cache_->Use(icon.page.get()).name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, int(icon.slot.x), int(icon.slot.y), kSlot, kSlot, GL_RGBA,
                        GL_UNSIGNED_BYTE, icon.pixels.pixels.data());
    }
    if (atlas->PendingCount() == 0) return true;
    const int samples = settings_.msaaSamples > 1 ? settings_.msaaSamples : 0;
    iconTarget_.Ensure(kSlot, kSlot, samples);
    for (IconAtlas::Pending& icon : atlas->TakePending()) {
        RenderTarget& target = pageTarget(icon.page);

        bones_.clear();
        for (int i = 0; i < std::max(icon.boneCount, 1); ++i)
            bones_.push_back(icon.boneCount > 0 ? icon.bones[i] : Mat4::Identity());
        UploadBones();
        const ViewSetup setup = IconViewOf(icon);
        const PassTarget pass{iconTarget_.DrawBuffer(), 0, 0, kSlot, kSlot, kSlot, kSlot, true, samples > 1};
        glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
        glViewport(0, 0, kSlot, kSlot);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // An empty mesh still gets its slot, filled with the transparent clear.
        if (!icon.mesh.indices.empty()) {
            // A copy, so that forcing full opacity leaves the icon's own material as it was.
            // `items` points at this copy and at the icon's mesh, which both outlast the draw.
            MaterialParams material = icon.material;
            material.alpha = 1;
            const std::vector<MeshItem> items{
                {nullptr, &icon.mesh, &material, 0, std::max(icon.boneCount, 1)}};
            DrawMeshItems(items, setup, pass);
        }
        iconTarget_.Resolve(0, 0, kSlot, kSlot);
        // The slot's rectangle counts from the page's top, and the page holds its top row
        // first.
        const int x = int(icon.slot.x), y = int(icon.slot.y);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, iconTarget_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
        glBlitFramebuffer(0, 0, kSlot, kSlot, x, y, x + kSlot, y + kSlot, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // The atlas hears of the picture once its slot holds it. TakeUnkept ran earlier in this
        // call, so the read-back waits for a later one.
        atlas->Drawn(icon);
    }
    return true;
}

void GlRenderer::DrawFrame(World& world, int targetWidth, int targetHeight, const Rect& viewport) {
    const auto start = std::chrono::steady_clock::now();
    stats_ = {};
    ++frame_;
    const int uploadsBefore = cache_->Uploads();
    const size_t heldBefore = cache_->TextureCount() + cache_->MeshCount();
    // A freed texture takes its framebuffer along: the entry in textureTargets_ borrows the
    // texture's name, which GL may hand out again.
    for (uint64_t id : cache_->FreeReleased()) {
        auto it = textureTargets_.find(id);
        if (it == textureTargets_.end()) continue;
        it->second.Release();
        textureTargets_.erase(it);
    }
    // The caller's framebuffer is the destination, and icons and camera targets bind others, so it
    // is read before them. DrawToImage relies on this.
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    glDisable(GL_DITHER);

    // Whether this frame frees large blocks: pixels dropped after their upload, copies and
    // buffers released.
    bool freed = cache_->TextureCount() + cache_->MeshCount() < heldBefore;
    // DrawIcons stands on the left so that it runs whatever `freed` holds; `||` would skip it
    // otherwise.
    freed = DrawIcons(world) || freed;
    const std::vector<Camera*> cameras = Camera::AllEnabled(world);
    DrawCameraTargets(world, cameras);

    const bool sampled = settings_.msaaSamples > 1 && (!settings_.adaptiveMsaa || governor_.On());
    if (settings_.msaaSamples != lastSamples_) {
        lastSamples_ = settings_.msaaSamples;
        governor_.Reset();
    }
    const int vx = int(std::lround(viewport.x)), vy = int(std::lround(viewport.y));
    const int vw = int(std::lround(viewport.width)), vh = int(std::lround(viewport.height));
    // Clearing costs, four samples a pixel the more: skip it when the first camera clears the
    // whole target anyway.
    const Camera* first = nullptr;
    for (const Camera* camera : cameras)
        if (!camera->targetTexture) {
            first = camera;
            break;
        }
    const Rect whole{0, 0, float(kScreenWidth), float(kScreenHeight)};
    // All parts must hold: a camera on part of the screen, or a viewport smaller than the target,
    // would leave old pixels around it.
    const bool firstClearsAll = first && first->clearFlags == CameraClear::SolidColor &&
                                first->PixelRect() == whole && vx == 0 && vy == 0 && vw == targetWidth &&
                                vh == targetHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination));
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, targetWidth, targetHeight);
    ClearTo(kLetterbox);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    if (!firstClearsAll) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    GLuint worldBuffer = GLuint(destination);
    if (sampled) {
        screenTarget_.Ensure(targetWidth, targetHeight, settings_.msaaSamples, 0,
                             ColorFormatOf(GLuint(destination)));
        worldBuffer = screenTarget_.DrawBuffer();
        if (!firstClearsAll) {
            glBindFramebuffer(GL_FRAMEBUFFER, worldBuffer);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
    } else if (screenTarget_.framebuffer) {
        // The window's multisampled buffers, four samples a pixel, are not kept while off.
        screenTarget_.Release();
        freed = true;
    }
    const DrawRegistry* registry = world.Find<DrawRegistry>();
    for (const Camera* camera : cameras) {
        if (camera->targetTexture) continue;
        const Rect r = camera->PixelRect();
        // Rounds both edges rather than a position and a width, so that neighbours meet without
        // gap or overlap. Two halves of a viewport 1001 wide meet at 500.5, which both round to
        // 501: one spans 0 to 501, the other 501 to 1001.
        const int x0 = vx + int(std::lround(r.x / kScreenWidth * vw));
        const int y0 = vy + int(std::lround(r.y / kScreenHeight * vh));
        const int x1 = vx + int(std::lround((r.x + r.width) / kScreenWidth * vw));
        const int y1 = vy + int(std::lround((r.y + r.height) / kScreenHeight * vh));
        if (x1 <= x0 || y1 <= y0) continue;
        const PassTarget pass{worldBuffer, x0,           y0,    x1 - x0, y1 - y0,
                              targetWidth, targetHeight, false, sampled, float(vh) / float(kScreenHeight)};
        ClearPass(pass, *camera);
        DrawWorld(ViewOf(*camera), registry, pass);
    }
    if (sampled) {
        // Copies just the viewport, so the letterbox bars keep the colour cleared into the
        // destination. It has to precede DrawInterface, whose widgets it would overwrite.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screenTarget_.sampledFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(destination));
        glBlitFramebuffer(vx, vy, vx + vw, vy + vh, vx, vy, vx + vw, vy + vh, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination));
    DrawInterface(world, {float(vx), float(vy), float(vw), float(vh)});

    glBindVertexArray(0);
    stats_.msaaOn = sampled;
    stats_.uploads = cache_->Uploads() - uploadsBefore;
    // Measure what the drawing cost, not how early the calls were issued: the time decides
    // whether the next frame may multisample.
    if (settings_.adaptiveMsaa) glFinish();
    stats_.cpuSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A warm-up frame is left out, as its uploads would make the average look too slow.
    if (settings_.adaptiveMsaa && !warmingUp_) governor_.Update(stats_.cpuSeconds);
    // What only drawing uses goes at a frame's end, once nothing has drawn into it for a while:
    // freed amid a frame, the driver would first wait for the draws that use it, and made again
    // at every redraw, a level being placed or a batch of icons would make it several times.
    // Pictures come seldom, and a scenery cache is only copied from until its next redraw.
    freed = iconTarget_.EndFrame() || freed;
    // Scenery of cameras that are gone.
    for (auto it = scenery_.begin(); it != scenery_.end();) {
        // An entry last used in frame 10 stays through frame 11 and goes at the end of frame 12,
        // so missing one frame does not cost a rebuild.
        if (frame_ - it->second.usedFrame > 1) {
            it->second.target.Release();
            it = scenery_.erase(it);
            freed = true;
        } else {
            freed = it->second.target.EndFrame() || freed;
            stats_.sceneryPixels += it->second.target.width * it->second.target.height;
            ++it;
        }
    }
    // Blocks of megabytes freed amid the heap stay resident until the allocator is told. Telling
    // it walks the heap, so it waits for a frame that uploads and redraws nothing: not a
    // loading frame, which is slow already.
    constexpr size_t kKeptFreeBytes = size_t(4) << 20;
    const bool quiet = stats_.uploads == 0 && stats_.sceneryRedraws == 0;
    // The flag carries the request over: if frame 5 frees and frames 6 and 7 upload, a quiet frame
    // 8 that frees nothing makes the call once and clears it.
    if (freed || !quiet) returnFreed_ = true;
    if (returnFreed_ && quiet && !freed) {
        ReturnFreedMemory(kKeptFreeBytes);
        returnFreed_ = false;
    }
}

// Spends uploads ahead of time: a full frame is drawn into the bound framebuffer with the governor
// back in its starting state, so a next frame of the same size finds its buffers made.
void GlRenderer::WarmUp(World& world, int targetWidth, int targetHeight, const Rect& viewport) {
    governor_.Reset();
    warmingUp_ = true;
    UploadSpritePages(world);
    DrawFrame(world, targetWidth, targetHeight, viewport);
    warmingUp_ = false;
}

void GlRenderer::UploadSpritePages(World& world) {
    Resources* resources = world.Find<Resources>();
    if (!resources) return;
    for (const std::shared_ptr<Texture>& page : resources->Shared<SpriteAtlas>().Pages())
        cache_->Use(page.get());
}

// Draws through DrawFrame into a target of its own, which is kept for the next call. Negative
// sizes count as 0, and an empty image returns before GL is touched.
Image GlRenderer::DrawToImage(World& world, int width, int height, const Rect& viewport) {
    Image image(std::max(width, 0), std::max(height, 0));
    if (image.Empty()) return image;
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    // No samples here: glReadPixels cannot read a multisampled framebuffer, and DrawFrame
    // multisamples and resolves by itself.
    imageTarget_.Ensure(width, height, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, imageTarget_.framebuffer);
    DrawFrame(world, width, height, viewport);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, imageTarget_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL reads the bottom row first; images keep the top row first.
    const size_t row = size_t(width) * 4;
    std::vector<uint8_t> swap(row);
    // Stops at the middle: of 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays where it is.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = image.pixels.data() + size_t(y) * row;
        uint8_t* b = image.pixels.data() + size_t(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return image;
}

}  // namespace engine
