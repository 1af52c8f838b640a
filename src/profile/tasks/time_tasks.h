#pragma once
/// The timed tasks' record: one slot per lobby job that the player starts, that runs for the
/// row's time on the device clock and pays when the time is up. The timed-task window takes
/// every decision; the save store caches the record and saves it whole under "TimerTasks".
///
///     TimeTasks& tasks = GameDataManager::PlayerTimeTasks();
///     tasks.Get(3001)->Time = now + row.Num();
///     GameDataManager::SavePlayerTimeTasks();
#include <cstdint>
#include <vector>

#include "config/task/ref_task_list.h"
#include "engine/core/fields.h"
#include "engine/scene/world.h"

namespace game {

class TimeTasks {
public:
    struct Info {
        /// The task row the slot stands for.
        int Id = 0;
        /// Unix seconds at which the running task ends; 0 while none runs.
        int64_t Time = 0;
        /// Starts at `Max`, one less at each collection.
        int Number = 0;
        bool Cooling = false;
        /// `Max` > 0.
        bool Limit = false;
        /// The row's `Condition` as an integer.
        int Max = 0;

        Info() = default;
        explicit Info(const TaskData& data) { ParseData(data); }

        /// `Id` from the row; `Max` and `Number` from its `Condition` (0 when empty).
        void ParseData(const TaskData& data);
        /// A slot never cools down.
        bool CheckCooling() const { return false; }

        void Fields(engine::FieldVisitor& v) {
            v("Id", Id)("Time", Time)("Number", Number)("Cooling", Cooling)("Limit", Limit)("Max", Max);
        }
    };

    std::vector<Info> Data;

    /// The first slot of `Id`, or null.
    Info* Get(int Id);
    void Add(const Info& info) { Data.push_back(info); }

    void Fields(engine::FieldVisitor& v) { v("Data", Data); }
};

/// The cached record, read from the save at first use.
class TimeTasksCache : public engine::Service {
public:
    TimeTasks record;
    bool loaded = false;
};

namespace GameDataManager {

/// The timed tasks, loaded from "TimerTasks" at first use (absent or damaged: an empty list).
TimeTasks& PlayerTimeTasks();
/// Writes the cached record back whole.
void SavePlayerTimeTasks();

}  // namespace GameDataManager

}  // namespace game
