#pragma once
/// Records saved whole: one record per type, kept in the save as the field-name JSON of all
/// its fields, under the key named after the type. The record loads on first use, stays in
/// memory for the rest of the run (changed in place by its users) and is written back only
/// by `Save`.
///
///     struct TalentData : BasePrefData<TalentData> {
///         static constexpr std::string_view kTypeName = "TalentData";
///         std::vector<TalentEntry> talents;
///         void Fields(engine::FieldVisitor& v) { v("talents", talents); }
///     };
///
///     TalentData::Instance().talents.push_back(entry);
///     TalentData::Instance().Save();
///
/// A record type names itself with `kTypeName` (its key in the save, e.g. "TalentData") and
/// may override `OnLoad`, which runs once on the record freshly read from the save.
///
/// A saved text that does not parse, or whose members have the wrong kinds, is logged with
/// its key and the record starts afresh from "{}"; the damaged text stays in the save until
/// the next `Save` replaces it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/json_fields.h"
#include "engine/scene/world.h"
#include "foundation/core/prefs.h"

namespace game {

namespace detail {
/// Reads `text` saved under `key` into `record` with `read`; on a fault logs the key and text
/// and returns false, leaving the caller to start afresh.
bool ReadSavedRecord(std::string_view key, const std::string& text, bool (*read)(std::string_view, void*),
                     void* record);
}  // namespace detail

template <class T>
class BasePrefData {
public:
    virtual ~BasePrefData() = default;

    /// The save key of the record: the type's name unless set.
    static const std::string& Key() {
        Slot& slot = Shared();
        if (slot.key.empty()) slot.key = std::string(T::kTypeName);
        return slot.key;
    }
    static void SetKey(std::string_view key) { Shared().key = std::string(key); }

    /// The shared record, read from the save on first use.
    static T& Instance() {
        Slot& slot = Shared();
        if (!slot.instance) {
            slot.instance = Load(Key());
            slot.instance->OnLoad();
        }
        return *slot.instance;
    }
    /// Replaces the shared record without saving it.
    static void SetInstance(std::unique_ptr<T> record) { Shared().instance = std::move(record); }

    /// Writes the shared record (whichever record this is called on) to the save.
    void Save() const { PlayerPrefs::Store().SetString(Key(), engine::WriteJson(Instance())); }

    /// Deletes the key and makes a fresh empty record the shared one, without `OnLoad`.
    void Clear() const {
        PlayerPrefs::Store().DeleteKey(Key());
        Shared().instance = Fresh();
    }

    /// Runs once on a record just read from the save, once it is the shared one.
    virtual void OnLoad() {}

private:
    // The record and key of the running game, so that a new game starts unloaded.
    struct Slot : engine::Service {
        std::string key;
        std::unique_ptr<T> instance;
    };

    static Slot& Shared() { return engine::World::Current().Get<Slot>(); }

    static std::unique_ptr<T> Fresh() {
        auto record = std::make_unique<T>();
        (void)engine::ReadJson("{}", *record, Key());
        return record;
    }

    static std::unique_ptr<T> Load(const std::string& key) {
        const std::string text = PlayerPrefs::Store().GetString(key, "{}");
        auto record = std::make_unique<T>();
        const auto read = [](std::string_view json, void* into) {
            return engine::ReadJson(json, *static_cast<T*>(into), Key());
        };
        if (!detail::ReadSavedRecord(key, text, read, record.get())) return Fresh();
        return record;
    }
};

}  // namespace game
