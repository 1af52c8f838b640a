/*
 * Starts the SDK layer, ticks it and keeps its login bookkeeping. InitPlugins derives the login
 * gap and lifetime bucket from stored preferences, makes the wrappers and then starts the kits;
 * Update afterwards ticks whatever exists. Shared state sits in PluginState and ends with the
 * world, while the registration moment, login day, daily flags and device id persist in
 * preferences. SetDevelopMode must come before InitPlugins for the crash reporter to start in
 * debug mode.
 */
#include "services/sdk/tolvane_plugin.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "engine/assets/json_fields.h"
#include "engine/assets/resources.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/ads_links.h"
#include "services/flags/cloud_flag.h"
#include "services/sdk/game_debug.h"
#include "services/sdk/sdk_ads_bridge.h"

namespace game::TLPlugin {

namespace {

/// The layer's state in the running world.
struct PluginState : engine::Service {
    bool developMode = false;
    int abUser = 0;
    int lt = 1;
    int playMinutes = 0;
    int lastLoginDay = 0;
    int loginSpace = 0;
    int level = 0;
    std::unique_ptr<CountDownManager> countDowns;
    std::unique_ptr<DesignStats> designStats;
    std::unique_ptr<CloudDimension> cloudDimension;
    std::unique_ptr<InstallTracker> installTracker;
    std::unique_ptr<TLInstallTracker> tlInstallTracker;
    std::unique_ptr<SdkAdsBridge> adsBridge;
};

PluginState& State() { return engine::World::Current().Get<PluginState>(); }

engine::DateTime LocalNow() { return engine::LocalNow(engine::World::Current().Clock()); }

/// The registration moment; a first run (or a stored text that is no tick count) stores now.
engine::DateTime RegistrationMoment() {
    const engine::DateTime now = LocalNow();
    if (RegDay.Has()) {
        const std::string text = RegDay.Get();
        int64_t ticks = 0;
        // FromTicks gets only a count within the calendar's range. Unreadable text, a negative
        // count or one past the maximum falls through and is overwritten with the present moment.
        if (engine::TryParse(engine::Trim(text), ticks) && ticks >= 0 &&
            ticks <= engine::DateTime::kMaxTicks) {
            return engine::DateTime::FromTicks(ticks);
        }
        engine::log::Error("{}: \"{}\" is no moment; the registration starts now", RegDay.key, text);
    }
    RegDay.Set(std::to_string(now.Ticks()));
    return now;
}

}  // namespace

void TolvanePluginSetting::Load() {
    TolvanePluginSetting& setting = Current();
    TolvanePluginAndroidSetting read;
    if (const auto* asset =
            engine::World::Current().Get<engine::Resources>().Load<engine::TextAsset>(kAsset)) {
        // A failed read may already have filled some fields, so the whole record goes back to its
        // defaults.
        if (!engine::ReadJson(asset->Text(), read, kAsset)) read = TolvanePluginAndroidSetting{};
    }
    setting.Android = std::move(read);
}

// The first match wins, so bucket k ends at exactly k days: 2880 minutes are 2.0 days and give 2,
// while 2881 give 3. Exactly one day also gives 2. Less than a day, a negative span and more than
// 720 days all give 1, so a very old installation shares the bucket of a new one.
int TolvanePlugin::GetLT(int playMinutes) {
    const double days = playMinutes / 1440.0;
    if (days < 1 || days > 720) return 1;
    for (int k = 2; k <= 720; ++k) {
        if (k - 1 <= days && days <= k) return k;
    }
    return 1;
}

void TolvanePlugin::InitPlugins() {
    PluginState& state = State();
    GameDebug::Log(TAG, "Start InitSDK");
    TolvanePluginSetting::Load();

    const engine::DateTime registered = RegistrationMoment();
    const engine::DateTime now = LocalNow();
    const int today = now.DayOfYear();
    state.lastLoginDay = TLLastLoginDay.Has() ? TLLastLoginDay.Get() : today;
    // Adding 365 before the remainder keeps the gap from going negative across New Year: a last
    // login on day 364 and today being day 2 give (2 - 364 + 365) % 365 = 3.
    state.loginSpace = (today - state.lastLoginDay + 365) % 365;
    // Another day than the stored one is a new login day, even a year on to the same date or
    // from day 366 to day 1.
    if (state.loginSpace == 0 && state.lastLoginDay != today) state.loginSpace = 1;
    TLLastLoginDay.Set(today);

    // Clock minutes since registration, not time spent playing, with part minutes cut off. The
    // clamp keeps an extreme span within int before the cast.
    const int64_t minutes = (now.Ticks() - registered.Ticks()) / (60 * engine::DateTime::kTicksPerSecond);
    state.playMinutes = static_cast<int>(std::clamp<int64_t>(minutes, INT32_MIN, INT32_MAX));
    state.lt = GetLT(state.playMinutes);

    // The used flags belong to the previous login day, so a new day drops them; a restart on the
    // same day keeps them, and StartPerDayLogic goes on refusing them.
    if (state.loginSpace != 0) EveryDayFlag.Delete();

    if (!state.countDowns) {
        state.countDowns = std::make_unique<CountDownManager>();
        state.countDowns->Load();
    }

    if (ABUserKey.Has()) {
        state.abUser = ABUserKey.Get();
    } else {
        state.abUser = 0;
        ABUserKey.Set(0);
    }

    SdkKits& kits = SdkKits::Current();
    // The readiness test looks the wrapper up at each call because on a first start it is made
    // only further down; until then the test answers false.
    CloudFlag::SetInstance(std::make_unique<CloudRemoteFlag>(
        [] {
            const CloudDimension* analytics = GetCloudDimension();
            return analytics != nullptr && analytics->Available();
        },
        kits.analytics));

    if (!state.designStats) state.designStats = std::make_unique<DesignStats>();
    if (!state.cloudDimension) state.cloudDimension = std::make_unique<CloudDimension>();
    if (!state.installTracker) state.installTracker = std::make_unique<InstallTracker>();
    if (!state.tlInstallTracker) state.tlInstallTracker = std::make_unique<TLInstallTracker>();

    const std::string deviceId = GetDeviceId();
    GameDebug::Log(TAG, "Start crash reporter");
    kits.crash->Start(TolvanePluginSetting::GetBuglyId(), state.developMode);
    kits.crash->SetReportLevelErrors();
    kits.crash->EnableUncaughtExceptionHandler();
    kits.crash->SetUserId(deviceId);

    GameDebug::Log(TAG, "Start social kit");
    if (kits.social->IsInitialized()) {
        kits.social->ActivateApp();
    } else {
        // The callback holds its own reference, so the kit outlives a late completion even if
        // SdkKits has been given another one meanwhile.
        std::shared_ptr<SocialKit> social = kits.social;
        social->Init([social] { social->ActivateApp(); });
    }

    state.installTracker->Init();
    state.installTracker->Active = true;
    state.tlInstallTracker->Init();
    state.tlInstallTracker->Active = true;

    // The completion may come in a later frame, so it looks the design wrapper up again instead of
    // capturing a pointer.
    state.cloudDimension->Init([] {
        if (DesignStats* design = GetDesignStats()) {
            design->Init();
            design->SetActive(true);
        }
    });

    InitAdsAdapter();
}

void TolvanePlugin::InitAdsAdapter() {
    PluginState& state = State();
    // PluginState owns the bridge, so the link made from it still has its target after this call
    // returns.
    if (!state.adsBridge) state.adsBridge = std::make_unique<SdkAdsBridge>();
    AdsLinks::Current().sdk.Connect(*state.adsBridge);
    InstallAdsAdapter(state.loginSpace, TolvanePluginSetting::GetAdUnitInsertId(),
                      TolvanePluginSetting::GetAdUnitVideoId());
}

void TolvanePlugin::Update() {
    PluginState& state = State();
    if (state.countDowns) state.countDowns->Update();
    CloudFlag::Instance().Update();
    if (state.designStats) state.designStats->Update();
    if (state.cloudDimension) state.cloudDimension->Update();
    if (state.installTracker) state.installTracker->Update();
    if (state.tlInstallTracker) state.tlInstallTracker->Update();
    if (AdsAdapter* ads = AdsAdapter::Instance()) ads->Update();
}

// A flag must be non-empty and free of line feeds, since the stored list is split at them and
// empty pieces are skipped. The day's first call with "gift" stores it and returns true; a second
// finds it and returns false.
bool TolvanePlugin::StartPerDayLogic(std::string_view flag) {
    std::vector<std::string> flags;
    const std::string stored = EveryDayFlag.Get();
    for (std::string_view piece : engine::Split(stored, '\n')) {
        if (!piece.empty()) flags.emplace_back(piece);
    }
    // The login day is the one stored at start-up (the previous one is kept in
    // `LastLoginDay`); a session that has run past midnight gets no new flags until the next
    // start.
    if (TLLastLoginDay.Get() != LocalNow().DayOfYear()) return false;
    if (std::find(flags.begin(), flags.end(), flag) != flags.end()) return false;
    flags.emplace_back(flag);
    std::string joined;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += flags[i];
    }
    EveryDayFlag.Set(joined);
    return true;
}

