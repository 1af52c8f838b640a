#pragma once
/// The mediation manager of this game: no advert network stands behind it. It speaks the
/// manager's protocol, each answer one step after the call:
///
/// - "Init": every platform of the start-up text answers "10000" (started);
/// - "LoadVideo" and "LoadInterstitial": the unit answers "10002" (loaded, network "local");
/// - "ShowRewardVideo" and "ShowInterstitial": "10004" (playing), then a card that covers the
///   screen and takes every touch for one second of real time, then for a video "10007"
///   (reward), then "10005" (closed).
///
/// So every reward behind a video stays reachable, at the cost of one second.
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/mediation_manager.h"

namespace game {

class LocalMediationManager final : public MediationManager {
public:
    static constexpr std::string_view kNetwork = "local";

    void Call(std::string_view method, const std::vector<std::string>& arguments) override;

    /// Ends a show whose card has had its second: the reward (videos only) and the close.
    static void FinishShow(const std::string& platform, int adType, const std::string& unitId);
};

}  // namespace game
