#pragma once
/// The per-frame parts of a fighter (AI, movement, skills, equipment), stepped by the fighter
/// in a fixed order rather than by the engine.
namespace game {

class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void OnUpdate() = 0;
    /// Detaches from the fighter's bus and drops what the component holds.
    virtual void Clear() = 0;
};

}  // namespace game
