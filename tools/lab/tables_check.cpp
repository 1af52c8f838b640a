#include "tables_check.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>

#include "config/mgr_ref_data.h"
#include "engine/core/log.h"
#include "engine/store/preference_store.h"
#include "foundation/core/prefs.h"
#include "log_capture.h"

namespace lab {

namespace {

namespace fs = std::filesystem;

// A save in a folder of its own that goes with the check: the tables' load hooks read a few
// saved values, which start out as a new player's.
class ThrowAwaySave {
public:
    ThrowAwaySave() {
        std::string pattern = (fs::temp_directory_path() / "whirlsteel-check-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        engine::StoreOpenResult opened =
            engine::PreferenceStore::Open({.path = (folder_ / "save.db").string()});
        store_ = std::move(opened.store);
        if (store_) game::PlayerPrefs::Attach(*store_);
    }
    ~ThrowAwaySave() {
        if (store_) store_->Close();
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    ThrowAwaySave(const ThrowAwaySave&) = delete;
    ThrowAwaySave& operator=(const ThrowAwaySave&) = delete;

    bool Ready() const { return store_ != nullptr; }

private:
    fs::path folder_;
    std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace

bool CheckTables(std::vector<std::string>& faults, LogCapture& capture) {
    ThrowAwaySave save;
    if (!save.Ready()) {
        faults.emplace_back("RefData: no throw-away save could be made to load the tables with");
        return false;
    }
    // Each table on its own, so that a missing one does not hide the rest.
    for (game::RefBase* table : game::MgrRefData::RecordTables()) {
        try {
            game::MgrRefData::Instance().LoadTable(*table);
        } catch (const game::TableMissingError&) {
            // The resources have said which file is missing.
        } catch (const std::exception& error) {
            engine::log::Error("RefData/{}: {}", table->AssetPath(), error.what());
        }
    }
    std::vector<std::string> loadFaults = capture.Take();
    if (!loadFaults.empty()) {
        // The rules look across tables, so one table that did not load would make them report
        // its absence everywhere.
        for (std::string& message : loadFaults) faults.push_back(std::move(message));
        faults.emplace_back("RefData: the rows' rules run once every table loads");
        return false;
    }
    for (game::RefBase* table : game::MgrRefData::RecordTables()) {
        game::TableCheck check(table->AssetPath());
        try {
            table->CheckRows(check);
        } catch (const std::exception& error) {
            check.Fault(fmt::format("its rules stopped: {}", error.what()));
        }
        for (const std::string& fault : check.Faults()) faults.push_back(fault);
        for (std::string& message : capture.Take()) faults.push_back(std::move(message));
    }
    return true;
}

}  // namespace lab
