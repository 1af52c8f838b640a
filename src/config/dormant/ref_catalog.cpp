#include "config/dormant/ref_catalog.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "foundation/core/debug_game.h"
#include "foundation/json/json_utility_plus.h"
#include "foundation/json/json_writer.h"

namespace game::detail {

void InitCatalog(std::string_view assetPath, const std::function<void(std::string_view rows)>& add) {
    const std::string path = fmt::format("RefPlayFabData/{}", assetPath);
    const engine::TextAsset* asset = engine::Resources::Current().Load<engine::TextAsset>(path);
    if (!asset) throw TableMissingError(fmt::format("table {} has no asset \"{}\"", assetPath, path));
    if (asset->Text().empty()) {
        DebugGame::Log("this json data is null!!!");
        return;
    }
    try {
        const JsonPtr root = JsonUtilityPlus::ToObject(asset->Text());
        const JsonPtr catalog = root->Get("Catalog");
        if (!JsonUtilityPlus::IsNull(catalog)) {
            add(JsonWriter::Write(catalog));
        } else {
            add(asset->Text());
        }
    } catch (const std::exception& error) {
        DebugGame::LogError(fmt::format("加载{}异常：{}", assetPath, error.what()));
        DebugGame::LogError(fmt::format("_jsonData={}", asset->Text()));
        engine::log::Error("Table {} did not load: {}", assetPath, error.what());
    }
}

void LogCatalogFault(std::string_view, std::string_view error) { DebugGame::LogError(error); }

}  // namespace game::detail