std::string TolvanePlugin::GetDeviceId() {
    std::string id = TLDeviceId.Get();
    if (id.empty()) {
        // Not a draw of the game's seeded generator: two installations must not share it.
        std::random_device device;
        for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[device() % 16];
        TLDeviceId.Set(id);
    }
    return id;
}

int TolvanePlugin::GetLevel() { return State().level; }
void TolvanePlugin::SetLevel(int level) { State().level = level; }
// Answers false without a world, so GameDebug can ask before one exists; the other getters need a
// running world.
bool TolvanePlugin::DevelopMode() { return engine::World::Exists() && State().developMode; }
void TolvanePlugin::SetDevelopMode(bool developMode) { State().developMode = developMode; }
int TolvanePlugin::ABUser() { return State().abUser; }
int TolvanePlugin::LT() { return State().lt; }
int TolvanePlugin::PlayMinutes() { return State().playMinutes; }
int TolvanePlugin::LastLoginDay() { return State().lastLoginDay; }
int TolvanePlugin::LoginSpace() { return State().loginSpace; }
DesignStats* TolvanePlugin::GetDesignStats() { return State().designStats.get(); }
CloudDimension* TolvanePlugin::GetCloudDimension() { return State().cloudDimension.get(); }
InstallTracker* TolvanePlugin::GetInstallTracker() { return State().installTracker.get(); }
TLInstallTracker* TolvanePlugin::GetTLInstallTracker() { return State().tlInstallTracker.get(); }

}  // namespace game::TLPlugin
