// What a step's save costs: the commit of the few keys that a step changes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/preference_store.h"

namespace {

class SaveFolder {
public:
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "whirlsteel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~SaveFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    std::string File() const { return path_ + "/save.db"; }

private:
    std::string path_;
};

// Two keys changed and committed, as a step that pays gold and counts a kill does.
void CommitTwoKeys(benchmark::State& state) {
    SaveFolder folder;
    auto opened = engine::PreferenceStore::Open({.path = folder.File()});
    if (!opened.store) {
        state.SkipWithError(opened.notice.message.c_str());
        return;
    }
    engine::PreferenceStore& store = *opened.store;
    // A save of the game's size, so that the table is more than one page deep.
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    store.Commit();
    int step = 0;
    for (auto _ : state) {
        ++step;
        store.SetInt("Gold", step);
        store.SetInt("KillCount", step);
        if (!store.Commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(CommitTwoKeys);

// A step that changes nothing, or rewrites values that are already there.
void CommitUnchanged(benchmark::State& state) {
    SaveFolder folder;
    auto opened = engine::PreferenceStore::Open({.path = folder.File()});
    if (!opened.store) {
        state.SkipWithError(opened.notice.message.c_str());
        return;
    }
    engine::PreferenceStore& store = *opened.store;
    store.SetInt("EpicChestCount", 3);
    store.Commit();
    for (auto _ : state) {
        store.SetInt("EpicChestCount", 3);
        benchmark::DoNotOptimize(store.Commit());
    }
}
BENCHMARK(CommitUnchanged);

// The lobby reads texts by key on every lookup.
void ReadText(benchmark::State& state) {
    SaveFolder folder;
    auto opened = engine::PreferenceStore::Open({.path = folder.File()});
    if (!opened.store) {
        state.SkipWithError(opened.notice.message.c_str());
        return;
    }
    for (int i = 0; i < 400; ++i) opened.store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    for (auto _ : state) benchmark::DoNotOptimize(opened.store->GetString("key123"));
}
BENCHMARK(ReadText);

}  // namespace
