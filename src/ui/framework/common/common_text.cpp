#include "ui/framework/common/common_text.h"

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

JsonPtr GetModelJsonByModelId(std::string_view _modelId) {
    const JsonPtr records = ReadSavedJson(GameDataManager::PlayerModelRecords.key);
    if (!records || records->IsNull() || !records->HasKey(_modelId)) return JsonNull::GetInstance();
    return records->Get(_modelId);
}

}  // namespace game::CommonFunction
