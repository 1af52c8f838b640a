/*
 * Fills the map rows from their JSON asset and draws a random ready map of the kind that fits the
 * player's tutorial step. `Init` logs what `Add` throws, so a bad text does not stop the caller.
 */
#include "config/dormant/ref_map_list.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/assets/json_fields.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/core/debug_game.h"

namespace game {

namespace {

constexpr int kGuideStepOfSecondMaps = 2;
constexpr int kFirstMapType = 1;
constexpr int kSecondMapType = 2;

}  // namespace

void RefMapList::Init() {
    const std::string path = fmt::format("RefPlayFabData/{}", AssetPath());
    const engine::TextAsset* asset = engine::Resources::Current().Load<engine::TextAsset>(path);
    if (asset && asset->Text().empty()) DebugGame::Log("this json data is null!!!");
    if (asset && !asset->Text().empty()) {
        try {
            Add(asset->Text());
        } catch (const std::exception& error) {
            engine::log::Error("Table {} did not load: {}", AssetPath(), error.what());
        }
    }
    // Set even when the asset is absent, empty or rejected, so `IsLoaded` tells that `Init` ran,
    // not that rows exist.
    isLoaded = true;
}

void RefMapList::InitLogout() {
    refList.Clear();
    tempRef.reset();
}

void RefMapList::Add(std::string_view text) {
    std::vector<RefMap> rows;
    // Reading into a local list first means a rejected text adds no rows to `refList`.
    if (!engine::ReadJsonArray(text, rows, fmt::format("RefPlayFabData/{}", AssetPath()))) {
        throw std::runtime_error("the map catalog holds rows that do not read");
    }
    for (RefMap& row : rows) refList.Add(std::move(row));
}

const RefMap* RefMapList::GetRandomMapInfo() const {
    // Step 1 asks for kind 1, step 2 and later for kind 2.
    const int wantedType = HandGuideLevel.Get() < kGuideStepOfSecondMaps ? kFirstMapType : kSecondMapType;
    std::vector<const RefMap*> ready;
    for (const RefMap& row : refList) {
        if (row.mapIsReady && row.mapType == wantedType) ready.push_back(&row);
    }
    if (ready.empty()) return nullptr;
    // The seed is the clock in whole milliseconds (12.5 s gives 12500), so calls within the same
    // millisecond repeat the draw.
    engine::Random fresh(static_cast<uint64_t>(engine::World::Current().Clock().MonotonicSeconds() * 1000.0));
    return ready[static_cast<size_t>(fresh.Range(0, static_cast<int>(ready.size())))];
}

}  // namespace game
