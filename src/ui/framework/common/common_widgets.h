#pragma once
/// Null-safe setters through which windows fill their views, and the list-item pool of the
/// windows' cells.
///
/// A view may lack any widget that a window writes to; every setter here skips a null target
/// without a word, so that a trimmed layout still opens.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/text/ref_language_list.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "foundation/events/callback.h"
#include "ui/framework/event_trigger_listener.h"

namespace engine {
class Graphic;
class Sprite;
class UiImage;
class SpriteRenderer;
}  // namespace engine

namespace game::CommonFunction {

void SetText(engine::Label* label, std::string _content);
/// The text of `_langId` in the saved language, formatted with the arguments; "" for an id of
/// 0 or less.
template <class... A>
void SetText(engine::Label* label, int _langId, A&&... _arg) {
    if (!label) return;
    label->SetText(_langId <= 0
                       ? std::string()
                       : RefLanguageList::Instance().GetNewLanguage(_langId, std::forward<A>(_arg)...));
}

void SetObjActive(engine::GameObject* obj, bool _active);

/// The same two setters for a view's references; an empty or dead one is skipped.
inline void SetText(const engine::Ref<engine::Label>& label, std::string _content) {
    SetText(label.TryGet(), std::move(_content));
}
inline void SetObjActive(const engine::Ref<engine::GameObject>& obj, bool _active) {
    SetObjActive(obj.TryGet(), _active);
}

/// A button handler: receives the object that was clicked.
using VoidDelegate = EventTriggerListener::VoidDelegate;
/// Binds the object's click through its click listener (added when missing): the one handler
/// of that object, replacing any earlier one. The standard way windows bind their buttons.
void SetButtonClick(engine::GameObject* obj, VoidDelegate _callback);
/// Binds a popup's close button and the dim beside its panel to one handler, so that a tap
/// beside the panel leaves the popup as its close does. Either object may be missing.
void SetCloseClick(engine::GameObject* close, engine::GameObject* closeBg, const VoidDelegate& _callback);

/// The picture of an icon name from the sprite cache; null for an empty name (without asking
/// the cache) or one that has no sprite.
const engine::Sprite* loadSprite(std::string_view spriteName);
/// Shows the icon of that name on the image and enables the image only when there is one: a
/// flat sprite, or the atlas picture of the model "Models/<name>" (items, currencies and keys
/// are models).
void SetIcon(engine::UiImage* image, std::string_view _imageName);
void SetEnable(engine::Component* component, bool value);
void SetColor(engine::Graphic* graphic, engine::Color color);

/// Greys an image out (tinted and drawn grey) or gives it back its own look. Nothing calls it.
void SetGray(engine::UiImage* image, bool isGray);
/// Greys an object out: its image stops catching touches while `enable` is true; with `child`
/// every image of the active subtree, the object's own included, turns grey too.
void SetGray(engine::GameObject* obj, bool enable, bool child);

/// A buff's time left on its label: `ShowObj` hides when `remainTime` is empty or, without a
/// "%", reads as a number of 0 or less; otherwise it shows with the text. Nothing calls it.
void SetBuffTimeTxt(engine::GameObject* ShowObj, engine::Label* buffTxt, std::string_view remainTime);

/// A copy of `prefab` placed under `parent` (world position kept, local scale one, local z 0);
/// null, with a log line naming both, when either is missing.
engine::GameObject* GetItemWnd(engine::GameObject* parent, engine::GameObject* prefab);
/// The same placement for an existing object, detached first. Nothing calls it.
engine::GameObject* ResetItemWnd(engine::GameObject* parent, engine::GameObject* existing);

namespace detail {
// A copy of `first` under `parent` at local position zero and scale one.
engine::GameObject& CloneCell(const engine::GameObject& first, engine::Transform& parent);
}  // namespace detail

/// The cell `index` of a window's list. An empty list first takes every `T` under `parent`
/// (inactive ones and the parent's own included); an index past the end clones cell 0 under
/// the parent. Callers ask for 0, 1, 2, ... in order; cell 0 must exist.
template <class T>
T* GetNewItem(std::vector<T*>& lst, int index, engine::Transform& parent) {
    if (lst.empty()) parent.GameObject().GetComponentsInChildren<T>(lst, true);
    if (lst.empty()) return nullptr;
    if (index >= static_cast<int>(lst.size()))
        lst.push_back(detail::CloneCell(lst.front()->GameObject(), parent).template GetComponent<T>());
    return lst.at(index);
}

/// A copy of `target` under `parent` that follows it every frame, at its world position with
/// local scale one: the tutorials lift the highlighted button above their mask with it.
engine::Transform* CreateGuideButton(engine::Transform* target, engine::Transform* parent);

}  // namespace game::CommonFunction
