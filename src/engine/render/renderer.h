#pragma once
/// Draws a world: its cameras (the toon-lit models, their outlines and shadows, the effects),
/// then its canvases, then the developer overlay. Drawing only reads the world.
///
/// Works in the current OpenGL ES 3 context (`GlContext`). The world is drawn as the portrait
/// logical screen (see `Screen`) into `viewport`, a rectangle of the target in its pixels,
/// which the window letterboxes; everything outside it is cleared to the letterbox colour.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/gfx/image.h"

namespace engine {

class World;
class Texture;

struct RenderSettings {
    /// Multisampling of the world (the interface is drawn after the resolve, unsampled).
    int msaaSamples = 4;
    /// Turn multisampling off by itself while frames take too long, and on again when they
    /// are quick for a while.
    bool adaptiveMsaa = true;
    /// Draws still scenery (`MeshDrawable::DrawStatic`) once into a texture and scrolls it.
    bool cacheScenery = true;
};

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Seconds spent issuing the frame, and the GPU time when the driver tells. With adaptive
    /// multisampling the frame waits for the GPU to finish, so this is the whole drawing.
    double cpuSeconds = 0;
    bool msaaOn = false;
    /// Cached scenery drawn again this frame, and textures and meshes uploaded.
    int sceneryRedraws = 0;
    int uploads = 0;
    /// Pixels of the textures that the scenery caches hold after this frame.
    int sceneryPixels = 0;
};

class Renderer {
public:
    /// Null with the reason when the current context cannot run the renderer.
    static std::unique_ptr<Renderer> Create(RenderSettings settings, std::string& error);
    virtual ~Renderer() = default;

    /// Draws the world into the current framebuffer (0: the window) of `targetWidth` x
    /// `targetHeight` pixels, the logical screen filling `viewport` (origin bottom left).
    virtual void DrawFrame(World& world, int targetWidth, int targetHeight, const Rect& viewport) = 0;
    /// Draws the world as `DrawFrame` would, into the current framebuffer, for a frame that is
    /// drawn over before it shows: the driver compiles the programs and states that the world's
    /// drawing needs, textures and meshes upload (every page of the sprite atlas with them, also
    /// those that nothing shown draws from yet), pending icons and the still scenery's cache
    /// are drawn. The next `DrawFrame` of the same size then does only a frame's usual work.
    /// Multisampling starts again from its first state, as for a new scene, and the warm-up's
    /// time does not count towards turning it off.
    virtual void WarmUp(World& world, int targetWidth, int targetHeight, const Rect& viewport) = 0;
    /// Has the driver build, with no world, what the first frame's draws need of it: each
    /// program in each state that a frame uses draws once, with no area, into targets of the
    /// formats a frame draws into (the current framebuffer among them), with stand-in textures
    /// sampled as the real ones are. No pixel changes. Stops between draws once `enough` says so.
    virtual void PrepareDriver(const std::function<bool()>& enough) = 0;
    /// Draws the world as `DrawFrame` does into an offscreen target of `width` x `height`
    /// and reads it back.
    virtual Image DrawToImage(World& world, int width, int height, const Rect& viewport) = 0;
    /// The same, the logical screen filling the whole picture.
    Image DrawToImage(World& world, int width, int height) {
        return DrawToImage(world, width, height, {0, 0, float(width), float(height)});
    }

    virtual const FrameStats& LastFrame() const = 0;
    virtual RenderSettings& Settings() = 0;
};

}  // namespace engine
