// The world as a camera sees it: still scenery from its cache, shadows, the toon-lit meshes
// with their ink hulls, then the effects.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_map>

#include "engine/gfx/mesh.h"
#include "engine/render/gl_renderer.h"

namespace engine {
namespace {

// Outline width on the 1080 x 1920 screen, and how far the hull is pushed behind the body.
constexpr float kOutlinePixels = 3.6f;
constexpr float kOutlinePushUnits = 0.22f;
// Shadows fall on the ground plane, lifted a little so that the floor does not hide them.
constexpr float kGroundY = 0.0f;
constexpr float kShadowLiftUnits = 0.02f;
// Violet at 38%, premultiplied.
constexpr float kShadowAlpha = 0.38f;
const Vec4 kShadowColor{0.23f * kShadowAlpha, 0.12f * kShadowAlpha, 0.42f * kShadowAlpha, kShadowAlpha};
// The toon light's direction in view space (+z towards the eye).
constexpr Vec3 kViewLight{-0.44f, 0.64f, 0.63f};
// Shadows would stretch without end under a grazing light.
constexpr float kLeastLightHeight = 0.35f;
// The stencil bit that marks where bodies that show through covers are seen; the flattened
// shadows count in the low bits.
constexpr GLint kXrayBit = 0x80;
// Animated parts swing beyond the rest bounds.
constexpr float kCullSlack = 1.5f;

bool IsOpaque(const MaterialParams& material) { return material.alpha >= 0.999f; }

float LargestScale(const Mat4& m) {
    const float x = Vec3{m.At(0, 0), m.At(1, 0), m.At(2, 0)}.Magnitude();
    const float y = Vec3{m.At(0, 1), m.At(1, 1), m.At(2, 1)}.Magnitude();
    const float z = Vec3{m.At(0, 2), m.At(1, 2), m.At(2, 2)}.Magnitude();
    return std::max({x, y, z});
}

// Whether the mesh's bounds, placed by its first bone, may be inside a parallel view.
bool MaybeVisible(const ViewSetup& setup, const Mesh& mesh, const Mat4& root) {
    if (!setup.orthographic) return true;
    const Vec3 centre = setup.view.MultiplyPoint(root.MultiplyPoint(mesh.bounds.center));
    const float radius = mesh.bounds.extents.Magnitude() * LargestScale(root) * kCullSlack;
    const float halfHeight = setup.orthographicSize, halfWidth = halfHeight * setup.aspect;
    return std::fabs(centre.x) <= halfWidth + radius && std::fabs(centre.y) <= halfHeight + radius &&
           -centre.z >= setup.nearClip - radius && -centre.z <= setup.farClip + radius;
}

InstanceData InstanceOf(const MeshItem& item) {
    const MaterialParams& m = *item.material;
    return {{m.tint.r, m.tint.g, m.tint.b, m.tint.a}, {m.flash, m.freeze, m.alpha, float(item.firstBone)}};
}

// The world direction towards the light, from its fixed place in view space.
Vec3 WorldLight(const ViewSetup& setup) {
    Vec3 light = setup.rotation * Vec3{kViewLight.x, kViewLight.y, -kViewLight.z};
    light.y = std::max(light.y, kLeastLightHeight);
    return light.Normalized();
}

// Moves points along the light onto the ground.
Mat4 FlattenMatrix(Vec3 light) {
    const float g = kGroundY + kShadowLiftUnits;
    const float sx = light.x / light.y, sz = light.z / light.y;
    Mat4 m;
    m.At(0, 1) = -sx;
    m.At(1, 1) = 0;
    m.At(2, 1) = -sz;
    m.At(0, 3) = sx * g;
    m.At(1, 3) = g;
    m.At(2, 3) = sz * g;
    return m;
}

Mat4 Projection(const ViewSetup& setup, const PassTarget& target) {
    if (!target.flipY) return setup.projection;
    Mat4 flip;
    flip.At(1, 1) = -1;
    return flip * setup.projection;
}

struct BlobVertex {
    Vec3 position;
    Vec2 offset;
};

// Groups in order of first appearance, so that drawing order stays stable frame to frame.
struct InstanceGroups {
    std::vector<const Mesh*> meshes;
    std::vector<std::vector<InstanceData>> instances;
    std::unordered_map<const Mesh*, size_t> index;

