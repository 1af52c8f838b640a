#pragma once
/// The client kits of the outside services that the SDK layer starts: crash reporter, social
/// network, two install-attribution services, the analytics service (with its remote
/// configuration and messaging) and the design analytics service.
///
/// None of those services is reachable from this game, so each kit here is the local one: it
/// reports itself ready and discards what it is sent. A test replaces a kit in `SdkKits` with
/// a recorder to see what the layer hands it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/world.h"
#include "services/flags/cloud_flag.h"

namespace game::TLPlugin {

/// A named value of an analytics event.
struct CloudParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
    bool operator==(const CloudParameter&) const = default;
};

enum class CrashLogLevel { Info, Error };

class CrashReporterKit {
public:
    virtual ~CrashReporterKit() = default;
    virtual void Start(std::string_view /*appId*/, bool /*debug*/) {}
    virtual void SetReportLevelErrors() {}
    virtual void EnableUncaughtExceptionHandler() {}
    virtual void SetUserId(std::string_view /*id*/) {}
    virtual void Log(CrashLogLevel /*level*/, std::string_view /*line*/) {}
};

class SocialKit {
public:
    virtual ~SocialKit() = default;
    virtual bool IsInitialized() { return initialized_; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override may keep the callback
    virtual void Init(std::function<void()> done) {
        initialized_ = true;
        if (done) done();
    }
    virtual void ActivateApp() {}

private:
    bool initialized_ = false;
};

/// The first install-attribution service.
class InstallKit {
public:
    virtual ~InstallKit() = default;
    virtual void Start(std::string_view /*devKey*/, std::string_view /*appId*/, bool /*debug*/,
                       bool /*conversionData*/) {}
    virtual void SendEvent(std::string_view /*name*/, const std::map<std::string, std::string>& /*paras*/) {}
};

/// An event of the second install-attribution service.
struct TLInstallEvent {
    std::string eventToken;
    std::map<std::string, std::string> callbackParameters;
};

/// The second install-attribution service.
class TLInstallKit {
public:
    virtual ~TLInstallKit() = default;
    virtual void Start(std::string_view /*appToken*/, bool /*sandbox*/) {}
    virtual void SendEvent(const TLInstallEvent& /*event*/) {}
};

/// The analytics service with its crash collection, remote configuration and messaging.
class AnalyticsKit : public RemoteConfigKit {
public:
    /// The readiness check's answer that means "available".
    static constexpr int kAvailable = 0;

    virtual void SetDebugLogLevel() {}
    // NOLINTBEGIN(performance-unnecessary-value-param): overrides may keep the callbacks
    /// Calls `done` with the check's result, `kAvailable` when the service can be used.
    virtual void CheckDependencies(std::function<void(int)> done) {
        if (done) done(kAvailable);
    }
    virtual void SetCollectionEnabled(bool /*enabled*/) {}
    virtual void SetCrashCollectionEnabled(bool /*enabled*/, std::string_view /*userId*/) {}
    virtual void SetUserId(std::string_view /*id*/) {}
    virtual void SetSessionTimeoutMinutes(int /*minutes*/) {}
    virtual void SetUserProperty(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void LogEvent(std::string_view /*name*/, const std::vector<CloudParameter>& /*parameters*/) {}
    /// Registers for messaging; the token and message callbacks may come on any thread.
    virtual void EnableMessaging(std::function<void(std::string)> /*onToken*/,
                                 std::function<void(std::string)> /*onMessage*/) {}
    /// Asks for a fresh installation token.
    virtual void RequestInstallationToken(std::function<void(std::string)> /*onToken*/) {}
    // NOLINTEND(performance-unnecessary-value-param)

    // The remote configuration: fetches an empty set.
    void Fetch(int, std::function<void()> done) override {
        if (done) done();
    }
    void Activate(std::function<void(bool)> done) override {
        if (done) done(true);
    }
    std::map<std::string, std::string> Values() override { return {}; }
};

/// The design and progression analytics service.
class DesignKit {
public:
    virtual ~DesignKit() = default;
    virtual void Start(std::string_view /*gameKey*/, std::string_view /*secretKey*/,
                       std::string_view /*version*/) {}
    virtual void SendDesignEvent(std::string_view /*eventId*/, std::optional<double> /*value*/) {}
    virtual void SetCustomDimension(int /*index*/, std::string_view /*value*/) {}
    virtual void SendResource(int /*flowType*/, std::string_view /*currency*/, float /*amount*/,
                              std::string_view /*itemType*/, std::string_view /*itemId*/) {}
    virtual void SendProgression(int /*status*/, std::string_view /*p1*/, std::string_view /*p2*/,
                                 std::string_view /*p3*/) {}
};

/// The running world's kits; each is the local one until something replaces it.
struct SdkKits : engine::Service {
    static SdkKits& Current() { return engine::World::Current().Get<SdkKits>(); }

    std::shared_ptr<CrashReporterKit> crash = std::make_shared<CrashReporterKit>();
    std::shared_ptr<SocialKit> social = std::make_shared<SocialKit>();
    std::shared_ptr<InstallKit> install = std::make_shared<InstallKit>();
    std::shared_ptr<TLInstallKit> tlInstall = std::make_shared<TLInstallKit>();
    std::shared_ptr<AnalyticsKit> analytics = std::make_shared<AnalyticsKit>();
    std::shared_ptr<DesignKit> design = std::make_shared<DesignKit>();
};

}  // namespace game::TLPlugin
