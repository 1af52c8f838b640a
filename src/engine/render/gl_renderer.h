#pragma once
/// The OpenGL ES 3 renderer behind `Renderer`, split over files by pass: the frame and its
/// targets, the world (meshes, outlines, shadows, effects), the cached scenery, and the
/// interface.
#include <chrono>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/drawables.h"
#include "engine/gfx/fx_batch.h"
#include "engine/render/gl_program.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/icon_atlas.h"
#include "engine/render/msaa_governor.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;
class Transform;
struct ColorGrade;

/// A framebuffer with depth and stencil, and optionally a multisampled one that resolves
/// into it.
struct RenderTarget {
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depthStencil = 0;
    unsigned sampledFramebuffer = 0;
    unsigned sampledColor = 0;
    unsigned sampledDepthStencil = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
    /// The multisampled colour's format: a resolve copies only between equal formats.
    unsigned sampledFormat = 0;
    // The colour texture belongs to someone else (a camera's target texture).
    bool borrowedColor = false;
    // Whatever is drawn into it is depth tested; a target that is only copied into has none.
    bool depth = true;
    // The depth and the multisampled buffers are gone until the next `Ensure`.
    bool drawingReleased = false;
    // Frames ended since the last `Ensure`.
    int idleFrames = 0;

    /// Frames that a target keeps its drawing buffers after it was last drawn into: a level
    /// being placed or a batch of icons redraws on frames close together.
    static constexpr int kDrawingKeptFrames = 60;

    /// (Re)makes the buffers when the size, the samples, the colour texture, the multisampled
    /// colour's format (0: eight bits a channel with alpha) or the depth differ. A multisampled
    /// target keeps its depth with its samples: its plain framebuffer only takes the resolve.
    void Ensure(int w, int h, int sampleCount, unsigned colorTexture = 0, unsigned colorFormat = 0,
                bool withDepth = true);
    /// The framebuffer to draw into: the multisampled one when there is one.
    unsigned DrawBuffer() const { return samples > 1 ? sampledFramebuffer : framebuffer; }
    /// Copies the multisampled pixels of this rectangle into the plain framebuffer.
    void Resolve(int x, int y, int w, int h) const;
    /// Frees what only drawing into it uses (the depth, the multisampled buffers) and keeps the
    /// resolved colour, for a target that is drawn seldom and read every frame; the next
    /// `Ensure` makes them again.
    void ReleaseDrawing();
    /// Ends a frame of a target drawn seldom: once it has not been drawn into for
    /// `kDrawingKeptFrames` frames, its drawing buffers go (`ReleaseDrawing`), so that a burst
    /// of redraws makes them once. True when they went in this call.
    bool EndFrame();
    void Release();

private:
    void MakeDrawingBuffers();
};

/// Where a camera's pass draws.
struct PassTarget {
    unsigned framebuffer = 0;
    /// The camera's rectangle in the framebuffer's pixels.
    int x = 0, y = 0, width = 0, height = 0;
    /// The framebuffer's own size.
    int fullWidth = 0, fullHeight = 0;
    /// Drawn upside down, so that a texture holds its top row first like an uploaded image.
    bool flipY = false;
    bool multisampled = false;
    /// Target pixels per logical screen pixel, which outline widths are given in.
    float pixelsPerLogical = 1;
};

/// How a pass looks at the world: a camera's view, or the fixed view of an icon.
struct ViewSetup {
    Mat4 view;
    Mat4 projection;
    Vec3 position;
    Quat rotation;
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float aspect = 1;
    float nearClip = 0.3f;
    float farClip = 1000;
    uint32_t layers = 0xFFFFFFFFu;
    /// Front and back faces swapped (a view through a mirror matrix).
    bool invertCulling = false;
    /// The camera, as the key of its cached scenery; null caches nothing.
    const Camera* camera = nullptr;
};

/// A mesh to draw, with where its bones start in the frame's bone texture.
struct MeshItem {
    const MeshDrawable* drawable = nullptr;
    const Mesh* mesh = nullptr;
    const MaterialParams* material = nullptr;
    int firstBone = 0;
    int boneCount = 0;
    /// Still scenery's carrier (`MeshDrawable::DrawCarrier`), or null.
    const Transform* carrier = nullptr;
};

/// A rectangle of a target's pixels, [x0, x1) across and [y0, y1) up from its bottom row.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

struct InstanceData {
    float tint[4];
    // flash, freeze, alpha, first bone
    float params[4];
};

/// The still scenery of one camera and one carrier (or none), drawn into a texture larger
/// than the view.
struct SceneryCache {
    /// Holds the part of the whole cache (the view and its margin) that the still meshes may
    /// cover: scenery along one edge needs a strip. Nothing when they cover none of it.
    RenderTarget target;
    /// Where `target` lies in the whole cache, in the whole cache's pixels, and that size.
    PixelBox part;
    int wholeWidth = 0, wholeHeight = 0;
    bool valid = false;
    /// The camera's place and turn in the carrier's frame when drawn.
    Vec3 position;
    Quat rotation;
    float orthographicSize = 0;
    float fieldOfView = 0;
    float aspect = 0;
    int viewWidth = 0, viewHeight = 0;
    bool multisampled = false;
    uint64_t signature = 0;
    /// The still meshes' bones in the carrier's frame when drawn.
    std::vector<Mat4> bones;
    int usedFrame = 0;
    int redraws = 0;
};

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(RenderSettings settings);
    ~GlRenderer() override;
    bool Initialise(std::string& error);

    void DrawFrame(World& world, int targetWidth, int targetHeight, const Rect& viewport) override;
    void WarmUp(World& world, int targetWidth, int targetHeight, const Rect& viewport) override;
    void PrepareDriver(const std::function<bool()>& enough) override;
    using Renderer::DrawToImage;
    Image DrawToImage(World& world, int width, int height, const Rect& viewport) override;
    const FrameStats& LastFrame() const override { return stats_; }
    RenderSettings& Settings() override { return settings_; }

