#pragma once
/// The root of the maker's SDK layer. The application bridge starts it once (`InitPlugins`)
/// when it becomes the persistent application object and ticks it every frame (`Update`).
///
/// The start-up reads the layer's settings, keeps the installation's first-run and login-day
/// bookkeeping, works out the lifetime-day bucket `LT`, makes the named countdowns and the
/// remote-flag source, starts the outside kits (`SdkKits`) in a fixed order and finally has
/// the advertisement facade made (`InstallAdsAdapter`), to which it lends its analytics,
/// countdowns and flags (`AdsLinks::sdk`). Its state lives in the running world.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/platform/app_version.h"
#include "engine/scene/world.h"
#include "foundation/core/prefs.h"
#include "services/countdown/count_down_manager.h"
#include "services/sdk/analytics_wrappers.h"

namespace game::TLPlugin {

/// The first-run moment: local ticks (100 ns since 0001-01-01) as decimal text.
inline constexpr TextPref RegDay{"RegDay", ""};
/// The day of year of the last login.
inline constexpr Pref<int> TLLastLoginDay{"TLLastLoginDay", 0};
/// The per-day flags used today, joined by line feeds.
inline constexpr TextPref EveryDayFlag{"EveryDayFlag", ""};
/// The installation's test group.
inline constexpr Pref<int> ABUserKey{"ABUser", 0};
/// The installation's random id, handed to the outside kits as their user id.
inline constexpr TextPref TLDeviceId{"TLDeviceId", ""};

/// The ids that the SDK layer hands to the outside kits. Every key is empty unless the
/// settings asset gives it; the version reported is the program's own unless it names another.
struct TolvanePluginAndroidSetting {
    std::string PackageName = "com.tolvane.glint.pulse.gp";
    std::string AppsFlyerKey;
    std::string AdjustToken;
    std::string GA_AppId;
    std::string GA_AppSecret;
    std::string gameVersion{engine::ApplicationVersion()};
    std::string BuglyId;
    std::string adUnitInsertId;
    std::string adUnitVideoId;

    void Fields(engine::FieldVisitor& v) {
        v("PackageName", PackageName);
        v("AppsFlyerKey", AppsFlyerKey);
        v("AdjustToken", AdjustToken);
        v("GA_AppId", GA_AppId);
        v("GA_AppSecret", GA_AppSecret);
        v("gameVersion", gameVersion);
        v("BuglyId", BuglyId);
        v("adUnitInsertId", adUnitInsertId);
        v("adUnitVideoId", adUnitVideoId);
    }
};

/// The settings of the layer, read from the text asset "TolvanePluginAndroid".
class TolvanePluginSetting : public engine::Service {
public:
    static constexpr std::string_view kAsset = "TolvanePluginAndroid";

    static TolvanePluginSetting& Current() { return engine::World::Current().Get<TolvanePluginSetting>(); }
    /// Replaces `Android` with the asset's record; a key that it lacks keeps its default.
    static void Load();

    static const std::string& GetAppsFlyerKey() { return Current().Android.AppsFlyerKey; }
    static const std::string& GetAdjustToken() { return Current().Android.AdjustToken; }
    static const std::string& GetGA_AppId() { return Current().Android.GA_AppId; }
    static const std::string& GetGA_AppSecret() { return Current().Android.GA_AppSecret; }
    static const std::string& GetGameVersion() { return Current().Android.gameVersion; }
    static const std::string& GetBuglyId() { return Current().Android.BuglyId; }
    static const std::string& GetAdUnitInsertId() { return Current().Android.adUnitInsertId; }
    static const std::string& GetAdUnitVideoId() { return Current().Android.adUnitVideoId; }

    TolvanePluginAndroidSetting Android;
};

class TolvanePlugin {
public:
    static constexpr std::string_view TAG = "TolvanePlugin";

    static void InitPlugins();
    static void Update();

    /// True exactly once per flag and login day.
    static bool StartPerDayLogic(std::string_view flag);
    static int GetLT(int playMinutes);
    static int GetLevel();
    static void SetLevel(int level);
    /// The installation's random id, made at first use.
    static std::string GetDeviceId();

    static bool DevelopMode();
    static void SetDevelopMode(bool developMode);
    static int ABUser();
    static int LT();
    static int PlayMinutes();
    static int LastLoginDay();
    static int LoginSpace();

    static DesignStats* GetDesignStats();
    static CloudDimension* GetCloudDimension();
    static InstallTracker* GetInstallTracker();
    static TLInstallTracker* GetTLInstallTracker();

private:
    static void InitAdsAdapter();
};

}  // namespace game::TLPlugin
