#include "offscreen.h"

#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"

namespace lab {

OffscreenDrawer::OffscreenDrawer() = default;
OffscreenDrawer::~OffscreenDrawer() {
    // The renderer's GPU objects belong to the context: free them while it is current.
    if (context_) context_->MakeCurrent();
    [[maybe_unused]] const engine::GlContext::DriverAllocations ignore;
    renderer_.reset();
    context_.reset();
}

bool OffscreenDrawer::Ready(std::string& error) {
    if (renderer_) return true;
    // A context that failed once fails again: say so without trying.
    if (!failure_.empty()) {
        error = failure_;
        return false;
    }
    [[maybe_unused]] const engine::GlContext::DriverAllocations ignore;
    context_ = engine::GlContext::Offscreen(error);
    if (context_) {
        context_->MakeCurrent();
        // Pictures are compared with one another: keep their quality fixed.
        engine::RenderSettings settings;
        settings.adaptiveMsaa = false;
        renderer_ = engine::Renderer::Create(settings, error);
    }
    if (!renderer_) {
        failure_ = error;
        context_.reset();
        return false;
    }
    return true;
}

bool OffscreenDrawer::Draw(engine::World& world, int width, int height, engine::Image& out,
                           std::string& error) {
    if (!Ready(error)) return false;
    context_->MakeCurrent();
    // The driver compiles shaders as new kinds of drawing come.
    [[maybe_unused]] const engine::GlContext::DriverAllocations ignore;
    out = renderer_->DrawToImage(world, width, height);
    if (out.Empty()) {
        error = "the renderer gave no picture";
        return false;
    }
    return true;
}

}  // namespace lab
