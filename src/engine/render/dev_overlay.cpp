/*
 * Runs an ImGui context of its own on the logical screen and turns what it draws into the engine's
 * draw list. Feed queues a step's input, BeginFrame hands part of that queue to ImGui and opens a
 * frame, and EndFrame closes it and converts vertices, indices and clip rectangles into drawList_.
 * Panels are built between those two calls, in the context that BeginFrame leaves current. Heights
 * are flipped on the way in and on the way out, as ImGui counts y down from the top.
 */
#include "engine/render/dev_overlay.h"

#include <imgui.h>

#include <string_view>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// ImGui's own font is drawn for a small desktop screen; the logical screen is 1080 wide.
constexpr float kOverlayScale = 2.5f;

// ImGui's colours are straight RGBA8 (red in the low byte); the batch wants them premultiplied.
uint32_t Premultiply(ImU32 color) {
    const uint32_t a = (color >> 24) & 0xFF;
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100, and at alpha 255 a
    // channel keeps its value.
    auto channel = [a](uint32_t c) { return (c * a + 127) / 255; };
    return channel(color & 0xFF) | channel((color >> 8) & 0xFF) << 8 | channel((color >> 16) & 0xFF) << 16 |
           a << 24;
}

// The engine's key names of the keys that edit and leave text fields, as ImGui's keys.
int ImGuiKeyOf(std::string_view name) {
    static constexpr std::pair<std::string_view, ImGuiKey> kKeys[] = {
        {"tab", ImGuiKey_Tab},      {"left", ImGuiKey_LeftArrow}, {"right", ImGuiKey_RightArrow},
        {"up", ImGuiKey_UpArrow},   {"down", ImGuiKey_DownArrow}, {"home", ImGuiKey_Home},
        {"end", ImGuiKey_End},      {"delete", ImGuiKey_Delete},  {"backspace", ImGuiKey_Backspace},
        {"return", ImGuiKey_Enter}, {"escape", ImGuiKey_Escape},  {"keypad enter", ImGuiKey_KeyPadEnter},
    };
    for (const auto& [engineName, key] : kKeys)
        if (engineName == name) return key;
    // Feed drops keys that give -1. Letters are among them, so they reach ImGui only as typed
    // text.
    return -1;
}

}  // namespace

DevOverlay::DevOverlay() {
    // Put back at the end, so that making an overlay does not switch the context under other ImGui
    // code.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Without file names ImGui writes neither its settings nor its log to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(float(kScreenWidth), float(kScreenHeight));
    // Keys are kept at ImGui's own numbers.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
    io.FontGlobalScale = kOverlayScale;
    // This multiplies the style's current sizes in place, so it must run once per context; a
    // second call would scale them again.
    ImGui::GetStyle().ScaleAllSizes(kOverlayScale);

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image image(width, height);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        // White glyphs: premultiplied, every channel is the coverage.
        const uint8_t alpha = pixels[i + 3];
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = image.pixels[i + 3] = alpha;
    }
    font_ = std::make_unique<Texture>(std::move(image));
    // ImGui keeps this bare pointer and returns it in its draw commands, where EndFrame casts it
    // back to a Texture. font_ must therefore outlive the frames drawn with it.
    io.Fonts->SetTexID(static_cast<ImTextureID>(font_.get()));
    ImGui::SetCurrentContext(previous);
}

DevOverlay::~DevOverlay() { ImGui::DestroyContext(context_); }

// Sets the mouse at once, past the queue, so moves and button changes still queued override it in
// a later BeginFrame. A position 1800 up from the bottom becomes 120 down from the top.
void DevOverlay::SetPointer(Vec2 position, bool down) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(position.x, float(kScreenHeight) - position.y);
    io.MouseDown[0] = down;
    ImGui::SetCurrentContext(previous);
}

// Reads the step's events without consuming them, so a second call in the same step would queue
// them twice. Order is kept among pointer events and among keys, but not between the two: pointers
// go first, then keys, then text.
void DevOverlay::Feed(const Input& input) {
    for (const PointerEvent& event : input.PointerEvents()) {
        // ImGui is given a single mouse, so other fingers are left out.
        if (!event.primary || event.kind == PointerEventKind::Wheel) continue;
        const Vec2 at{event.position.x, float(kScreenHeight) - event.position.y};
        queued_.push_back({Queued::Kind::Move, at, false, -1, {}});
        if (event.kind != PointerEventKind::Move)
            queued_.push_back({Queued::Kind::Button, at, event.kind == PointerEventKind::Down, -1, {}});
    }
    for (const Input::KeyEvent& event : input.KeyEvents()) {
        const int key = ImGuiKeyOf(event.key);
        if (key >= 0) queued_.push_back({Queued::Kind::Key, {}, event.down, key, {}});
    }
    if (!input.TypedText().empty()) queued_.push_back({Queued::Kind::Text, {}, false, -1, input.TypedText()});
}

