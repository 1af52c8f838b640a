#pragma once
/// The loading overlay, kept across scene loads: a panel with a text that covers the switch from
/// the lobby to a fight, and a full-screen white image whose alpha the game modes drive while a
/// level loads.
///
/// The first overlay created registers and survives scene loads; a later copy (the one in a
/// reloaded lobby scene) removes its own object. It builds its look from a layout when it wakes,
/// taking the nodes named "Panel", "Image" and "text":
///
///     {"name": "LoadingCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
///      {"type": "LoadingCanvas", "layout": "UI/Layouts/LoadingCanvas"}]}
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class LoadingCanvas final : public engine::Component {
public:
    /// The text shown while a fight loads ("loading").
    static constexpr int kLoadingTextId = 1079;
    static constexpr const char* kDefaultLayout = "UI/Layouts/LoadingCanvas";

    /// The registered overlay, or null.
    static LoadingCanvas* Instance();

    /// Resource path of the overlay's layout.
    std::string layout = kDefaultLayout;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::UiImage> Image;
    engine::Ref<engine::Label> text;

    /// Shows the panel with the loading text of the current language.
    void OnOpen();
    void OnClose();
    /// Shows the white image at this alpha.
    void OpenLoading(float alpha);
    void SetLoadingAlpha(float alpha);
    void HideLoading();

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    bool Build();
};

}  // namespace game
