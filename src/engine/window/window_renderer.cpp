/*
 * Ties a window, its OpenGL context and the renderer into one object that draws the world. Opening
 * builds the three in that order, each on top of the one before, and gives back null as soon as a
 * step fails. Both frame paths then take the drawable size and the letterboxed viewport from one
 * helper; they differ in that only a drawn frame is swapped to the screen.
 */
#include "engine/window/window_renderer.h"

#include <utility>

#include "engine/render/gl_context.h"
#include "engine/ui/text/text_engine.h"

namespace engine {

std::unique_ptr<WindowRenderer> WindowRenderer::Open(WindowOptions options, RenderSettings settings,
                                                     std::string& error) {
    options.opengl = true;
    // The capture moves the caller's hook out before the member is overwritten, so the hook still
    // runs, after the context attributes are set.
    options.beforeCreate = [then = std::move(options.beforeCreate)](PixelSize size) {
        GlContext::SetWindowAttributes();
        if (then) then(size);
    };
    std::unique_ptr<WindowRenderer> made(new WindowRenderer());
    made->window_ = Window::Open(options, error);
    if (!made->window_) return nullptr;
    made->context_ = GlContext::ForWindow(made->window_->Handle(), error);
    if (!made->context_) return nullptr;
    // OpenGL calls act on the current context, so this comes before the swap setting and the
    // renderer's creation.
    made->context_->MakeCurrent();
    made->vsync_ = made->context_->SetVsync(true);
    made->renderer_ = Renderer::Create(settings, error);
    if (!made->renderer_) return nullptr;
    return made;
}

WindowRenderer::~WindowRenderer() = default;

float WindowRenderer::PixelScale() const {
    int width = 0, height = 0;
    context_->DrawableSize(width, height);
    return LetterboxScale({width, height});
}

Rect WindowRenderer::Prepare(World& world, int& width, int& height) {
    context_->DrawableSize(width, height);
    // The mapping follows resizes as events arrive; the drawable is what the driver has now.
    const Rect viewport = LetterboxViewport({width, height});
    // Glyphs are drawn at the window's pixels per logical pixel, to stay sharp at any size.
    if (TextEngine* text = world.Find<TextEngine>()) text->SetRasterScale(LetterboxScale({width, height}));
    return viewport;
}

void WindowRenderer::DrawFrame(World& world) {
    int width = 0, height = 0;
    const Rect viewport = Prepare(world, width, height);
    renderer_->DrawFrame(world, width, height, viewport);
    context_->Swap();
}

void WindowRenderer::WarmUp(World& world) {
    int width = 0, height = 0;
    const Rect viewport = Prepare(world, width, height);
    renderer_->WarmUp(world, width, height, viewport);
}

}  // namespace engine
