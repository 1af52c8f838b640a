#pragma once
/// The SDK layer's wrappers of the outside analytics services. Each queues what callers hand
/// it and sends one item per spacing from the layer's tick (design analytics 1 s, analytics
/// 0.2 s, both attribution services 0.3 s), on the scaled game clock, so no frame sends a
/// burst and nothing is sent while play is paused.
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk/outside_kits.h"

namespace game::TLPlugin {

/// The design and progression analytics service.
class DesignStats {
public:
    struct DesignEvent {
        std::string key;
        std::optional<double> value;
    };

    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    void Init();
    void LogEvent(std::string_view eventId);
    void LogEvent(std::string_view eventId, double value);
    void LogEvent(std::string_view eventId, int value) { LogEvent(eventId, static_cast<double>(value)); }
    /// The first call of each sets the custom dimension; later ones change nothing.
    void Dimension1(std::string_view d);
    void Dimension2(std::string_view d);
    void Dimension3(std::string_view d);
    /// Sent at once.
    void LogResource(int flowType, std::string_view currency, float amount, std::string_view itemType,
                     std::string_view itemId);
    void LogStage(int progressionStatus, std::string_view p1, std::string_view p2 = {},
                  std::string_view p3 = {});
    void Update();

    size_t Queued() const { return m_gaEvents.size(); }

private:
    bool m_active = false;
    std::deque<DesignEvent> m_gaEvents;
    bool m_setD1 = false, m_setD2 = false, m_setD3 = false;
    double m_updateTime = 0;
};

/// The analytics service with crash collection, remote configuration and messaging.
class CloudDimension {
public:
    static constexpr int kNotAvailable = -1;

    struct CloudEventItem {
        std::string eventName;
        std::vector<CloudParameter> parameters;
        int stage = 0;
        int ab = 0;
    };

    const std::string Login = "login";
    const std::string Level_Start = "level_start";
    const std::string Level_End = "level_end";
    const std::string Level_Up = "level_up";
    const std::string Spend_Virtual_Currency = "spend_virtual_currency";
    const std::string Earn_Virtual_Currency = "earn_virtual_currency";
    const std::string Parchase = "parchase";
    const std::string PurchaseUser = "purchase_user";
    const std::string ItemUserWin = "item_user_win";
    const std::string ItemUserFail = "item_user_fail";
    const std::string Level = "level";
    const std::string Currency = "currency";
    const std::string Value = "value";
    const std::string Coupon;
    const std::string TLAd_Revenue = "tlad_revenue";

    /// Starts the readiness check; once it passes, the remote flags load with `onSuccess` as
    /// their completion.
    void Init(std::function<void()> onSuccess);
    /// Queues an event; ':' in the name becomes '_'. More parameters than the service takes
    /// (9 for the level events, 8 for the rest) drop it with an error.
    void LogEvent(std::string_view name, std::vector<CloudParameter> parameters = {});
    void SetUserProperty(std::string_view key, std::string_view value);
    void PrintInstanceID();
    void Update();

    bool Available() const { return state.load() == AnalyticsKit::kAvailable; }
    size_t Queued() const { return m_logEvents.size(); }
    std::string MessageToken() const;
    std::string InstallationToken() const;

private:
    void SumbitEvent(const CloudEventItem& item);
    static bool IsLevelEvent(std::string_view name);

    std::atomic<int> state{kNotAvailable};
    std::deque<CloudEventItem> m_logEvents;
    mutable std::mutex m_tokens;
    std::string messageToken;
    std::string installationToken;
    bool m_syncRemoteConfig = false;
    bool m_initMessaging = false;
    double m_lastSumbitTime = 0;
};

/// The first install-attribution service.
class InstallTracker {
public:
    struct InstallEventItem {
        std::string eventName;
        std::map<std::string, std::string> paras;
    };

    bool Active = false;

    void Init();
    void LogEvent(std::string_view eventName, std::map<std::string, std::string> paras = {});
    void Update();

private:
    double m_lastSubmitEventTime = 0;
    std::deque<InstallEventItem> m_eventQueue;
};

/// The second install-attribution service.
class TLInstallTracker {
public:
    bool Active = false;

    void Init();
    void LogEvent(TLInstallEvent event);
    void Update();

private:
    double m_lastSubmitEventTime = 0;
    std::deque<TLInstallEvent> m_eventQueue;
};

}  // namespace game::TLPlugin
