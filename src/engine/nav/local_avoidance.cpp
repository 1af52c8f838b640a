#include "engine/nav/local_avoidance.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Agents look this far ahead in time for meetings.
constexpr float kHorizonSeconds = 1.0f;
// A velocity is scored by how far it strays from the wanted one (per unit of top speed)
// and by how soon it meets someone (per second).
constexpr float kDeviationWeight = 2.0f;
constexpr float kCollisionWeight = 0.6f;
constexpr float kMinCollisionSeconds = 1e-3f;
// Below this speed an agent counts as standing still.
constexpr float kStillSpeed = 1e-3f;
// Headings tried, in degrees from the wanted one; positive turns right. The order breaks
// ties, so the right-hand side is preferred.
constexpr float kHeadings[] = {0,   15, -15, 30,  -30,  45,  -45,  60,  -60,  75,
                               -75, 90, -90, 110, -110, 135, -135, 160, -160, 180};
constexpr float kSpeedFactors[] = {1.0f, 0.5f};

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

constexpr int kHeadingCount = sizeof(kHeadings) / sizeof(kHeadings[0]);

// Cosine and sine of each heading, worked out once.
struct HeadingTable {
    float cosine[kHeadingCount];
    float sine[kHeadingCount];
    HeadingTable() {
        for (int i = 0; i < kHeadingCount; ++i) {
            cosine[i] = std::cos(kHeadings[i] * kDeg2Rad);
            sine[i] = std::sin(kHeadings[i] * kDeg2Rad);
        }
    }
};
const HeadingTable kHeadingTable;

Vec2 Turn(Vec2 v, int heading) {
    const float c = kHeadingTable.cosine[heading], s = kHeadingTable.sine[heading];
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

// Seconds until two discs, `offset` apart and closing at `closing`, first touch; a large
// value when they never do, 0 when they already overlap and are not moving apart.
float TimeToCollision(Vec2 offset, Vec2 closing, float radius) {
    const float c = Dot(offset, offset) - radius * radius;
    const float b = Dot(offset, closing);
    if (c < 0) return b > 0 ? 0.0f : 1e9f;
    const float a = Dot(closing, closing);
    if (b <= 0 || a < 1e-12f) return 1e9f;
    const float discriminant = b * b - a * c;
    if (discriminant < 0) return 1e9f;
    return (b - std::sqrt(discriminant)) / a;
}

}  // namespace

LocalAvoidance::LocalAvoidance() { agents_.reserve(64); }

LocalAvoidance::AgentId LocalAvoidance::Add(Vec3 position, const AgentSettings& settings) {
    AgentId id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<AgentId>(agents_.size());
        agents_.emplace_back();
    }
    Agent& agent = agents_[id];
    agent = {};
    agent.position = Flat(position);
    agent.settings = settings;
    agent.alive = true;
    agent.locked = settings.lockWhenNotMoving;
    ++count_;
    return id;
}

void LocalAvoidance::Remove(AgentId agent) {
    if (!Valid(agent)) return;
    agents_[agent].alive = false;
    free_.push_back(agent);
    --count_;
}

void LocalAvoidance::SetSettings(AgentId agent, const AgentSettings& settings) {
    if (Valid(agent)) agents_[agent].settings = settings;
}

bool LocalAvoidance::IsLocked(AgentId agent) const { return Valid(agent) && agents_[agent].locked; }

int LocalAvoidance::Neighbours(AgentId self, float range, AgentId* out) const {
    const Agent& me = agents_[self];
    const int wanted = std::clamp(me.settings.maxNeighbours, 0, kMaxNeighbours);
    float distance[kMaxNeighbours];
    int found = 0;
    for (AgentId id = 0; id < static_cast<AgentId>(agents_.size()); ++id) {
        const Agent& other = agents_[id];
        if (id == self || !other.alive) continue;
        const float gap = (other.position - me.position).Magnitude() - other.settings.radius;
        if (gap > range) continue;
        // Insertion into the short sorted list of the nearest.
        int at = found;
        while (at > 0 && distance[at - 1] > gap) --at;
        if (at >= wanted) continue;
        const int last = std::min(found, wanted - 1);
        for (int k = last; k > at; --k) {
            distance[k] = distance[k - 1];
            out[k] = out[k - 1];
        }
        distance[at] = gap;
        out[at] = id;
        found = std::min(found + 1, wanted);
    }
    return found;
}

