/*
 * Draws tool widgets at absolute screen points through ImGui, one undecorated window per panel.
 * `BeginPanel` pushes the styles and opens the window, the widgets move ImGui's cursor to their
 * point and emit one item, and `EndPanel` closes the window and takes the styles off. The open
 * panel lives in ImGui's own state, so calls must be paired and in that order.
 */
#include "engine/render/dev_widgets.h"

#include <imgui.h>

#include <string>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace engine::dev_widgets {
namespace {

constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

// ImGui's cursor counts from the window's corner, so that corner is subtracted: in a panel at
// (1000, 80) the point (1000, 110) becomes (0, 30).
void PlaceAt(Vec2 point) {
    const ImVec2 origin = ImGui::GetWindowPos();
    ImGui::SetCursorPos(ImVec2(point.x - origin.x, point.y - origin.y));
}

}  // namespace

void BeginPanel(const char* id, const Rect& area, float fontPixels) {
    // A press on the panel is the overlay's, not the interface's below it (input is y up).
    World::Current().Get<Input>().ShieldPointer(
        {area.x, float(kScreenHeight) - area.y - area.height, area.width, area.height});
    ImGui::SetNextWindowPos(ImVec2(area.x, area.y));
    ImGui::SetNextWindowSize(ImVec2(area.width, area.height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4, 4));
    // Opaque enough to read over the game.
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.16f, 0.35f, 0.66f, 0.92f));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0.10f, 0.12f, 0.25f, 0.92f));
    ImGui::Begin(id, nullptr, kBare);
    // The font's own size times the overlay's scale is what a window draws at.
    const ImGuiIO& io = ImGui::GetIO();
    // Comes after `Begin` because it applies to the current window. With a 24 pixel font and a
    // global scale of 0.5, asking for 18 gives 1.5.
    ImGui::SetWindowFontScale(fontPixels / (ImGui::GetFont()->FontSize * io.FontGlobalScale));
}

void EndPanel() {
    ImGui::End();
    // The counts match the two colours and three variables that `BeginPanel` pushes; change both
    // together.
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(3);
}

bool ButtonAt(const char* label, const Rect& rect) {
    PlaceAt({rect.x, rect.y});
    return ImGui::Button(label, ImVec2(rect.width, rect.height));
}

bool TextFieldAt(const char* id, std::string& text, const Rect& rect) {
    PlaceAt({rect.x, rect.y});
    ImGui::PushItemWidth(rect.width);
    char buffer[256] = {};
    // `copy` writes no terminator; the zeroed last byte serves as one, so the field holds at most
    // 255 bytes.
    text.copy(buffer, sizeof buffer - 1);
    const bool changed = ImGui::InputText(id, buffer, sizeof buffer);
    ImGui::PopItemWidth();
    if (changed) text = buffer;
    return changed;
}

bool CheckboxAt(const char* id, bool& value, Vec2 topLeft) {
    PlaceAt(topLeft);
    return ImGui::Checkbox(id, &value);
}

void TextAt(std::string_view text, Vec2 topLeft, Color color) {
    PlaceAt(topLeft);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
    // The end is passed because a view need not be null-terminated.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

float TextWidth(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

}  // namespace engine::dev_widgets
