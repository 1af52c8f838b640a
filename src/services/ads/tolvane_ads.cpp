/*
 * Keeps the registered platforms and advert units, sends load and show requests to the mediation
 * manager, and turns its text messages back into state changes, callbacks and analytics. SetAppId
 * and SetAdvertisementId must come before Init, which picks the manager and sends the start-up
 * text. A start-up answer triggers the loads; a show needs a loaded unit, and its close pays the
 * caller and loads the unit again. The order of m_sdklist decides which platform serves a show.
 * Revenue messages take a separate path into stored sums that are reported once large enough.
 */
#include "services/ads/tolvane_ads.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/core/scene_search.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/ads_links.h"
#include "services/ads/ads_prefs.h"
#include "services/ads/mediation_manager.h"
#include "services/sdk/game_debug.h"
#include "services/sdk/tolvane_plugin.h"

namespace game {

namespace {

constexpr std::string_view kTag = "TolvaneADS";
constexpr std::string_view kInitCallback = "InitCallback";
constexpr std::string_view kAdCallback = "AdCallback";
constexpr std::string_view kAdRevenueCallback = "AdRevenueCallback";
// A retry waits 4^n seconds after the n-th failed load in a row.
constexpr float kRetryBase = 4.0f;
// Revenue is reported to the analytics service once it reaches a dollar.
constexpr double kReportedRevenueDollars = 1.0;
constexpr double kMicrosPerDollar = 1000000.0;

float Now() { return static_cast<float>(engine::World::Current().Time().time); }

void Log(const std::string& message) { TLPlugin::GameDebug::Log(kTag, message); }
void LogError(const std::string& message) { engine::log::Error("[{}] {}", kTag, message); }

// May be null while no SDK is linked; the three event helpers below then drop their event.
AdsSdk* Sdk() { return AdsLinks::Current().sdk.Get(); }
void DesignEvent(const std::string& name) {
    if (AdsSdk* sdk = Sdk()) sdk->DesignEvent(name);
}
void AnalyticsEvent(const std::string& name, const AdsEventParams& parameters) {
    if (AdsSdk* sdk = Sdk()) sdk->AnalyticsEvent(name, parameters);
}
void AttributionEvent(const std::string& name) {
    if (AdsSdk* sdk = Sdk()) sdk->AttributionEvent(name);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The pieces between separators, empty ones kept, as texts of their own.
std::vector<std::string> Split(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = engine::Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

// Throws on an unknown name, for use where a surrounding try block turns a bad field into one log
// line.
AdPlatform PlatformField(const std::string& field) {
    AdPlatform platform = AdPlatform::none;
    if (!ParseAdPlatform(field, platform)) throw std::invalid_argument("\"" + field + "\" is no ad platform");
    return platform;
}

// The whole field must be a number: "12" passes, while "", "12a", " 12" and a value too large for
// int throw.
int IntField(const std::string& field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size() || field.empty()) {
        throw std::invalid_argument("\"" + field + "\" is no whole number");
    }
    return value;
}

// The same strictness for decimals: "0.02" passes, "0.02x" throws. from_chars ignores the locale,
// so the decimal sign is a point everywhere.
double NumberField(const std::string& field) {
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size() || field.empty()) {
        throw std::invalid_argument("\"" + field + "\" is no number");
    }
    return value;
}

std::string TextOf(AdPlatform platform) { return std::string(AdPlatformName(platform)); }
std::string TextOf(AdType type) { return std::string(AdTypeName(type)); }

}  // namespace

std::string MediationMessage(std::string_view receiver, std::string_view text) {
    return fmt::format("{}:{}", receiver, text);
}

// A component already in the scenes wins; otherwise one is made that outlives scene changes. Its
// object must bear kObjectName, because the local manager posts its answers to that name.
TolvaneADS& TolvaneADS::Instance() {
    if (TolvaneADS* found = FindInScenes<TolvaneADS>()) return *found;
    auto object = engine::GameObject::Create(std::string(kObjectName));
    object->DontDestroyOnLoad();
    return object->AddComponent<TolvaneADS>();
}

// The first registration of a platform wins: a later call with other ids changes nothing. The
// order of first calls is the default priority of the platforms.
void TolvaneADS::SetAppId(AdPlatform sdk, const std::string& appId, const std::string& appkey) {
    if (std::find(m_sdklist.begin(), m_sdklist.end(), sdk) == m_sdklist.end()) m_sdklist.push_back(sdk);
    if (!m_sdkParameters.Contains(sdk))
        m_sdkParameters.InsertOrAssign(sdk, SdkParameter{sdk, appId, appkey, false});
}

void TolvaneADS::SetAdvertisementId(AdPlatform sdk, AdType type, const std::string& id) {
    // Blank ids are refused, so an unset configuration value creates no unit.
    if (engine::Trim(id).empty()) return;
    auto& units = m_adParameters[sdk][type];
    // Registering an id again keeps the existing unit with its state, error count and callback.
    if (units.Contains(id)) return;
    AdParameter unit;
    unit.id = id;
    unit.type = type;
    units.InsertOrAssign(id, std::move(unit));
}

void TolvaneADS::Init() {
    if (m_plugin) {
        LogError("tolvane ads has inited!");
        return;
    }
    // Kept so that a stored priority with an unknown name can be undone as a whole rather than
    // leave a half-filled list.
    const std::vector<AdPlatform> before = m_sdklist;
    m_loaclPriority = AdsPrefs::Tolvane_AdsPriority.Get();
    if (!m_loaclPriority.empty()) {
        m_sdklist.clear();
        // A stored text of two platform names joined by "-" makes exactly that list in that order,
        // even if more platforms were registered. Empty pieces are skipped, so a text of only "-"
        // leaves the list empty and Init stops at the next check.
        for (const std::string& entry : Split(m_loaclPriority, '-')) {
            if (entry.empty()) continue;
            AdPlatform platform = AdPlatform::none;
            if (!ParseAdPlatform(entry, platform)) {
                m_sdklist = before;
                LogError("tolvane ads server Priority error!");
                break;
            }
            m_sdklist.push_back(platform);
        }
    }
    // These three checks return before m_plugin is set, so Init can be called again once the setup
    // is complete.
    if (m_sdklist.empty()) {
        engine::log::Warning("[{}] tolvane ads is not open!", kTag);
        return;
    }
    if (m_sdkParameters.Empty()) {
        LogError("tolvane ads need set appid please call TolvaneADS.Instance.SetAppId");
        return;
    }
    if (m_adParameters.Empty()) {
        LogError("tolvane ads need set advertisement id please call TolvaneADS.Instance.SetAdvertisementId");
        return;
    }
    Log(fmt::format("sdk count {}", m_sdkParameters.Size()));
    try {
        // Must be set first, because Call does nothing without a manager. The thread and debug
        // settings then go out ahead of the start-up itself.
        m_plugin = &engine::World::Current().Get<MediationManagerSlot>().Manager();
        Call("SetRunOnUiThread", {"false"});
        if (AdsSdk* sdk = Sdk(); sdk && sdk->DevelopMode()) Call("SetDebug", {"true"});
        Call("Init", {StartupJson()});
    } catch (const std::exception& error) {
        LogError(std::string("TolvaneAds Init Error!") + error.what());
    }
}

// Writes one entry for each platform of the list, in priority order, and skips a platform that
// lacks either its app ids or its units. Each advert type becomes a lower-case key holding its
// unit ids, so two video units share one list under one key.
std::string TolvaneADS::StartupJson() const {
    nlohmann::ordered_json platforms = nlohmann::ordered_json::array();
    const std::string debug = Sdk() ? Sdk()->GetStringFlag("AdsDebug") : std::string{};
    for (AdPlatform platform : m_sdklist) {
        const SdkParameter* parameters = m_sdkParameters.Find(platform);
        const auto* units = m_adParameters.Find(platform);
        if (!parameters || !units) continue;
        nlohmann::ordered_json entry = {{"appid", parameters->appid},
                                        {"appkey", parameters->appkey},
                                        {"sdk", Lower(AdPlatformName(platform))},
                                        {"debug", debug},
                                        {"deviceId", TLPlugin::TolvanePlugin::GetDeviceId()}};
        for (const auto& [type, ids] : *units) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& [id, unit] : ids) list.push_back(id);
            entry[Lower(AdTypeName(type))] = std::move(list);
        }
        platforms.push_back(std::move(entry));
        // Building the text also sends this event, so calling the method a second time would count
        // another start.
        DesignEvent("TolvaneNewAds:" + TextOf(platform) + ":InitStart");
    }
    return platforms.dump();
}

