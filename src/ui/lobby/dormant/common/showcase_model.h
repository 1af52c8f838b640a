#pragma once
/// A lobby model placed as a window's showcase: a copy of the model template without the parts
/// that only a fighter needs, standing under a window node on the interface layer.
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace engine {
class Template;
}

namespace game::showcase_model {

/// The interface layer that the windows' model cameras film.
inline constexpr int kUiLayer = 5;

/// Whether a component type (by its registered name) belongs to a fighter and not to a
/// showcase: the character controller, the rigid body, the fighter control, the networked
/// transform and view, and the remote-call receiver.
bool IsFightOnly(std::string_view componentType);

/// Removes the fight-only components from the object itself (its children keep theirs).
void StripFightOnly(engine::GameObject& object);

/// A copy of `model` under `parent`, stripped of its fight-only components, with every object on
/// the interface layer, at `localPosition`, turned half a turn about the vertical axis and
/// scaled by `scale`.
engine::Ref<engine::GameObject> Place(const engine::Template& model, engine::Transform& parent,
                                      engine::Vec3 localPosition, float scale);

}  // namespace game::showcase_model
