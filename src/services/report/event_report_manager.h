#pragma once
/// The game's reports of gains, costs, progress and advertisement views. No analytics back end
/// receives them: the report calls accept their arguments and return, so callers fire and
/// forget.
#include <string_view>

#include "engine/scene/component.h"

namespace game {

enum class ReportType {
    NULL_ = 0,
    Ads_All_AdsLoaded = 1,
    Ads_All_Finish = 2,
    Init_Game = 3,
    Init_Combat = 4,
    Init_TutorialFinish = 5,
    Data_PlayerLevel = 6,
    Data_CombatLevel = 7,
    Equip_Uncommon_Count = 8,
    Equip_Epic_Count = 9,
    Equip_Legendary_Count = 10,
    Pass_Purchase = 11,
    Pass_Level = 12,
    Quest_FinishCount = 13,
    Currency_Gold = 14,
    Currency_Diamond = 15,
    Shop_DiamondToGold = 16,
    Data_PlayerAttr = 17,
    Ads_Play = 18,
    Ads_Finish = 19,
    Data_LevelCompleted = 20,
    Data_EndLessLevel = 21,
    Ads_TypeCount = 22,
};

/// The report component of the lobby scene.
class EventReportManager : public engine::Component {
public:
    /// The latest report component created while it lives, else the first one found in the
    /// loaded scenes; null when there is none.
    static EventReportManager* Ins();

    void Awake() override;

    void Report(ReportType reportType, std::string_view param1);
};

}  // namespace game
