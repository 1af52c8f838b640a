// Still scenery (floor, walls, props) drawn once into a texture larger than the view, and
// copied in as each frame's backdrop. A parallel camera that moves within the margin scrolls
// the copy; a turn, a zoom, a move beyond the margin or any change to the still meshes draws
// the texture again.
#include <epoxy/gl.h>

#include <cmath>
#include <cstring>

#include "engine/gfx/mesh.h"
#include "engine/render/gl_renderer.h"

namespace engine {
namespace {

// Share of the view added on each side of the cache.
constexpr float kSceneryMargin = 0.25f;
constexpr float kSameRotation = 0.999999f;
// A perspective view cannot scroll: it keeps its cache only while the camera holds still.
constexpr float kStillCameraUnits = 1e-4f;

uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The analyzer loses track of the bytes of a wider value.
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): every byte is set
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Everything about the still meshes that shows in the cache.
uint64_t Signature(const std::vector<MeshItem>& still, const std::vector<Mat4>& bones) {
    uint64_t hash = 14695981039346656037ull;
    for (const MeshItem& item : still) {
        const uint64_t mesh[2] = {item.mesh->Id(), item.mesh->Version()};
        hash = Mix(hash, mesh, sizeof(mesh));
        const MaterialParams& m = *item.material;
        const float look[] = {m.tint.r, m.tint.g, m.tint.b, m.tint.a,
                              m.flash,  m.freeze, m.alpha,  m.shadowRadius};
        hash = Mix(hash, look, sizeof(look));
        const int flags[] = {m.outline ? 1 : 0, m.xray ? 1 : 0, int(m.shadow), m.sortOrder};
        hash = Mix(hash, flags, sizeof(flags));
        hash = Mix(hash, &bones[size_t(item.firstBone)], sizeof(Mat4) * size_t(item.boneCount));
    }
    return hash;
}

float Margin(const ViewSetup& setup) { return setup.orthographic ? kSceneryMargin : 0.0f; }

}  // namespace

void GlRenderer::DrawBackdrop(const ViewSetup& setup, const std::vector<MeshItem>& still,
                              const PassTarget& target) {
    SceneryCache& cache = scenery_[setup.camera];
    cache.usedFrame = frame_;
    const uint64_t signature = Signature(still, bones_);
    const Vec3 offset = cache.rotation.Inverse() * (setup.position - cache.position);
    const float halfHeight = setup.orthographicSize, halfWidth = halfHeight * setup.aspect;
    const float margin = Margin(setup);
    bool valid = cache.valid && signature == cache.signature &&
                 Dot(cache.rotation, setup.rotation) > kSameRotation &&
                 cache.orthographicSize == setup.orthographicSize && cache.fieldOfView == setup.fieldOfView &&
                 cache.aspect == setup.aspect && cache.viewWidth == target.width &&
                 cache.viewHeight == target.height && cache.multisampled == target.multisampled;
    if (setup.orthographic)
        valid = valid && std::fabs(offset.x) <= 2 * margin * halfWidth &&
                std::fabs(offset.y) <= 2 * margin * halfHeight;
    else
        valid = valid && offset.Magnitude() <= kStillCameraUnits;
    if (!valid) RedrawScenery(cache, setup, still, target);

    // The view's part of the cache; a flipped target's cache is flipped too.
    const float scale = 1.0f + 2.0f * margin;
    const Vec3 shift =
        setup.orthographic ? cache.rotation.Inverse() * (setup.position - cache.position) : Vec3{};
    const float du = shift.x / (2 * halfWidth * scale);
    const float dv = (target.flipY ? -shift.y : shift.y) / (2 * halfHeight * scale);
    const float size = 1.0f / scale;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.x, target.y, target.width, target.height);
    SetDrawState(false, false, true);
    glDisable(GL_CULL_FACE);
    blit_.Use();
    blit_.Set("uTexture", 0);
    blit_.Set("uUvRect", Vec4{0.5f - size * 0.5f + du, 0.5f - size * 0.5f + dv, size, size});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, cache.target.color);
    glBindVertexArray(blitArray_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    Count(6);
}

void GlRenderer::RedrawScenery(SceneryCache& cache, const ViewSetup& setup,
                               const std::vector<MeshItem>& still, const PassTarget& target) {
    const float scale = 1.0f + 2.0f * Margin(setup);
    const int width = int(std::lround(float(target.width) * scale));
    const int height = int(std::lround(float(target.height) * scale));
    const int samples = target.multisampled ? settings_.msaaSamples : 0;
    cache.target.Ensure(width, height, samples);

    ViewSetup wide = setup;
    if (setup.orthographic) {
        const float halfHeight = setup.orthographicSize * scale, halfWidth = halfHeight * setup.aspect;
        wide.projection =
            Mat4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, setup.nearClip, setup.farClip);
        wide.orthographicSize = halfHeight;
    }
    PassTarget pass = target;
    pass.framebuffer = cache.target.DrawBuffer();
    pass.x = pass.y = 0;
    pass.width = pass.fullWidth = width;
    pass.height = pass.fullHeight = height;
    glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    DrawMeshItems(still, wide, pass);
    // After the meshes, with the depth test: a prop's shadow is hidden where props stand.
    DrawShadows(still, wide, pass);
    cache.target.Resolve(0, 0, width, height);

    cache.valid = true;
    cache.position = setup.position;
    cache.rotation = setup.rotation;
    cache.orthographicSize = setup.orthographicSize;
    cache.fieldOfView = setup.fieldOfView;
    cache.aspect = setup.aspect;
    cache.viewWidth = target.width;
    cache.viewHeight = target.height;
    cache.multisampled = target.multisampled;
    cache.signature = Signature(still, bones_);
    ++cache.redraws;
    ++stats_.sceneryRedraws;
}

}  // namespace engine
