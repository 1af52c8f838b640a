// Still scenery (floor, walls, props) drawn once into a texture larger than the view, and
// copied in as each frame's backdrop. A parallel camera that moves within the margin scrolls
// the copy; a turn, a zoom, a move beyond the margin or any change to the still meshes draws
// the texture again. Scenery that a carrier moves about as one piece (an arena's edge that
// follows the camera's target) has a texture of its own, kept in the carrier's frame: moving
// the carrier moves the camera only as that texture sees it, and with the camera it is no move.
// A texture holds only the part of its area that its meshes may cover (an edge needs a strip of
// it), and is copied in as a quad cut to that part.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/gfx/mesh.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Share of the view added on each side of the cache.
constexpr float kSceneryMargin = 0.25f;
constexpr float kSameRotation = 0.999999f;
// A perspective view cannot scroll: it keeps its cache only while the camera holds still.
constexpr float kStillCameraUnits = 1e-4f;
// How far a still mesh's bones may differ from when they were drawn, in the carrier's frame: a
// carried bone seen from its carrier differs by rounding after every move.
constexpr float kSameBone = 1e-4f;

uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The analyzer loses track of the bytes of a wider value.
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): every byte is set
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Everything about the still meshes that shows in the cache but their bones.
uint64_t Signature(const std::vector<MeshItem>& still) {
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
        hash = Mix(hash, &item.boneCount, sizeof(item.boneCount));
    }
    return hash;
}

// The still meshes' bones in the frame of the carrier whose inverse is `fromWorld`.
void CarriedBones(const std::vector<MeshItem>& still, const std::vector<Mat4>& bones, const Mat4* fromWorld,
                  std::vector<Mat4>& out) {
    out.clear();
    for (const MeshItem& item : still)
        for (int i = 0; i < item.boneCount; ++i) {
            const Mat4& bone = bones[size_t(item.firstBone + i)];
            out.push_back(fromWorld ? *fromWorld * bone : bone);
        }
}

bool SameBones(const std::vector<Mat4>& a, const std::vector<Mat4>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 16; ++k)
            if (std::fabs(a[i].m[k] - b[i].m[k]) > kSameBone) return false;
    return true;
}

float Margin(const ViewSetup& setup) { return setup.orthographic ? kSceneryMargin : 0.0f; }

}  // namespace

void GlRenderer::DrawBackdrops(const ViewSetup& setup, const PassTarget& target) {
    carriers_.assign(1, nullptr);
    for (const MeshItem& item : still_)
        if (std::find(carriers_.begin(), carriers_.end(), item.carrier) == carriers_.end())
            carriers_.push_back(item.carrier);
    for (const Transform* carrier : carriers_) {
        carried_.clear();
        for (const MeshItem& item : still_)
            if (item.carrier == carrier) carried_.push_back(item);
        if (!carried_.empty()) DrawBackdrop(setup, carried_, carrier, target);
    }
}