// Before Init has picked a manager, calls are dropped without a log line.
void TolvaneADS::Call(std::string_view method, const std::vector<std::string>& arguments) {
    if (m_plugin) m_plugin->Call(method, arguments);
}

void TolvaneADS::LoadAllAds(AdPlatform sdk) {
    auto* types = m_adParameters.Find(sdk);
    if (!types) return;
    for (AdType type : {AdType::Insert, AdType::Banner, AdType::Video, AdType::Native}) {
        auto* units = types->Find(type);
        if (!units) continue;
        std::vector<std::string> ids;
        // The ids are copied first, so the map is no longer being walked when LoadAd calls out to
        // the manager.
        for (const auto& [id, unit] : *units) ids.push_back(id);
        for (const std::string& id : ids) LoadAd(sdk, type, id);
    }
}

// Looks up without creating anything: an unknown platform, type or id gives null. The pointer
// leads into this object's own map, so callers change the stored unit through it.
AdParameter* TolvaneADS::FindUnit(AdPlatform sdk, AdType type, const std::string& id) {
    auto* types = m_adParameters.Find(sdk);
    auto* units = types ? types->Find(type) : nullptr;
    return units ? units->Find(id) : nullptr;
}

void TolvaneADS::LoadAd(AdPlatform sdk, AdType adtype, const std::string& id) {
    AdParameter* unit = FindUnit(sdk, adtype, id);
    if (!m_sdkParameters.Contains(sdk) || !unit || !m_plugin) return;
    // Start-up, the retry timer and a close all end up here. This check lets them overlap without
    // asking twice for a unit that is ready or under way; a failed or closed unit passes.
    if (unit->state == AdState::Loaded || unit->state == AdState::Requesting) return;
    // Set before the call, so an answer that came back during the call would not be overwritten.
    unit->state = AdState::Requesting;
    const std::string platform = TextOf(sdk);
    switch (adtype) {
        case AdType::Insert:
            Call("LoadInterstitial", {platform, id});
            break;
        case AdType::Video:
            Call("LoadVideo", {platform, id});
            break;
        // Banner and native requests carry the platform alone; the id only selects the unit whose
        // state is tracked.
        case AdType::Banner:
            Call("LoadBanner", {platform});
            break;
        case AdType::Native:
            Call("LoadNative", {platform});
            break;
    }
}

