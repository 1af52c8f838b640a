#pragma once
/// The game's reports of gains, costs, progress and advertisement views. No analytics back end
/// receives them: the report calls accept their arguments and return, so callers fire and
/// forget. What the component does keep is its own bookkeeping: the first-start marker and
/// the days since registration, written a second after it starts, and the view count of each
/// advertisement placement.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "foundation/core/prefs.h"
#include "foundation/core/upward_link.h"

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

enum class ReportType_Ver2 {
    guide = 0,
    gt_init_info = 1,
    gt_levelup = 2,
    gt_ad_button_click = 3,
    gt_ad_show = 4,
    gt_ad_show_end = 5,
    gt_start_play = 6,
    gt_end_play = 7,
    gt_get_coins = 8,
    gt_cost_coins = 9,
};

/// "888" until the first start's marker is written, then 1.
inline constexpr Pref<int> ReportType_Init_Game{"ReportType_Init_Game", 888};
/// Calendar days from the registration to the latest start.
inline constexpr Pref<int> LoginDays{"LoginDays", 0};

/// A value of a report: a text or a whole number.
using ReportValue = std::variant<std::string, int64_t>;

/// What the report component needs of the profile: the registration moment and its day count.
class ReportProfile {
public:
    virtual ~ReportProfile() = default;
    /// Calendar days from the registration moment (`GameDataManager.SystemRegisterDate`) to
    /// now, counted as `CommonFunction.GetDays` counts them.
    virtual int DaysSinceRegistration() = 0;
};

/// The running world's connections of the report component. Unconnected, "LoginDays" is not
/// written.
class ReportLinks : public engine::Service {
public:
    static ReportLinks& Current() { return engine::World::Current().Get<ReportLinks>(); }

    UpwardLink<ReportProfile> profile;
};

/// The report component of the lobby scene.
class EventReportManager : public engine::Component {
public:
    /// The latest report component created while it lives, else the first one found in the
    /// loaded scenes; null when there is none.
    static EventReportManager* Ins();

    void Awake() override;
    void Start() override;

    void Report(ReportType reportType, std::string_view param1);
    void Report(ReportType reportType, int64_t param1);
    void Report(ReportType reportType, std::string_view key, const ReportValue& value);
    void ReportTapDB(std::string_view code, const std::vector<std::pair<std::string, ReportValue>>& pairs);
    void ReportForReYun(ReportType_Ver2 reportType, const std::map<std::string, ReportValue>& reportDic);
    /// Reports a gain (`gt_get_coins`) or a cost (`gt_cost_coins`) of one currency under the keys
    /// that every currency report carries; nothing while no report component lives.
    static void ReportCoins(ReportType_Ver2 type, std::string_view coinType, std::string_view method,
                            int64_t count);
    /// The currencies' names in those reports.
    static constexpr std::string_view kCoinGold = "金币";
    static constexpr std::string_view kCoinDiamond = "钻石";
    /// Counts one view of a placement under the placement's name (an `ADType` by its
    /// `EnumName`).
    template <class AdType>
    requires std::is_enum_v<AdType>
    void ReportAdsCountByType(AdType type) { ReportAdsCountByName(EnumName(type)); }
    void ReportAdsCountByName(std::string_view placement);
    void ReportLevel(int64_t lvl) { Report(ReportType::NULL_, lvl); }
    void ReportUser(std::string_view id);

private:
    engine::Routine StartReports();
};

}  // namespace game
