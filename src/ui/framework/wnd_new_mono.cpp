/*
 * Keeps one reference per lobby window in `views_`, whose slots run parallel to the rows of
 * `kLobbyWnds`: a field name is turned into a row index, and that index picks the slot to read or
 * write. Enabling the root also shuts off the parent's raycasts and starts a routine that turns
 * them back on.
 */
#include "ui/framework/wnd_new_mono.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "foundation/core/scene_search.h"
#include "ui/framework/base_mono.h"

namespace game {

namespace {

constexpr float kTapGuardSeconds = 0.5f;

// Returns -1 for a name outside the table; `View` and `SetView` test for it before they index
// `views_`.
int FieldIndex(std::string_view viewField) {
    for (size_t i = 0; i < kLobbyWnds.size(); ++i) {
        if (kLobbyWnds[i].viewField == viewField) return static_cast<int>(i);
    }
    return -1;
}

// Takes a Ref, not a pointer, because the group may be destroyed during the wait; it is tested
// again afterwards.
engine::Routine ReopenHits(engine::Ref<engine::CanvasGroup> group) {
    co_await engine::WaitSeconds{kTapGuardSeconds};
    if (group) group->SetBlocksRaycasts(true);
}

}  // namespace

WndNewMono* WndNewMono::Find() {
    engine::GameObject* object = engine::GameObject::Find(kScenePath);
    return object ? object->GetComponent<WndNewMono>() : nullptr;
}

BaseMono* WndNewMono::View(std::string_view viewField) const {
    const int index = FieldIndex(viewField);
    return index < 0 ? nullptr : views_[index].TryGet();
}

bool WndNewMono::SetView(std::string_view viewField, BaseMono* view) {
    const int index = FieldIndex(viewField);
    if (index < 0) return false;
    views_[index] = engine::Ref<BaseMono>(view);
    return true;
}

engine::AudioListener* WndNewMono::UIListener() {
    if (!_uiListener) _uiListener = engine::Ref<engine::AudioListener>(FindInScenes<engine::AudioListener>());
    return _uiListener.TryGet();
}

void WndNewMono::Fields(engine::FieldVisitor& visitor) {
    visitor("_uiListener", _uiListener);
    // Slot i is visited under the name in row i, the same pairing that `FieldIndex` relies on.
    for (size_t i = 0; i < kLobbyWnds.size(); ++i) visitor(kLobbyWnds[i].viewField, views_[i]);
}

void WndNewMono::OnEnable() {
    engine::Transform* parent = Transform().Parent();
    // A root without a parent has no canvas to block.
    if (!parent) return;
    auto& group = parent->GameObject().GetOrAddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    StartRoutine(ReopenHits(engine::Ref<engine::CanvasGroup>(&group)));
}

}  // namespace game