// One platform of the list with this unit in this state is enough. Platforms outside the list are
// not looked at, even if registered.
bool TolvaneADS::FindState(AdType adtype, AdState state, const std::string& id) const {
    for (AdPlatform platform : m_sdklist) {
        const auto* types = m_adParameters.Find(platform);
        const auto* units = types ? types->Find(adtype) : nullptr;
        const AdParameter* unit = units ? units->Find(id) : nullptr;
        if (unit && unit->state == state) return true;
    }
    return false;
}

// The same search, but a platform that has not reported its start is passed over whatever its
// unit's state.
bool TolvaneADS::FindStateOnStarted(AdType adtype, AdState state, const std::string& id) const {
    for (AdPlatform platform : m_sdklist) {
        if (!HasInited(platform)) continue;
        const auto* types = m_adParameters.Find(platform);
        const auto* units = types ? types->Find(adtype) : nullptr;
        const AdParameter* unit = units ? units->Find(id) : nullptr;
        if (unit && unit->state == state) return true;
    }
    return false;
}

// Returns the first platform of the list that has started and holds this unit loaded. If the first
// two both have it, the first serves the show; if the first is still requesting, the second does.
AdPlatform TolvaneADS::GetWorkingPlatform(AdType adtype, const std::string& id) const {
    bool anyStarted = false;
    // This early exit only saves the search, since the loop below skips platforms that have not
    // started too.
    for (const auto& [platform, parameters] : m_sdkParameters) anyStarted = anyStarted || parameters.hasinit;
    if (!anyStarted) return AdPlatform::none;
    for (AdPlatform platform : m_sdklist) {
        if (!HasInited(platform)) continue;
        const auto* types = m_adParameters.Find(platform);
        const auto* units = types ? types->Find(adtype) : nullptr;
        const AdParameter* unit = units ? units->Find(id) : nullptr;
        if (unit && unit->state == AdState::Loaded) {
            Log(TextOf(platform) + "-" + TextOf(adtype));
            return platform;
        }
    }
    return AdPlatform::none;
}