Vec3 LocalAvoidance::Avoid(AgentId self, Vec3 position, Vec3 preferred, float maxSpeed) {
    const Vec3 flatPreferred{preferred.x, 0, preferred.z};
    if (!Valid(self)) return flatPreferred;
    Agent& me = agents_[self];
    me.position = Flat(position);
    const Vec2 wanted = Flat(preferred);
    const float speed = wanted.Magnitude();
    me.locked = me.settings.lockWhenNotMoving && speed < kStillSpeed;
    if (speed < kStillSpeed) return flatPreferred;

    const float topSpeed = std::max(maxSpeed, speed);
    AgentId near[kMaxNeighbours];
    const int count = Neighbours(self, me.settings.radius + 2.0f * topSpeed * kHorizonSeconds, near);
    if (count == 0) return flatPreferred;

    auto score = [&](Vec2 v) {
        float soonest = 1e9f;
        for (int k = 0; k < count; ++k) {
            const Agent& other = agents_[near[k]];
            // A moving neighbour steers too and takes half of the way; a locked one does not.
            const Vec2 closing = other.locked ? v - other.velocity : v * 2.0f - me.velocity - other.velocity;
            const float t = TimeToCollision(other.position - me.position, closing,
                                            me.settings.radius + other.settings.radius);
            soonest = std::min(soonest, t);
        }
        float penalty = kDeviationWeight * (v - wanted).Magnitude() / topSpeed;
        if (soonest < kHorizonSeconds) penalty += kCollisionWeight / std::max(soonest, kMinCollisionSeconds);
        return penalty;
    };

    Vec2 best = wanted;
    float bestScore = score(wanted);
    for (float factor : kSpeedFactors) {
        for (int heading = 0; heading < kHeadingCount; ++heading) {
            if (factor == 1.0f && kHeadings[heading] == 0) continue;
            const Vec2 v = Turn(wanted, heading) * factor;
            const float s = score(v);
            if (s < bestScore) {
                best = v;
                bestScore = s;
            }
        }
    }
    if (score(Vec2::Zero()) < bestScore) best = Vec2::Zero();
    return {best.x, 0, best.y};
}

Vec3 LocalAvoidance::Separate(AgentId self, Vec3 position) const {
    if (!Valid(self) || agents_[self].locked) return position;
    const Agent& me = agents_[self];
    AgentId near[kMaxNeighbours];
    // Measured from where the agent began its step; the margin covers the step itself.
    constexpr float kStepMarginUnits = 1.0f;
    const int count = Neighbours(self, me.settings.radius + kStepMarginUnits, near);
    Vec2 at = Flat(position);
    for (int k = 0; k < count; ++k) {
        const Agent& other = agents_[near[k]];
        const float touching = me.settings.radius + other.settings.radius;
        Vec2 offset = at - other.position;
        const float distance = offset.Magnitude();
        if (distance >= touching) continue;
        // Exactly on top of each other: part them along a fixed axis chosen by id.
        const Vec2 away = distance > 1e-6f ? offset / distance : Vec2{self < near[k] ? -1.0f : 1.0f, 0};
        at = other.position + away * touching;
    }
    return {at.x, position.y, at.y};
}

void LocalAvoidance::Commit(AgentId self, Vec3 position, Vec3 velocity) {
    if (!Valid(self)) return;
    agents_[self].position = Flat(position);
    agents_[self].velocity = Flat(velocity);
}

}  // namespace engine
