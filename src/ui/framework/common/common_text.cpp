/*
 * Builds the cloud-save question and works out the quest red dots from saved JSON. The red-dot
 * check walks two saved quest maps through one shared visitor, which passes on open quests that
 * still have a task row; the daily map is compared with today's counters, the other with the model
 * records. The saved maps are read anew on each call and nothing is cached here.
 */
#include "ui/framework/common/common_text.h"

#include "config/table_keys.h"
#include "config/task/ref_task_list.h"
#include "config/text/system_language.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"

namespace game::CommonFunction {

std::string GetTipsConfirmation3(std::string_view playerName) {
    const std::string name(playerName);
    const std::string language = SystemLanguage.Get();
    if (language == Language::English)
        return "Do you want to load <color=red>" + name +
               "</color>'s progress? \n<color=yellow>Warning: progress in the current game will be "
               "lost.</color>";
    if (language == Language::Chinese2)
        return "檢測到<color=red>" + name +
               "</color>的雲端數據，是否進行覆蓋？\n<color=yellow>注意：當前記錄將會被覆蓋。</color>";
    return "检测到<color=red>" + name +
           "</color>的云端数据，是否进行覆盖？\n<color=yellow>注意：当前记录将会被覆盖。</color>";
}

std::string GetNewGuideString(int /*_step*/) { return ""; }
std::string GetMovieGuideString(int /*_step*/) { return ""; }
std::string GetBattleTips_1() { return ""; }
std::string GetBattleTips_2() { return ""; }
std::string GetBattleTips_3() { return ""; }

namespace {

// The open entries of a saved quest map, with their task rows.
template <class Visit>
void ForOpenQuests(std::string_view key, Visit&& visit) {
    // A map that is absent or not an object simply has no open quests, so the visitor never runs
    // and the dots stay off.
    const JsonPtr quests = ReadSavedJson(key);
    if (!quests || !quests->IsObject()) return;
    for (const std::string& name : quests->GetKeys()) {
        const JsonPtr quest = quests->Get(name);
        // Status 0 counts as open; a quest with another status no longer raises a dot.
        if (!quest || quest->Get("TaskStatus")->GetInt() != 0) continue;
        if (const TaskData* row = RefTaskList::Instance().Get(quest->Get("TaskId")->GetInt()))
            visit(*quest, *row);
    }
}

}  // namespace

void GetTaskRedDot(bool& _redDot1, bool& _redDot2) {
    constexpr int kMergeQuest = 1;
    constexpr int kVideoQuest = 2;
    // Both outputs are cleared first because the visitors below can only set them; a caller's old
    // value must not survive.
    _redDot1 = false;
    _redDot2 = false;
    ForOpenQuests(GameDataManager::PlayerDaliyTasks.key, [&](const JsonValue& quest, const TaskData& row) {
        const int type = quest.Get("TaskType")->GetInt();
        // Reaching the count is enough: with a row count of 5, the fifth merge lights the dot.
        if (type == kMergeQuest && PlayerDaliySynthesisNum.Get() >= row.Num()) _redDot1 = true;
        if (type == kVideoQuest && PlayerDaliyAdsNum.Get() >= row.Num()) _redDot1 = true;
    });
    ForOpenQuests(GameDataManager::PlayerTasks.key, [&](const JsonValue&, const TaskData& row) {
        // The row's Value is the model id here. Each open task reads and looks through the saved
        // records again, so the cost grows with the number of open tasks.
        const JsonPtr record = GetModelJsonByModelId(row.Value);
        if (record && !record->IsNull() && record->Get("AllHadCount")->GetInt() >= row.Num()) _redDot2 = true;
    });
}

JsonPtr GetModelJsonByModelId(std::string_view _modelId) {
    const JsonPtr records = ReadSavedJson(GameDataManager::PlayerModelRecords.key);
    // Returns a null node rather than an empty pointer, so a caller can ask IsNull() without
    // checking the pointer first.
    if (!records || records->IsNull() || !records->HasKey(_modelId)) return JsonNull::GetInstance();
    return records->Get(_modelId);
}

}  // namespace game::CommonFunction
