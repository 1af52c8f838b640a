/*
 * Answers each show request with one logged error and the component's start with one warning,
 * without contacting any service.
 */
#include "services/ads/dormant/vantry_ads_manager.h"

#include "engine/core/log.h"

namespace game {

void VantryAdsManager::Start() { engine::log::Warning("{}", kStartWarning); }

// The longer overloads all end here, so one call logs one error whatever its arguments. The
// handlers are dropped there, so a caller must not wait for one of them.
void VantryAdsManager::ShowAd() { engine::log::Error("{}", kShowError); }

void VantryAdsManager::ShowAd(const std::string& /*zoneID*/) { ShowAd(); }

void VantryAdsManager::ShowAd(const std::string& /*zoneID*/, const Handler& /*handleFinished*/) { ShowAd(); }

void VantryAdsManager::ShowAd(const std::string& /*zoneID*/, const Handler& /*handleFinished*/,
                              const Handler& /*handleSkipped*/) {
    ShowAd();
}

void VantryAdsManager::ShowAd(const std::string& /*zoneID*/, const Handler& /*handleFinished*/,
                              const Handler& /*handleSkipped*/, const Handler& /*handleFailed*/) {
    ShowAd();
}

void VantryAdsManager::ShowAd(const std::string& /*zoneID*/, const Handler& /*handleFinished*/,
                              const Handler& /*handleSkipped*/, const Handler& /*handleFailed*/,
                              const Handler& /*onContinue*/) {
    ShowAd();
}

}  // namespace game
