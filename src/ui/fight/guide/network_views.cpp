/*
 * Binds a kill-streak line's labels and marks, then fills, shows and later hides that line.
 */
#include "ui/fight/guide/network_views.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/timers/mgr_time_delegate.h"

namespace game {

void WndComboItemMono::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "KillerName") KillerName = object.GetComponent<engine::Label>();
    if (name == "KilledName") KilledName = object.GetComponent<engine::Label>();
    // Marks keep the order in which their nodes are bound, and SetData picks one by that index.
    if (name == "Mark") Marks.emplace_back(&object);
}

void SubWndCombo::SetData(const std::string& KillerName, const std::string& KilledName, int time) {
    WndComboItemMono* view = mono.TryGet();
    if (!view) return;
    if (view->KillerName) view->KillerName->SetText(KillerName);
    if (view->KilledName) view->KilledName->SetText(KilledName);
    // A time of 3 gives index 1, the second mark; a time of 1 gives -1, which matches no mark.
    const int shown = time - 2;
    for (size_t i = 0; i < view->Marks.size(); ++i)
        if (view->Marks[i]) view->Marks[i]->SetActive(static_cast<int>(i) == shown);
    Show();
    MgrTimeDelegate& timers = MgrTimeDelegate::Instance();
    // The earlier line's timer is dropped first, or it would hide this newer line too soon.
    if (_hideTimer != 0) timers.OnUnReginTimeDelegate(_hideTimer);
    engine::Ref<engine::GameObject> line = baseWnd;
    _hideTimer = timers.OnReginCommonTimeDelegate(Callback<>::From([line] {
                                                      if (line) line->SetActive(false);
                                                  }),
                                                  kShowSeconds, false, 0);
}

}  // namespace game
