/*
 * Collects analytics events from the game and feeds them to the kits in `SdkKits` at a limited
 * pace. `LogEvent` only appends to a queue; each wrapper's `Update` takes at most one event per
 * call from the front, once its gate is open and its interval has passed, so events logged early
 * wait in order. `CloudDimension` opens its gate from the answer to the dependency check in
 * `Init`, which also starts the loading of the remote flags. Its kit callbacks may run on another
 * thread, so the tokens they bring are guarded by `m_tokens`.
 */
#include "services/sdk/analytics_wrappers.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "services/flags/cloud_flag.h"
#include "services/sdk/game_debug.h"
#include "services/sdk/tolvane_plugin.h"

namespace game::TLPlugin {

namespace {

double Now() { return engine::World::Current().Time().time; }

SdkKits& Kits() { return SdkKits::Current(); }

}  // namespace

// --- DesignStats ---

void DesignStats::Init() {
    GameDebug::Log("DesignStats", "Start Init");
    Kits().design->Start(TolvanePluginSetting::GetGA_AppId(), TolvanePluginSetting::GetGA_AppSecret(),
                         TolvanePluginSetting::GetGameVersion());
}

void DesignStats::LogEvent(std::string_view eventId) {
    // No value is kept apart from a value of 0, so the kit can tell the two events apart.
    m_gaEvents.push_back({std::string(eventId), std::nullopt});
}

void DesignStats::LogEvent(std::string_view eventId, double value) {
    m_gaEvents.push_back({std::string(eventId), value});
}

// The first value wins: later calls on the same object are ignored, even with another text. The
// other two dimensions work alike, each with its own flag.
void DesignStats::Dimension1(std::string_view d) {
    if (m_setD1) return;
    m_setD1 = true;
    Kits().design->SetCustomDimension(1, d);
}

void DesignStats::Dimension2(std::string_view d) {
    if (m_setD2) return;
    m_setD2 = true;
    Kits().design->SetCustomDimension(2, d);
}

void DesignStats::Dimension3(std::string_view d) {
    if (m_setD3) return;
    m_setD3 = true;
    Kits().design->SetCustomDimension(3, d);
}

void DesignStats::LogResource(int flowType, std::string_view currency, float amount,
                              std::string_view itemType, std::string_view itemId) {
    // Resource and stage events go straight to the kit, past the queue and its pace, so they can
    // overtake design events logged before them.
    Kits().design->SendResource(flowType, currency, amount, itemType, itemId);
}

void DesignStats::LogStage(int progressionStatus, std::string_view p1, std::string_view p2,
                           std::string_view p3) {
    Kits().design->SendProgression(progressionStatus, p1, p2, p3);
}

void DesignStats::Update() {
    const double now = Now();
    // After an event sent at 10.0 the next one goes at the first call later than 11.0.
    if (!m_active || now - m_updateTime <= 1.0 || m_gaEvents.empty()) return;
    const DesignEvent event = std::move(m_gaEvents.front());
    m_gaEvents.pop_front();
    Kits().design->SendDesignEvent(event.key, event.value);
    // Stamped only after a send, so an event logged after a long pause goes out at the next call.
    m_updateTime = now;
}

// --- CloudDimension ---

bool CloudDimension::IsLevelEvent(std::string_view name) {
    // Expects the name after ':' has been replaced: "level:start" counts as a level event because
    // `LogEvent` turns it into "level_start" first.
    return name == "level_start" || name == "level_end" || name == "level_up";
}

void CloudDimension::Init(std::function<void()> onSuccess) {
    std::shared_ptr<AnalyticsKit> kit = Kits().analytics;
    kit->SetDebugLogLevel();
    // The id and `lt` are read here, before the check, so the callback needs no call to
    // `TolvanePlugin` from another thread.
    const std::string userId = TolvanePlugin::GetDeviceId();
    GameDebug::Log("CloudDimension", "Start Init");
    const int lt = TolvanePlugin::LT();
    // The check answers on a worker thread in the real kit: only state is recorded there.
    kit->CheckDependencies([this, kit, userId, lt, onSuccess = std::move(onSuccess)](int result) {
        // On failure `state` is left as it was, the flags are not loaded and `onSuccess` is not
        // called.
        if (result != AnalyticsKit::kAvailable) {
            GameDebug::LogError("CloudDimension",
                                fmt::format("Could not resolve all dependencies: {}", result));
            return;
        }
        kit->SetCollectionEnabled(true);
        kit->SetUserProperty("UserLT", std::to_string(lt));
        kit->SetCrashCollectionEnabled(true, userId);
        GameDebug::Log("CloudDimension", "crash collection enabled");
        kit->SetUserId(userId);
        kit->SetSessionTimeoutMinutes(30);
        // Set after the collection, user id and session settings, so the kit is configured before
        // the wrapper reports itself ready.
        state = AnalyticsKit::kAvailable;
        // `onSuccess` is handed on to the flag source, which decides when to call it.
        CloudFlag::Instance().LoadServerFlag({}, onSuccess);
        GameDebug::Log("CloudDimension", "init success");
    });
}

void CloudDimension::LogEvent(std::string_view name, std::vector<CloudParameter> parameters) {
    std::string eventName(name);
    std::replace(eventName.begin(), eventName.end(), ':', '_');
    // Leaves room for what `SumbitEvent` adds, so both kinds end at 10 at most: 9 and "LT" for a
    // level event, 8 with "LT" and "Lv" for others. A longer list drops the whole event.
    const size_t limit = IsLevelEvent(eventName) ? 9 : 8;
    if (parameters.size() > limit) {
        GameDebug::LogError("CloudDimension", fmt::format("{}: too many parameters ({}, at most {}); dropped",
                                                          eventName, parameters.size(), limit));
        return;
    }
    m_logEvents.push_back({std::move(eventName), std::move(parameters), 0, TolvanePlugin::ABUser()});
    // Puts the stamp ahead to delay the first send: an event logged at 3.0 sets it to 8.0, and
    // `Update` sends after 8.2. It applies only while no stamp has been set.
    if (m_lastSumbitTime == 0) m_lastSumbitTime = Now() + 5.0;
}

void CloudDimension::SetUserProperty(std::string_view key, std::string_view value) {
    // Unlike an event, a property set too early is dropped, not queued.
    if (Available()) Kits().analytics->SetUserProperty(key, value);
}

void CloudDimension::PrintInstanceID() {
    Kits().analytics->RequestInstallationToken([this](std::string token) {
        GameDebug::Log("CloudDimension", fmt::format("Installations token {}", token));
        const std::lock_guard lock(m_tokens);
        installationToken = std::move(token);
    });
}

std::string CloudDimension::MessageToken() const {
    // The copy is made under the lock, so a token arriving meanwhile cannot change the text being
    // read.
    const std::lock_guard lock(m_tokens);
    return messageToken;
}

std::string CloudDimension::InstallationToken() const {
    const std::lock_guard lock(m_tokens);
    return installationToken;
}

void CloudDimension::SumbitEvent(const CloudEventItem& item) {
    std::vector<CloudParameter> parameters = item.parameters;
    parameters.push_back({"LT", int64_t{TolvanePlugin::LT()}});
    if (!IsLevelEvent(item.eventName)) parameters.push_back({"Lv", int64_t{item.stage}});
    GameDebug::Log("CloudDimension", item.eventName);
    // The event has already left the queue, so one that throws is logged and lost, and the next
    // ones still go out.
    try {
        Kits().analytics->LogEvent(item.eventName, parameters);
    } catch (const std::exception& error) {
        GameDebug::LogError("CloudDimension",
                            fmt::format("{} was not sent: {}", item.eventName, error.what()));
    }
}

void CloudDimension::Update() {
    if (!Available()) return;
    const double now = Now();
    if (now - m_lastSumbitTime > 0.2) {
        if (!m_logEvents.empty()) {
            const CloudEventItem item = std::move(m_logEvents.front());
            m_logEvents.pop_front();
            SumbitEvent(item);
        }
        // Renewed even when the queue was empty, so a new event may wait up to about 0.2 before it
        // is sent.
        m_lastSumbitTime = now;
    }
    // Events are sent in the editor too; remote configuration and messaging are not started there.
    if (engine::IsEditor()) return;
    std::shared_ptr<AnalyticsKit> kit = Kits().analytics;
    if (!m_syncRemoteConfig) {
        // Set before the attempt, so a call that throws is not repeated at every update.
        m_syncRemoteConfig = true;
        try {
            // Activation has to wait for the fetch to end. The captured `kit` keeps the client
            // alive until then.
            kit->Fetch(0, [kit] {
                kit->Activate([](bool result) {
                    GameDebug::Log("CloudDimension",
                                   fmt::format("RemoteConfig:{}", result ? "True" : "False"));
                });
            });
        } catch (const std::exception& error) {
            GameDebug::LogError("CloudDimension", fmt::format("remote configuration: {}", error.what()));
        }
    }
    if (!m_initMessaging) {
        m_initMessaging = true;
        try {
            kit->EnableMessaging(
                [this](std::string token) {
                    GameDebug::Log("CloudDimension", fmt::format("Received Registration Token: {}", token));
                    // Pairs with the lock in `MessageToken`, which may read while this callback
                    // stores the token.
                    const std::lock_guard lock(m_tokens);
                    messageToken = std::move(token);
                },
                [](std::string message) {
                    GameDebug::Log("CloudDimension", fmt::format("Received a new message: {}", message));
                });
        } catch (const std::exception& error) {
            GameDebug::LogError("CloudDimension", fmt::format("messaging: {}", error.what()));
        }
    }
}

// --- InstallTracker ---

void InstallTracker::Init() {
    GameDebug::Log("InstallTracker", "Start Init");
    Kits().install->Start(TolvanePluginSetting::GetAppsFlyerKey(), "", TolvanePlugin::DevelopMode(), true);
}

void InstallTracker::LogEvent(std::string_view eventName, std::map<std::string, std::string> paras) {
    m_eventQueue.push_back({std::string(eventName), std::move(paras)});
}

void InstallTracker::Update() {
    const double now = Now();
    // The stamp below changes only on a send, so after an idle time the first event goes out at
    // once.
    if (!Active || now - m_lastSubmitEventTime <= 0.3 || m_eventQueue.empty()) return;
    const InstallEventItem item = std::move(m_eventQueue.front());
    m_eventQueue.pop_front();
    Kits().install->SendEvent(item.eventName, item.paras);
    m_lastSubmitEventTime = now;
}

// --- TLInstallTracker ---

void TLInstallTracker::Init() {
    GameDebug::Log("TLInstallTracker", "Start Init");
    Kits().tlInstall->Start(TolvanePluginSetting::GetAdjustToken(), TolvanePlugin::DevelopMode());
}

void TLInstallTracker::LogEvent(TLInstallEvent event) { m_eventQueue.push_back(std::move(event)); }

void TLInstallTracker::Update() {
    const double now = Now();
    // The stamp is renewed after each interval even with nothing queued. If that happens at 10.0
    // and an event is logged at 10.1, it goes at the first call later than 10.3.
    if (!Active || now - m_lastSubmitEventTime <= 0.3) return;
    if (!m_eventQueue.empty()) {
        const TLInstallEvent event = std::move(m_eventQueue.front());
        m_eventQueue.pop_front();
        Kits().tlInstall->SendEvent(event);
    }
    m_lastSubmitEventTime = now;
}

}  // namespace game::TLPlugin
