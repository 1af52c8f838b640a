/*
 * Builds a view from a layout whose nodes and click handlers are reported before the view exists.
 * A binder collects them during instantiation; afterwards the view component is added to the root,
 * made known to the waiting click handlers and given its named nodes.
 */
#include "ui/framework/view_builder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_file.h"

namespace game::wnd_detail {

namespace {

/// Keeps what the layout hands over until the view exists: the named nodes, and clicks that
/// reach the view's methods once it is there.
class PendingBinder final : public engine::LayoutBinder {
public:
    // Shared with each click delegate, so filling it once reaches all of them, and they can
    // outlive the binder, which is local to BuildView.
    std::shared_ptr<engine::Ref<BaseMono>> view = std::make_shared<engine::Ref<BaseMono>>();
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> nodes;

    void Bind(std::string_view name, engine::GameObject& object) override {
        nodes.emplace_back(std::string(name), engine::Ref<engine::GameObject>(&object));
    }
    engine::Delegate<void()> ClickMethod(std::string_view method) override {
        return engine::Delegate<void()>::From([view = view, name = std::string(method)] {
            BaseMono* target = view->TryGet();
            if (!target) return;
            // Looked up at each click, so an unknown method name shows as an error when clicked,
            // not at build time.
            const engine::Delegate<void()> handler = target->ClickMethod(name);
            if (handler) {
                handler();
            } else {
                engine::log::Error("{}: the view has no click method {}", target->Transform().Path(), name);
            }
        });
    }
};

}  // namespace

BaseMono* BuildView(std::string_view layoutPath, engine::Transform* parent,
                    const std::function<BaseMono&(engine::GameObject&)>& addView) {
    const auto* layout = engine::World::Current().Get<engine::Resources>().Load<engine::Layout>(layoutPath);
    if (!layout) return nullptr;
    PendingBinder binder;
    engine::Ref<engine::GameObject> root = layout->Instantiate(parent, &binder);
    if (!root) return nullptr;
    BaseMono& view = addView(*root);
    *binder.view = engine::Ref<BaseMono>(&view);
    // Nodes are bound in the order reported, and a name used twice is bound twice; a node gone by
    // now is skipped.
    for (const auto& [name, object] : binder.nodes) {
        if (object) view.Bind(name, *object);
    }
    return &view;
}

}  // namespace game::wnd_detail