    void Add(const Mesh* mesh, const InstanceData& data) {
        auto [it, added] = index.emplace(mesh, meshes.size());
        if (added) {
            meshes.push_back(mesh);
            instances.emplace_back();
        }
        instances[it->second].push_back(data);
    }
};

}  // namespace

int GlRenderer::AddBones(const MeshDrawable& drawable, Vec3 viewForward, int& count) {
    Mat4 poses[kMaxBones];
    count = std::clamp(drawable.DrawBonesSeenFrom(poses, viewForward), 0, kMaxBones);
    const int first = int(bones_.size());
    if (count == 0) {
        bones_.push_back(Mat4::Identity());
        count = 1;
        return first;
    }
    bones_.insert(bones_.end(), poses, poses + count);
    return first;
}

void GlRenderer::CollectMeshes(const ViewSetup& setup, const DrawRegistry& registry, bool cacheScenery,
                               std::vector<MeshItem>& live, std::vector<MeshItem>& still) {
    for (const MeshDrawable* drawable : registry.Meshes()) {
        const int layer = drawable->DrawLayer();
        if (layer < 0 || layer > 31 || ((setup.layers >> layer) & 1u) == 0) continue;
        const Mesh* mesh = drawable->DrawMesh();
        if (!mesh || mesh->indices.empty()) continue;
        const MaterialParams& material = drawable->DrawMaterial();
        if (material.alpha <= 0) continue;
        const bool isStill = cacheScenery && drawable->DrawStatic();
        const size_t mark = bones_.size();
        int count = 0;
        const int first = AddBones(*drawable, setup.rotation * Vec3::Forward(), count);
        // The cache covers more than the view, so still meshes are not culled here.
        if (!isStill && !MaybeVisible(setup, *mesh, bones_[size_t(first)])) {
            bones_.resize(mark);
            continue;
        }
        (isStill ? still : live)
            .push_back(
                {drawable, mesh, &material, first, count, isStill ? drawable->DrawCarrier() : nullptr});
    }
}

void GlRenderer::SetMeshUniforms(GlProgram& program, const ViewSetup& setup, const PassTarget& target) {
    program.Use();
    program.Set("uBones", 1);
    program.Set("uView", setup.view);
    program.Set("uProjection", Projection(setup, target));
    program.Set("uOutlinePixels", kOutlinePixels * target.pixelsPerLogical);
    program.Set("uPixelsToClip", Vec2{2.0f / float(target.width), 2.0f / float(target.height)});
    program.Set("uOutlinePush", kOutlinePushUnits);
    program.Set("uFlatten", FlattenMatrix(WorldLight(setup)));
    program.Set("uShadowColor", kShadowColor);
}

void GlRenderer::DrawInstances(const Mesh& mesh, bool hull, const std::vector<InstanceData>& instances) {
    if (instances.empty()) return;
    const GpuMesh& gpu = cache_->Use(mesh);
    const int indexCount = hull ? gpu.hullIndexCount : gpu.bodyIndexCount;
    if (indexCount == 0) return;
    glBindVertexArray(hull ? gpu.hullArray : gpu.bodyArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(InstanceData)), instances.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(offsetof(InstanceData, tint)));
    glVertexAttribDivisor(4, 1);
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(offsetof(InstanceData, params)));
    glVertexAttribDivisor(5, 1);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(instances.size()));
    Count(indexCount, int(instances.size()));
}