// An unregistered platform counts as not started.
bool TolvaneADS::HasInited(AdPlatform sdk) const {
    const SdkParameter* parameters = m_sdkParameters.Find(sdk);
    return parameters && parameters->hasinit;
}

// Gives null for a platform without advert units, even when its app ids are registered.
const SdkParameter* TolvaneADS::GetSDK(AdPlatform sdk) const {
    return m_adParameters.Contains(sdk) ? m_sdkParameters.Find(sdk) : nullptr;
}

void TolvaneADS::ShowVideoAd(const std::string& videoId, std::function<void()> callback, bool) {
    if (!m_plugin || engine::Trim(videoId).empty()) return;
    const AdPlatform platform = GetWorkingPlatform(AdType::Video, videoId);
    Log("show " + TextOf(platform) + " Video");
    // With no loaded unit the callback is dropped and not run, so a caller must not count on it to
    // learn that nothing was shown.
    if (platform == AdPlatform::none) {
        Log("广告日志:" + TextOf(platform) + " Video 找不到已加载的视频!");
        return;
    }
    // The lookup cannot fail here, because GetWorkingPlatform has just found this very unit. The
    // callback is stored before the call, so it is in place when the close arrives, and it
    // replaces one left from an earlier show.
    FindUnit(platform, AdType::Video, videoId)->callback = std::move(callback);
    Call("ShowRewardVideo", {TextOf(platform), videoId});
}

void TolvaneADS::ShowInterstitialAd(const std::string& insertId, std::function<void()> callback) {
    if (!m_plugin || engine::Trim(insertId).empty()) return;
    const AdPlatform platform = GetWorkingPlatform(AdType::Insert, insertId);
    Log("show " + TextOf(platform) + " InterstitialAd");
    if (platform == AdPlatform::none) {
        Log("广告日志:" + TextOf(platform) + " InterstitialAd 找不到已加载的插屏!");
        return;
    }
    // Stored in the unit until the close message, which runs it without regard to how long the
    // advert played.
    FindUnit(platform, AdType::Insert, insertId)->callback = std::move(callback);
    Call("ShowInterstitial", {TextOf(platform), insertId});
}

void TolvaneADS::SendAcceptGdpr() { Call("AcceptGdpr"); }

void TolvaneADS::HideBannerAd() {
    if (!m_plugin) return;
    // Goes to each registered platform, because no record is kept of which one is showing the
    // banner.
    for (const auto& [platform, parameters] : m_sdkParameters) Call("HideBanner", {TextOf(platform)});
}

void TolvaneADS::ShowNativeAd() {
    if (!m_plugin) return;
    const AdPlatform platform = GetWorkingPlatform(AdType::Native, "");
    Log("show " + TextOf(platform) + " Native");
    if (platform != AdPlatform::none) Call("ShowNative", {TextOf(platform)});
}

void TolvaneADS::HideNativeAd() {
    if (!m_plugin) return;
    for (const auto& [platform, parameters] : m_sdkParameters) Call("HideNative", {TextOf(platform)});
}

// The manager finds methods by this text, so its spelling is part of the protocol. The local
// manager has no branch for these three and ignores them.
void TolvaneADS::onPause() { Call("onPause"); }
void TolvaneADS::onResume() { Call("onResume"); }
void TolvaneADS::onDestory() { Call("onDestory"); }

void TolvaneADS::OnMessage(const std::string& text) {
    // Only the first colon separates, so later colons stay in the message: "AdCallback:a:b" gives
    // the receiver "AdCallback" and the message "a:b". Without a colon the whole text is the
    // receiver and the message is empty.
    const size_t colon = text.find(':');
    const std::string_view receiver = std::string_view(text).substr(0, colon);
    const std::string message = colon == std::string::npos ? std::string{} : text.substr(colon + 1);
    if (receiver == kInitCallback) {
        InitCallback(message);
    } else if (receiver == kAdCallback) {
        AdCallback(message);
    } else if (receiver == kAdRevenueCallback) {
        AdRevenueCallback(message);
    } else {
        LogError("no receiver for the message \"" + text + "\"");
    }
}

