#pragma once
/// The catalog of maps: id, name, kind and whether it is ready. Like the other catalog tables
/// it is never loaded, so its lookups find nothing.
#include <optional>
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "config/row_list.h"
#include "config/table_keys.h"
#include "engine/core/fields.h"

namespace game {

struct RefMap {
    int id = 0;
    std::string mapName;
    int mapType = 0;
    bool mapIsReady = false;

    void Fields(engine::FieldVisitor& v) {
        v("id", id)("mapName", mapName)("mapType", mapType)("mapIsReady", mapIsReady);
    }
};

class RefMapList : public RefBase {
public:
    static RefMapList& Instance() { return engine::World::Current().Get<RefMapList>(); }

    /// Reads "RefPlayFabData/refMapList" into the rows; a text that does not read is logged.
    void Init() override;
    bool IsLoaded() const override { return isLoaded; }
    std::string_view AssetPath() const override { return "refMapList"; }
    /// Empties the rows and `tempRef`.
    void InitLogout() override;

    /// Appends the rows of a JSON array of `RefMap` objects; throws when the text does not read.
    void Add(std::string_view text);
    /// A ready map of the player's stage (kind 1 before tutorial step 2, else kind 2), drawn
    /// uniformly with a generator of its own seeded from the clock; null when there is none.
    const RefMap* GetRandomMapInfo() const;

    RowList<RefMap>& Rows() { return refList; }

private:
    RowList<RefMap> refList;
    std::optional<RefMap> tempRef;
    bool isLoaded = false;
};

}  // namespace game
