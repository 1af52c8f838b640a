#pragma once
/// The advertisement placement rules: for a named logic point, whether an advert may be shown
/// now and, if not, why. Each logic point has one rule (`AdLogicUnit`) from the settings text
/// "AdsPlaySetting", which a remote flag of the logic point's name may replace, and one counter
/// record (`AdPlayData`) kept under "LocalAdsPlayDatas".
///
/// Game time here is the engine's scaled time since the process started, in seconds: it stands
/// still while the time scale is 0.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/world.h"
#include "services/ads/ad_types.h"

namespace game {

/// The mediation platform with its app id and key.
struct AdParameters {
    AdPlatform platform = AdPlatform::none;
    std::string appId;
    std::string appKey;
};

/// One rule. A limit of 0 or less means none.
struct AdLogicUnit {
    AdType type = AdType::Insert;
    std::string nickName;
    std::string logicPoint;
    /// Lowest level at which the unit is active, and the first at which it no longer is.
    int stageStart = 0;
    int stageEnd = 0;
    /// Seconds of cool-down after each completed show.
    int watchCD = 0;
    int perDayCount = 0;
    int perOpenCount = 0;
    /// Shows per stage; nothing resets the count, so it is a lifetime cap.
    int perStageCount = 0;
    /// Calls refused after each show.
    int showSpace = 0;
    std::string extendData;

    void Fields(engine::FieldVisitor& v) {
        v("type", type)("nickName", nickName)("logicPoint", logicPoint)("stageStart", stageStart)(
            "stageEnd", stageEnd)("watchCD", watchCD)("perDayCount", perDayCount)(
            "perOpenCount", perOpenCount)("perStageCount", perStageCount)("showSpace", showSpace)(
            "extendData", extendData);
    }

    /// The verdict for a show now; the first failing check decides.
    ShowResult Validate();
    /// The ad unit id for the rule's type; empty (logged) for a type other than video or
    /// interstitial.
    std::string GetAdUnitId() const;
};

/// The counters of one logic point.
struct AdPlayData {
    std::string logicPoint;
    int perDayPlayCount = 0;
    int perOpenPlayCount = 0;
    int perStagePlayCount = 0;
    /// Calls still to refuse.
    int space = 0;

    void Fields(engine::FieldVisitor& v) {
        v("logicPoint", logicPoint)("perDayPlayCount", perDayPlayCount)("perOpenPlayCount", perOpenPlayCount)(
            "perStagePlayCount", perStagePlayCount)("space", space);
    }
};

/// The saved form of the counters.
struct AdPlayDatas {
    std::vector<AdPlayData> values;
    void Fields(engine::FieldVisitor& v) { v("values", values); }
};

class AdsPlaySetting {
public:
    /// The tag of the rules' log lines.
    static constexpr std::string_view Tag = "AdsPlaySetting";
    /// The settings text of the rules, by resource path.
    static constexpr std::string_view kAssetPath = "AdsPlaySetting";

    /// Set by the SDK start-up, not read from the text.
    AdParameters AdsPlatform;
    std::string adVideoId;
    std::string adInsertId;
    /// The rules in file order; the text's only key.
    std::vector<AdLogicUnit> logicUnits;

    void Fields(engine::FieldVisitor& v) { v("logicUnits", logicUnits); }

    /// Reads the rules and the counters, resets the per-start counts and, when `loginSpace` (the
    /// SDK layer's days since the last login) is not 0, the daily ones; the common cool-down
    /// counts from now. A counter text that does not parse is logged and read as no records. The
    /// rules missing or malformed: logged, and the result has none.
    static AdsPlaySetting RuntimeLoad(int loginSpace);
    /// The shipped rules alone; a text that does not read is logged and gives no rules.
    static AdsPlaySetting LoadAsset();

    /// The rule of a logic point: a remote one (the flag named like the logic point, parsed once
    /// and kept for the process) or the text's first of that name; null when there is none.
    AdLogicUnit* GetUnit(std::string_view logicPoint);
    ShowResult GetState(std::string_view logicPoint);
    /// Counts one completed show.
    void Record(std::string_view logicPoint);
    /// Uses up one refused call of the spacing.
    void SpaceReduce(std::string_view logicPoint);

    static void RefreshPerOpen();
    static void RefreshPerDay();
    /// Nothing calls it: per-stage counts only grow.
    static void RefreshPerStage();

    /// The counter record of a logic point, created and appended (not saved) when missing.
    static AdPlayData& GetAdPlayData(std::string_view logicPoint);
    static void SavePlayData();

    static void ExtendInsertAdPlayTime();
    static AdType GetLastShowAdType();
    static float LastShowAdTime();
    static void SetLastShowAdTime(float time);
};

/// The SDK layer's demo user: the level that the rules' stage window compares with. It starts
/// at 0 and nothing in the game changes it.
struct DemoUser : engine::Service {
    static DemoUser& Current() { return engine::World::Current().Get<DemoUser>(); }
    int level = 0;
};

/// The rules' state shared by every rule: the counters, the remote rules taken so far, and the
/// last show. Not saved apart from the counters: every start begins as if nothing was shown.
struct AdsPlayState : engine::Service {
    static AdsPlayState& Current() { return engine::World::Current().Get<AdsPlayState>(); }

    AdPlayDatas playDatas;
    std::map<std::string, AdLogicUnit, std::less<>> m_cacheUnits;
    /// `Native` while nothing has been shown in this process.
    AdType m_lastAype = AdType::Native;
    float m_lastAdTime = 0;
};

}  // namespace game