void TolvaneADS::InitCallback(const std::string& message) {
    const std::vector<std::string> fields = Split(message, '|');
    Log(message);
    // The local manager sends platform, code and network, as in "p|10000|local" for a platform p.
    // A bad message is logged and dropped before any state changes.
    if (fields.size() < 3) {
        LogError("start-up result with too few fields: " + message);
        return;
    }
    AdPlatform platform = AdPlatform::none;
    if (!ParseAdPlatform(fields[0], platform)) {
        LogError("start-up result of no platform: " + message);
        return;
    }
    SdkParameter* parameters = m_sdkParameters.Find(platform);
    const std::string& code = fields[1];
    const std::string name = TextOf(platform);
    if (code == "10000") {
        // Marked before the loads and the handler, so a handler that asks HasInited already gets
        // yes. The loads are requested first, so the handler finds the units under way.
        if (parameters) parameters->hasinit = true;
        DesignEvent("TolvaneNewAds:" + name + ":InitSuccess");
        Log(name + " init success try load ads!");
        LoadAllAds(platform);
        if (OnInitSuccess) OnInitSuccess(platform);
    } else if (code == "10001") {
        if (parameters) parameters->hasinit = false;
        Log(name + " init failed!");
        if (OnInitError) OnInitError(platform);
    } else if (code == "9999") {
        // The platform counts as started, but this branch loads nothing. If the consent preference
        // is already stored, acceptance is sent at once; otherwise the handler, if set, has to ask
        // the player.
        if (parameters) parameters->hasinit = true;
        Log(name + " asks for consent");
        if (AdsPrefs::AdsGdpr.Has()) {
            SendAcceptGdpr();
        } else if (OnInitGdpr) {
            OnInitGdpr(platform);
        }
    }
}

// Reads platform, type number, code, unit id and network, then acts on the code. Exceptions from
// malformed fields, and standard ones thrown by handlers called from here, end in one log line, so
// the next message is still handled.
void TolvaneADS::AdCallback(const std::string& message) {
    try {
        Log(message);
        const std::vector<std::string> fields = Split(message, '|');
        if (fields.size() < 5) throw std::invalid_argument("too few fields");
        const AdPlatform platform = PlatformField(fields[0]);
        const AdType type = static_cast<AdType>(IntField(fields[1]));
        const std::string& code = fields[2];
        const std::string& id = fields[3];
        const std::string& network = fields[4];
        const std::string name = TextOf(platform);
        const std::string typeName = std::to_string(static_cast<int>(type));
        if (id.empty()) Log("sdk " + name + " 的" + typeName + " 消息没有传递回调id!");
        if (network.empty()) Log("sdk " + name + " 的" + typeName + " 消息没有传递network!");
        // The message must name a unit registered through SetAdvertisementId; the handlers below
        // then work on that stored unit directly. Codes not listed below change nothing.
        AdParameter* unit = FindUnit(platform, type, id);
        if (!unit) {
            engine::log::Error("[ADS] the ads parameter is error! sdk:{} adtype:{} unitid:{}", name, typeName,
                               id);
            return;
        }
        const std::string typeText = TextOf(type);
        if (code == "10002") {
            OnAdLoaded(platform, type, *unit, network);
        } else if (code == "10006") {
            OnAdFailed(platform, type, *unit);
        } else if (code == "10003") {
            DesignEvent("TolvaneNewAds:" + name + ":Clicked_" + typeText);
            DesignEvent("AdsNetwork:" + name + ":" + network + ":Clicked_" + typeText);
            AttributionEvent("af_ad_click");
            Log(name + " " + typeText + " clicked!");
            if (OnClick) OnClick(platform, type, id);
            // Written only while still 0, so later clicks do not store it again.
            if (type == AdType::Video && AdsPrefs::Track_ClickAD.Get() == 0) AdsPrefs::Track_ClickAD.Set(1);
        } else if (code == "10004") {
            DesignEvent("TolvaneNewAds:" + name + ":Played_" + typeText);
            DesignEvent("AdsNetwork:" + name + ":" + network + ":Played_" + typeText);
            if (type == AdType::Video) AttributionEvent("af_ad_view");
            Log(name + " " + typeText + " played!" + id);
            // OnAdClosed measures the play from this moment. The reward mark is cleared so that
            // one left from an earlier play cannot pay for this one.
            unit->startPlayTime = Now();
            unit->isReward = false;
            if (OnPlayed) OnPlayed(platform, type, id);
        } else if (code == "10007") {
            Log(name + " " + typeText + " rewarded!");
            if (OnReward) OnReward(platform, type, id);
            // The reward is only noted here; the caller's callback waits for the close, when the
            // advert no longer covers the game.
            unit->isReward = true;
        } else if (code == "10005") {
            OnAdClosed(platform, type, *unit);
        }
    } catch (const std::exception& error) {
        LogError(message + "   " + error.what());
    }
}

