#pragma once
/// Draws worlds into pictures with no window: an OpenGL ES 3 context of its own and the
/// renderer, made at the first drawing and kept for the next ones.
#include <memory>
#include <string>

#include "engine/gfx/image.h"

namespace engine {
class GlContext;
class Renderer;
class World;
}  // namespace engine

namespace lab {

class OffscreenDrawer {
public:
    OffscreenDrawer();
    ~OffscreenDrawer();
    OffscreenDrawer(const OffscreenDrawer&) = delete;
    OffscreenDrawer& operator=(const OffscreenDrawer&) = delete;

    /// The world as the logical screen, at `width` x `height`, premultiplied. False with one
    /// line saying why when there is no display or no OpenGL ES 3.
    bool Draw(engine::World& world, int width, int height, engine::Image& out, std::string& error);

private:
    bool Ready(std::string& error);

    std::unique_ptr<engine::GlContext> context_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::string failure_;
};

}  // namespace lab
