#pragma once
/// What the advertisement code reaches outside itself, as the program connects it.
///
/// - `AdsSdk`: the rest of the SDK layer (analytics wrappers, named countdowns, remote flags,
///   the report facade's ad reports). Unconnected: events go nowhere, no countdown runs, every
///   flag reads as unset.
/// - `AdsWindows`: the toast of the window layer. Unconnected: nothing is shown.
/// - `AdsProgress`: the profile's bookkeeping of a watched video (the VIP count, the task
///   progress). Unconnected: nothing is counted.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace game {

/// A named text value of an analytics event or report, in the order given.
using AdsEventParams = std::vector<std::pair<std::string, std::string>>;

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    /// The design analytics service's event.
    virtual void DesignEvent(std::string_view name) = 0;
    /// The analytics service's event with text parameters.
    virtual void AnalyticsEvent(std::string_view name, const AdsEventParams& parameters) = 0;
    /// The first install-attribution service's event with an empty value map, sent straight to
    /// its client.
    virtual void AttributionEvent(std::string_view name) = 0;
    /// Local named countdowns.
    virtual void StartCountDown(std::string_view name, int seconds) = 0;
    virtual bool HasCountDown(std::string_view name) = 0;
    virtual std::string GetCountDownStr(std::string_view name) = 0;
    /// Remote flags: the text of a key, empty when unset; an integer with a fallback.
    virtual std::string GetStringFlag(std::string_view key) = 0;
    virtual int GetIntFlag(std::string_view key, int fallback) = 0;
    /// The SDK layer's develop mode (the mediation manager then runs in debug mode).
    virtual bool DevelopMode() = 0;
    /// The report facade's `ReportForReYun` with the report type's value (3 button click,
    /// 5 show end).
    virtual void ReportForReYun(int reportType, const AdsEventParams& values) = 0;
};

class AdsWindows {
public:
    virtual ~AdsWindows() = default;
    virtual bool IsToastOpen() = 0;
    /// Shows the toast with a text of the language table.
    virtual void ShowToast(int languageId) = 0;
};

class AdsProgress {
public:
    virtual ~AdsProgress() = default;
    /// `GameDataManager.VIP_AdsCount` += 1 (its setter re-checks the VIP level).
    virtual void AddVipAdsCount() = 0;
    /// The "TaskRecord" progress `AdPlay` with an empty condition and count 1.
    virtual void BroadcastAdPlay() = 0;
};

/// The running world's connections of the advertisement code.
class AdsLinks : public engine::Service {
public:
    static AdsLinks& Current() { return engine::World::Current().Get<AdsLinks>(); }

    UpwardLink<AdsSdk> sdk;
    UpwardLink<AdsWindows> windows;
    UpwardLink<AdsProgress> progress;
};

}  // namespace game