private:
    // Frame (renderer.cpp)
    void DrawCameraTargets(World& world, const std::vector<Camera*>& cameras);
    /// Grades what a camera drew into its target, through a copy beside it.
    void GradeTarget(const RenderTarget& target, const ColorGrade& grade);
    /// Draws the pictures waiting in the icon atlas; false when there were none.
    bool DrawIcons(World& world);
    /// Uploads every page of the sprite atlas, also those that nothing on screen draws from
    /// yet: a scene's first sprites of a page (a monster's health bar) then cost no upload.
    void UploadSpritePages(World& world);
    void ClearPass(const PassTarget& target, const Camera& camera);

    // World (world_pass.cpp)
    void DrawWorld(const ViewSetup& setup, const DrawRegistry* registry, const PassTarget& target);
    void CollectMeshes(const ViewSetup& setup, const DrawRegistry& registry, bool cacheScenery,
                       std::vector<MeshItem>& live, std::vector<MeshItem>& still);
    int AddBones(const MeshDrawable& drawable, Vec3 viewForward, int& count);
    void UploadBones();
    /// Opaque meshes and their outlines, then the see-through ones by sort order, then the
    /// flagged bodies wherever any of them covers one.
    void DrawMeshItems(const std::vector<MeshItem>& items, const ViewSetup& setup, const PassTarget& target);
    /// The items below full opacity that `DrawMeshItems` set aside, by sort order.
    void DrawTranslucentItems(const ViewSetup& setup, const PassTarget& target);
    void DrawInstances(const Mesh& mesh, bool hull, const std::vector<InstanceData>& instances);
    void DrawShadows(const std::vector<MeshItem>& items, const ViewSetup& setup, const PassTarget& target);
    /// The pixels of `target` that `DrawMeshItems` and `DrawShadows` may touch drawing `items`
    /// in a parallel view, outlines and a margin for filtering included, within the target.
    PixelBox CoveredPixels(const std::vector<MeshItem>& items, const ViewSetup& setup,
                           const PassTarget& target) const;
    /// What of the effects one call of `DrawEffects` draws: the marks on the ground (before the
    /// meshes), the rest (after), or last the copies of the marks that show through the heroes
    /// standing on them (the bodies flagged `xray`), only on those bodies' pixels.
    enum class FxPart { Ground, Air, Through };
    void DrawEffects(const ViewSetup& setup, const DrawRegistry& registry, FxPart part);
    void SetMeshUniforms(GlProgram& program, const ViewSetup& setup, const PassTarget& target);

    // Cached scenery (scenery_cache.cpp)
    /// The still meshes standing fixed, then those of each carrier over them.
    void DrawBackdrops(const ViewSetup& setup, const PassTarget& target);
    void DrawBackdrop(const ViewSetup& setup, const std::vector<MeshItem>& still, const Transform* carrier,
                      const PassTarget& target);
    void RedrawScenery(SceneryCache& cache, const ViewSetup& setup, const std::vector<MeshItem>& still,
                       const PassTarget& target);

    // Interface (ui_pass.cpp)
    void DrawInterface(World& world, const Rect& viewport);
    void DrawUiList(const DrawList& list, const Rect& viewport);

    void Count(int indexCount, int instances = 1);
    void SetDrawState(bool depthTest, bool depthWrite, bool blend);

    RenderSettings settings_;
    FrameStats stats_;
    MsaaGovernor governor_;
    int lastSamples_ = 0;
    // Set while `WarmUp` draws: its time is not a frame's.
    bool warmingUp_ = false;
    std::unique_ptr<GpuCache> cache_;
    GlProgram toon_, hull_, shadow_, xray_, blob_, fx_, ui_, blit_, grade_;

    RenderTarget screenTarget_;
    RenderTarget imageTarget_;
    RenderTarget iconTarget_;
    RenderTarget gradeScratch_;
    std::unordered_map<uint64_t, RenderTarget> textureTargets_;
    /// By camera and carrier.
    std::map<std::pair<const Camera*, const Transform*>, SceneryCache> scenery_;
    int frame_ = 0;
    // A frame freed large blocks: the allocator is told at the next quiet frame.
    bool returnFreed_ = false;

    // Per frame, kept for their capacity.
    std::vector<Mat4> bones_;
    unsigned bonesTexture_ = 0;
    int bonesTextureRows_ = 0;
    unsigned instanceBuffer_ = 0;
    std::vector<InstanceData> instanceScratch_;
    std::vector<MeshItem> live_, still_, carried_;
    std::vector<const Transform*> carriers_;
    std::vector<Mat4> carriedBones_;
    std::vector<MeshItem> opaqueScratch_, alphaScratch_;
    unsigned streamArray_ = 0, streamVertices_ = 0, streamIndices_ = 0;
    unsigned blitArray_ = 0, blitVertices_ = 0;
    std::vector<FxBatch> fxBatches_;
    std::vector<const FxDrawable*> effectScratch_;
    DrawList uiScratch_;
    /// What of the interface's list is drawn this frame (`DrawList::VisibleParts`).
    std::vector<uint32_t> uiIndices_;
    std::vector<UiDrawCommand> uiCommands_;
};

}  // namespace engine
