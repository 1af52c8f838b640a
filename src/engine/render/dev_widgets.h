#pragma once
/// The developer overlay's widgets for the tools above the engine, which do not reach ImGui
/// themselves. Call them between `DevOverlay::BeginFrame` and `EndFrame`.
///
/// Positions are the overlay's: logical screen pixels, y down from the top. Each panel is a bare
/// window (no frame, no background) over its rectangle; widgets are placed at screen points.
///
///     dev_widgets::BeginPanel("Tools", {1000, 80, 80, 90}, 12);
///     if (dev_widgets::ButtonAt("Back", {1000, 80, 80, 30})) ...
///     dev_widgets::EndPanel();
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::dev_widgets {

/// `area` is x, y (top left), width and height; text is `fontPixels` high.
void BeginPanel(const char* id, const Rect& area, float fontPixels);
void EndPanel();

bool ButtonAt(const char* label, const Rect& rect);
/// A one-line text field; true in the frame its text changed.
bool TextFieldAt(const char* id, std::string& text, const Rect& rect);
/// A box without a label; true in the frame it was switched.
bool CheckboxAt(const char* id, bool& value, Vec2 topLeft);
void TextAt(std::string_view text, Vec2 topLeft, Color color = {1, 1, 1, 1});
/// How wide the text is drawn in the current panel.
float TextWidth(std::string_view text);

}  // namespace engine::dev_widgets