void GlRenderer::DrawMeshItems(const std::vector<MeshItem>& items, const ViewSetup& setup,
                               const PassTarget& target) {
    if (items.empty()) return;
    glEnable(GL_CULL_FACE);
    // A mirrored view turns every triangle's winding round, as does a flipped target.
    glFrontFace(target.flipY != setup.invertCulling ? GL_CW : GL_CCW);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, bonesTexture_);
    glActiveTexture(GL_TEXTURE0);
    glDepthFunc(GL_LEQUAL);

    InstanceGroups bodies, hulls, xrayBodies, xrayHulls;
    alphaScratch_.clear();
    for (const MeshItem& item : items) {
        if (!IsOpaque(*item.material)) {
            alphaScratch_.push_back(item);
            continue;
        }
        const InstanceData data = InstanceOf(item);
        const bool xray = item.material->xray;
        (xray ? xrayBodies : bodies).Add(item.mesh, data);
        if (item.material->outline && !item.mesh->hullIndices.empty())
            (xray ? xrayHulls : hulls).Add(item.mesh, data);
    }
    // With a body that shows through covers, whatever ends up in front writes in the stencil
    // whether it is such a body: afterwards the bit holds where those bodies are seen.
    const bool marking = !xrayBodies.meshes.empty();
    if (marking) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(kXrayBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    auto mark = [&](bool xray) {
        if (marking) glStencilFunc(GL_ALWAYS, xray ? kXrayBit : 0, kXrayBit);
    };
    auto draw = [&](const InstanceGroups& groups, bool hull) {
        for (size_t i = 0; i < groups.meshes.size(); ++i)
            DrawInstances(*groups.meshes[i], hull, groups.instances[i]);
    };
    SetDrawState(true, true, false);
    glCullFace(GL_BACK);
    SetMeshUniforms(toon_, setup, target);
    mark(false);
    draw(bodies, false);
    mark(true);
    draw(xrayBodies, false);
    // The bodies' pixels are filled while the hulls' vertices are shaded.
    glFlush();
    // The hull's back faces, pushed out: ink wherever the body does not cover it.
    glCullFace(GL_FRONT);
    SetMeshUniforms(hull_, setup, target);
    mark(false);
    draw(hulls, true);
    mark(true);
    draw(xrayHulls, true);
    // Translucent meshes cover too: they write depth and clear the bit where they are nearer.
    mark(false);
    DrawTranslucentItems(setup, target);
    if (marking) {
        // The flagged bodies again, only where something nearer covers them and not where
        // they themselves show; the bit, set as each pixel is inked, keeps it to once.
        SetDrawState(true, false, true);
        glDepthFunc(GL_GREATER);
        glCullFace(GL_BACK);
        glStencilFunc(GL_NOTEQUAL, kXrayBit, kXrayBit);
        SetMeshUniforms(xray_, setup, target);
        draw(xrayBodies, false);
        // Then their hulls in ink around that silhouette, where the body left the bit clear:
        // cream and cyan alone vanish over a pale or frozen cover.
        glCullFace(GL_FRONT);
        SetMeshUniforms(hull_, setup, target);
        draw(xrayHulls, true);
        glDepthFunc(GL_LEQUAL);
        glStencilMask(0xFF);
        glDisable(GL_STENCIL_TEST);
    }
    glDisable(GL_CULL_FACE);
}

void GlRenderer::DrawTranslucentItems(const ViewSetup& setup, const PassTarget& target) {
    if (alphaScratch_.empty()) return;
    std::stable_sort(alphaScratch_.begin(), alphaScratch_.end(), [](const MeshItem& a, const MeshItem& b) {
        return a.material->sortOrder < b.material->sortOrder;
    });
    SetDrawState(true, true, true);
    for (size_t start = 0; start < alphaScratch_.size();) {
        size_t end = start;
        instanceScratch_.clear();
        while (end < alphaScratch_.size() && alphaScratch_[end].mesh == alphaScratch_[start].mesh &&
               alphaScratch_[end].material->sortOrder == alphaScratch_[start].material->sortOrder)
            instanceScratch_.push_back(InstanceOf(alphaScratch_[end++]));
        const Mesh& mesh = *alphaScratch_[start].mesh;
        glCullFace(GL_BACK);
        SetMeshUniforms(toon_, setup, target);
        DrawInstances(mesh, false, instanceScratch_);
        if (alphaScratch_[start].material->outline) {
            glCullFace(GL_FRONT);
            SetMeshUniforms(hull_, setup, target);
            DrawInstances(mesh, true, instanceScratch_);
        }
        start = end;
    }
}

