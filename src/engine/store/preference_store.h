#pragma once
/// The game's key-value save: typed values by key, kept across launches.
///
/// Every value lives in memory; reads never touch the disk, so the game may poll a
/// key dozens of times a second. Writes collect in memory and `Commit` writes all of
/// them as one transaction: the world calls it once per step, so after a crash the
/// save holds exactly the values of some completed step. Closing commits too.
///
/// A store opens on one file (by default `DefaultSavePath()`) and holds an exclusive
/// lock beside it, so a second game on the same save is refused. A damaged file is
/// moved aside, never overwritten, and the game goes on from the copy made at the
/// last good start, or afresh. When the disk refuses writes the game goes on from
/// memory, and later commits retry until the writes reach the disk.
///
///     auto opened = PreferenceStore::Open({});
///     if (!opened.store) { print(opened.notice.message); exit(1); }
///     opened.store->SetInt("Gold", 1000);
///     opened.store->GetInt("Gold", 0);   // 1000
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/store/save_path.h"
#include "engine/store/store_value.h"

namespace engine {

class Clock;
class SaveFile;
class SaveLock;

enum class StoreNoticeKind {
    /// Nothing to tell.
    None,
    /// The save was damaged; it was moved aside and the copy from the last good start
    /// is used instead.
    Restored,
    /// The save was damaged and no good copy exists; the game starts afresh.
    StartedAfresh,
    /// The save cannot be written; values stay in memory. Later commits retry, unless the
    /// message says that nothing will be saved (a save that exists but cannot be written).
    NotSaving,
    /// Writes reach the disk again after `NotSaving`.
    SavingAgain,
    /// Another running game holds this save. The store is not opened.
    Locked,
};

/// Something the player should be told about their save.
struct StoreNotice {
    StoreNoticeKind kind = StoreNoticeKind::None;
    /// One sentence for the player, naming the file; empty for `None`.
    std::string message;
};

struct StoreOptions {
    /// The save file; `DefaultSavePath()` when empty. Missing folders are created.
    std::string path = {};
    /// Dates the name of a damaged file that is moved aside; the system clock when null.
    std::shared_ptr<const Clock> clock = nullptr;
};

class PreferenceStore;

struct StoreOpenResult {
    /// Null only when the save is locked by another game (`notice.kind == Locked`).
    std::unique_ptr<PreferenceStore> store;
    StoreNotice notice;
};

class PreferenceStore : public Tracked {
public:
    /// Opens the save, repairing what can be repaired; see `StoreNoticeKind`.
    static StoreOpenResult Open(StoreOptions options);

    /// Commits what is pending and closes the file.
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The value under `key`, or `fallback` when the key is absent or holds another type
    /// (a text key read as an int gives the fallback). Keys are matched byte for byte.
    /// Another type means a damaged save: the first such read of a key logs a warning with
    /// the key and the value held.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    /// The value under `key` in whichever type it holds; null when absent. Never logs.
    const StoreValue* Find(std::string_view key) const;

    /// Sets the value and its type. Writing the value that is already there does nothing.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change since the last successful commit as one transaction.
    /// Returns true when nothing is left unsaved. A failed commit keeps the changes for
    /// the next one; the first failure of a run of failures is logged and raised once.
    bool Commit();
    /// Commits, then closes the file and releases the lock. Values stay readable, but
    /// nothing written afterwards is saved.
    void Close();

    /// True while changes wait for a commit that succeeds.
    bool HasUnsavedChanges() const { return wipePending_ || !dirty_.empty(); }
    /// True while the last commit (or the opening) failed to reach the disk.
    bool IsFailing() const { return failing_; }
    const std::string& Path() const { return path_; }

    /// Raised when saving stops working (`NotSaving`) and when it works again
    /// (`SavingAgain`); once for each change.
    Event<const StoreNotice&> NoticeRaised{"PreferenceStore.NoticeRaised"};

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using ValueMap = std::unordered_map<std::string, StoreValue, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    PreferenceStore(std::string path, std::shared_ptr<const Clock> clock);

    StoreNotice OpenFile();
    StoreNotice Recover(const std::string& damage);
    /// Takes the values read from a save, and its file when it is open for writing.
    void Adopt(std::vector<std::pair<std::string, StoreValue>>& values, std::unique_ptr<SaveFile> file);
    bool TryReopen();
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, StoreValue value);
    bool WritePending();
    void ReportFailure(const std::string& reason);
    void ReportRecovery();

    std::string path_;
    std::shared_ptr<const Clock> clock_;
    std::unique_ptr<SaveLock> lock_;
    std::unique_ptr<SaveFile> file_;
    /// Every value, as the game sees it.
    ValueMap values_;
    /// Keys changed since the last good commit: absent from `values_` means deleted.
    KeySet dirty_;
    /// Keys read as a type that they do not hold, each logged once.
    mutable KeySet mistyped_;
    /// Every key on disk is to be deleted before the dirty keys are written.
    bool wipePending_ = false;
    bool failing_ = false;
    /// The file could not be opened at start and did not exist: later commits may create it.
    bool mayReopen_ = false;
    bool closed_ = false;
};

}  // namespace engine
