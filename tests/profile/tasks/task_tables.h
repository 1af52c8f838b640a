#pragma once
/// Small task, level-track and gear tables for the task models' tests.
#include <string>
#include <vector>

#include "config/task/ref_season_pass_list.h"
#include "config/task/ref_task_list.h"
#include "support/game_world.h"

namespace test {

struct TaskRow {
    int id;
    int group;
    int type;
    std::string value;
    std::string rewards = "0";
};

inline std::string TaskRows(const std::vector<TaskRow>& rows) {
    std::string text = "[";
    for (const TaskRow& row : rows) {
        if (text.size() > 1) text += ",";
        text += "{\"Id\": " + std::to_string(row.id) + ", \"Group\": " + std::to_string(row.group) +
                ", \"Type\": " + std::to_string(row.type) + ", \"Value\": \"" + row.value +
                "\", \"Rewards\": \"" + row.rewards + "\"}";
    }
    return text + "]";
}

/// Replaces the task table's rows.
inline void LoadTasks(GameWorld&, const std::vector<TaskRow>& rows) {
    game::RefTaskList::Instance().Load(TaskRows(rows));
}

/// Level rows from 0, each with the points needed to reach it and rewards 100 + level (free)
/// and 200 + level (second track).
inline void LoadLevels(GameWorld&, const std::vector<int>& points) {
    std::string text = "[";
    for (size_t level = 0; level < points.size(); ++level) {
        if (text.size() > 1) text += ",";
        text += "{\"ID\": " + std::to_string(level) + ", \"Points\": " + std::to_string(points[level]) +
                ", \"FreeReward\": " + std::to_string(100 + level) +
                ", \"Reward\": " + std::to_string(200 + level) + "}";
    }
    game::RefSeasonPassList::Instance().Load(text + "]");
}

}  // namespace test
