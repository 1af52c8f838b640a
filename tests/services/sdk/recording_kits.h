/*
 * Records what the SDK layer hands to the outside services, in public fields that tests read
 * directly. The kits mostly store their arguments and return at once. The analytics kit can also
 * hold back its answers, so a test decides when a check or a fetch completes. Event times come
 * from the current world, so a world has to be running when events are sent. One struct at the end
 * creates the recorders and installs them together.
 */
#pragma once
/// Kits of the outside services that record what the SDK layer hands them.
#include <string>
#include <utility>
#include <vector>

#include "services/sdk/outside_kits.h"

namespace test {

struct RecordingCrashKit : game::TLPlugin::CrashReporterKit {
    std::string appId, userId;
    bool started = false, debug = false, errorsOnly = false, handler = false;
    // Lines in the order they were logged; the text is copied, because a string_view need not
    // outlive the call.
    std::vector<std::pair<game::TLPlugin::CrashLogLevel, std::string>> lines;
    void Start(std::string_view id, bool debugMode) override {
        started = true;
        appId = id;
        debug = debugMode;
    }
    void SetReportLevelErrors() override { errorsOnly = true; }
    void EnableUncaughtExceptionHandler() override { handler = true; }
    void SetUserId(std::string_view id) override { userId = id; }
    void Log(game::TLPlugin::CrashLogLevel level, std::string_view line) override {
        lines.emplace_back(level, line);
    }
};

// By default, checks and fetches complete inside the call. Setting `deferred` or `holdFetch`
// stores the callback instead, and the test releases it later. No lock guards these fields, so a
// test that completes a fetch on another thread must join it before reading them.
struct RecordingAnalyticsKit : game::TLPlugin::AnalyticsKit {
    /// What the readiness check answers; `deferred` keeps the answer until `Answer()`.
    int readiness = kAvailable;
    bool deferred = false;
    // Holds a single callback: a second check made while the first is waiting replaces it.
    std::function<void(int)> pendingCheck;
    std::map<std::string, std::string> values;
    /// Fetch completions held back until `FinishFetch()`.
    bool holdFetch = false;
    std::vector<std::function<void()>> pendingFetches;
    // Counts the requests, including those whose completion is still held back.
    int fetches = 0;

    // One sent event with its own copies of name and parameters, and the game time at which it
    // arrived.
    struct Sent {
        std::string name;
        std::vector<game::TLPlugin::CloudParameter> parameters;
        double time;
    };
    std::vector<Sent> sent;
    std::vector<std::pair<std::string, std::string>> properties;
    std::string userId;

    void CheckDependencies(std::function<void(int)> done) override {
        if (deferred) {
            pendingCheck = std::move(done);
        } else {
            done(readiness);
        }
    }
    void Answer() {
        // The field is emptied before the callback runs, so a second Answer() does nothing and the
        // callback may ask for a new check. `readiness` is read now, not when the check was made.
        if (pendingCheck) std::exchange(pendingCheck, nullptr)(readiness);
    }
    void SetUserId(std::string_view id) override { userId = id; }
    void SetUserProperty(std::string_view key, std::string_view value) override {
        properties.emplace_back(key, value);
    }
    void LogEvent(std::string_view name,
                  const std::vector<game::TLPlugin::CloudParameter>& parameters) override {
        sent.push_back({std::string(name), parameters, engine::World::Current().Time().time});
    }
    void Fetch(int, std::function<void()> done) override {
        ++fetches;
        if (holdFetch) {
            pendingFetches.push_back(std::move(done));
        } else {
            done();
        }
    }
    void FinishFetch() {
        // The list is taken out before the loop. A completion that starts another held fetch then
        // adds to the fresh list and does not disturb this loop. The completions run on the thread
        // that calls this.
        for (auto& done : std::exchange(pendingFetches, {})) done();
    }
    // Returns a copy of whatever the test has put in `values` at that moment.
    std::map<std::string, std::string> Values() override { return values; }
};

struct RecordingDesignKit : game::TLPlugin::DesignKit {
    std::string gameKey, secretKey, version;
    int starts = 0;
    std::vector<std::pair<std::string, double>> events;
    std::vector<std::pair<int, std::string>> dimensions;
    void Start(std::string_view key, std::string_view secret, std::string_view buildVersion) override {
        ++starts;
        gameKey = key;
        secretKey = secret;
        version = buildVersion;
    }
    // Keeps the id and the game time; the value is dropped, so a test cannot check it here.
    void SendDesignEvent(std::string_view id, std::optional<double> value) override {
        events.emplace_back(id, engine::World::Current().Time().time);
        (void)value;
    }
    // Repeated calls are recorded too, so a rule such as setting a dimension once has to be kept
    // by the caller to show in this list.
    void SetCustomDimension(int index, std::string_view value) override {
        dimensions.emplace_back(index, value);
    }
};

struct RecordingSocialKit : game::TLPlugin::SocialKit {
    int activations = 0;
    void ActivateApp() override { ++activations; }
};

struct RecordingInstallKit : game::TLPlugin::InstallKit {
    std::string devKey;
    // Starts as true, so a Start with debug off leaves a visible change.
    bool debug = true;
    std::vector<std::pair<std::string, double>> events;
    // The second and fourth arguments are not recorded.
    void Start(std::string_view key, std::string_view, bool debugMode, bool) override {
        devKey = key;
        debug = debugMode;
    }
    // The event's parameters are dropped; name and time are enough to check order and spacing.
    void SendEvent(std::string_view name, const std::map<std::string, std::string>&) override {
        events.emplace_back(name, engine::World::Current().Time().time);
    }
};

struct RecordingTLInstallKit : game::TLPlugin::TLInstallKit {
    std::string token;
    // Starts as true for the same reason as the debug field above: a Start without sandbox mode
    // can be seen.
    bool sandbox = true;
    void Start(std::string_view appToken, bool sandboxMode) override {
        token = appToken;
        sandbox = sandboxMode;
    }
};

/// Puts recorders in place of every kit of the running world.
struct RecordingKits {
    // The pointers keep the recorder types, so tests reach the recorded fields, while the SDK
    // layer shares the same objects through their interfaces.
    std::shared_ptr<RecordingCrashKit> crash = std::make_shared<RecordingCrashKit>();
    std::shared_ptr<RecordingAnalyticsKit> analytics = std::make_shared<RecordingAnalyticsKit>();
    std::shared_ptr<RecordingDesignKit> design = std::make_shared<RecordingDesignKit>();
    std::shared_ptr<RecordingSocialKit> social = std::make_shared<RecordingSocialKit>();
    std::shared_ptr<RecordingInstallKit> install = std::make_shared<RecordingInstallKit>();
    std::shared_ptr<RecordingTLInstallKit> tlInstall = std::make_shared<RecordingTLInstallKit>();

    RecordingKits() {
        // Needs the running world, so this struct is built after the GameWorld and before the
        // plugin is initialised. Code that took a kit earlier would not be switched to the
        // recorder by these assignments.
        game::TLPlugin::SdkKits& kits = game::TLPlugin::SdkKits::Current();
        kits.crash = crash;
        kits.analytics = analytics;
        kits.design = design;
        kits.social = social;
        kits.install = install;
        kits.tlInstall = tlInstall;
    }
};

}  // namespace test
