#include "services/ads/ads_video_card.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/local_mediation_manager.h"

namespace game {

namespace {

constexpr engine::Color kShade{0.02f, 0.01f, 0.08f, 0.82f};
constexpr engine::Vec2 kCardSize{640, 420};
constexpr engine::Vec2 kGlowSize{360, 360};
constexpr engine::Vec2 kIconSize{150, 150};
constexpr engine::Vec2 kBarSize{480, 44};
constexpr float kIconY = 50;
constexpr float kBarY = -130;

double RealNow() { return engine::World::Current().Time().realtimeSinceStartup; }

engine::UiImage& Image(const char* name, engine::Transform& parent, const char* sprite, engine::Vec2 size,
                       engine::Vec2 position) {
    auto object = engine::GameObject::Create(name, &parent);
    auto& rect = object->AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto& image = object->AddComponent<engine::UiImage>();
    image.SetSpritePath(sprite);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

AdsVideoCard& AdsVideoCard::Open(const std::string& platform, int adType, const std::string& unitId) {
    auto root = engine::GameObject::Create(kObjectName);
    root->DontDestroyOnLoad();
    root->AddComponent<engine::RectTransform>();
    auto& canvas = root->AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(kSortOrder);

    // The shade covers the screen and takes every touch while the card stands.
    auto shadeObject = engine::GameObject::Create("Shade", &root->Transform());
    auto& shadeRect = shadeObject->AddComponent<engine::RectTransform>();
    shadeRect.SetAnchors({0, 0}, {1, 1});
    shadeRect.SetOffsetMin({0, 0});
    shadeRect.SetOffsetMax({0, 0});
    auto& shade = shadeObject->AddComponent<engine::UiImage>();
    shade.SetColor(kShade);
    shade.SetRaycastTarget(true);

    engine::Transform& card =
        Image("Card", shadeObject->Transform(), "Sprite/UI/Panel_Dark", kCardSize, {}).Transform();
    Image("Glow", card, "Sprite/UI/Starburst", kGlowSize, {0, kIconY});
    Image("Icon", card, "Sprite/UI/Icon_Coin", kIconSize, {0, kIconY});
    Image("BarBack", card, "Sprite/UI/Bar_Back", kBarSize, {0, kBarY});
    engine::UiImage& bar = Image("Bar", card, "Sprite/UI/Bar_Fill_Gold", kBarSize, {0, kBarY});
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillAmount(0);

    AdsVideoCard& view = root->AddComponent<AdsVideoCard>();
    view.platform_ = platform;
    view.adType_ = adType;
    view.unitId_ = unitId;
    view.openedAt_ = RealNow();
    view.bar_ = engine::Ref<engine::UiImage>(&bar);
    return view;
}

void AdsVideoCard::Update() {
    if (finished_) return;
    const double elapsed = RealNow() - openedAt_;
    if (bar_) bar_->SetFillAmount(static_cast<float>(elapsed / kShowSeconds));
    if (elapsed < kShowSeconds) return;
    finished_ = true;
    LocalMediationManager::FinishShow(platform_, adType_, unitId_);
    engine::Destroy(GameObject());
}

}  // namespace game
