#pragma once
/// The bridge between the SDK layer and the ads-mediation manager. It registers, per mediation
/// platform, the app id and key and the ad unit ids; starts the manager with one JSON text;
/// asks it to load and show adverts; and turns the text messages that the manager sends back
/// into the state of each unit, the callbacks of shown adverts, retries of failed loads,
/// analytics events and revenue bookkeeping.
///
/// The manager reaches the bridge by posting messages to the object "TolvaneADS"
/// (`engine::World::PostMessage`), each the receiver's name, ':' and its text
/// (`MediationMessage`). Game time is the engine's scaled time in seconds.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/message_receiver.h"
#include "services/ads/ad_types.h"

namespace game {

class MediationManager;

/// One platform's start-up parameters.
struct SdkParameter {
    AdPlatform platform = AdPlatform::none;
    std::string appid;
    std::string appkey;
    /// The manager reported the platform started, or delivered an advert on it.
    bool hasinit = false;
};

/// One ad unit of one platform.
struct AdParameter {
    AdState state = AdState::None;
    std::string id;
    AdType type = AdType::Insert;
    /// Failed loads in a row.
    float errorCount = 0;
    /// Game time at which the current show started playing; 0 for none.
    float startPlayTime = 0;
    /// The manager reported the reward of the current show.
    bool isReward = false;
    float nextRequestTime = 0;
    /// The completion of the current show.
    std::function<void()> callback;
    /// The network that filled the last load.
    std::string netWork;
};

/// The text posted to the bridge's object for one of its receivers.
std::string MediationMessage(std::string_view receiver, std::string_view text);

class TolvaneADS final : public engine::Component, public engine::MessageReceiver {
public:
    static constexpr std::string_view kObjectName = "TolvaneADS";
    static constexpr std::string_view ClickAD = "Track_ClickAD";
    /// Not used.
    static constexpr std::string_view ViewVideoAd = "Track_ViewVideoAd";
    /// Play time after which a closed video counts as watched without the reward message.
    static constexpr float kPaidPlaySeconds = 15.0f;
    static constexpr int kMaxRetries = 5;

    /// The bridge among the loaded objects, or a new object "TolvaneADS" kept across scene loads.
    static TolvaneADS& Instance();

    void SetAppId(AdPlatform sdk, const std::string& appId, const std::string& appkey);
    void SetAdvertisementId(AdPlatform sdk, AdType type, const std::string& id);
    /// Starts the manager of the world (`MediationManagerSlot`); without one the bridge stays
    /// unstarted and every load and show is skipped.
    void Init();
    void LoadAllAds(AdPlatform sdk);
    void LoadAd(AdPlatform sdk, AdType adtype, const std::string& id);
    /// The callback is dropped, never run, when no started platform holds the unit loaded.
    void ShowVideoAd(const std::string& videoId, std::function<void()> callback, bool downloadAndWatch);
    void ShowInterstitialAd(const std::string& insertId, std::function<void()> callback);
    bool FindState(AdType adtype, AdState state, const std::string& id) const;
    /// True when a platform that has started (`hasinit`) holds the unit in `state`.
    bool FindStateOnStarted(AdType adtype, AdState state, const std::string& id) const;
    AdPlatform GetWorkingPlatform(AdType adtype, const std::string& id) const;
    bool HasInited(AdPlatform sdk) const;
    const SdkParameter* GetSDK(AdPlatform sdk) const;
    void SendAcceptGdpr();
    void HideBannerAd();
    void ShowBannerAd(const std::string&) {}
    void ShowNativeAd();
    void HideNativeAd();
    void onPause();
    void onResume();
    void onDestory();

    void InitCallback(const std::string& message);
    void AdCallback(const std::string& message);
    void AdRevenueCallback(const std::string& message);

    void OnMessage(const std::string& text) override;

    /// The unit of a platform, or null.
    AdParameter* FindUnit(AdPlatform sdk, AdType type, const std::string& id);
    bool Started() const { return m_plugin != nullptr; }

    std::function<void(AdPlatform)> OnInitSuccess, OnInitError, OnInitGdpr;
    std::function<void(AdPlatform, AdType, const std::string&)> OnLoaded, OnPlayed, OnError, OnCancel,
        OnClick, OnReward;

private:
    void Call(std::string_view method, const std::vector<std::string>& arguments = {});
    std::string StartupJson() const;
    void OnAdLoaded(AdPlatform platform, AdType type, AdParameter& unit, const std::string& network);
    void OnAdFailed(AdPlatform platform, AdType type, AdParameter& unit);
    void OnAdClosed(AdPlatform platform, AdType type, AdParameter& unit);

    std::vector<AdPlatform> m_sdklist;
    MediationManager* m_plugin = nullptr;
    engine::OrderedMap<AdPlatform, SdkParameter> m_sdkParameters;
    engine::OrderedMap<AdPlatform, engine::OrderedMap<AdType, engine::OrderedMap<std::string, AdParameter>>>
        m_adParameters;
    std::string m_loaclPriority;
};

}  // namespace game
