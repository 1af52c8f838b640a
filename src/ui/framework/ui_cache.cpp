/*
 * Looks a name up in memory first and loads it from the content on a miss, storing what loads
 * successfully. The three model getters share one lookup and differ in map, path prefix and log
 * prefix. A missing resource is logged and reported as a null sprite or as a callback that does
 * not run.
 */
#include "ui/framework/ui_cache.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/gfx/sprite.h"
#include "foundation/core/debug_game.h"

namespace game {

namespace {

/// Whether the content holds a resource of type T at `path`: asked first, so that a missing
/// one is the cache's own quiet log line rather than a loader error.
template <class T>
bool HasResource(std::string_view path) {
    const engine::Resources& resources = engine::World::Current().Get<engine::Resources>();
    // The path has no extension, so those the type accepts are tried in turn until a file is
    // located.
    for (std::string_view extension : T::kResourceExtensions) {
        if (!resources.Locate(std::string(path) + std::string(extension)).empty()) return true;
    }
    return false;
}

// The key leaves out the prefix, so each prefix needs its own map. The callback gets a reference
// to the stored item, so its changes are seen by later callers; the reference is dead once
// InitLogout clears the map.
void GetModel(std::unordered_map<std::string, UiModelItem>& cache, std::string_view prefix,
              std::string_view name, const Callback<UiModelItem&>& callback, std::string_view logPrefix) {
    const std::string key(name);
    if (auto cached = cache.find(key); cached != cache.end()) {
        callback(cached->second);
        return;
    }
    const std::string path = std::string(prefix) + key;
    const engine::Template* model =
        HasResource<engine::Template>(path)
            ? engine::World::Current().Get<engine::Resources>().Load<engine::Template>(path)
            : nullptr;
    if (!model) {
        DebugGame::Log(std::string(logPrefix) + key + " 没有obj预制  ");
        return;
    }
    auto [entry, added] = cache.try_emplace(key, UiModelItem{model, nullptr});
    callback(entry->second);
}

}  // namespace

const engine::Sprite* MgrSprite::GetSprite(std::string_view spriteName) {
    const std::string key(spriteName);
    if (auto cached = list.find(key); cached != list.end()) return cached->second;
    const std::string path = "Sprite/" + key;
    if (!HasResource<engine::Sprite>(path)) {
        DebugGame::Log(path + " 没有obj预制  ");
        return nullptr;
    }
    const engine::Sprite* sprite =
        engine::World::Current().Get<engine::Resources>().Load<engine::Sprite>(path);
    // A located file can still fail to load, hence a second check with its own log line.
    if (!sprite) {
        DebugGame::Log(path + " 没有SpriteRenderer控件  ");
        return nullptr;
    }
    list.emplace(key, sprite);
    return sprite;
}

void MgrModel::GetModelObj(std::string_view Name, const Callback<UiModelItem&>& callback) {
    // The name is already the full path; "ModelUi/" appears in the log line only.
    GetModel(list, "", Name, callback, "ModelUi/");
}

void MgrModel::GetExpressionModelObj(std::string_view Name, const Callback<UiModelItem&>& callback) {
    GetModel(expressionList, "Motion/", Name, callback, "Motion/");
}

void MgrModel::GetArmsModelObj(std::string_view name, const Callback<UiModelItem&>& callback) {
    GetModel(armsList, "Hero_Weapon/", name, callback, "Hero_Weapon/");
}

void MgrModel::InitLogout() {
    list.clear();
    expressionList.clear();
    armsList.clear();
}

}  // namespace game