void GlRenderer::DrawBackdrop(const ViewSetup& setup, const std::vector<MeshItem>& still,
                              const Transform* carrier, const PassTarget& target) {
    SceneryCache& cache = scenery_[{setup.camera, carrier}];
    cache.usedFrame = frame_;
    // The camera and the meshes as the carrier sees them; without one, as they are.
    Vec3 position = setup.position;
    Quat rotation = setup.rotation;
    Mat4 fromCarrier;
    if (carrier) {
        const Quat unturn = carrier->Rotation().Inverse();
        position = unturn * (setup.position - carrier->Position());
        rotation = unturn * setup.rotation;
        fromCarrier = Mat4::TRS(carrier->Position(), carrier->Rotation(), Vec3::One()).Inverse();
    }
    CarriedBones(still, bones_, carrier ? &fromCarrier : nullptr, carriedBones_);
    const uint64_t signature = Signature(still);
    const Vec3 offset = cache.rotation.Inverse() * (position - cache.position);
    const float halfHeight = setup.orthographicSize, halfWidth = halfHeight * setup.aspect;
    const float margin = Margin(setup);
    bool valid = cache.valid && signature == cache.signature && SameBones(carriedBones_, cache.bones) &&
                 Dot(cache.rotation, rotation) > kSameRotation &&
                 cache.orthographicSize == setup.orthographicSize && cache.fieldOfView == setup.fieldOfView &&
                 cache.aspect == setup.aspect && cache.viewWidth == target.width &&
                 cache.viewHeight == target.height && cache.multisampled == target.multisampled;
    if (setup.orthographic)
        valid = valid && std::fabs(offset.x) <= 2 * margin * halfWidth &&
                std::fabs(offset.y) <= 2 * margin * halfHeight;
    else
        valid = valid && offset.Magnitude() <= kStillCameraUnits;
    if (!valid) {
        RedrawScenery(cache, setup, still, target);
        cache.position = position;
        cache.rotation = rotation;
        cache.signature = signature;
        cache.bones = carriedBones_;
    }

    if (cache.part.Empty()) return;
    // The view's part of the whole cache, in the whole cache's texture coordinates; a flipped
    // target's cache is flipped too.
    const float scale = 1.0f + 2.0f * margin;
    const Vec3 shift = setup.orthographic ? cache.rotation.Inverse() * (position - cache.position) : Vec3{};
    const float du = shift.x / (2 * halfWidth * scale);
    const float dv = (target.flipY ? -shift.y : shift.y) / (2 * halfHeight * scale);
    const float size = 1.0f / scale;
    const Vec2 view{0.5f - size * 0.5f + du, 0.5f - size * 0.5f + dv};
    // The quad covers the view's pixels that reach into the texture's part, widened to whole
    // pixels: what they sample beyond the part is its edge, which is clear as the whole cache is
    // there.
    const PixelBox& part = cache.part;
    const float wholeWidth = float(cache.wholeWidth), wholeHeight = float(cache.wholeHeight);
    const auto viewPixel = [&](int wholePixel, float wholeSize, float start, int viewSize) {
        return (float(wholePixel) / wholeSize - start) / size * float(viewSize);
    };
    const PixelBox quad{
        std::max(0, int(std::floor(viewPixel(part.x0, wholeWidth, view.x, target.width)))),
        std::max(0, int(std::floor(viewPixel(part.y0, wholeHeight, view.y, target.height)))),
        std::min(target.width, int(std::ceil(viewPixel(part.x1, wholeWidth, view.x, target.width)))),
        std::min(target.height, int(std::ceil(viewPixel(part.y1, wholeHeight, view.y, target.height))))};
    if (quad.Empty()) return;
    // The quad's corners in the whole cache's coordinates, then in the part's.
    const Vec2 from{view.x + float(quad.x0) / float(target.width) * size,
                    view.y + float(quad.y0) / float(target.height) * size};
    const Vec2 across{float(quad.Width()) / float(target.width) * size,
                      float(quad.Height()) / float(target.height) * size};
    const Vec2 toPart{wholeWidth / float(part.Width()), wholeHeight / float(part.Height())};
    const Vec4 uvRect{(from.x - float(part.x0) / wholeWidth) * toPart.x,
                      (from.y - float(part.y0) / wholeHeight) * toPart.y, across.x * toPart.x,
                      across.y * toPart.y};
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.x + quad.x0, target.y + quad.y0, quad.Width(), quad.Height());
    SetDrawState(false, false, true);
    glDisable(GL_CULL_FACE);
    blit_.Use();
    blit_.Set("uTexture", 0);
    blit_.Set("uUvRect", uvRect);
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
    ViewSetup wide = setup;
    if (setup.orthographic) {
        const float halfHeight = setup.orthographicSize * scale, halfWidth = halfHeight * setup.aspect;
        wide.projection =
            Mat4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, setup.nearClip, setup.farClip);
        wide.orthographicSize = halfHeight;
    }
    PassTarget pass = target;
    pass.x = pass.y = 0;
    pass.width = pass.fullWidth = width;
    pass.height = pass.fullHeight = height;
    // The texture holds the part of the whole cache that the meshes may cover, from the whole
    // cache's first pixel on: drawn with the whole cache's projection and viewport, every pixel
    // is drawn as there. A part that starts further in would move the pixels' grid under the
    // meshes, and their edges and shading round differently at a few pixels.
    PixelBox part{0, 0, width, height};
    if (setup.orthographic) {
        const PixelBox covered = CoveredPixels(still, wide, pass);
        part = covered.Empty() ? PixelBox{} : PixelBox{0, 0, covered.x1, covered.y1};
    }
    cache.part = part;
    cache.wholeWidth = width;
    cache.wholeHeight = height;
    if (part.Empty()) {
        cache.target.Release();
    } else {
        const int samples = target.multisampled ? settings_.msaaSamples : 0;
        cache.target.Ensure(part.Width(), part.Height(), samples);
        pass.framebuffer = cache.target.DrawBuffer();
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
        cache.target.Resolve(0, 0, part.Width(), part.Height());
    }

    cache.valid = true;
    cache.orthographicSize = setup.orthographicSize;
    cache.fieldOfView = setup.fieldOfView;
    cache.aspect = setup.aspect;
    cache.viewWidth = target.width;
    cache.viewHeight = target.height;
    cache.multisampled = target.multisampled;
    ++cache.redraws;
    ++stats_.sceneryRedraws;
}

}  // namespace engine
