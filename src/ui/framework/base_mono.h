#pragma once
/// The base of every window view: the scene component on a window's root object that holds its
/// authored references (labels, images, buttons, child panels).
///
/// A view is built from a layout file; it is the layout's binder, so each named node of the
/// layout reaches `BindNode`, where a derived view keeps the nodes that its fields name, and a
/// node's "click" reaches `ClickMethod`.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/layout_file.h"

namespace game {

class BaseMono : public engine::Component, public engine::LayoutBinder {
public:
    /// A full-screen window that takes part in the window stack. The lobby pager clears it on
    /// every view that it shows as a page.
    bool isALLWnd = true;
    /// Opening the window plays the pop-in.
    bool isScaleOpen = false;

    /// Shows the view as a pager page: activates the view's own object.
    virtual void OpenAsMdiWnd();
    /// The pager selected (true) or left (false) this page; nothing in the base.
    virtual void OnMdiSelected(bool value);

    void Fields(engine::FieldVisitor& visitor) override;

    // engine::LayoutBinder
    void Bind(std::string_view name, engine::GameObject& object) override { BindNode(name, object); }
    /// No view method answers a click in the base: an empty delegate.
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

protected:
    /// One named node of the view's layout; derived views keep the nodes they name.
    virtual void BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}
};

}  // namespace game