void GlRenderer::DrawShadows(const std::vector<MeshItem>& items, const ViewSetup& setup,
                             const PassTarget& target) {
    std::vector<BlobVertex> blobs;
    std::vector<uint32_t> blobIndices;
    InstanceGroups flattened;
    for (const MeshItem& item : items) {
        const MaterialParams& m = *item.material;
        if (m.shadow == ShadowKind::Flattened) {
            flattened.Add(item.mesh, InstanceOf(item));
            continue;
        }
        if (m.shadow != ShadowKind::Blob) continue;
        const Mat4& root = bones_[size_t(item.firstBone)];
        const Vec3 centre = root.MultiplyPoint(item.mesh->bounds.center);
        const float r = m.shadowRadius * LargestScale(root);
        const float y = kGroundY + kShadowLiftUnits;
        const auto base = uint32_t(blobs.size());
        blobs.push_back({{centre.x - r, y, centre.z - r}, {-1, -1}});
        blobs.push_back({{centre.x + r, y, centre.z - r}, {1, -1}});
        blobs.push_back({{centre.x + r, y, centre.z + r}, {1, 1}});
        blobs.push_back({{centre.x - r, y, centre.z + r}, {-1, 1}});
        blobIndices.insert(blobIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glDepthFunc(GL_LEQUAL);
    if (!blobs.empty()) {
        SetDrawState(true, false, true);
        blob_.Use();
        blob_.Set("uView", setup.view);
        blob_.Set("uProjection", Projection(setup, target));
        blob_.Set("uShadowColor", kShadowColor);
        glBindVertexArray(streamArray_);
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(blobs.size() * sizeof(BlobVertex)), blobs.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(blobIndices.size() * sizeof(uint32_t)),
                     blobIndices.data(), GL_STREAM_DRAW);
        for (int i = 2; i < 4; ++i) glDisableVertexAttribArray(GLuint(i));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BlobVertex),
                              reinterpret_cast<void*>(offsetof(BlobVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BlobVertex),
                              reinterpret_cast<void*>(offsetof(BlobVertex, offset)));
        glDrawElements(GL_TRIANGLES, GLsizei(blobIndices.size()), GL_UNSIGNED_INT, nullptr);
        Count(int(blobIndices.size()));
    }
    if (flattened.meshes.empty()) return;
    // Each pixel darkens once, however many parts of the mesh fall on it.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, bonesTexture_);
    glActiveTexture(GL_TEXTURE0);
    SetDrawState(true, false, true);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glDisable(GL_CULL_FACE);
    SetMeshUniforms(shadow_, setup, target);
    for (size_t i = 0; i < flattened.meshes.size(); ++i)
        DrawInstances(*flattened.meshes[i], false, flattened.instances[i]);
    glDisable(GL_STENCIL_TEST);
}

