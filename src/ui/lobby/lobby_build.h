#pragma once
/// How the lobby puts a window's view into its canvas: built from its layout under a parent and
/// held by the root view under the binding table's field name, so that the window manager finds
/// it when it binds the lobby's windows.
#include <string_view>

#include "engine/scene/game_object.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/wnd_new_mono.h"

namespace game {

/// The view built from `layout` under `parent` and held as `viewField`, or null (logged by the
/// loader) when the layout cannot be built.
template <class View>
View* BuildLobbyView(std::string_view layout, engine::Transform& parent, std::string_view viewField,
                     WndNewMono& root) {
    View* view = BuildView<View>(layout, &parent);
    if (view) root.SetView(viewField, view);
    return view;
}

/// Moves a popup that a page's layout holds onto `popupParent`, above what is there already,
/// keeping its layout; nothing when it is gone. In the lobby that is the root view, where a popup
/// draws and takes taps above the pager's tab strip: a page lies under the strip.
inline void MovePopupTo(engine::GameObject* popup, engine::Transform& popupParent) {
    if (popup) popup->Transform().SetParent(&popupParent, false);
}

/// A popup above the pager, hidden until opened. Popups built later draw above earlier ones.
template <class View>
View* BuildLobbyPopup(std::string_view layout, std::string_view viewField, WndNewMono& root) {
    View* view = BuildLobbyView<View>(layout, root.Transform(), viewField, root);
    if (view) view->GameObject().SetActive(false);
    return view;
}

}  // namespace game
