/*
 * Building an AdsWorld wires one recorder into the three links, creates the scene objects and
 * initialises the adapter, in that order. A test then acts through Entry() or Ads(), moves the
 * world on with Step(), and reads what came out from the recorder's lists. With the silent
 * manager, managerCalls shows the requests that were made, and the test supplies the answers with
 * Post().
 */
#pragma once
// A game world with the advertisement chain in place: the entry, the adapter with the rules,
// the bridge and its manager, and recorders connected for the SDK layer, the toast and the
// profile's video bookkeeping.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/ads_links.h"
#include "services/ads/ads_manager.h"
#include "services/ads/mediation_manager.h"
#include "services/ads/tolvane_ads.h"
#include "services/report/event_report_manager.h"
#include "support/game_world.h"

namespace test {

// One object takes the calls of all three interfaces. Questions get fixed, quiet answers, apart
// from string flags and the toast state, which a test can set.
struct AdsRecorder : engine::Tracked, game::AdsSdk, game::AdsWindows, game::AdsProgress {
    std::vector<std::string> designEvents;
    std::vector<std::string> analyticsEvents;
    std::vector<std::string> attributionEvents;
    std::vector<std::pair<int, game::AdsEventParams>> reports;
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> flags;
    std::vector<std::string> countdownsStarted;
    std::vector<int> toasts;
    bool toastOpen = false;
    int vipAdsCount = 0;
    int adPlayTasks = 0;

    void DesignEvent(std::string_view name) override { designEvents.emplace_back(name); }
    void AnalyticsEvent(std::string_view name, const game::AdsEventParams&) override {
        // The name alone is kept here; the values of an event can be checked through reports.
        analyticsEvents.emplace_back(name);
    }
    void AttributionEvent(std::string_view name) override { attributionEvents.emplace_back(name); }
    // Starting a countdown is noted but starts nothing: HasCountDown still answers false
    // afterwards.
    void StartCountDown(std::string_view name, int) override { countdownsStarted.emplace_back(name); }
    bool HasCountDown(std::string_view) override { return false; }
    std::string GetCountDownStr(std::string_view) override { return "00:00:00"; }
    std::string GetStringFlag(std::string_view key) override {
        auto it = flags.find(key);
        // An unset flag reads as an empty string, not as an error.
        return it == flags.end() ? std::string{} : it->second;
    }
    int GetIntFlag(std::string_view, int fallback) override { return fallback; }
    bool DevelopMode() override { return false; }
    void ReportForReYun(int reportType, const game::AdsEventParams& values) override {
        reports.emplace_back(reportType, values);
    }
    bool IsToastOpen() override { return toastOpen; }
    void ShowToast(int languageId) override { toasts.push_back(languageId); }
    void AddVipAdsCount() override { ++vipAdsCount; }
    void BroadcastAdPlay() override { ++adPlayTasks; }
};

/// A mediation manager that answers nothing: the test posts the answers itself.
struct SilentManager : game::MediationManager {
    // Borrowed, not owned: the vector belongs to the caller and has to exist whenever Call runs.
    std::vector<std::string>* calls;
    explicit SilentManager(std::vector<std::string>* log) : calls(log) {}
    void Call(std::string_view method, const std::vector<std::string>& arguments) override {
        // A call becomes one line, the method and then its arguments with a space before each:
        // "show" with "a" and "b" gives "show a b".
        std::string line(method);
        for (const std::string& argument : arguments) line += " " + argument;
        calls->push_back(line);
    }
};

struct AdsWorld {
    // Declared first, so the world exists before the recorder and the entry and outlives them.
    GameWorld game;
    AdsRecorder recorder;
    engine::Ref<game::AdsManager> entry;
    std::vector<std::string> managerCalls;

    /// `localManager` false puts a silent manager in place of the local one.
    explicit AdsWorld(bool localManager = true, const std::string& videoId = "local") {
        game.UseShippedContent();
        game::AdsLinks& links = game::AdsLinks::Current();
        links.sdk.Connect(recorder);
        links.windows.Connect(recorder);
        links.progress.Connect(recorder);
        if (!localManager) {
            // Put into the slot before the adapter is initialised, so that calls made from Init
            // onwards already reach the silent manager.
            game.World().Get<game::MediationManagerSlot>().manager =
                std::make_unique<SilentManager>(&managerCalls);
        }
        engine::GameObject::Create("EventReportManager")->AddComponent<game::EventReportManager>();
        entry = engine::Ref<game::AdsManager>(
            &engine::GameObject::Create("AdsManager")->AddComponent<game::AdsManager>());
        // Comes last because the links, the manager and the scene objects have to be in place by
        // then.
        game::InstallAdsAdapter(0, "", videoId).Init({});
    }

    game::AdsManager& Entry() { return *entry; }
    game::AdsAdapter& Ads() { return *game::AdsAdapter::Instance(); }
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }
    void Step(int steps = 1) { game.World().Run(steps); }
    void Post(const std::string& receiver, const std::string& text) {
        // Delivered by object name through the world's messages, with the receiver and text packed
        // into one message.
        game.World().PostMessage("TolvaneADS", game::MediationMessage(receiver, text));
    }
};

}  // namespace test
