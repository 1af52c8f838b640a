#pragma once
/// A running game for tests of the game's layers: a world with its own preference store in a
/// fresh folder, and content read only from a folder of the test's own (`Write` puts files
/// there).
///
///     test::GameWorld game;
///     game.Write("RefData/Language.json", R"([{"ItemId": 1, "Name": "剑", "English": "Blade"}])");
///     RefLanguageList::Instance().Init();
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "foundation/core/prefs.h"
#include "support/temp_folder.h"

namespace test {

class GameWorld {
public:
    explicit GameWorld(uint64_t seed = 1) : world_({.clock = nullptr, .seed = seed}) {
        engine::StoreOpenResult opened = engine::PreferenceStore::Open({.path = folder_.File("save.db")});
        store_ = std::move(opened.store);
        game::PlayerPrefs::Attach(*store_);
        std::filesystem::create_directories(Data());
        engine::Resources& resources = world_.Get<engine::Resources>();
        resources.SetRoot(Data());
        // Only the test's own files: no content made by the build.
        resources.SetBuiltRoot({});
    }

    /// Reads the project's own content instead, with what the build makes of it (generated
    /// tables, rendered music), as the game does.
    void UseShippedContent() {
        const engine::Resources shipped;
        engine::Resources& resources = world_.Get<engine::Resources>();
        resources.SetRoot(shipped.Root());
        resources.SetBuiltRoot(shipped.BuiltRoot());
    }

    engine::World& World() { return world_; }
    engine::PreferenceStore& Store() { return *store_; }
    std::filesystem::path Data() const { return folder_.Path() / "data"; }

    /// Writes a content file under the test's data folder, e.g. "RefData/Level.json".
    void Write(const std::string& resourceFile, const std::string& text) const {
        const std::filesystem::path path = Data() / resourceFile;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

private:
    TempFolder folder_;
    std::unique_ptr<engine::PreferenceStore> store_;
    engine::World world_;
};

}  // namespace test
