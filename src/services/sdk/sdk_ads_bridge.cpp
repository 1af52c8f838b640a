/*
 * Answers the advertisement code's requests by forwarding each to a wrapper, a kit, the
 * countdowns, the flags or the report manager, and holds no state of its own. Wrappers and
 * managers are looked up on every call; when one is missing, the request does nothing or returns a
 * neutral answer.
 */
#include "services/sdk/sdk_ads_bridge.h"

#include <map>
#include <vector>

#include "services/countdown/count_down_manager.h"
#include "services/flags/cloud_flag.h"
#include "services/report/event_report_manager.h"
#include "services/sdk/outside_kits.h"
#include "services/sdk/tolvane_plugin.h"

namespace game::TLPlugin {

void SdkAdsBridge::DesignEvent(std::string_view name) {
    if (DesignStats* design = TolvanePlugin::GetDesignStats()) design->LogEvent(name);
}

void SdkAdsBridge::AnalyticsEvent(std::string_view name, const AdsEventParams& parameters) {
    CloudDimension* analytics = TolvanePlugin::GetCloudDimension();
    if (analytics == nullptr) return;
    std::vector<CloudParameter> list;
    list.reserve(parameters.size());
    for (const auto& [key, value] : parameters) list.push_back({key, value});
    analytics->LogEvent(name, std::move(list));
}

// Goes straight to the kit, past InstallTracker's queue, so it does not wait for a later tick.
void SdkAdsBridge::AttributionEvent(std::string_view name) {
    SdkKits::Current().install->SendEvent(name, {});
}

// All three countdown calls pass Local, so the two queries look at the kind that this one starts.
void SdkAdsBridge::StartCountDown(std::string_view name, int seconds) {
    if (CountDownManager* countDowns = CountDownManager::Instance()) {
        countDowns->StartCountDown(name, seconds, CountDownType::Local);
    }
}

bool SdkAdsBridge::HasCountDown(std::string_view name) {
    const CountDownManager* countDowns = CountDownManager::Instance();
    return countDowns != nullptr && countDowns->HasCountDown(name, CountDownType::Local);
}

std::string SdkAdsBridge::GetCountDownStr(std::string_view name) {
    const CountDownManager* countDowns = CountDownManager::Instance();
    return countDowns != nullptr ? countDowns->GetCountDownStr(name, CountDownType::Local) : "00:00:00";
}

std::string SdkAdsBridge::GetStringFlag(std::string_view key) {
    return CloudFlag::Instance().GetStringFlag(key);
}

int SdkAdsBridge::GetIntFlag(std::string_view key, int fallback) {
    return CloudFlag::Instance().GetIntFlag(key, fallback);
}

bool SdkAdsBridge::DevelopMode() { return TolvanePlugin::DevelopMode(); }

// The number is cast as it is, so callers must pass a ReportType_Ver2 value. If a key repeats, its
// last value wins.
void SdkAdsBridge::ReportForReYun(int reportType, const AdsEventParams& values) {
    EventReportManager* reports = EventReportManager::Ins();
    if (reports == nullptr) return;
    std::map<std::string, ReportValue> dic;
    for (const auto& [key, value] : values) dic.insert_or_assign(key, value);
    reports->ReportForReYun(static_cast<ReportType_Ver2>(reportType), dic);
}

}  // namespace game::TLPlugin