PixelBox GlRenderer::CoveredPixels(const std::vector<MeshItem>& items, const ViewSetup& setup,
                                   const PassTarget& target) const {
    const Mat4 toClip = Projection(setup, target) * setup.view;
    const Mat4 flatten = FlattenMatrix(WorldLight(setup));
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high = -low;
    const auto cover = [&](Vec3 world) {
        const Vec3 clip = toClip.MultiplyPoint(world);
        low = {std::min(low.x, clip.x), std::min(low.y, clip.y)};
        high = {std::max(high.x, clip.x), std::max(high.y, clip.y)};
    };
    float widestInk = 0;
    for (const MeshItem& item : items) {
        const MaterialParams& m = *item.material;
        const auto coverPoint = [&](Vec3 world) {
            cover(world);
            if (m.shadow == ShadowKind::Flattened) cover(flatten.MultiplyPoint(world));
        };
        // Each vertex follows one of the item's bones, and lies within the mesh's bounds before.
        const Bounds& bounds = item.mesh->bounds;
        for (int bone = 0; bone < item.boneCount; ++bone)
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 e = bounds.extents;
                const Vec3 at = bounds.center + Vec3{corner & 1 ? e.x : -e.x, corner & 2 ? e.y : -e.y,
                                                     corner & 4 ? e.z : -e.z};
                coverPoint(bones_[size_t(item.firstBone + bone)].MultiplyPoint(at));
            }
        if (m.shadow == ShadowKind::Blob) {
            const Mat4& root = bones_[size_t(item.firstBone)];
            const Vec3 centre = root.MultiplyPoint(bounds.center);
            const float r = m.shadowRadius * LargestScale(root), y = kGroundY + kShadowLiftUnits;
            for (const Vec2 side : {Vec2{-r, -r}, Vec2{r, -r}, Vec2{r, r}, Vec2{-r, r}})
                cover({centre.x + side.x, y, centre.z + side.y});
        }
        if (m.outline)
            for (const HullVertex& v : item.mesh->hullVertices)
                widestInk = std::max(widestInk, float(v.width));
    }
    if (low.x > high.x) return {};
    // The hull is pushed out by its width in pixels; filtering and multisampling reach a pixel
    // further.
    constexpr float kTenthsPerWidth = 10;
    constexpr int kFilterPixels = 2;
    const int ink = int(std::ceil(kOutlinePixels * target.pixelsPerLogical * widestInk / kTenthsPerWidth));
    const int pad = ink + kFilterPixels;
    const auto pixels = [](float clip, int size) { return (clip + 1.0f) * 0.5f * float(size); };
    const auto within = [](float pixel, int size) { return int(std::clamp(pixel, 0.0f, float(size))); };
    return {within(std::floor(pixels(low.x, target.width)) - float(pad), target.width),
            within(std::floor(pixels(low.y, target.height)) - float(pad), target.height),
            within(std::ceil(pixels(high.x, target.width)) + float(pad), target.width),
            within(std::ceil(pixels(high.y, target.height)) + float(pad), target.height)};
}

