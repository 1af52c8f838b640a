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

// The neighbour index: cell size, buckets, and how far an agent may move from where it was
// indexed before the index is rebuilt.
constexpr float kIndexCellUnits = 8.0f;
constexpr int kIndexBuckets = 1024;
constexpr float kIndexStrayUnits = 1.0f;

constexpr int kHeadingCount = sizeof(kHeadings) / sizeof(kHeadings[0]);

// Cosine and sine of each heading, worked out once.
struct HeadingTable {
    float cosine[kHeadingCount] = {};
    float sine[kHeadingCount] = {};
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
    maxRadius_ = std::max(maxRadius_, settings.radius);
    indexDirty_ = true;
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
    if (!Valid(agent)) return;
    agents_[agent].settings = settings;
    maxRadius_ = std::max(maxRadius_, settings.radius);
}

bool LocalAvoidance::IsLocked(AgentId agent) const { return Valid(agent) && agents_[agent].locked; }

void LocalAvoidance::IndexAgents() const {
    bucketHead_.assign(kIndexBuckets, kNoAgent);
    nextInBucket_.resize(agents_.size());
    indexedAt_.resize(agents_.size());
    indexedCell_.resize(agents_.size());
    for (AgentId id = 0; id < static_cast<AgentId>(agents_.size()); ++id) {
        if (!agents_[id].alive) continue;
        const Vec2 at = agents_[id].position;
        const Vec2Int cell{static_cast<int>(std::floor(at.x / kIndexCellUnits)),
                           static_cast<int>(std::floor(at.y / kIndexCellUnits))};
        indexedAt_[id] = at;
        indexedCell_[id] = cell;
        const int bucket = Bucket(cell.x, cell.y);
        nextInBucket_[id] = bucketHead_[bucket];
        bucketHead_[bucket] = id;
    }
    indexDirty_ = false;
}

void LocalAvoidance::Place(AgentId agent, Vec2 position) {
    agents_[agent].position = position;
    if (indexDirty_) return;
    const float strayed = (position - indexedAt_[agent]).SqrMagnitude();
    if (strayed > kIndexStrayUnits * kIndexStrayUnits) indexDirty_ = true;
}

int LocalAvoidance::Bucket(int cellX, int cellY) {
    const uint32_t h = static_cast<uint32_t>(cellX) * 73856093u ^ static_cast<uint32_t>(cellY) * 19349663u;
    return static_cast<int>(h % kIndexBuckets);
}

void LocalAvoidance::Offer(const Agent& me, AgentId id, float range, int wanted, float* distance,
                           AgentId* out, int& found) const {
    const Agent& other = agents_[id];
    const float gap = (other.position - me.position).Magnitude() - other.settings.radius;
    if (gap > range) return;
    // Insertion into the short sorted list of the nearest; ties go to the lower id, so the
    // answer does not depend on the order agents are offered in.
    int at = found;
    while (at > 0 && (distance[at - 1] > gap || (distance[at - 1] == gap && out[at - 1] > id))) --at;
    if (at >= wanted) return;
    const int last = std::min(found, wanted - 1);
    for (int k = last; k > at; --k) {
        distance[k] = distance[k - 1];
        out[k] = out[k - 1];
    }
    distance[at] = gap;
    out[at] = id;
    found = std::min(found + 1, wanted);
}

int LocalAvoidance::Neighbours(AgentId self, float range, AgentId* out) const {
    if (indexDirty_) IndexAgents();
    const Agent& me = agents_[self];
    const int wanted = std::clamp(me.settings.maxNeighbours, 0, kMaxNeighbours);
    float distance[kMaxNeighbours];
    int found = 0;
    // Anyone within range now was, when indexed, within range plus the stray allowance (and
    // plus the largest radius, which the gap subtracts).
    const float reach = range + kIndexStrayUnits + maxRadius_;
    const int x0 = static_cast<int>(std::floor((me.position.x - reach) / kIndexCellUnits));
    const int x1 = static_cast<int>(std::floor((me.position.x + reach) / kIndexCellUnits));
    const int y0 = static_cast<int>(std::floor((me.position.y - reach) / kIndexCellUnits));
    const int y1 = static_cast<int>(std::floor((me.position.y + reach) / kIndexCellUnits));
    for (int cx = x0; cx <= x1; ++cx) {
        for (int cy = y0; cy <= y1; ++cy) {
            for (AgentId id = bucketHead_[Bucket(cx, cy)]; id != kNoAgent; id = nextInBucket_[id]) {
                // Buckets are shared by distant cells; take each agent from its own cell only.
                if (id == self || !agents_[id].alive || indexedCell_[id] != Vec2Int{cx, cy}) continue;
                Offer(me, id, range, wanted, distance, out, found);
            }
        }
    }
    return found;
}

Vec3 LocalAvoidance::Avoid(AgentId self, Vec3 position, Vec3 preferred, float maxSpeed) {
    const Vec3 flatPreferred{preferred.x, 0, preferred.z};
    if (!Valid(self)) return flatPreferred;
    Place(self, Flat(position));
    Agent& me = agents_[self];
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
    // Every other candidate strays from the wanted velocity, so a clear way ahead wins outright.
    if (bestScore == 0.0f) return flatPreferred;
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
    Place(self, Flat(position));
    agents_[self].velocity = Flat(velocity);
}

}  // namespace engine