// ImGui sees only the state at the start of a frame, so a press and release applied together would
// go unnoticed. A click queued as move, down, move, up therefore takes two frames: the first stops
// after the down, the second after the up. The caller must have made context_ current.
void DevOverlay::ApplyQueued() {
    ImGuiIO& io = ImGui::GetIO();
    // Moves and text up to and with the first change of a button or key; the rest waits.
    while (!queued_.empty()) {
        // Moved out before the pop, which destroys the element at the front.
        const Queued next = std::move(queued_.front());
        queued_.pop_front();
        switch (next.kind) {
            case Queued::Kind::Move:
                io.MousePos = ImVec2(next.position.x, next.position.y);
                continue;
            case Queued::Kind::Text:
                io.AddInputCharactersUTF8(next.text.c_str());
                continue;
            case Queued::Kind::Button:
                io.MousePos = ImVec2(next.position.x, next.position.y);
                io.MouseDown[0] = next.down;
                return;
            case Queued::Kind::Key:
                io.KeysDown[next.key] = next.down;
                return;
        }
    }
}

void DevOverlay::BeginFrame(float deltaSeconds) {
    // This frame's panels say again where the overlay takes presses.
    World::Current().Get<Input>().ClearPointerShields();
    // Left current on return, unlike in SetPointer, so that the panels' own ImGui calls land in
    // this context.
    ImGui::SetCurrentContext(context_);
    // ImGui expects time to advance between frames, so a delta of zero or less is replaced by a
    // sixtieth of a second.
    ImGui::GetIO().DeltaTime = deltaSeconds > 0 ? deltaSeconds : 1.0f / 60.0f;
    // Has to come before NewFrame, which works out clicks and key presses from the state set here.
    ApplyQueued();
    ImGui::NewFrame();
    inFrame_ = true;
}

void DevOverlay::EndFrame() {
    // Without a frame begun there is nothing to render, and the previous draw list stays as it
    // was.
    if (!inFrame_) return;
    inFrame_ = false;
    ImGui::SetCurrentContext(context_);
    ImGui::Render();
    wantsPointer_ = ImGui::GetIO().WantCaptureMouse;
    // True while a text field is being edited; having a panel focused is not enough.
    wantsKeyboard_ = ImGui::GetIO().WantTextInput;
    // Cleared before the early return below, so a frame without draw data leaves nothing of the
    // last one behind.
    drawList_.Clear();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    const float height = float(kScreenHeight);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // Each ImGui list counts its vertices from 0, but all of them share one array here. After
        // 400 vertices from earlier lists, index 5 becomes 405 when the command's own offset is 0.
        const auto vertexBase = uint32_t(drawList_.vertices.size());
        // ImGui is y down from the top; the logical screen is y up from the bottom.
        for (const ImDrawVert& v : list->VtxBuffer)
            drawList_.vertices.push_back(
                {{v.pos.x, height - v.pos.y}, {v.uv.x, v.uv.y}, Premultiply(v.col), 0});
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            // ImGui gives left, top, right and bottom, while Rect takes a bottom left corner and a
            // size: (100, 200, 500, 600) becomes x 100, y 1320, 400 wide and 400 high.
            const Rect clip{command.ClipRect.x, height - command.ClipRect.w,
                            command.ClipRect.z - command.ClipRect.x, command.ClipRect.w - command.ClipRect.y};
            // Comes before the indices, because their count is added to the last command in the
            // list, which has to carry this texture and clip.
            drawList_.SetState(static_cast<const Texture*>(command.TextureId), UiShading::Image, false, clip);
            for (unsigned i = 0; i < command.ElemCount; ++i)
                drawList_.indices.push_back(vertexBase + command.VtxOffset +
                                            list->IdxBuffer[int(command.IdxOffset + i)]);
            drawList_.commands.back().indexCount += command.ElemCount;
        }
    }
}

}  // namespace engine
