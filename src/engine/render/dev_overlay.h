#pragma once
/// The developer overlay: Dear ImGui windows drawn over the game, through the interface's
/// own 2D batch (its font atlas is an ordinary texture).
///
/// Between `BeginFrame` and `EndFrame`, code may call ImGui to build its windows; the
/// renderer draws the result after the canvases while the overlay is shown. ImGui works in
/// the logical screen's pixels.
#include <memory>

#include "engine/core/math.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"
#include "engine/scene/world.h"

struct ImGuiContext;

namespace engine {

class DevOverlay final : public Service {
public:
    DevOverlay();
    ~DevOverlay() override;
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    void Toggle() { visible_ = !visible_; }

    /// Where the pointer is, in logical pixels (origin bottom left), and whether it is down.
    void SetPointer(Vec2 position, bool down);
    /// Makes this overlay's ImGui context current and starts a frame.
    void BeginFrame(float deltaSeconds);
    /// Ends the frame and turns ImGui's geometry into `Draw()`.
    void EndFrame();

    const DrawList& Draw() const { return drawList_; }
    const Texture& FontTexture() const { return *font_; }

private:
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<Texture> font_;
    DrawList drawList_;
    bool visible_ = false;
    bool inFrame_ = false;
};

}  // namespace engine
