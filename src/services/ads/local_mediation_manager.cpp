/*
 * Plays the part of an advert network by turning each call into protocol messages posted to the
 * bridge's object. Start-up and load calls are answered with a success code straight away. A show
 * posts its playing message and opens a card, and the card later calls FinishShow for the
 * remaining messages. No state is kept between calls: platform, type and unit travel with the
 * card.
 */
#include "services/ads/local_mediation_manager.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "services/ads/ad_types.h"
#include "services/ads/ads_video_card.h"
#include "services/ads/tolvane_ads.h"

namespace game {

namespace {

// Result codes of the manager's protocol.
constexpr std::string_view kStarted = "10000";
constexpr std::string_view kLoaded = "10002";
constexpr std::string_view kPlaying = "10004";
constexpr std::string_view kClosed = "10005";
constexpr std::string_view kRewarded = "10007";

void Post(std::string_view receiver, const std::string& text) {
    engine::World::Current().PostMessage(std::string(TolvaneADS::kObjectName),
                                         MediationMessage(receiver, text));
}

// The bridge's AdCallback needs all five fields. A loaded unit u of type number t on platform p
// gives "AdCallback:p|t|10002|u|local".
void PostAd(const std::string& platform, int adType, std::string_view code, const std::string& unitId) {
    Post("AdCallback",
         fmt::format("{}|{}|{}|{}|{}", platform, adType, code, unitId, LocalMediationManager::kNetwork));
}

// The start-up text names a platform in lower case; its messages spell it as the bridge does.
std::string PlatformOf(const std::string& lowerName) {
    // Reverses the lower-casing done by the bridge's StartupJson. A name that matches none of
    // these platforms gives an empty text, and Init then posts no answer for that entry.
    for (AdPlatform platform : {AdPlatform::applovin, AdPlatform::admob, AdPlatform::Max}) {
        std::string name(AdPlatformName(platform));
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == lowerName) return name;
    }
    return {};
}

}  // namespace

MediationManager& MediationManagerSlot::Manager() {
    // The manager is made on first use, so one put into the slot earlier is kept.
    if (!manager) manager = std::make_unique<LocalMediationManager>();
    return *manager;
}

void LocalMediationManager::Call(std::string_view method, const std::vector<std::string>& arguments) {
    // A missing argument reads as empty text instead of reaching past the end of the list.
    const auto argument = [&](size_t i) { return i < arguments.size() ? arguments[i] : std::string{}; };
    if (method == "Init") {
        // Parsing runs with exceptions off: malformed text yields a discarded value, which is no
        // array, so one check covers both bad text and a wrong type.
        const nlohmann::json platforms = nlohmann::json::parse(argument(0), nullptr, false);
        if (!platforms.is_array()) {
            engine::log::Error("local mediation manager: the start-up text is no list of platforms");
            return;
        }
        for (const nlohmann::json& entry : platforms) {
            const std::string platform =
                entry.is_object() ? PlatformOf(entry.value("sdk", "")) : std::string{};
            if (!platform.empty())
                Post("InitCallback", fmt::format("{}|{}|{}", platform, kStarted, kNetwork));
        }
    } else if (method == "LoadVideo" || method == "LoadInterstitial") {
        const int type = static_cast<int>(method == "LoadVideo" ? AdType::Video : AdType::Insert);
        PostAd(argument(0), type, kLoaded, argument(1));
    } else if (method == "ShowRewardVideo" || method == "ShowInterstitial") {
        const int type = static_cast<int>(method == "ShowRewardVideo" ? AdType::Video : AdType::Insert);
        // Posted before the card opens, because Open ends the show at once when its layout is
        // missing, and the playing message must still come before the close.
        PostAd(argument(0), type, kPlaying, argument(1));
        AdsVideoCard::Open(argument(0), type, argument(1));
    }
}

void LocalMediationManager::FinishShow(const std::string& platform, int adType, const std::string& unitId) {
    // The reward goes before the close: the bridge decides on payment when the close arrives and
    // reads the reward mark at that moment.
    if (adType == static_cast<int>(AdType::Video)) PostAd(platform, adType, kRewarded, unitId);
    PostAd(platform, adType, kClosed, unitId);
}

}  // namespace game
