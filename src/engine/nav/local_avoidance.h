#pragma once
/// Local avoidance: keeps moving agents from walking into and through each other.
///
/// Each agent, in its own step, asks for a velocity close to the one it wants that does not
/// run into its nearest neighbours soon (`Avoid`), moves, and is then pushed out of any
/// overlap that is left (`Separate`). Both sides of a meeting steer, each taking half of the
/// way; ties turn right, so two agents that meet head on pass each other.
///
/// An agent that wants to stand still is locked: it keeps its place, nobody pushes it, and
/// the others go round it as round a post.
///
/// Everything is on the ground plane (x and z); heights are ignored and kept.
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {

class LocalAvoidance {
public:
    using AgentId = int;
    static constexpr AgentId kNoAgent = -1;
    static constexpr int kMaxNeighbours = 16;

    struct AgentSettings {
        float radius = 0.5f;
        /// How many of the nearest agents are looked at; at most `kMaxNeighbours`.
        int maxNeighbours = 5;
        bool lockWhenNotMoving = true;

        void Fields(FieldVisitor& v) {
            v("radius", radius)("maxNeighbours", maxNeighbours)("lockWhenNotMoving", lockWhenNotMoving);
        }
    };

    LocalAvoidance();

    AgentId Add(Vec3 position, const AgentSettings& settings);
    /// Removing an unknown or removed agent does nothing.
    void Remove(AgentId agent);
    int AgentCount() const { return count_; }
    void SetSettings(AgentId agent, const AgentSettings& settings);

    /// The velocity for this step: `preferred` (units/s on the ground plane) or the nearest
    /// alternative that keeps clear of the neighbours, no faster than `maxSpeed`.
    /// Records the position and whether the agent is locked.
    Vec3 Avoid(AgentId self, Vec3 position, Vec3 preferred, float maxSpeed);
    /// `position` moved out of any overlap with the neighbours; unchanged for a locked agent.
    Vec3 Separate(AgentId self, Vec3 position) const;
    /// Publishes where the agent ended its step and how fast it went, for the others.
    void Commit(AgentId self, Vec3 position, Vec3 velocity);

    bool IsLocked(AgentId agent) const;

private:
    struct Agent {
        Vec2 position;
        Vec2 velocity;
        AgentSettings settings;
        bool alive = false;
        bool locked = false;
    };

    bool Valid(AgentId agent) const {
        return agent >= 0 && agent < static_cast<int>(agents_.size()) && agents_[agent].alive;
    }
    /// The nearest live agents within `range`, nearest first; returns how many.
    int Neighbours(AgentId self, float range, AgentId* out) const;
    void Offer(const Agent& me, AgentId id, float range, int wanted, float* distance, AgentId* out,
               int& found) const;
    void IndexAgents() const;
    void Place(AgentId agent, Vec2 position);
    static int Bucket(int cellX, int cellY);

    std::vector<Agent> agents_;
    // Agents by cell of a coarse grid, so that a neighbour search looks only nearby. Built from
    // where the agents stood; rebuilt when one strays too far from that spot or agents come and go.
    mutable std::vector<AgentId> bucketHead_;
    mutable std::vector<AgentId> nextInBucket_;
    mutable std::vector<Vec2> indexedAt_;
    mutable std::vector<Vec2Int> indexedCell_;
    mutable bool indexDirty_ = true;
    float maxRadius_ = 0;
    std::vector<AgentId> free_;
    int count_ = 0;
};

}  // namespace engine
