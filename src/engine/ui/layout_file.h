#pragma once
/// Windows written as text, from the theme's named parts.
///
/// A layout file (`data/UI/Layouts/Shop.json`) is one node; a node is:
///
///     {
///         "name": "btnBuy",              // a view binds its field by this name
///         "part": "button.buy",          // a part of the theme: its members are defaults
///         "anchor": "bottom",            // or "center", "top-left", "stretch", "top-stretch",
///                                        // ... or [minX, minY, maxX, maxY]
///         "pivot": [0.5, 0],             // default follows the anchor
///         "pos": [0, 24], "size": [500, 214],
///         "margin": 24,                  // insets a stretched axis: n or [left, bottom, right, top]
///         "text": "Buy", "label": "button",  // a text style of the theme
///         "image": "Sprite/UI/Icon_Gold", "type": "sliced", "color": "#FFE94D", "fill": 0.5,
///         "click": "OnBuy",              // calls the view's method of that name
///         "button": true, "raycast": false, "interactable": false, "active": false,
///         "row": {"spacing": 16, "padding": 24, "align": "middle-center"},
///         "column": {...}, "grid": {"cell": [334, 720], "spacing": 16, "columns": 3},
///         "fit": "height",               // "width", "height" or "both": size to the content
///         "element": {"preferred": [200, -1], "flexible": [1, -1], "ignore": false},
///         "canvas": 10,                  // its own canvas, drawn at this sort order
///         "components": [{"type": "ScrollRect", "Content": "@Viewport/Content"}],
///         "children": [...]
///     }
///
/// `"base": "UI/Layouts/Window"` at the top inherits another layout: members merge, the
/// file's winning, and children are matched by name (unmatched ones are appended). The same
/// rule merges a node over its part. Everything is checked when the file loads: an unknown
/// member, part, text style, colour or component type is an error naming the file and the
/// node, and the load gives null.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/transform.h"

namespace engine {

class Resources;
struct ResourceFile;
class Theme;

namespace ui_detail {
struct LayoutData;
}

/// What a built layout hands to the view that asked for it.
class LayoutBinder {
public:
    virtual ~LayoutBinder() = default;
    /// Each node with a name, once the whole tree is built.
    virtual void Bind(std::string_view /*name*/, engine::GameObject& /*object*/) {}
    /// The method that a node's "click" names; an empty delegate when the view has none.
    virtual Delegate<void()> ClickMethod(std::string_view method) = 0;
};

/// The named nodes of a built layout, on its root object.
class LayoutNames final : public Component {
public:
    /// The first node of that name, or null.
    engine::GameObject* Find(std::string_view name) const;
    void Add(std::string name, engine::GameObject& object);

private:
    std::vector<std::pair<std::string, Ref<engine::GameObject>>> names_;
};

class Layout {
public:
    explicit Layout(std::shared_ptr<const ui_detail::LayoutData> data);
    ~Layout();

    /// Builds the tree under `parent` (or as a top object) and wakes it. Clicks are wired to
    /// the binder's methods; a method that it lacks is an error naming the node.
    Ref<engine::GameObject> Instantiate(engine::Transform* parent, LayoutBinder* binder = nullptr) const;

    static constexpr std::string_view kResourceKind = "layout";
    static constexpr std::array<std::string_view, 1> kResourceExtensions = {".json"};
    static std::unique_ptr<Layout> ReadResource(const ResourceFile& file, Resources& resources);

private:
    std::shared_ptr<const ui_detail::LayoutData> data_;
};

}  // namespace engine