void TolvaneADS::OnAdLoaded(AdPlatform platform, AdType type, AdParameter& unit, const std::string& network) {
    // A loaded unit proves that its platform runs, so this also counts as a start when no start-up
    // answer came.
    if (SdkParameter* parameters = m_sdkParameters.Find(platform)) parameters->hasinit = true;
    // A repeated message for a unit already loaded sends no second event and does not call the
    // handler again.
    if (unit.state == AdState::Loaded) return;
    const std::string name = TextOf(platform);
    DesignEvent("AdsNetwork:" + name + ":" + network + ":Loaded_" + TextOf(type));
    unit.state = AdState::Loaded;
    Log(name + " " + TextOf(type) + " loaded! " + unit.id);
    // The next failure then starts again at the shortest wait.
    unit.errorCount = 0;
    unit.netWork = network;
    if (OnLoaded) OnLoaded(platform, type, unit.id);
}

void TolvaneADS::OnAdFailed(AdPlatform platform, AdType type, AdParameter& unit) {
    unit.state = AdState::Error;
    const std::string name = TextOf(platform);
    DesignEvent("TolvaneNewAds:" + name + ":Error_" + TextOf(type));
    Log(name + " " + TextOf(type) + " error!" + unit.id);
    // Once the limit is reached the unit stays in the error state: no retry is planned here and
    // OnError is not called. A later successful load resets the count.
    if (unit.errorCount >= kMaxRetries) return;
    unit.errorCount += 1;
    // A first failure at time 100 sets the count to 1 and the retry to 104; a count of 2 adds 16
    // seconds instead.
    unit.nextRequestTime = Now() + std::pow(kRetryBase, unit.errorCount);
    if (OnError) OnError(platform, type, unit.id);
    const std::string id = unit.id;
    // The action runs later, so it holds copies and looks the component up again rather than keep
    // a reference to the unit or to this object. If the unit has been loaded or requested
    // meanwhile, LoadAd returns without asking.
    AdsAdapter::AddTimerAction({unit.nextRequestTime,
                                [platform, type, id] { TolvaneADS::Instance().LoadAd(platform, type, id); },
                                nullptr});
}

// Settles a finished show: an interstitial runs its callback, a video runs it only if the play
// counts as paid, and either way the unit is marked closed and requested again.
void TolvaneADS::OnAdClosed(AdPlatform platform, AdType type, AdParameter& unit) {
    const std::string name = TextOf(platform);
    const std::string typeText = TextOf(type);
    if (type == AdType::Insert && unit.callback) {
        // Moved out and cleared before it runs, so it runs once, and a callback it may store in
        // the unit is not wiped afterwards.
        std::function<void()> callback = std::move(unit.callback);
        unit.callback = nullptr;
        callback();
    } else if (type == AdType::Video) {
        // Payment needs a recorded start, a waiting callback, and either enough play time or the
        // reward message. A play stamped at 50 and closed at 51 is paid if the reward message
        // came; without it, the one second has to reach kPaidPlaySeconds.
        const bool paid = unit.startPlayTime > 0 &&
                          (Now() - unit.startPlayTime >= kPaidPlaySeconds || unit.isReward) && unit.callback;
        if (paid) {
            Log(name + " " + typeText + " cancel!" + unit.id + " send reward!");
            // Zero means that no play is recorded, so a repeated close message pays nothing.
            unit.startPlayTime = 0;
            unit.isReward = false;
            // Take the callback first: paying may ask for the next video of this unit.
            std::function<void()> callback = std::move(unit.callback);
            unit.callback = nullptr;
            callback();
            DesignEvent("AdsNetwork:" + name + ":" + unit.netWork + ":Reward_" + typeText);
            DesignEvent("TolvaneNewAds:" + name + ":Reward_" + typeText);
        }
    }
    Log(name + " " + typeText + " cancel!" + unit.id);
    // Must come before LoadAd, which returns at once for a unit still marked as loaded, so the
    // next advert would not be requested.
    unit.state = AdState::Cancel;
    DesignEvent("TolvaneNewAds:" + name + ":Cancel_" + typeText);
    if (OnCancel) OnCancel(platform, type, unit.id);
    LoadAd(platform, type, unit.id);
}

