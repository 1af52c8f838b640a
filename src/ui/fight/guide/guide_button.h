#pragma once
/// The pieces the fight's guides share: a highlighted copy of a real button that takes the
/// guide's tap in place of the button's own, and a glow template under it.
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::guide {

/// The glows' folder; a glow is an interface template there.
inline constexpr std::string_view kGlowFolder = "Effect/UI/";

/// A copy of `target` under `parent` that stays on it, at local scale one, whose clicks reach
/// only `onTap` (the copied button's own handlers are dropped), shown as the target is. Null
/// without a target.
engine::GameObject* CopyButton(engine::Transform* target, engine::Transform& parent,
                               engine::Delegate<void()> onTap);
/// Puts the glow template `path` (a resource path) under `parent` at local position 0, no
/// rotation and `scale`, drawn behind its siblings; `excluded` takes it out of any layout.
/// Nothing when the template is missing.
engine::GameObject* AttachGlow(std::string_view path, engine::Transform& parent, engine::Vec3 scale,
                               bool excluded);
/// Bobs an interface object `height` units up and back for ever, on real time, from where it
/// stands; a layout's object is moved through its anchored position.
void Bob(engine::Transform& object, float height, float seconds, bool easeIn);
/// Stops a bob.
void StopBob(engine::Transform& object);
/// Sets the clicks of every button and click listener in `object` to `onTap` alone.
void RouteClicks(engine::GameObject& object, engine::Delegate<void()> onTap);

}  // namespace game::guide