void GlRenderer::DrawEffects(const ViewSetup& setup, const DrawRegistry& registry, FxPart part) {
    // A warm-up draws the effects' states even with no effect yet, so that the first cast does
    // not wait for the driver to compile them.
    if (registry.Effects().empty() && !warmingUp_) return;
    const FxView view{setup.rotation * Vec3::Right(), setup.rotation * Vec3::Up(),
                      setup.rotation * Vec3::Forward(), setup.position};
    // Later orders draw over earlier ones; neighbours sharing a texture share a batch, which
    // with one shape atlas makes one batch for every effect.
    effectScratch_.assign(registry.Effects().begin(), registry.Effects().end());
    std::stable_sort(
        effectScratch_.begin(), effectScratch_.end(),
        [](const FxDrawable* a, const FxDrawable* b) { return a->DrawFxSortOrder() < b->DrawFxSortOrder(); });
    size_t used = 0;
    for (const FxDrawable* effect : effectScratch_) {
        const int layer = effect->DrawLayer();
        if (layer < 0 || layer > 31 || ((setup.layers >> layer) & 1u) == 0) continue;
        const Texture* texture = effect->DrawFxTexture();
        if (used == 0 || fxBatches_[used - 1].texture != texture) {
            if (fxBatches_.size() <= used) fxBatches_.emplace_back();
            fxBatches_[used].Clear();
            fxBatches_[used].texture = texture;
            ++used;
        }
        switch (part) {
            case FxPart::Ground:
                effect->DrawFxGround(fxBatches_[used - 1], view);
                break;
            case FxPart::Air:
                effect->DrawFx(fxBatches_[used - 1], view);
                break;
            case FxPart::Through:
                effect->DrawFxThrough(fxBatches_[used - 1], view);
                break;
        }
    }
    const bool drewNone = std::all_of(fxBatches_.begin(), fxBatches_.begin() + std::ptrdiff_t(used),
                                      [](const FxBatch& batch) { return batch.indices.empty(); });
    if (warmingUp_ && drewNone) {
        if (used == 0) {
            if (fxBatches_.empty()) fxBatches_.emplace_back();
            fxBatches_[0].Clear();
            // Plain white samples as the shape atlas does: both are square pages of RGBA8,
            // filtered linearly and clamped.
            fxBatches_[0].texture = nullptr;
            used = 1;
        }
        // A quad of no area and no colour: it covers no pixel, and would add nothing.
        const FxVertex blank{view.cameraPosition + view.cameraForward, {0, 0}, 0};
        fxBatches_[0].AddQuad(blank, blank, blank, blank);
    }
    SetDrawState(true, false, true);
    const bool through = part == FxPart::Through;
    // A copy that shows through lands only on the bodies flagged to show through covers (the
    // heroes), where the mesh pass left their bit, and there only nearer than the mark.
    glDepthFunc(through ? GL_GREATER : GL_LEQUAL);
    if (through) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, kXrayBit, kXrayBit);
    }
    glDisable(GL_CULL_FACE);
    fx_.Use();
    fx_.Set("uView", setup.view);
    fx_.Set("uTexture", 0);
    glBindVertexArray(streamArray_);
    for (size_t i = 0; i < used; ++i) {
        const FxBatch& batch = fxBatches_[i];
        if (batch.indices.empty()) continue;
        glActiveTexture(GL_TEXTURE0);
        cache_->Use(batch.texture);
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices.size() * sizeof(FxVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batch.indices.size() * sizeof(uint32_t)),
                     batch.indices.data(), GL_STREAM_DRAW);
        glDisableVertexAttribArray(3);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FxVertex),
                              reinterpret_cast<void*>(offsetof(FxVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FxVertex),
                              reinterpret_cast<void*>(offsetof(FxVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FxVertex),
                              reinterpret_cast<void*>(offsetof(FxVertex, color)));
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
        Count(int(batch.indices.size()));
    }
    if (through) {
        glStencilMask(0xFF);
        glDisable(GL_STENCIL_TEST);
        glDepthFunc(GL_LEQUAL);
    }
}

void GlRenderer::DrawWorld(const ViewSetup& setup, const DrawRegistry* registry, const PassTarget& target) {
    if (!registry) return;
    const bool cacheScenery = settings_.cacheScenery && setup.camera;
    bones_.clear();
    live_.clear();
    still_.clear();
    CollectMeshes(setup, *registry, cacheScenery, live_, still_);
    UploadBones();
    if (!still_.empty()) DrawBackdrops(setup, target);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.x, target.y, target.width, target.height);
    // Marks on the ground lie under the actors, whatever their height above the floor.
    fx_.Use();
    fx_.Set("uProjection", Projection(setup, target));
    DrawEffects(setup, *registry, FxPart::Ground);
    DrawShadows(live_, setup, target);
    // A software rasteriser fills pixels on its own threads only once work is flushed to it:
    // hand it the backdrop and the shadows while this thread shades the meshes' vertices.
    glFlush();
    DrawMeshItems(live_, setup, target);
    DrawEffects(setup, *registry, FxPart::Air);
    DrawEffects(setup, *registry, FxPart::Through);
    SetDrawState(false, true, true);
}

}  // namespace engine
