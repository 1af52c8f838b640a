/*
 * Builds the card for one advert show, times it and hands the end of the show back to the local
 * mediation manager. Open fills the layout and copies the show's platform, type and unit into the
 * new component. Update then moves the bar until the time is up, ends the show and destroys the
 * object. Start and elapsed time must come from the same real-time clock, because they are
 * subtracted.
 */
#include "services/ads/ads_video_card.h"

#include "config/text/ref_language_list.h"
#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_file.h"
#include "services/ads/local_mediation_manager.h"

namespace game {

namespace {

constexpr std::string_view kLayoutPath = "UI/Layouts/AdsVideoCard";
constexpr int kTitleText = 2570;
constexpr int kCaptionText = 2571;

double RealNow() { return engine::World::Current().Time().realtimeSinceStartup; }

// A missing node or label is skipped, so a layout without that text still opens.
void SetCaption(const engine::LayoutNames& names, std::string_view node, int text) {
    engine::GameObject* object = names.Find(node);
    engine::Label* label = object ? object->GetComponentInChildren<engine::Label>(true) : nullptr;
    if (label) label->SetText(RefLanguageList::Instance().GetNewLanguage(text));
}

}  // namespace

AdsVideoCard* AdsVideoCard::Open(const std::string& platform, int adType, const std::string& unitId) {
    const auto* layout = engine::Resources::Current().Load<engine::Layout>(kLayoutPath);
    engine::Ref<engine::GameObject> root = layout ? layout->Instantiate(nullptr) : nullptr;
    if (!root) {
        // Logged by the loader; end the show at once rather than leave the request hanging.
        LocalMediationManager::FinishShow(platform, adType, unitId);
        return nullptr;
    }
    // A scene change must not remove the card midway, because its Update is what ends the show.
    root->DontDestroyOnLoad();
    AdsVideoCard& view = root->AddComponent<AdsVideoCard>();
    view.platform_ = platform;
    view.adType_ = adType;
    view.unitId_ = unitId;
    view.openedAt_ = RealNow();
    if (const auto* names = root->GetComponent<engine::LayoutNames>()) {
        SetCaption(*names, "Title", kTitleText);
        SetCaption(*names, "Caption", kCaptionText);
        if (engine::GameObject* fill = names->Find("Fill")) {
            if (auto* bar = fill->GetComponent<engine::UiImage>()) {
                bar->SetType(engine::ImageType::Filled);
                bar->SetFillMethod(engine::FillMethod::Horizontal);
                bar->SetFillAmount(0);
                view.bar_ = engine::Ref<engine::UiImage>(bar);
            }
        }
    }
    return &view;
}

void AdsVideoCard::Update() {
    if (finished_) return;
    const double elapsed = RealNow() - openedAt_;
    // At 0.25 seconds the bar is a quarter full; from 1.0 on, control passes to the finish below.
    if (bar_) bar_->SetFillAmount(static_cast<float>(elapsed / kShowSeconds));
    if (elapsed < kShowSeconds) return;
    // Set before the calls below, so a further Update cannot post the reward and the close a
    // second time.
    finished_ = true;
    LocalMediationManager::FinishShow(platform_, adType_, unitId_);
    engine::Destroy(GameObject());
}

}  // namespace game
