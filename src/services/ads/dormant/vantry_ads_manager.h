#pragma once
/// Placeholders of outside advertisement services that the game does not use: every question
/// is answered in the negative and every show is refused. Nothing places them.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

class VantryAdsManager : public engine::Component {
public:
    static constexpr std::string_view ADS_Video = "video";
    static constexpr std::string_view ADS_RewardVideo = "rewardvideo";
    static constexpr std::string_view ADS_IttVideo = "InterstitialVideo";
    static constexpr std::string_view kStartWarning = "Vantry Ads 在此环境下不进行初始化.";
    static constexpr std::string_view kShowError = "平台不支持Vantry ADS.";

    using Handler = std::function<void()>;

    bool enableTestMode = false;
    bool showLogs = false;

    bool isShowing() const { return false; }
    bool isSupported() const { return false; }
    bool isInitialized() const { return false; }
    bool IsReady() const { return false; }
    bool IsReady(const std::string& /*zoneID*/) const { return false; }

    /// Each overload logs the refusal and calls none of its handlers.
    void ShowAd();
    void ShowAd(const std::string& zoneID);
    void ShowAd(const std::string& zoneID, const Handler& handleFinished);
    void ShowAd(const std::string& zoneID, const Handler& handleFinished, const Handler& handleSkipped);
    void ShowAd(const std::string& zoneID, const Handler& handleFinished, const Handler& handleSkipped,
                const Handler& handleFailed);
    void ShowAd(const std::string& zoneID, const Handler& handleFinished, const Handler& handleSkipped,
                const Handler& handleFailed, const Handler& onContinue);

    // Completion handlers of a service that never completes; nothing sets them.
    static inline Handler _handleFinished;
    static inline Handler _handleSkipped;
    static inline Handler _handleFailed;
    static inline Handler _onContinue;

protected:
    void Start() override;
};

class AdSdkStub final : public engine::Component {};

class AdSdkStubAndroid final : public engine::Component {
public:
    /// Nothing sets it.
    static inline AdSdkStubAndroid* Ins = nullptr;
};

}  // namespace game