// Adds one advert's revenue to the stored sums. The format is chosen by the platform in the
// adapter's settings, not by the one named in the message. Without an adapter the platform is
// none, and a message with enough fields has no effect.
void TolvaneADS::AdRevenueCallback(const std::string& message) {
    AdsAdapter* ads = AdsAdapter::Instance();
    const AdPlatform platform = ads ? ads->Setting.AdsPlatform.platform : AdPlatform::none;
    try {
        const std::vector<std::string> fields = Split(message, '|');
        if (fields.size() < 3) throw std::invalid_argument("too few fields");
        if (platform == AdPlatform::applovin) {
            Log(message);
            std::vector<std::string> parts = Split(fields[2], '&');
            // Missing pieces become empty texts and extra ones are cut off, so the names below
            // pair up one to one and the fixed indexes further down stay in range.
            parts.resize(7);
            static constexpr const char* kNames[] = {"Revenue", "Country",   "Network",   "UnitId",
                                                     "Format",  "Placement", "CreativeId"};
            AdsEventParams parameters;
            for (size_t i = 0; i < parts.size(); ++i) parameters.emplace_back(kNames[i], parts[i]);
            // Sent before the amount is parsed. If the amount is no number, this event has gone
            // out already, while the impression event and the sums are skipped.
            AnalyticsEvent("tlad_revenue", parameters);
            const double revenue = NumberField(parts[0]);
            AnalyticsEvent("ad_impression", {{"ad_platform", "local"},
                                             {"ad_source", parts[2]},
                                             {"ad_unit_name", parts[3]},
                                             {"ad_format", parts[4]},
                                             {"value", fmt::format("{}", revenue)},
                                             {"currency", "USD"}});
            // Two sums are kept: this one is not reset here, while the one below holds only what
            // has not been reported yet.
            AdsPrefs::ApplovinRevenueTotal.Set(AdsPrefs::ApplovinRevenueTotal.Get() +
                                               static_cast<float>(revenue));
            const float sum = AdsPrefs::ApplovinRevenue.Get() + static_cast<float>(revenue);
            // With 0.25 stored, a revenue of 0.5 gives 0.75, which is only saved. Another 0.5
            // gives 1.25: both events carry the full 1.25 and the stored sum restarts at 0.
            if (sum >= kReportedRevenueDollars) {
                const AdsEventParams purchase = {
                    {"currency", "USD"}, {"value", fmt::format("{}", sum)}, {"coupon", "AdsRevenue"}};
                AnalyticsEvent("purchase", purchase);
                AnalyticsEvent("HighValueUser", purchase);
                AdsPrefs::ApplovinRevenue.Set(0.0f);
            } else {
                AdsPrefs::ApplovinRevenue.Set(sum);
            }
        } else if (platform == AdPlatform::admob) {
            // Only the text before the first "-" is read, and it must be a whole number of
            // millionths: "250000-x" counts as 0.25 dollars.
            const int micros = IntField(Split(fields[2], '-')[0]);
            const int pending = AdsPrefs::adRevenue_Value.Get() + micros;
            AdsPrefs::adRevenue_Value.Set(pending);
            AdsPrefs::TotalAdRevenue_Value.Set(AdsPrefs::TotalAdRevenue_Value.Get() + micros);
            // In this line currentValue is the revenue of this message and totalValue the
            // unreported sum, not the running total stored just above.
            Log(fmt::format("TolvaneAds Revenue: currentValue:{} totalValue:{}", micros / kMicrosPerDollar,
                            pending / kMicrosPerDollar));
            // With 900000 pending, another 250000 gives 1150000: the value "1.15" is reported and
            // the pending sum returns to 0. Keeping whole millionths until here avoids rounding
            // errors in the stored sum.
            if (pending / kMicrosPerDollar >= kReportedRevenueDollars) {
                const std::string value = fmt::format("{}", pending / kMicrosPerDollar);
                AnalyticsEvent("purchase", {{"currency", "USD"}, {"value", value}, {"coupon", "AdsRevenue"}});
                AdsPrefs::adRevenue_Value.Set(0);
                Log("TolvaneAds Revenue:LogEvent value:" + value);
            }
        }
    } catch (const std::exception& error) {
        LogError(message + ":" + error.what());
    }
}

}  // namespace game
