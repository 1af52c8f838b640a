#pragma once
/// The developer overlay: Dear ImGui windows drawn over the game, through the interface's
/// own 2D batch (its font atlas is an ordinary texture).
///
/// Between `BeginFrame` and `EndFrame`, code may call ImGui to build its windows; the
/// renderer draws the result after the canvases while the overlay is shown. ImGui works in
/// the logical screen's pixels.
///
/// `Feed` hands it a step's pointer, keys and typed text from `Input`, whoever pushed them
/// (the window, a play script, a test). This ImGui reads input as a state per frame, so each
/// frame takes at most one button or key change and keeps the rest for the frames after: a
/// press and release within one step still makes a click.
#include <deque>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"
#include "engine/scene/world.h"

struct ImGuiContext;

namespace engine {

class Input;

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
    /// Queues the primary pointer's events, the keys that edit text and the typed text of
    /// this step of `input`, for the next frames.
    void Feed(const Input& input);
    /// The last frame's windows want the pointer or the keyboard (a field is being edited).
    bool WantsPointer() const { return wantsPointer_; }
    bool WantsKeyboard() const { return wantsKeyboard_; }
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
    void ApplyQueued();

    // Fed input not yet seen by a frame, oldest first.
    struct Queued {
        enum class Kind { Move, Button, Key, Text } kind;
        Vec2 position;
        bool down = false;
        int key = -1;
        std::string text;
    };
    std::deque<Queued> queued_;
    bool visible_ = false;
    bool inFrame_ = false;
    bool wantsPointer_ = false;
    bool wantsKeyboard_ = false;
};

}  // namespace engine
