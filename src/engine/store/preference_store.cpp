#include "engine/store/preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/store/save_file.h"
#include "engine/store/save_lock.h"

namespace engine {

namespace {

constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kDamagedSuffix = ".damaged-";
// Enough for every damaged file of one second; more means something else is wrong.
constexpr int kMaxDamagedNamesPerSecond = 100;

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string EnsureFolder(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? fmt::format("cannot create {}: {}", folder.string(), error.message()) : std::string();
}

// Local time as yyyymmdd-hhmmss, for the name of a file moved aside.
std::string Stamp(const Clock* clock) {
    std::tm parts{};
    if (clock) {
        const int64_t micros = clock->UtcMicros();
        const std::time_t local =
            static_cast<std::time_t>(micros / 1'000'000 + clock->UtcOffsetSeconds(micros));
        gmtime_r(&local, &parts);
    } else {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        localtime_r(&now, &parts);
    }
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Renames without ever replacing what is already there. Returns errno, or 0.
int RenameNoReplace(const std::string& from, const std::string& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

// Moves a damaged save (and the log that belongs to it) to a free name beside it.
// Returns the new name, or empty with `error` set.
std::string MoveAside(const std::string& path, const std::string& stamp, std::string& error) {
    std::string target;
    int code = EEXIST;
    for (int n = 1; n <= kMaxDamagedNamesPerSecond && code == EEXIST; ++n) {
        target.assign(path).append(kDamagedSuffix).append(stamp);
        if (n > 1) target += fmt::format("-{}", n);
        code = RenameNoReplace(path, target);
    }
    if (code != 0) {
        error = std::strerror(code);
        return {};
    }
    // The log holds the file's last commits: it goes along, under the name that SQLite
    // would look for beside the moved file. Left behind, it would be replayed into the
    // new save. The shared-memory index is rebuilt from the log, so it can go.
    const int logCode = RenameNoReplace(path + "-wal", target + "-wal");
    if (logCode != 0 && logCode != ENOENT) {
        log::Warning("{}: cannot move its log aside: {}", path, std::strerror(logCode));
        ::unlink((path + "-wal").c_str());
    }
    ::unlink((path + "-shm").c_str());
    return target;
}

const char* TypeName(const StoreValue& value) {
    constexpr const char* kNames[] = {"a whole number", "a number", "a text"};
    return kNames[value.index()];
}

std::string ValueText(const StoreValue& value) {
    if (const int32_t* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const float* number = std::get_if<float>(&value)) return fmt::format("{}", *number);
    return std::get<std::string>(value);
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path, std::shared_ptr<const Clock> clock)
    : path_(std::move(path)), clock_(std::move(clock)) {}

PreferenceStore::~PreferenceStore() { Close(); }

StoreOpenResult PreferenceStore::Open(StoreOptions options) {
    std::string path = options.path.empty() ? DefaultSavePath() : std::move(options.path);
    auto store =
        std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(path), std::move(options.clock)));
    StoreNotice notice = store->OpenFile();
    if (notice.kind == StoreNoticeKind::Locked) {
        // Nothing was read or written: the other game's file stays as it is.
        store->closed_ = true;
        return {nullptr, std::move(notice)};
    }
    return {std::move(store), std::move(notice)};
}

StoreNotice PreferenceStore::OpenFile() {
    const std::string folderError = EnsureFolder(path_);
    lock_ = std::make_unique<SaveLock>(path_);
    const SaveLock::Result locked = lock_->Acquire();
    if (locked == SaveLock::Result::Busy) {
        return {StoreNoticeKind::Locked,
                fmt::format("The save {} is in use by another running game.", path_)};
    }

    const bool existed = Exists(path_);
    SaveFile::Opened opened;
    if (locked == SaveLock::Result::Held) {
        opened = SaveFile::Open(path_);
    } else {
        opened.error = folderError.empty()
                           ? fmt::format("cannot lock {}: {}", lock_->LockPath(), lock_->Error())
                           : folderError;
    }

    if (opened.status == SaveFile::Status::Damaged) return Recover(opened.error);
    if (opened.status == SaveFile::Status::Unavailable) {
        failing_ = true;
        // Only a save that did not exist may be created later: one that exists but could
        // not be read must not have this run's values written over it.
        mayReopen_ = !existed;
        log::Error("{}: cannot open the save: {}", path_, opened.error);
        if (mayReopen_) {
            return {
                StoreNoticeKind::NotSaving,
                fmt::format("Progress cannot be saved to {} ({}); the game goes on and saves once it can.",
                            path_, opened.error)};
        }
        // A save that cannot be written may still be read: the player keeps their progress
        // for this run, though nothing new is kept.
        SaveFile::Opened readable = SaveFile::Open(path_, true);
        if (readable.status == SaveFile::Status::Ok) {
            // Opened read-only, so its file is no use for saving.
            Adopt(readable.values, nullptr);
            return {StoreNoticeKind::NotSaving,
                    fmt::format(
                        "The save {} cannot be written ({}); the game goes on from it, but saves nothing.",
                        path_, opened.error)};
        }
        return {StoreNoticeKind::NotSaving,
                fmt::format("The save {} cannot be read ({}); the game goes on, but saves nothing.", path_,
                            opened.error)};
    }

    Adopt(opened.values, std::move(opened.file));
    // The copy that a damaged save falls back to at the next start.
    std::string error;
    if (!file_->CopyTo(path_ + kBackupSuffix, error)) log::Warning("{}: no backup made: {}", path_, error);
    return {};
}

void PreferenceStore::Adopt(std::vector<std::pair<std::string, StoreValue>>& values,
                            std::unique_ptr<SaveFile> file) {
    for (auto& [key, value] : values) values_.insert_or_assign(std::move(key), std::move(value));
    file_ = std::move(file);
}

StoreNotice PreferenceStore::Recover(const std::string& damage) {
    log::Error("{}: the save is damaged: {}", path_, damage);
    std::string error;
    const std::string moved = MoveAside(path_, Stamp(clock_.get()), error);
    if (moved.empty()) {
        failing_ = true;
        log::Error("{}: cannot move the damaged save aside: {}", path_, error);
        return {StoreNoticeKind::NotSaving,
                fmt::format("The save {} is damaged and cannot be moved aside ({}); the game starts afresh, "
                            "but saves nothing.",
                            path_, error)};
    }

    const std::string backup = path_ + kBackupSuffix;
    bool restored = false;
    if (Exists(backup)) {
        const SaveFile::Opened check = SaveFile::Open(backup, true);
        if (check.status != SaveFile::Status::Ok) {
            log::Warning("{}: the backup is of no use: {}", backup, check.error);
        } else if (!SaveFile::Copy(backup, path_, error)) {
            log::Warning("{}: cannot restore the backup: {}", path_, error);
        } else {
            restored = true;
        }
    }

    SaveFile::Opened opened = SaveFile::Open(path_);
    if (opened.status != SaveFile::Status::Ok) {
        failing_ = true;
        log::Error("{}: cannot open the save: {}", path_, opened.error);
        return {StoreNoticeKind::NotSaving,
                fmt::format("The save {} was damaged and has been moved to {}, and a new one cannot be made "
                            "({}); the game starts afresh, but saves nothing.",
                            path_, moved, opened.error)};
    }
    Adopt(opened.values, std::move(opened.file));
    if (restored) {
        return {
            StoreNoticeKind::Restored,
            fmt::format("The save {} was damaged and has been moved to {}; the game goes on from the copy "
                        "made when it last started.",
                        path_, moved)};
    }
    return {
        StoreNoticeKind::StartedAfresh,
        fmt::format("The save {} was damaged and has been moved to {}; no good copy was found, so the game "
                    "starts afresh.",
                    path_, moved)};
}

bool PreferenceStore::TryReopen() {
    if (Exists(path_)) {
        // Someone made a save here meanwhile; this run's values must not go over it.
        mayReopen_ = false;
        log::Error("{}: a save appeared while this game could not save; it is left alone", path_);
        return false;
    }
    if (!EnsureFolder(path_).empty()) return false;
    const SaveLock::Result locked = lock_->Acquire();
    if (locked == SaveLock::Result::Busy) {
        mayReopen_ = false;
        log::Error("{}: another game took the save while this one could not save; it is left alone", path_);
    }
    if (locked != SaveLock::Result::Held) return false;
    SaveFile::Opened opened = SaveFile::Open(path_);
    if (opened.status != SaveFile::Status::Ok) return false;
    // Every value this run has written is still marked dirty, so the next write saves it.
    file_ = std::move(opened.file);
    return true;
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    // Only a damaged or hand-edited save holds a key in a type that its reader does not
    // expect; once is enough to say so, since the game may poll a key every step.
    if (mistyped_.insert(it->first).second) {
        log::Warning("{}: key \"{}\" holds {}, read as absent: {}", path_, it->first, TypeName(it->second),
                     ValueText(it->second));
    }
    return fallback;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const { return Get(key, fallback); }

float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key, std::string(fallback));
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

const StoreValue* PreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, StoreValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (SameStoreValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        it = values_.emplace(std::string(key), std::move(value)).first;
    }
    dirty_.insert(it->first);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    dirty_.insert(it->first);
    values_.erase(it);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    // Also clears rows that were skipped as unreadable when the file opened.
    wipePending_ = true;
}

bool PreferenceStore::Commit() {
    if (!HasUnsavedChanges()) return true;
    if (closed_) return false;
    if (!file_) {
        if (!mayReopen_ || !TryReopen()) {
            ReportFailure("the file cannot be opened");
            return false;
        }
    }
    if (!WritePending()) {
        const std::string reason = file_->Error();
        file_->Abandon();
        ReportFailure(reason);
        return false;
    }
    dirty_.clear();
    wipePending_ = false;
    if (failing_) ReportRecovery();
    return true;
}

bool PreferenceStore::WritePending() {
    if (!file_->Begin()) return false;
    if (wipePending_ && !file_->RemoveAll()) return false;
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        const bool ok = it == values_.end() ? file_->Remove(key) : file_->Put(key, it->second);
        if (!ok) return false;
    }
    return file_->End();
}

void PreferenceStore::ReportFailure(const std::string& reason) {
    if (failing_) return;
    failing_ = true;
    log::Error("{}: cannot save: {}; values stay in memory and later steps retry", path_, reason);
    NoticeRaised.Invoke(
        StoreNotice{StoreNoticeKind::NotSaving,
                    fmt::format("Progress cannot be saved to {} ({}); the game goes on and keeps trying.",
                                path_, reason)});
}

void PreferenceStore::ReportRecovery() {
    failing_ = false;
    log::Info("{}: saving again", path_);
    NoticeRaised.Invoke(
        StoreNotice{StoreNoticeKind::SavingAgain, fmt::format("Progress is saved to {} again.", path_)});
}

void PreferenceStore::Close() {
    if (closed_) return;
    Commit();
    closed_ = true;
    file_.reset();
    if (lock_) lock_->Release();
}

}  // namespace engine
