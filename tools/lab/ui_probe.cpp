/*
 * Reads the live object tree afresh on each call and keeps nothing between calls. Two recursive
 * walkers, one that writes text and one that calls back, start from the roots of each loaded scene
 * and drop a whole branch at its first inactive object.
 */
#include "ui_probe.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_engine.h"

namespace lab {
namespace {

const engine::Label* LabelOf(const engine::GameObject& node) {
    // The node's own label wins, even when its text is empty; the labels below are searched only
    // when the node has none.
    if (const auto* label = node.GetComponent<engine::Label>()) return label;
    return node.GetComponentInChildren<engine::Label>();
}

void ListVisible(const engine::GameObject& object, int depth, std::string& out) {
    if (!object.ActiveInHierarchy()) return;
    // Two spaces per level: a grandchild of a root, at depth 2, starts after four.
    out += std::string(size_t(depth) * 2, ' ');
    out += object.Name();
    if (const auto* label = object.GetComponent<engine::Label>())
        out += fmt::format(" \"{}\"", engine::TextEngine::StripMarkup(label->Text()));
    out += '\n';
    for (const engine::Transform* child : object.Transform().Children())
        ListVisible(child->GameObject(), depth + 1, out);
}

void VisitActiveBelow(engine::Transform& node, const std::function<void(engine::GameObject&)>& visit) {
    // The object's own flag is enough here: the walk comes down from a root, so every ancestor has
    // already passed this test.
    if (!node.GameObject().ActiveSelf()) return;
    // Children are read after the visit, so objects that the callback adds below this one are
    // walked too.
    visit(node.GameObject());
    for (engine::Transform* child : node.Children()) VisitActiveBelow(*child, visit);
}

}  // namespace

std::optional<engine::Vec2> ScreenCentre(const engine::GameObject& node) {
    const auto* rect = node.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->WorldRect().Center();
}

engine::GameObject* HitAt(engine::World& world, engine::Vec2 point) {
    return world.Get<engine::EventSystem>().Raycast(point);
}

std::optional<std::string> ShownText(const engine::GameObject& node) {
    const engine::Label* label = LabelOf(node);
    if (!label) return std::nullopt;
    return engine::TextEngine::StripMarkup(label->Text());
}

void VisitActive(engine::World& world, const std::function<void(engine::GameObject&)>& visit) {
    engine::SceneManager& scenes = world.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i)
        for (const auto& root : scenes.SceneAt(i).Roots()) VisitActiveBelow(root->Transform(), visit);
}

std::string VisibleTree(engine::World& world) {
    std::string out;
    engine::SceneManager& scenes = world.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i)
        for (const auto& root : scenes.SceneAt(i).Roots()) ListVisible(*root, 0, out);
    return out;
}

}  // namespace lab
