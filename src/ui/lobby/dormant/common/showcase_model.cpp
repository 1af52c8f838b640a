/*
 * Prepares a model copy for display in the interface. Place makes the copy, and StripFightOnly
 * removes the components named in kFightOnly before the layer and transform are set.
 */
#include "ui/lobby/dormant/common/showcase_model.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"

namespace game::showcase_model {

namespace {

constexpr std::array<std::string_view, 6> kFightOnly = {
    "CharacterController", "Rigidbody", "PlayerCtrl", "NetTransformSync", "DRView", "RemoteCallReceiver",
};

}  // namespace

bool IsFightOnly(std::string_view componentType) {
    // Compares the whole name, case included, so a type has to appear in the list exactly as
    // ComponentTypeName gives it.
    return std::find(kFightOnly.begin(), kFightOnly.end(), componentType) != kFightOnly.end();
}

void StripFightOnly(engine::GameObject& object) {
    // Copied first: destroying a component changes the list.
    std::vector<engine::Component*> fightOnly;
    for (const std::shared_ptr<engine::Component>& component : object.Components())
        if (component && IsFightOnly(engine::ComponentTypeName(*component)))
            fightOnly.push_back(component.get());
    for (engine::Component* component : fightOnly) engine::DestroyImmediate(*component);
}

engine::Ref<engine::GameObject> Place(const engine::Template& model, engine::Transform& parent,
                                      engine::Vec3 localPosition, float scale) {
    engine::Ref<engine::GameObject> copy = model.Instantiate(&parent);
    engine::GameObject* object = copy.TryGet();
    // A failed copy is returned as the empty reference, so callers have to test the result.
    if (!object) return copy;
    StripFightOnly(*object);
    object->SetLayerRecursively(kUiLayer);
    engine::Transform& transform = object->Transform();
    transform.SetLocalPosition(localPosition);
    // Half a turn about the y axis, relative to the parent; it replaces whatever local rotation
    // the copy came with.
    transform.SetLocalRotation(engine::Quat::Euler(0, 180, 0));
    transform.SetLocalScale({scale, scale, scale});
    return copy;
}

}  // namespace game::showcase_model
