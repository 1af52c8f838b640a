#pragma once
/// A pooled floating hit number pinned to a fighter on screen, and the fan that spreads the
/// numbers that start on one fighter together.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

namespace game {

/// On the pooled hit number "HitNum": follows a fighter on screen and goes back to the pool.
/// Numbers that start on one fighter together fan out, so that equal hits read apart.
class UIFollow : public engine::Component {
public:
    static constexpr int kLifeMs = 2600;

    engine::Ref<engine::Transform> UI_Trans_Root;
    engine::Ref<engine::Label> UI_Text;
    engine::Ref<engine::Transform> followUITrans;

    /// Follows `follow` and starts the label's float, along its template's path moved by
    /// `FanOffset` of its place in the crowd on `follow` (`HitNumberCrowd`).
    void SetFollow(engine::Transform* follow);
    void Follow();
    void Fields(engine::FieldVisitor& v) override;

    /// Canvas pixels: 0 for the first number, then right, left, and further out and up,
    /// repeating after `kFanSlots` numbers.
    static engine::Vec2 FanOffset(int order);
    static constexpr int kFanSlots = 7;

protected:
    void Update() override { Follow(); }

private:
    /// The label's float as its template has it, before any fan offset.
    bool _pathKept = false;
    engine::Vec2 _startPos{}, _endPos{};
};

/// The hit numbers lately started, by followed transform. A number that starts on a fighter
/// within `kCrowdSeconds` of game time of the one before it there (in the same frame always)
/// takes the next place of the fan; after a pause the fan starts again in the middle.
struct HitNumberCrowd final : engine::Service {
    /// About as long as a number takes to pop and clear the spot it started on.
    static constexpr double kCrowdSeconds = 0.25;
    struct Entry {
        const engine::Transform* follow;
        double last;
        int count;
    };
    std::vector<Entry> entries;
    /// The place in the fan (0 the middle) of a number starting on `follow` at `now`.
    int Next(const engine::Transform* follow, double now);
};

}  // namespace game
