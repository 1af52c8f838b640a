/*
 * Ties the interface's component types to the string names under which the component registry
 * knows them. The names are keys for data, separate from the C++ class names: renaming a class
 * leaves the data valid, while changing a string here cuts off whatever still uses the old one.
 * The function must therefore run before anything looks these names up.
 */
#include "engine/ui/ui_setup.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_widgets.h"
#include "engine/ui/ui_effect.h"
#include "engine/ui/widgets.h"

namespace engine {

void RegisterUiComponents() {
    RegisterComponent<RectTransform>("RectTransform");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<RectMask>("RectMask");
    // The one name that differs from its class: data says "Image", the code says `UiImage`.
    RegisterComponent<UiImage>("Image");
    RegisterComponent<RawImage>("RawImage");
    RegisterComponent<Label>("Label");
    RegisterComponent<LayoutElement>("LayoutElement");
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ToggleGroup>("ToggleGroup");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<Scrollbar>("Scrollbar");
    RegisterComponent<ScrollRect>("ScrollRect");
    RegisterComponent<RecyclingGrid>("RecyclingGrid");
    RegisterComponent<SnappingList>("SnappingList");
    RegisterComponent<RecyclingStrip>("RecyclingStrip");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<Dropdown>("Dropdown");
    RegisterComponent<UiEffect>("UiEffect");
    RegisterComponent<SafeArea>("SafeArea");
}

}  // namespace engine
