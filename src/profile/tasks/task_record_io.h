#pragma once
/// The season pass's and the timed tasks' records, saved whole as field-name JSON under a key of
/// their own, and the progress listener of the records saved as `BasePrefData`.
#include <string>
#include <string_view>

#include "engine/assets/json_fields.h"
#include "engine/scene/world.h"
#include "foundation/core/prefs.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/save/saved_json.h"
#include "profile/tasks/mgr_season_pass.h"

namespace game {

/// Reads the record saved under `key` into `record`; false, leaving it as it was, when the key
/// is absent or empty, or its text is damaged (logged with its key).
template <engine::HasFields T>
bool ReadTaskRecord(std::string_view key, T& record) {
    const JsonPtr json = ReadSavedJson(key);
    if (!json) return false;
    T read{};
    if (!engine::ReadJson(JsonUtilityPlus::ToString(json), read, key)) {
        LogDamagedValue(key, PlayerPrefs::Store().GetString(key, ""), "not a record of its kind");
        return false;
    }
    record = std::move(read);
    return true;
}

template <engine::HasFields T>
void WriteTaskRecord(std::string_view key, const T& record) {
    PlayerPrefs::Store().SetString(key, engine::WriteJson(record));
}

}  // namespace game

namespace game {

/// Adds, once per running game, the "TaskRecord" listener of the whole record T, which passes
/// each event to the shared record's `Record`.
template <class T>
class TaskRecordListener : public engine::Service {
public:
    static void AddOnce() {
        TaskRecordListener& self = engine::World::Current().Get<TaskRecordListener>();
        if (self.added_) return;
        self.added_ = true;
        Messenger::AddListener(MessengerEvent::TaskRecord,
                               Callback<MgrSeasonPass::TaskType, std::string_view, int64_t>::Owned(
                                   self, [](MgrSeasonPass::TaskType type, std::string_view condition,
                                            int64_t num) { T::Instance().Record(type, condition, num); }));
    }

private:
    bool added_ = false;
};

}  // namespace game
