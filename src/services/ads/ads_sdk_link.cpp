/*
 * Connects the advertisement code with the SDK layer in both directions. Outward, `SdkAdsLink`
 * implements `AdsSdk` by forwarding to the analytics wrappers, countdowns, flags and report
 * manager, which it looks up anew on each call. Inward, `ConnectAdsToSdk` fills the hook through
 * which the SDK layer installs and updates the adapter. Until it has run, the advertisement code
 * finds no SDK link.
 */
#include "services/ads/ads_sdk_link.h"

#include <map>
#include <string>
#include <vector>

#include "services/ads/ads_adapter.h"
#include "services/ads/ads_links.h"
#include "services/countdown/count_down_manager.h"
#include "services/flags/cloud_flag.h"
#include "services/report/event_report_manager.h"
#include "services/sdk/analytics_wrappers.h"
#include "services/sdk/outside_kits.h"
#include "services/sdk/tolvane_plugin.h"

namespace game {

namespace {

using TLPlugin::TolvanePlugin;

// The SDK layer as the advertisement code asks for it.
struct SdkAdsLink final : engine::Service, AdsSdk {
    void DesignEvent(std::string_view name) override {
        if (TLPlugin::DesignStats* design = TolvanePlugin::GetDesignStats()) design->LogEvent(name);
    }
    void AnalyticsEvent(std::string_view name, const AdsEventParams& parameters) override {
        TLPlugin::CloudDimension* analytics = TolvanePlugin::GetCloudDimension();
        // With no analytics wrapper the event is dropped, not kept for later.
        if (!analytics) return;
        std::vector<TLPlugin::CloudParameter> converted;
        for (const auto& [key, value] : parameters) converted.push_back({key, value});
        analytics->LogEvent(name, std::move(converted));
    }
    // Straight to the first attribution service's client, past its queue.
    void AttributionEvent(std::string_view name) override {
        TLPlugin::SdkKits::Current().install->SendEvent(name, {});
    }
    void StartCountDown(std::string_view name, int seconds) override {
        if (auto* countdowns = TLPlugin::CountDownManager::Instance()) {
            // Started as `Local`, and the two queries below ask for the same type; the cool-down
            // check of the placement rules relies on that match.
            countdowns->StartCountDown(name, seconds, TLPlugin::CountDownType::Local);
        }
    }
    bool HasCountDown(std::string_view name) override {
        auto* countdowns = TLPlugin::CountDownManager::Instance();
        return countdowns && countdowns->HasCountDown(name, TLPlugin::CountDownType::Local);
    }
    std::string GetCountDownStr(std::string_view name) override {
        auto* countdowns = TLPlugin::CountDownManager::Instance();
        // Without a countdown manager the text shows no time left, in keeping with `HasCountDown`
        // answering false.
        return countdowns ? countdowns->GetCountDownStr(name, TLPlugin::CountDownType::Local) : "00:00:00";
    }
    std::string GetStringFlag(std::string_view key) override {
        return TLPlugin::CloudFlag::Instance().GetStringFlag(key);
    }
    int GetIntFlag(std::string_view key, int fallback) override {
        return TLPlugin::CloudFlag::Instance().GetIntFlag(key, fallback);
    }
    bool DevelopMode() override { return TolvanePlugin::DevelopMode(); }
    void ReportForReYun(int reportType, const AdsEventParams& values) override {
        EventReportManager* reports = EventReportManager::Ins();
        if (!reports) return;
        // The map orders the values by key, and `emplace` keeps the first of two equal keys, so
        // the order given by the caller is lost.
        std::map<std::string, ReportValue> dictionary;
        for (const auto& [key, value] : values) dictionary.emplace(key, value);
        // The number is cast unchecked, so callers must pass a value of `ReportType_Ver2`, such as
        // 3 for a click or 5 for the end of a show.
        reports->ReportForReYun(static_cast<ReportType_Ver2>(reportType), dictionary);
    }
};

}  // namespace

void ConnectAdsToSdk() {
    engine::World& world = engine::World::Current();
    // The link object is a service of the same world as `AdsLinks`, so nothing here has to own or
    // delete it.
    AdsLinks::Current().sdk.Connect(world.Get<SdkAdsLink>());
    TLPlugin::AdsAdapterHook& hook = TLPlugin::AdsAdapterHook::Current();
    // Neither function captures anything, so the hook holds no reference to this call's locals.
    hook.install = [](int loginSpace, const std::string& insertUnitId, const std::string& videoUnitId) {
        InstallAdsAdapter(loginSpace, insertUnitId, videoUnitId);
    };
    hook.update = [] {
        // The adapter is looked up on each update, since the hook may run before one is installed;
        // the update then does nothing.
        if (AdsAdapter* ads = AdsAdapter::Instance()) ads->Update();
    };
}

}  // namespace game
