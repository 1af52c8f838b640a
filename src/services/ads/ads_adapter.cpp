/*
 * Carries an advert request from the game through the placement rules to the mediation bridge, and
 * back through a completion that does the bookkeeping before the caller hears of it.
 * InstallAdsAdapter must come first, then Init; until Init has run, a show request is refused. The
 * base class holds the shared flow and leaves the platform calls as stubs, which TolvaneAdapter
 * overrides where the bridge is needed. The adapter and the queue of timed actions sit in one
 * world service, so the queue takes entries even before an adapter exists.
 */
#include "services/ads/ads_adapter.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "services/ads/ads_links.h"
#include "services/ads/ads_prefs.h"
#include "services/ads/tolvane_ads.h"
#include "services/sdk/game_debug.h"

namespace game {

namespace {

// Milestones sent once per installation, when the count reaches them exactly.
constexpr int kVideoCountMilestone = 10;
constexpr int kGameWinCountMilestone = 15;

AdsAdapterHolder& Holder() { return engine::World::Current().Get<AdsAdapterHolder>(); }
float Now() { return static_cast<float>(engine::World::Current().Time().time); }

// This and the two senders below look the SDK up at each call and drop the event when there is
// none, so showing an advert does not depend on analytics being linked.
void DesignEvent(const std::string& name) {
    if (AdsSdk* sdk = AdsLinks::Current().sdk.Get()) sdk->DesignEvent(name);
}
void AnalyticsEvent(const std::string& name, const AdsEventParams& parameters = {}) {
    if (AdsSdk* sdk = AdsLinks::Current().sdk.Get()) sdk->AnalyticsEvent(name, parameters);
}
void AttributionEvent(const std::string& name) {
    if (AdsSdk* sdk = AdsLinks::Current().sdk.Get()) sdk->AttributionEvent(name);
}

}  // namespace

AdsAdapter* AdsAdapter::Instance() { return Holder().ads.get(); }

// A false result means that onComplete was not handed on and will not run, so the caller must go
// on by itself.
bool AdsAdapter::ShowAds(std::string_view point, Callback<> onComplete) {
    if (!m_hasInit) return false;
    const std::string logicPoint(point);
    AdLogicUnit* unit = Setting.GetUnit(logicPoint);
    if (!unit) return false;
    switch (Setting.GetState(logicPoint)) {
        case ShowResult::AdsNotFill:
            if (unit->type == AdType::Insert) DesignEvent("ADS_I_Show:NoFill:" + logicPoint);
            if (unit->type == AdType::Video) DesignEvent("ADS_V_Show:NoFill:" + logicPoint);
            // Nothing is loaded for this point: ask for a load so that a later request can
            // succeed, though this one is still refused.
            LoadAds();
            return false;
        case ShowResult::SpaceErr:
            // This refusal is reported back to the rules; the level, cooldown and count ones fall
            // to the default and change nothing here.
            Setting.SpaceReduce(logicPoint);
            return false;
        case ShowResult::Success:
            break;
        default:
            return false;
    }
    TLPlugin::GameDebug::DebugTrace(ClassName(), "Try Show ADS:" + logicPoint);
    if (OnBeforeShowAds) OnBeforeShowAds();
    const std::string unitId = unit->GetAdUnitId();
    // Any type but Insert takes the video path.
    if (unit->type != AdType::Insert) {
        DesignEvent("ADS_V:" + logicPoint);
        AnalyticsEvent("ADS_V_" + logicPoint);
        AnalyticsEvent("ADS_V", {{"T", logicPoint}});
        // The closure owns copies of the point and the callback, because it may run long after
        // this call, when the caller's text is gone. It also holds the adapter itself, which
        // InstallAdsAdapter never replaces once made.
        ShowVideo(unitId, [this, logicPoint, onComplete = std::move(onComplete)] {
            CompleteVideo(logicPoint, onComplete);
        });
    } else {
        DesignEvent("ADS_I_Show:" + logicPoint);
        AnalyticsEvent("ADS_I_Show_" + logicPoint);
        ShowInsert(unitId, [this, logicPoint, onComplete = std::move(onComplete)] {
            CompleteInsert(logicPoint, onComplete);
        });
    }
    return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as running it may free its holder
void AdsAdapter::CompleteVideo(const std::string& logicPoint, Callback<> onComplete) {
    // Look the rule up again: the one of the request may have been a remote rule since cached.
    if (AdLogicUnit* unit = Setting.GetUnit(logicPoint); unit && unit->watchCD > 0) {
        if (AdsSdk* sdk = AdsLinks::Current().sdk.Get()) sdk->StartCountDown(unit->logicPoint, unit->watchCD);
    }
    // The show is recorded and the counters are stored before onComplete runs, so a callback that
    // asks for another advert meets the updated state.
    Setting.Record(logicPoint);
    // A substring test, so a point such as "GameWinDouble" counts here too, and also in the total
    // below.
    if (logicPoint.find("GameWin") != std::string::npos) {
        const int count = AdsPrefs::ADS_V_COUNT_GAMEWIN.Get() + 1;
        AdsPrefs::ADS_V_COUNT_GAMEWIN.Set(count);
        // Testing for equality keeps this to one report: a stored 14 becomes 15 and sends, and the
        // next video makes 16 and sends nothing.
        if (count == kGameWinCountMilestone) {
            AnalyticsEvent("ADS_V_COUNT_GAMEWIN_15");
            AttributionEvent("ADS_V_COUNT_GAMEWIN_15");
        }
    }
    const int count = AdsPrefs::ADS_V_COUNT.Get() + 1;
    AdsPrefs::ADS_V_COUNT.Set(count);
    if (count == kVideoCountMilestone) {
        AnalyticsEvent("ADS_V_COUNT_10");
        AttributionEvent("ADS_V_COUNT_10");
    }
    if (onComplete) onComplete();
    TLPlugin::GameDebug::DebugTrace(ClassName(), "End Show ADS:" + logicPoint);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as running it may free its holder
void AdsAdapter::CompleteInsert(const std::string& logicPoint, Callback<> onComplete) {
    // The ADS_I events mark a finished interstitial; its request sent ADS_I_Show. For a video, the
    // ADS_V events go out at the request instead. Interstitials do not touch the milestone
    // counters.
    DesignEvent("ADS_I:" + logicPoint);
    AnalyticsEvent("ADS_I_" + logicPoint);
    AnalyticsEvent("ADS_I", {{"T", logicPoint}});
    if (AdLogicUnit* unit = Setting.GetUnit(logicPoint); unit && unit->watchCD > 0) {
        if (AdsSdk* sdk = AdsLinks::Current().sdk.Get()) sdk->StartCountDown(unit->logicPoint, unit->watchCD);
    }
    Setting.Record(logicPoint);
    if (onComplete) onComplete();
    TLPlugin::GameDebug::DebugTrace(ClassName(), "End Show ADS:" + logicPoint);
}

// An unknown point or a verdict other than Success gives false and sends nothing, even with track.
// With track, each successful call for a video or interstitial point sends the events again, so
// code that polls should leave it off.
bool AdsAdapter::IsActive(std::string_view point, bool track) {
    const std::string logicPoint(point);
    const ShowResult state = Setting.GetState(logicPoint);
    AdLogicUnit* unit = Setting.GetUnit(logicPoint);
    if (!unit || state != ShowResult::Success) return false;
    if (!track) return true;
    if (unit->type == AdType::Video) {
        DesignEvent("ADS_V_Show:" + logicPoint);
        AnalyticsEvent("ADS_V_Show_" + logicPoint);
    } else if (unit->type == AdType::Insert) {
        DesignEvent("ADS_I_Show:" + logicPoint);
        AnalyticsEvent("ADS_I_Show_" + logicPoint);
    }
    return true;
}

void AdsAdapter::ExtendInsertAdPlayTime() { AdsPlaySetting::ExtendInsertAdPlayTime(); }

void AdsAdapter::AddTimerAction(AdsTimeAction action) { Holder().m_timeActions.push_back(std::move(action)); }

void AdsAdapter::Update() {
    auto& actions = Holder().m_timeActions;
    const float now = Now();
    // The size is read again on each turn, so an action appended during the pass is reached in the
    // same pass, and runs at once if its time is not later than now.
    for (size_t i = 0; i < actions.size();) {
        AdsTimeAction& entry = actions[i];
        if (entry.execTime > now) {
            ++i;
            continue;
        }
        // An entry whose condition answers false stays queued and is asked again at the next
        // Update.
        if (entry.condition) {
            if (!entry.condition()) {
                ++i;
                continue;
            }
            entry.condition = nullptr;
        }
        // Take the action out first: it may add further actions to the list.
        std::function<void()> action = std::move(entry.action);
        // The index stays put after the erase, as the next entry slides into its place. With A
        // due, B waiting and C due, A runs and leaves index 0 to B, B is stepped over, and C runs
        // at index 1.
        actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
        if (action) action();
    }
}

// NOLINTBEGIN(performance-unnecessary-value-param): an override keeps the callback it is given
void AdsAdapter::Init(std::function<void()>) { m_hasInit = true; }
// The base stubs drop the callback, so a show through them never completes and records nothing.
void AdsAdapter::ShowVideo(const std::string&, std::function<void()>) {}
void AdsAdapter::ShowInsert(const std::string&, std::function<void()>) {}
// NOLINTEND(performance-unnecessary-value-param)
void AdsAdapter::ShowBanner(const std::string&) {}
void AdsAdapter::HideBanner() {}
void AdsAdapter::PingAD() {}
void AdsAdapter::SendAcceptGdpr() {}
bool AdsAdapter::IsVedioLoaded(const std::string&) { return true; }
bool AdsAdapter::IsInsertLoaded(const std::string&) { return true; }
void AdsAdapter::LoadAds() {}

// Reads the platform and the rules from Setting, which must be filled by then. The app id and the
// units are registered before the bridge starts.
void TolvaneAdapter::Init(std::function<void()> callback) {
    AdsAdapter::Init(std::move(callback));
    TLPlugin::GameDebug::Log(ClassName(), "Tolvane Ads Start Init");
    TolvaneADS& bridge = TolvaneADS::Instance();
    const AdParameters& platform = Setting.AdsPlatform;
    bridge.SetAppId(platform.platform, platform.appId, platform.appKey);
    for (const AdLogicUnit& rule : Setting.logicUnits) {
        if (rule.type == AdType::Insert || rule.type == AdType::Video) {
            bridge.SetAdvertisementId(platform.platform, rule.type, rule.GetAdUnitId());
        }
    }
    bridge.Init();
    bridge.OnInitGdpr = [](AdPlatform) {
        TLPlugin::GameDebug::Log("TolvaneAdapter", "TolvaneAds OnInitGdpr:PopGdprWindow");
    };
}

void TolvaneAdapter::ShowVideo(const std::string& id, std::function<void()> callBack) {
    TolvaneADS::Instance().ShowVideoAd(id, std::move(callBack), false);
}

void TolvaneAdapter::ShowInsert(const std::string& adUnitId, std::function<void()> callback) {
    TolvaneADS::Instance().ShowInterstitialAd(adUnitId, std::move(callback));
}

void TolvaneAdapter::SendAcceptGdpr() { TolvaneADS::Instance().SendAcceptGdpr(); }
void TolvaneAdapter::HideBanner() { TolvaneADS::Instance().HideBannerAd(); }

// Only a platform that has started can show, so a unit loaded on another one must not pass
// the rules: the request would be handed on and dropped without a word.
bool TolvaneAdapter::IsVedioLoaded(const std::string& adunitId) {
    // Trimming serves only to reject a blank id without asking the bridge; the query gets the id
    // as it was given.
    return !engine::Trim(adunitId).empty() &&
           TolvaneADS::Instance().FindStateOnStarted(AdType::Video, AdState::Loaded, adunitId);
}

bool TolvaneAdapter::IsInsertLoaded(const std::string& adunitId) {
    return !engine::Trim(adunitId).empty() &&
           TolvaneADS::Instance().FindStateOnStarted(AdType::Insert, AdState::Loaded, adunitId);
}

// Loads for the platform in Setting only, which InstallAdsAdapter sets to applovin.
void TolvaneAdapter::LoadAds() { TolvaneADS::Instance().LoadAllAds(Setting.AdsPlatform.platform); }

AdsAdapter& InstallAdsAdapter(int loginSpace, const std::string& insertId, const std::string& videoId) {
    AdsAdapterHolder& holder = Holder();
    // A later call ignores its arguments, even when they differ from the first ones.
    if (holder.ads) return *holder.ads;
    holder.ads = std::make_unique<TolvaneAdapter>();
    AdsAdapter& ads = *holder.ads;
    // This replaces the whole Setting, so the platform and the unit ids must be assigned after it
    // or they would be lost.
    ads.Setting = AdsPlaySetting::RuntimeLoad(loginSpace);
    ads.Setting.AdsPlatform = {AdPlatform::applovin, "", ""};
    ads.Setting.adInsertId = insertId;
    ads.Setting.adVideoId = videoId;
    TLPlugin::GameDebug::Log(
        "TolvanePlugin",
        fmt::format("Create Ads Adapter:TolvaneAdapter insert unit id = {}  video unit id = {}", insertId,
                    videoId));
    return ads;
}

}  // namespace game
