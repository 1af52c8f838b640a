#pragma once
/// What the renderer draws, and how it finds it.
///
/// A visual component also derives from one of the interfaces below and registers itself
/// with the world's `DrawRegistry` while it is enabled and active. The renderer walks the
/// registry when it draws a frame; drawing only reads, so these calls must not change the
/// game. Everything here works without a window: with no renderer, nothing asks.
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/scene/world.h"

namespace engine {

class DrawList;
class Texture;
class FxBatch;
class Camera;
class Transform;
struct FxView;

class MeshDrawable {
public:
    virtual ~MeshDrawable() = default;
    /// The object's layer (0..31), for cameras' culling masks.
    virtual int DrawLayer() const = 0;
    /// Null draws nothing.
    virtual const Mesh* DrawMesh() const = 0;
    /// Fills the world matrices of the mesh's bones, bone 0 first; returns how many.
    virtual int DrawBones(Mat4 (&out)[kMaxBones]) const = 0;
    /// The bones as a camera looking along `viewForward` (world space) sees them drawn; a
    /// drawable whose look depends on where it is seen from turns them here.
    virtual int DrawBonesSeenFrom(Mat4 (&out)[kMaxBones], Vec3 viewForward) const {
        (void)viewForward;
        return DrawBones(out);
    }
    virtual const MaterialParams& DrawMaterial() const = 0;
    /// Part of the still scenery, which the renderer may draw once into a cached backdrop.
    virtual bool DrawStatic() const { return false; }
    /// For still scenery: the transform that carries it about as one piece (a `SceneryCarrier`'s),
    /// or null where it stands fixed in the world. The renderer caches each carrier's scenery in
    /// the carrier's frame and draws it over the fixed scenery.
    virtual const Transform* DrawCarrier() const { return nullptr; }
};

class FxDrawable {
public:
    virtual ~FxDrawable() = default;
    virtual int DrawLayer() const = 0;
    /// Appends this effect's quads, in world space, to the batch of its texture.
    virtual void DrawFx(FxBatch& batch, const FxView& view) const = 0;
    /// Appends its marks on the ground (decals), drawn under every mesh as shadows are: a mark
    /// lifted above the floor would otherwise hide whoever stands in it.
    virtual void DrawFxGround(FxBatch& /*batch*/, const FxView& /*view*/) const {}
    /// Appends the faint copies of those marks that show through a hero standing on them; the
    /// renderer draws them last, only over the bodies flagged to show through covers.
    virtual void DrawFxThrough(FxBatch& /*batch*/, const FxView& /*view*/) const {}
    /// The texture that its quads sample.
    virtual const Texture* DrawFxTexture() const = 0;
    /// Effects of a higher order are drawn later, over those of a lower one; equal orders keep
    /// the order of registration.
    virtual int DrawFxSortOrder() const { return 0; }
};

class CanvasDrawable {
public:
    virtual ~CanvasDrawable() = default;
    /// Canvases are drawn in ascending order, after the world.
    virtual int DrawSortOrder() const = 0;
    /// The canvas's geometry as of the last layout.
    virtual const DrawList& DrawUi() const = 0;
};

class DrawRegistry final : public Service {
public:
    void Add(MeshDrawable& drawable) { Insert(meshes_, &drawable); }
    void Remove(MeshDrawable& drawable) { Erase(meshes_, &drawable); }
    void Add(FxDrawable& drawable) { Insert(effects_, &drawable); }
    void Remove(FxDrawable& drawable) { Erase(effects_, &drawable); }
    void Add(CanvasDrawable& drawable) { Insert(canvases_, &drawable); }
    void Remove(CanvasDrawable& drawable) { Erase(canvases_, &drawable); }

    /// In order of registration.
    const std::vector<MeshDrawable*>& Meshes() const { return meshes_; }
    const std::vector<FxDrawable*>& Effects() const { return effects_; }
    const std::vector<CanvasDrawable*>& Canvases() const { return canvases_; }

private:
    template <class T>
    static void Insert(std::vector<T*>& list, T* item) {
        for (T* present : list)
            if (present == item) return;
        list.push_back(item);
    }
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) {
                list.erase(list.begin() + long(i));
                return;
            }
    }

    std::vector<MeshDrawable*> meshes_;
    std::vector<FxDrawable*> effects_;
    std::vector<CanvasDrawable*> canvases_;
};

/// A component's entry in the running world's registry while it is enabled: `Add` enters the
/// drawable once however often it is called, `Remove` takes it out once, and a component that
/// was never added leaves the registry alone.
template <class Drawable>
class DrawRegistration {
public:
    void Add(Drawable& drawable) {
        if (registered_) return;
        World::Current().Get<DrawRegistry>().Add(drawable);
        registered_ = true;
    }
    void Remove(Drawable& drawable) {
        if (!registered_) return;
        World::Current().Get<DrawRegistry>().Remove(drawable);
        registered_ = false;
    }

private:
    bool registered_ = false;
};

}  // namespace engine
