/*
 * Turns layout text into a checked node tree once, then builds game objects from that tree each
 * time the layout is instantiated. Layout::ReadResource merges a file over its base, swaps parts
 * for the theme's nodes, has Checker report the faults, and returns a Layout only when none were
 * found. Layout::Instantiate hands the finished tree to a fresh Builder, which makes the objects
 * while the root is inactive, fills component fields once all nodes stand, wakes the root and then
 * binds names. Checker and Builder share the name tables and value readers at the top, and Builder
 * leans on what Checker has refused, so a change to one usually needs a change to the other.
 */
#include "engine/ui/layout_file.h"

#include <nlohmann/json.hpp>

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_data.h"
#include "engine/ui/widgets.h"

namespace engine {

using nlohmann::json;

namespace {

// Used when neither the file nor the layout it is based on names a theme.
constexpr std::string_view kDefaultTheme = "UI/Theme";

// Anchor corners are fractions of the parent's rectangle, with y growing upward. An axis on which
// min and max differ stretches with the parent: "top-stretch" runs from (0, 1) to (1, 1), so it
// follows the width and stays at the top edge.
struct NamedAnchor {
    std::string_view name;
    Vec2 min, max, pivot;
};
constexpr NamedAnchor kNamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"top-stretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}, {0.5f, 0}},
    {"left-stretch", {0, 0}, {0, 1}, {0, 0.5f}},
    {"right-stretch", {1, 0}, {1, 1}, {1, 0.5f}},
    {"center-stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
};

const std::pair<std::string_view, TextAnchor> kAlignments[] = {
    {"upper-left", TextAnchor::UpperLeft},       {"upper-center", TextAnchor::UpperCenter},
    {"upper-right", TextAnchor::UpperRight},     {"middle-left", TextAnchor::MiddleLeft},
    {"middle-center", TextAnchor::MiddleCenter}, {"middle-right", TextAnchor::MiddleRight},
    {"lower-left", TextAnchor::LowerLeft},       {"lower-center", TextAnchor::LowerCenter},
    {"lower-right", TextAnchor::LowerRight},
};

// Read by both Checker and Builder, so a name added here is accepted and applied alike.
const std::pair<std::string_view, ImageType> kImageTypes[] = {{"simple", ImageType::Simple},
                                                              {"sliced", ImageType::Sliced},
                                                              {"tiled", ImageType::Tiled},
                                                              {"filled", ImageType::Filled}};

// The full list of what a node may hold. A member that Builder learns to read must be added here
// too, or Checker refuses each layout that uses it. "base" and "theme" are absent because
// ReadResource strips them from the root first.
const std::string_view kNodeMembers[] = {
    "name",           "part",   "anchor",  "pivot",        "pos",        "size",     "margin",
    "text",           "label",  "style",   "image",        "type",       "color",    "fill",
    "click",          "button", "raycast", "interactable", "active",     "row",      "column",
    "grid",           "fit",    "element", "canvas",       "components", "children", "textMargin",
    "preserveAspect", "grey",   "scale"};

bool Known(const std::string& key) {
    for (std::string_view member : kNodeMembers)
        if (member == key) return true;
    return false;
}

// Names a node in messages. The third child of "Panel/Row" becomes "Panel/Row/children[2]" when it
// has no name. The root's path is empty, so its children get no leading slash.
std::string NodePath(const std::string& parent, const json& node, size_t index) {
    const std::string name = node.is_object() ? node.value("name", std::string()) : std::string();
    std::string path = parent.empty() ? std::string() : parent + "/";
    return path + (name.empty() ? "children[" + std::to_string(index) + "]" : name);
}

// A lone number sets both axes, so 40 reads as (40, 40). On failure `out` keeps its old value,
// which lets callers put a default there first and ignore the result.
bool ReadVec2(const json& value, Vec2& out) {
    if (value.is_number()) {
        out = {value.get<float>(), value.get<float>()};
        return true;
    }
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

// Gives the four numbers no meaning of its own: margins and text margins are left, bottom, right,
// top, while a layout group's padding is left, right, top, bottom. A lone number fills all four,
// and on failure `out` is untouched.
bool ReadVec4(const json& value, Vec4& out) {
    if (value.is_number()) {
        const float f = value.get<float>();
        out = {f, f, f, f};
        return true;
    }
    if (!value.is_array() || value.size() != 4) return false;
    for (const json& v : value)
        if (!v.is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
    return true;
}

// Empty both for a value that is not text and for an unknown name. Checker turns that into a
// fault, and Builder then keeps the group's default alignment.
std::optional<TextAnchor> Alignment(const json& value) {
    if (!value.is_string()) return std::nullopt;
    for (const auto& [name, anchor] : kAlignments)
        if (name == value.get<std::string>()) return anchor;
    return std::nullopt;
}

// Checks a node tree (already expanded) and reports every fault.
class Checker {
public:
    // Holds references only, so the file name and the theme must outlive the checker.
    Checker(const std::string& file, const Theme& theme) : file_(file), theme_(theme) {}
    // Counted over the whole tree; ReadResource gives up the layout when it is above zero.
    int faults = 0;

    // Goes on after most faults, so that one load reports as many as it can. It stops early only
    // where there is nothing left to walk: a node that is not an object, or children that are not
    // a list.
    void Node(const json& node, const std::string& path) {
        if (!node.is_object()) {
            Fault(path, "a node is an object, found " + assets::Describe(node));
            return;
        }
        for (const auto& [key, value] : node.items()) {
            if (!Known(key)) Fault(path, "unknown member \"" + key + "\"");
        }
        CheckAnchor(node, path);
        // The vector is a throwaway target; only whether the value can be read matters here.
        // Builder reads the same members again with the same function.
        for (const char* key : {"pivot", "pos", "size"})
            if (Vec2 v; node.contains(key) && !ReadVec2(node[key], v))
                Fault(path, std::string(key) + ": expected [x, y], found " + assets::Describe(node[key]));
        if (Vec4 v; node.contains("margin") && !ReadVec4(node["margin"], v))
            Fault(path, "margin: expected a number or [left, bottom, right, top]");
        // The type is tested before the value is fetched, because fetching a number from text
        // throws. Zero is refused along with negative scales.
        if (node.contains("scale") && !(node["scale"].is_number() && node["scale"].get<float>() > 0))
            Fault(path, "scale: expected a number above 0, found " + assets::Describe(node["scale"]));
        if (node.contains("label") &&
            (!node["label"].is_string() || !theme_.TextStyleNamed(node["label"].get<std::string>())))
            Fault(path, "label: no text style " + assets::Describe(node["label"]));
        // Builder dereferences the colour lookup without testing it, so an unknown name has to be
        // stopped here.
        if (node.contains("color") &&
            (!node["color"].is_string() || !theme_.ColorNamed(node["color"].get<std::string>())))
            Fault(path, "color: not a colour: " + assets::Describe(node["color"]));
        if (node.contains("text") && !node["text"].is_string()) Fault(path, "text: expected text");
        if (node.contains("click") && !node["click"].is_string())
            Fault(path, "click: expected a method name");
        if (node.contains("image")) CheckImage(node, path);
        for (const char* key : {"row", "column", "grid", "element"})
            if (node.contains(key) && !node[key].is_object())
                Fault(path, std::string(key) + ": expected an object");
        if (node.contains("fit")) {
            const json& fit = node["fit"];
            if (!fit.is_string() || (fit != "width" && fit != "height" && fit != "both"))
                Fault(path, "fit: expected \"width\", \"height\" or \"both\"");
        }
        for (const char* key : {"row", "column", "grid"})
            if (node.contains(key) && node[key].is_object() && node[key].contains("align") &&
                !Alignment(node[key]["align"]))
                Fault(path,
                      std::string(key) + ".align: unknown alignment " + assets::Describe(node[key]["align"]));
        if (node.contains("components")) {
            const json& components = node["components"];
            if (!components.is_array()) Fault(path, "components: expected a list");
            for (const json& component : components.is_array() ? components : json::array()) {
                // An entry that is not an object, or that has no type, ends up as the empty type
                // name and goes through the same test as a misspelt one.
                const std::string type = component.is_object() ? component.value("type", std::string()) : "";
                // The component is created only to learn whether its type is registered, and is
                // dropped at once.
                if (!CreateComponent(type))
                    Fault(path, "components: unknown component type \"" + type + "\"");
            }
        }
        if (node.contains("children")) {
            const json& children = node["children"];
            if (!children.is_array()) {
                Fault(path, "children: expected a list");
                return;
            }
            for (size_t i = 0; i < children.size(); ++i) Node(children[i], NodePath(path, children[i], i));
        }
    }

    void Fault(const std::string& path, const std::string& what) {
        log::Error("{}: {}: {}", file_, path.empty() ? "root" : path, what);
        ++faults;
    }

private:
    // Accepts a name from the table or a list of four numbers: min x, min y, max x, max y.
    // ReadVec4 would also take a lone number, hence the extra test for a list, so an anchor of 0.5
    // is a fault.
    void CheckAnchor(const json& node, const std::string& path) {
        if (!node.contains("anchor")) return;
        const json& anchor = node["anchor"];
        if (anchor.is_string()) {
            for (const NamedAnchor& named : kNamedAnchors)
                if (named.name == anchor.get<std::string>()) return;
        } else if (Vec4 v; ReadVec4(anchor, v) && anchor.is_array()) {
            return;
        }
        Fault(path, "anchor: unknown anchor " + assets::Describe(anchor));
    }

    void CheckImage(const json& node, const std::string& path) {
        const json& image = node["image"];
        if (!image.is_string()) {
            Fault(path, "image: expected a sprite path");
            return;
        }
        // Loads the sprite while the layout is being read, so a wrong path shows up now and not
        // when the layout is first built.
        if (!Resources::Current().Load<Sprite>(image.get<std::string>()))
            Fault(path, "image: no sprite \"" + image.get<std::string>() + "\"");
        if (node.contains("type")) {
            bool found = false;
            for (const auto& [name, type] : kImageTypes) found = found || node["type"] == name;
            if (!found) Fault(path, "type: unknown image type " + assets::Describe(node["type"]));
        }
    }

    const std::string& file_;
    const Theme& theme_;
};

// Replaces every "part" by the theme's part with the node merged over it.
bool ExpandParts(json& node, const Theme& theme, const std::string& file, const std::string& path) {
    // Not a fault at this stage: Checker runs on the expanded tree and reports it there.
    if (!node.is_object()) return true;
    bool ok = true;
    if (node.contains("part")) {
        const json part = node["part"];
        if (!part.is_string() || !theme.HasPart(part.get<std::string>())) {
            log::Error("{}: {}: unknown part {}", file, path.empty() ? "root" : path, assets::Describe(part));
            // Leaves this node's children unexpanded, but the caller still goes on with its
            // siblings.
            return false;
        }
        // A copy, since the theme's part is shared by each node that names it.
        json expanded = (*theme.Data().parts)[part.get<std::string>()];
        json own = node;
        // Without this the merged node would still carry the reference that has just been
        // replaced.
        own.erase("part");
        expanded = assets::MergeJson(expanded, own, &ui_detail::LayoutListKey);
        // Happens before the children are walked, so that children brought in by the part are
        // expanded as well.
        node = std::move(expanded);
    }
    if (node.contains("children") && node["children"].is_array()) {
        json& children = node["children"];
        // The call stands to the left of `&& ok` on purpose: the other way round, the first
        // failure would skip the remaining children and their messages.
        for (size_t i = 0; i < children.size(); ++i)
            ok = ExpandParts(children[i], theme, file, NodePath(path, children[i], i)) && ok;
    }
    return ok;
}

// Points a reference field at an object of the built tree, by path from its root.
class TreeReferences final : public assets::ReferenceResolver {
public:
    explicit TreeReferences(GameObject& root) : root_(root) {}
    // An empty path means the root itself. The object is offered to the slot first, then its
    // components in order, and the first one the slot accepts wins. Of two components with a
    // fitting type, the later one can't be reached by path.
    bool Resolve(std::string_view path, RefSlot& slot, std::string& reason) override {
        Transform* found = path.empty() ? &root_.Transform() : root_.Transform().Find(path);
        if (!found) {
            reason = "no node \"" + std::string(path) + "\"";
            return false;
        }
        GameObject& object = found->GameObject();
        if (slot.Set(&object)) return true;
        for (const auto& component : object.Components())
            if (slot.Set(component.get())) return true;
        reason = "node \"" + std::string(path) + "\" has nothing of the field's type";
        return false;
    }

private:
    GameObject& root_;
};

// A component that has been added but whose fields are still unread. `spec` points into the
// layout's own tree, which outlives the build, and `entry` is the node path and type put in front
// of messages.
struct PendingComponent {
    Component* component;
    const json* spec;
    std::string entry;
};

// Serves a single Build call: the pending and named lists gather one tree and are not cleared.
class Builder {
public:
    Builder(const ui_detail::LayoutData& data, LayoutBinder* binder) : data_(data), binder_(binder) {}

    Ref<GameObject> Build(Transform* parent) {
        const json& root = *data_.root;
        Ref<GameObject> object = GameObject::Create(root.value("name", std::string("Layout")), parent);
        // Built asleep, woken whole: components see their fields and references set.
        object->SetActive(false);
        // Must exist before Fill, which enters each named node into it.
        names_ = &object->AddComponent<LayoutNames>();
        Fill(*object, root, "");
        // Fields are read only once the whole tree stands, so a component may refer to a node that
        // comes later in the file than itself.
        TreeReferences references(*object);
        for (const PendingComponent& pending : pending_) {
            assets::JsonFieldReader reader(data_.file, pending.entry, &references);
            // Works on a copy because the tree is shared by all instances of the layout. "type"
            // chose the class and is not one of its fields.
            json fields = *pending.spec;
            fields.erase("type");
            reader.ReadFields(fields, *pending.component);
        }
        // Wakes the tree only now; a root with "active" set to false stays asleep.
        object->SetActive(root.value("active", true));
        // Binding comes last, so the binder receives nodes with their fields set, parents before
        // their children. A name used twice is bound twice. The list holds references that are
        // tested first, so a node that is gone by now is skipped.
        for (const auto& [name, node] : named_)
            if (binder_ && node) binder_->Bind(name, *node);
        return object;
    }

private:
    // Builds one node and, through recursion, everything below it. Component fields are only
    // queued here; Build reads them later.
    void Fill(GameObject& object, const json& node, const std::string& path) {
        RectTransform& rect = object.AddComponent<RectTransform>();
        Place(rect, node);
        if (node.contains("canvas")) {
            Canvas& canvas = object.AddComponent<Canvas>();
            canvas.SetOverrideSorting(true);
            // Any value that is not a whole number, such as true, still makes a canvas, with sort
            // order 0.
            canvas.SetSortOrder(node["canvas"].is_number_integer() ? node["canvas"].get<int>() : 0);
        }
        UiImage* image = nullptr;
        // A colour or a fill alone is enough to get an image, which then has no sprite.
        if (node.contains("image") || node.contains("color") || node.contains("fill")) {
            image = &object.AddComponent<UiImage>();
            if (node.contains("image")) image->SetSpritePath(node["image"].get<std::string>());
            // Pieces with borders stretch by default; plain pictures keep their shape.
            image->SetType(image->Sprite() && image->Sprite()->Sliced() ? ImageType::Sliced
                                                                        : ImageType::Simple);
            // An unknown or absent type matches nothing, so the default picked from the sprite
            // stays.
            for (const auto& [name, type] : kImageTypes)
                if (node.value("type", std::string()) == name) image->SetType(type);
            if (node.contains("color"))
                image->SetColor(*data_.theme->ColorNamed(node["color"].get<std::string>()));
            if (node.contains("fill") && node["fill"].is_number()) {
                // Comes after the type has been chosen and overrides it: a node with type "sliced"
                // and fill 0.5 ends up Filled at one half.
                image->SetType(ImageType::Filled);
                image->SetFillAmount(node["fill"].get<float>());
            }
            image->SetPreserveAspect(node.value("preserveAspect", false));
            image->SetRaycastTarget(node.value("raycast", true));
            image->SetGrey(node.value("grey", false));
        }
        if (node.contains("label") || node.contains("text")) AddLabel(object, node, image != nullptr);
        // A click method implies a button, even where "button" is absent or false.
        if (node.value("button", false) || node.contains("click")) {
            Button& button = object.GetOrAddComponent<Button>();
            if (node.contains("click")) Wire(button, node["click"].get<std::string>(), path);
        }
        AddLayout(object, node);
        if (node.contains("components"))
            for (const json& spec : node["components"]) {
                std::shared_ptr<Component> made = CreateComponent(spec["type"].get<std::string>());
                Component& component = object.AddComponent(made);
                // The address of `spec` stays good because the loop runs over the shared tree
                // itself, not over a copy.
                pending_.push_back(
                    {&component, &spec,
                     (path.empty() ? std::string("root") : path) + ": " + spec["type"].get<std::string>()});
            }
        // Has to follow the button and the listed components, since it reaches only what has been
        // added by now.
        if (node.contains("interactable")) {
            std::vector<Selectable*> selectables;
            object.GetComponents(selectables);
            for (Selectable* selectable : selectables)
                selectable->SetInteractable(node["interactable"].get<bool>());
        }
        const std::string name = node.value("name", std::string());
        // Only names written in the layout are recorded. The fallback object names "Layout" and
        // "Node" can't be looked up.
        if (!name.empty()) {
            names_->Add(name, object);
            named_.emplace_back(name, Ref<GameObject>(&object));
        }
        if (node.contains("children")) {
            const json& children = node["children"];
            for (size_t i = 0; i < children.size(); ++i) {
                const json& child = children[i];
                Ref<GameObject> made =
                    GameObject::Create(child.value("name", std::string("Node")), &object.Transform());
                Fill(*made, child, NodePath(path, child, i));
                if (!child.value("active", true)) made->SetActive(false);
            }
        }
    }

    // Turns anchor, pivot, size, position and margin into the rectangle's own terms. With none of
    // them given, the node is 100 by 100 in the middle of its parent.
    static void Place(RectTransform& rect, const json& node) {
        Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
        if (node.contains("anchor")) {
            const json& anchor = node["anchor"];
            if (anchor.is_string()) {
                for (const NamedAnchor& named : kNamedAnchors)
                    if (named.name == anchor.get<std::string>()) {
                        anchorMin = named.min;
                        anchorMax = named.max;
                        pivot = named.pivot;
                    }
            } else if (Vec4 v; ReadVec4(anchor, v)) {
                anchorMin = {v.x, v.y};
                anchorMax = {v.z, v.w};
                pivot = {(v.x + v.z) * 0.5f, (v.y + v.w) * 0.5f};
            }
        }
        // Read after the anchor, so that a written pivot replaces the one the anchor implies.
        if (node.contains("pivot")) ReadVec2(node["pivot"], pivot);
        Vec2 size{100, 100}, pos;
        if (node.contains("size")) ReadVec2(node["size"], size);
        if (node.contains("pos")) ReadVec2(node["pos"], pos);
        Vec4 margin;  // left, bottom, right, top
        if (node.contains("margin")) ReadVec4(node["margin"], margin);
        const bool stretchX = anchorMax.x > anchorMin.x, stretchY = anchorMax.y > anchorMin.y;
        Vec2 sizeDelta = size;
        // On a stretched axis the margins set the size and "size" is ignored. With margins 20 left
        // and 40 right in a parent 400 wide, the size delta is -60 and the shift -10: with a
        // centred pivot the node is 340 wide and runs from 20 to 360.
        if (stretchX) {
            sizeDelta.x = -(margin.x + margin.z);
            pos.x += (margin.x - margin.z) * 0.5f;
        }
        if (stretchY) {
            sizeDelta.y = -(margin.y + margin.w);
            pos.y += (margin.y - margin.w) * 0.5f;
        }
        // On a fixed axis, a margin keeps the object that far in from its anchored edge.
        if (!stretchX) pos.x += anchorMin.x == 0 ? margin.x : (anchorMin.x == 1 ? -margin.z : 0);
        // Y grows upward, so a top margin of 16 on anchor "top" moves the node by -16, and a
        // bottom margin of 16 on "bottom" by +16. Anchored anywhere between the edges, the margin
        // has no effect.
        if (!stretchY) pos.y += anchorMin.y == 0 ? margin.y : (anchorMin.y == 1 ? -margin.w : 0);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(pos);
        // A scaled node draws its whole subtree smaller or larger about its pivot; children
        // that fix their own size (a model's picture) keep it inside.
        if (node.contains("scale")) rect.Transform().SetLocalScale(Vec3::One() * node["scale"].get<float>());
    }

    // Puts the label on the node itself, or on a new child when the node already has an image.
    void AddLabel(GameObject& object, const json& node, bool onImage) {
        GameObject* target = &object;
        if (onImage) {
            // Text over a picture is its own stretched child, so that it has its own rectangle.
            Ref<GameObject> text = GameObject::Create("Text", &object.Transform());
            RectTransform& rect = text->AddComponent<RectTransform>();
            // Left, bottom, right, top; used unless the node gives its own "textMargin".
            Vec4 margin{16, 12, 16, 20};
            if (node.contains("textMargin")) ReadVec4(node["textMargin"], margin);
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetOffsetMin({margin.x, margin.y});
            // Negative because this offset is measured from the parent's top right corner, and the
            // text has to end inside it.
            rect.SetOffsetMax({-margin.z, -margin.w});
            target = text.TryGet();
        }
        Label& label = target->AddComponent<Label>();
        // Text without a "label" member uses the style "body". If the theme has no such style, the
        // label keeps its own defaults.
        if (const TextStyle* style = data_.theme->TextStyleNamed(node.value("label", std::string("body")))) {
            label.SetStyle(*style);
            label.SetColor(style->color);
        }
        // Text takes no pointer hits, so they go to what lies behind it, such as the button's
        // image.
        label.SetRaycastTarget(false);
        label.SetText(node.value("text", std::string()));
    }

    static void AddLayout(GameObject& object, const json& node) {
        // Shared by rows and columns, which differ only in the class that is added.
        auto linear = [&](LinearLayoutGroup& group, const json& spec) {
            group.Spacing = spec.value("spacing", 0.0f);
            if (spec.contains("padding")) {
                Vec4 p;
                // The order here is left, right, top, bottom, unlike a node's margin: [10, 10, 4,
                // 4] gives 10 at both sides and 4 above and below.
                ReadVec4(spec["padding"], p);
                group.Padding = p;
            }
            if (auto align = spec.contains("align") ? Alignment(spec["align"]) : std::nullopt)
                group.ChildAlignment = *align;
            group.ControlChildWidth = spec.value("controlWidth", false);
            group.ControlChildHeight = spec.value("controlHeight", false);
            group.ChildForceExpandWidth = spec.value("expandWidth", false);
            group.ChildForceExpandHeight = spec.value("expandHeight", false);
        };
        if (node.contains("row")) linear(object.AddComponent<HorizontalLayoutGroup>(), node["row"]);
        if (node.contains("column")) linear(object.AddComponent<VerticalLayoutGroup>(), node["column"]);
        if (node.contains("grid")) {
            const json& spec = node["grid"];
            auto& grid = object.AddComponent<GridLayoutGroup>();
            if (spec.contains("cell")) ReadVec2(spec["cell"], grid.CellSize);
            if (spec.contains("spacing")) ReadVec2(spec["spacing"], grid.Spacing);
            if (spec.contains("padding")) ReadVec4(spec["padding"], grid.Padding);
            // Columns win when both are given; with neither, the grid stays Flexible.
            if (spec.contains("columns")) {
                grid.Constraint = GridConstraint::FixedColumnCount;
                grid.ConstraintCount = spec["columns"].get<int>();
            } else if (spec.contains("rows")) {
                grid.Constraint = GridConstraint::FixedRowCount;
                grid.ConstraintCount = spec["rows"].get<int>();
            }
            if (auto align = spec.contains("align") ? Alignment(spec["align"]) : std::nullopt)
                grid.ChildAlignment = *align;
        }
        // An axis that is not named stays Unconstrained and keeps the size set by Place.
        if (node.contains("fit")) {
            auto& fitter = object.AddComponent<ContentSizeFitter>();
            const std::string fit = node["fit"].get<std::string>();
            if (fit == "width" || fit == "both") fitter.HorizontalFit = FitMode::PreferredSize;
            if (fit == "height" || fit == "both") fitter.VerticalFit = FitMode::PreferredSize;
        }
        if (node.contains("element")) {
            const json& spec = node["element"];
            auto& element = object.AddComponent<LayoutElement>();
            // A lone number sets both axes. To wish for a width only, write [50, -1], since a
            // negative value means "not set".
            if (spec.contains("min")) ReadVec2(spec["min"], element.MinSize);
            if (spec.contains("preferred")) ReadVec2(spec["preferred"], element.PreferredSize);
            if (spec.contains("flexible")) ReadVec2(spec["flexible"], element.FlexibleSize);
            element.IgnoreLayout = spec.value("ignore", false);
        }
    }

    // A layout built without a binder gets buttons with no handler and no message. With a binder,
    // a missing method is logged, but the build goes on and the button stays without a handler.
    void Wire(Button& button, const std::string& method, const std::string& path) {
        Delegate<void()> handler = binder_ ? binder_->ClickMethod(method) : Delegate<void()>();
        if (!handler.IsAlive()) {
            if (binder_)
                log::Error("{}: {}: click: the view has no method \"{}\"", data_.file,
                           path.empty() ? "root" : path, method);
            return;
        }
        button.SetClickHandler(std::move(handler));
    }

    const ui_detail::LayoutData& data_;
    LayoutBinder* binder_;
    // Owned by the root object, not by the builder.
    LayoutNames* names_ = nullptr;
    std::vector<PendingComponent> pending_;
    std::vector<std::pair<std::string, Ref<GameObject>>> named_;
};

}  // namespace

// --- LayoutNames ---------------------------------------------------------------------------

GameObject* LayoutNames::Find(std::string_view name) const {
    // Searches in the order of adding, so the first of two equal names wins. If that object is
    // gone, the result is null even when a later one with the same name still exists.
    for (const auto& [own, object] : names_)
        if (own == name) return object.TryGet();
    return nullptr;
}

void LayoutNames::Add(std::string name, engine::GameObject& object) {
    names_.emplace_back(std::move(name), &object);
}

// --- Layout --------------------------------------------------------------------------------

Layout::Layout(std::shared_ptr<const ui_detail::LayoutData> data) : data_(std::move(data)) {}
Layout::~Layout() = default;

// Each call makes a separate set of objects and leaves the shared tree unchanged, so a layout can
// be instantiated many times. `binder` may be null.
Ref<GameObject> Layout::Instantiate(engine::Transform* parent, LayoutBinder* binder) const {
    Builder builder(*data_, binder);
    return builder.Build(parent);
}

// Returns null on any failure, after the cause has been logged, so a Layout that exists has passed
// all checks.
std::unique_ptr<Layout> Layout::ReadResource(const ResourceFile& file, Resources& resources) {
    json root;
    if (!assets::ParseJsonText(file.text, file.name, root)) return nullptr;
    if (!root.is_object()) {
        log::Error("{}: a layout is an object, found {}", file.name, assets::Describe(root));
        return nullptr;
    }
    // The merged text before parts are expanded, so that a variant overrides what was written.
    json merged = json::object();
    std::string themePath(kDefaultTheme);
    if (root.contains("base")) {
        const json& base = root["base"];
        // Loading the base runs this same function for it, so its own chain of bases is already
        // merged into its text.
        const Layout* parent = base.is_string() ? resources.Load<Layout>(base.get<std::string>()) : nullptr;
        if (!parent) {
            log::Error("{}: base: no layout {}", file.name, assets::Describe(base));
            return nullptr;
        }
        merged = parent->data_->written ? *parent->data_->written : json::object();
        // The base's theme is only a default: a "theme" in this file replaces it below. As the
        // inherited text still has its parts unexpanded, they are then taken from the new theme.
        themePath = parent->data_->themePath;
    }
    if (root.contains("theme")) {
        if (!root["theme"].is_string()) {
            log::Error("{}: theme: expected a resource path", file.name);
            return nullptr;
        }
        themePath = root["theme"].get<std::string>();
    }
    json own = root;
    // Both members have done their work by now. Left in, they would be merged into the root node
    // and refused by Checker as unknown.
    own.erase("base");
    own.erase("theme");
    merged = assets::MergeJson(merged, own, &ui_detail::LayoutListKey);

    const Theme* theme = resources.Load<Theme>(themePath);
    if (!theme) {
        log::Error("{}: no theme \"{}\"", file.name, themePath);
        return nullptr;
    }
    auto data = std::make_shared<ui_detail::LayoutData>();
    data->file = file.name;
    data->theme = theme;
    data->themePath = themePath;
    // Kept for layouts that name this one as their base; instances are built from `root`.
    data->written = std::make_unique<json>(merged);
    json expanded = merged;
    // Expansion has to come before the check, so that what parts bring in is checked together with
    // what the file wrote.
    if (!ExpandParts(expanded, *theme, file.name, "")) return nullptr;
    Checker checker(file.name, *theme);
    checker.Node(expanded, "");
    if (checker.faults > 0) return nullptr;
    data->root = std::make_unique<json>(std::move(expanded));
    return std::make_unique<Layout>(std::move(data));
}

}  // namespace engine
