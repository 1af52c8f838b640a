#include "profile/launch/loading_canvas.h"

#include "config/text/ref_language_list.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/fx/shape_atlas.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/singleton.h"
#include "profile/launch/launch_links.h"

namespace game {
namespace {

// Takes the overlay's three nodes by name; the overlay has nothing to press.
class LoadingBinder final : public engine::LayoutBinder {
public:
    explicit LoadingBinder(LoadingCanvas& canvas) : canvas_(canvas) {}

    void Bind(std::string_view name, engine::GameObject& object) override {
        if (name == "Panel") canvas_.Panel = &object;
        if (name == "Image") canvas_.Image = object.GetComponent<engine::UiImage>();
        if (name == "text") canvas_.text = object.GetComponent<engine::Label>();
    }
    engine::Delegate<void()> ClickMethod(std::string_view /*method*/) override { return {}; }

private:
    LoadingCanvas& canvas_;
};

}  // namespace

LoadingCanvas* LoadingCanvas::Instance() { return ComponentInstance<LoadingCanvas>::Get(); }

void LoadingCanvas::Fields(engine::FieldVisitor& visitor) {
    visitor("layout", layout)("Panel", Panel)("Image", Image)("text", text);
}

void LoadingCanvas::Awake() {
    if (!ComponentInstance<LoadingCanvas>::RegisterFirst(*this)) {
        engine::Destroy(GameObject());
        return;
    }
    if (!Transform().Parent()) GameObject().DontDestroyOnLoad();
    if (!Panel && !layout.empty()) Build();
}

bool LoadingCanvas::Build() {
    const auto* file = engine::Resources::Current().Load<engine::Layout>(layout);
    if (!file) return false;
    GameObject().GetOrAddComponent<engine::RectTransform>();
    GameObject().GetOrAddComponent<engine::Canvas>();
    LoadingBinder binder(*this);
    if (!file->Instantiate(&Transform(), &binder)) return false;
    if (!Panel || !Image || !text) {
        engine::log::Error(
            "{}: the loading overlay needs the nodes \"Panel\", \"Image\" (an image) and \"text\" (a "
            "label)",
            layout);
        return false;
    }
    // The layout shows the overlay open; it starts closed.
    Panel->SetActive(false);
    HideLoading();
    return true;
}

void LoadingCanvas::OnOpen() {
    if (Panel) Panel->SetActive(true);
    // The fight's first cast samples the effects' atlas: drawn meanwhile, beside the loading.
    engine::PrepareShapeAtlas();
    if (!text) return;
    // The overlay is kept across scenes, out of every scene canvas's collector: it takes the
    // font of the saved language each time it opens.
    if (const LaunchText* switcher = LaunchLinks::Current().text.Get()) {
        const std::string font = switcher->LanguageFont();
        if (!font.empty()) text->SetFont(font);
    }
    text->SetText(RefLanguageList::Instance().GetNewLanguage(kLoadingTextId));
}

void LoadingCanvas::OnClose() {
    if (Panel) Panel->SetActive(false);
}

void LoadingCanvas::OpenLoading(float alpha) {
    SetLoadingAlpha(alpha);
    if (Image) Image->GameObject().SetActive(true);
}

void LoadingCanvas::SetLoadingAlpha(float alpha) {
    if (Image) Image->SetColor(engine::Color{1, 1, 1, alpha});
}

void LoadingCanvas::HideLoading() {
    if (Image) Image->GameObject().SetActive(false);
}

}  // namespace game
