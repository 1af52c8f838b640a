/*
 * Carries the untemplated half of a table load. `InitTable` fetches the text and hands it to the
 * callback, which reaches `ReadRows` through the table's `Load`. A rejected text comes back as an
 * exception and ends as log entries in `InitTable`, while a missing asset is raised before the
 * `try` and so reaches the caller.
 */
#include "config/ref_base.h"

#include <fmt/format.h>

#include "engine/assets/json_fields.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "foundation/core/debug_game.h"

namespace game::detail {

void InitTable(std::string_view folder, std::string_view assetPath,
               const std::function<void(std::string_view text, std::string_view source)>& load) {
    const std::string path = fmt::format("{}/{}", folder, assetPath);
    const engine::TextAsset* asset = engine::Resources::Current().Load<engine::TextAsset>(path);
    if (!asset) throw TableMissingError(fmt::format("table {} has no asset \"{}\"", assetPath, path));
    // An empty text returns before `load`, so earlier rows stay and `OnLoaded` does not run.
    if (asset->Text().empty()) {
        DebugGame::Log("this json data is null!!!");
        return;
    }
    try {
        load(asset->Text(), path);
    } catch (const std::exception& error) {
        DebugGame::LogError(fmt::format("加载{}异常：{}", assetPath, error.what()));
        DebugGame::LogError(fmt::format("_jsonData={}", asset->Text()));
        engine::log::Error("Table {} did not load: {}", assetPath, error.what());
    }
}

void ReadRows(std::string_view text, std::string_view source, engine::ListSlot& rows) {
    if (!engine::detail::ReadJsonRows(text, rows, source)) {
        throw std::runtime_error(fmt::format("{} holds rows that do not read", source));
    }
}

}  // namespace game::detail
