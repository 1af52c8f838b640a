#pragma once
/// The fight's fighters by where they stand on the ground plane, so that a search within a range
/// reads the few cells round it instead of every fighter.
///
/// It holds the records that the registry lists, each under the cell of its controller's
/// position, and follows their moves as they happen (a watch on the controller's transform); a
/// moved record changes cells at the next search. A search gives every record that lies within the
/// range and perhaps some just beyond it, in the order the records were added: callers still
/// test the distance, the side and everything else, so their result is the one a walk over the
/// whole list gives. Sides are not kept here: a fighter turned to another side is found as before.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "fight/fighter/player_private_data.h"

namespace game {

class FighterGrid {
public:
    FighterGrid();
    ~FighterGrid();
    FighterGrid(const FighterGrid&) = delete;
    FighterGrid& operator=(const FighterGrid&) = delete;

    /// Adds a record after those added before; its controller, if it has one, is the one watched.
    void Add(const PlayerPrivateDataPtr& record);
    void Remove(const PlayerPrivateData& record);

    /// Whether `Near` can narrow a search of this range round `centre`: false for one that spans
    /// more cells than there are records (walking the list is then no dearer), and for a range or
    /// a centre that is not finite.
    bool Narrows(engine::Vec3 centre, float range) const;
    /// The records that may lie within `range` of `centre` on the ground plane (every one that
    /// does), of side `teamId` or, without `sameSide`, of every other side (as each record's side
    /// reads now), in the order they were added, replacing what `out` held. They stay valid until
    /// the next change to the grid.
    void Near(engine::Vec3 centre, float range, int teamId, bool sameSide,
              std::vector<const PlayerPrivateDataPtr*>& out);

private:
    struct Entry;
    using CellKey = uint64_t;

    void Place(Entry& entry);
    void Unplace(Entry& entry);
    void Refresh();

    std::unordered_map<const PlayerPrivateData*, std::unique_ptr<Entry>> entries_;
    std::unordered_map<CellKey, std::vector<Entry*>> cells_;
    // Records without a controller or a finite position: every search takes them in.
    std::vector<Entry*> unplaced_;
    // Entries whose transform changed since they were placed.
    std::vector<Entry*> moved_;
    std::vector<Entry*> found_;
    uint64_t nextOrder_ = 0;
};

}  // namespace game
