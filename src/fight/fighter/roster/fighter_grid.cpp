#include "fight/fighter/roster/fighter_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "fight/fighter/character_base_ctrl.h"

namespace game {

namespace {

// A fighter's reach or so: a short search reads a few cells, each holding a few fighters even
// where a crowd packs round the hero.
constexpr float kCellSize = 2.0f;
// Cells beyond these are one cell: no arena comes near them, and the keys stay exact.
constexpr float kFarthestCell = 1'000'000.0f;
// Added to every search's range, so that rounding, in the cells' bounds and in the distance test
// here, never drops a fighter that a caller's own test keeps.
constexpr float kCellSlack = 0.1f;

int CellOf(float coordinate) {
    return static_cast<int>(std::floor(std::clamp(coordinate / kCellSize, -kFarthestCell, kFarthestCell)));
}

uint64_t KeyOf(int x, int z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

}  // namespace

struct FighterGrid::Entry final : engine::TransformWatch {
    Entry(FighterGrid& owner, PlayerPrivateDataPtr listed, uint64_t at)
        : grid(owner), record(std::move(listed)), order(at) {}

    void PoseChanged() override {
        if (moved) return;
        moved = true;
        grid.moved_.push_back(this);
    }

    FighterGrid& grid;
    PlayerPrivateDataPtr record;
    uint64_t order;
    CellKey cell = 0;
    bool placed = false;
    bool moved = false;
};

FighterGrid::FighterGrid() = default;

FighterGrid::~FighterGrid() = default;

void FighterGrid::Add(const PlayerPrivateDataPtr& record) {
    if (!record || entries_.contains(record.get())) return;
    auto entry = std::make_unique<Entry>(*this, record, nextOrder_++);
    Entry& added = *entry;
    entries_.emplace(record.get(), std::move(entry));
    if (CharacterBaseCtrl* ctrl = record->BaseCtrl.TryGet()) added.Watch(&ctrl->SelfTrans());
    Place(added);
}

void FighterGrid::Remove(const PlayerPrivateData& record) {
    auto it = entries_.find(&record);
    if (it == entries_.end()) return;
    Entry& entry = *it->second;
    Unplace(entry);
    if (entry.moved) std::erase(moved_, &entry);
    entries_.erase(it);
}

void FighterGrid::Place(Entry& entry) {
    const engine::Transform* at = entry.Watched();
    const engine::Vec3 position = at ? at->Position() : engine::Vec3{};
    if (!at || !std::isfinite(position.x) || !std::isfinite(position.z)) {
        entry.placed = false;
        unplaced_.push_back(&entry);
        return;
    }
    entry.placed = true;
    entry.cell = KeyOf(CellOf(position.x), CellOf(position.z));
    cells_[entry.cell].push_back(&entry);
}

void FighterGrid::Unplace(Entry& entry) {
    if (!entry.placed) {
        std::erase(unplaced_, &entry);
        return;
    }
    auto cell = cells_.find(entry.cell);
    if (cell == cells_.end()) return;
    std::erase(cell->second, &entry);
    if (cell->second.empty()) cells_.erase(cell);
}

void FighterGrid::Refresh() {
    for (Entry* entry : moved_) {
        entry->moved = false;
        Unplace(*entry);
        Place(*entry);
    }
    moved_.clear();
}

bool FighterGrid::Narrows(engine::Vec3 centre, float range) const {
    if (!std::isfinite(range) || range < 0 || !std::isfinite(centre.x) || !std::isfinite(centre.z))
        return false;
    const float across = std::floor(2.0f * (range + kCellSlack) / kCellSize) + 2.0f;
    return across * across <= static_cast<float>(entries_.size());
}

void FighterGrid::Near(engine::Vec3 centre, float range, int teamId, bool sameSide,
                       std::vector<const PlayerPrivateDataPtr*>& out) {
    Refresh();
    out.clear();
    found_.clear();
    for (Entry* entry : unplaced_)
        if ((entry->record->TeamID == teamId) == sameSide) found_.push_back(entry);
    const float reach = range + kCellSlack;
    const float reachSquared = reach * reach;
    const int x0 = CellOf(centre.x - reach), x1 = CellOf(centre.x + reach);
    const int z0 = CellOf(centre.z - reach), z1 = CellOf(centre.z + reach);
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            auto cell = cells_.find(KeyOf(x, z));
            if (cell == cells_.end()) continue;
            for (Entry* entry : cell->second) {
                // The side first: it is one read, and in a crowd most fighters share one.
                if ((entry->record->TeamID == teamId) != sameSide) continue;
                // One whose transform has ended is the caller's to drop, as a dead fighter.
                const engine::Transform* transform = entry->Watched();
                if (!transform) {
                    found_.push_back(entry);
                    continue;
                }
                const engine::Vec3 at = transform->Position();
                const float dx = at.x - centre.x;
                const float dz = at.z - centre.z;
                if (dx * dx + dz * dz <= reachSquared) found_.push_back(entry);
            }
        }
    }
    std::sort(found_.begin(), found_.end(),
              [](const Entry* a, const Entry* b) { return a->order < b->order; });
    for (const Entry* entry : found_) out.push_back(&entry->record);
}

}  // namespace game
