#pragma once
/// Keeps its object where another object stands on the ground plane (x and z; its own height
/// stays), the other found by name among the loaded scenes. What it carries moves along, and
/// when its solid colliders run into a character, the character is shoved along with them: a
/// character is never left inside a moving wall. Without the named object it stays put.
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class GroundFollower final : public Component {
public:
    /// The name (or path from a root) of the object followed.
    std::string target;

    void Fields(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;

private:
    /// Moves every character that the carried solid colliders now overlap by `shift`.
    void ShoveCharacters(Vec3 shift);

    Ref<engine::Transform> followed_;
};

}  // namespace engine
