#pragma once
/// The card that the local mediation manager shows for one advert: an overlay of its own above
/// every window (layout "UI/Layouts/AdsVideoCard"), which takes every touch while it stands and
/// fills a bar over one second of real time (the injected clock's), then ends the show and
/// removes itself.
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class UiImage;
}

namespace game {

class AdsVideoCard final : public engine::Component {
public:
    static constexpr double kShowSeconds = 1.0;
    static constexpr const char* kObjectName = "AdsVideoCard";

    /// Builds the overlay and starts its second. Without its layout (logged) the show ends at
    /// once and the result is null.
    static AdsVideoCard* Open(const std::string& platform, int adType, const std::string& unitId);

protected:
    void Update() override;

private:
    std::string platform_;
    int adType_ = 0;
    std::string unitId_;
    double openedAt_ = 0;
    engine::Ref<engine::UiImage> bar_;
    bool finished_ = false;
};

}  // namespace game
