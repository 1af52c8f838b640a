/*
 * Wires two advert buttons and a login button to the live SDK and advert adapter. Awake starts the
 * SDK layer before it asks for the adapter, and Update passes each frame on to that layer. The
 * show methods look the adapter up afresh and do nothing while there is none.
 */
#include "services/ads/dormant/demo_app.h"

#include "engine/scene/game_object.h"
#include "engine/ui/widgets.h"
#include "services/ads/ads_adapter.h"
#include "services/sdk/game_debug.h"
#include "services/sdk/tolvane_plugin.h"

namespace game {

using TLPlugin::GameDebug;
using TLPlugin::TolvanePlugin;

namespace {

// If the object or its button is missing, the handler is dropped without a log line.
void BindButton(std::string_view name, engine::Delegate<void()> handler) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
        button->onClick.Add(std::move(handler));
}

Callback<> Done() {
    return Callback<>::From([] { GameDebug::Log(DemoApp::TAG, DemoApp::kDoneMessage); });
}

}  // namespace

SocialLoginResult SocialLogIn(std::string_view /*permission*/) {
    return SocialLoginResult{false, "no social network on this platform", ""};
}

void DemoApp::Awake() {
    TolvanePlugin::SetDevelopMode(true);
    TolvanePlugin::InitPlugins();
    BindButton(kVideoButton, engine::Delegate<void()>::Bind<&DemoApp::ShowVideo>(*this));
    BindButton(kInsertButton, engine::Delegate<void()>::Bind<&DemoApp::ShowInsert>(*this));
    if (socialLoginButton)
        socialLoginButton->onClick.Add(engine::Delegate<void()>::Bind<&DemoApp::OnSocialLogin>(*this));
    if (AdsAdapter* ads = AdsAdapter::Instance()) ads->Init(nullptr);
}

void DemoApp::Update() { TolvanePlugin::Update(); }

void DemoApp::ShowVideo() {
    if (AdsAdapter* ads = AdsAdapter::Instance()) ads->ShowAds(kVideoPoint, Done());
}

void DemoApp::ShowInsert() {
    if (AdsAdapter* ads = AdsAdapter::Instance()) ads->ShowAds(kInsertPoint, Done());
}

void DemoApp::OnPreShow() {
    AdsAdapter* ads = AdsAdapter::Instance();
    if (!ads) return;
    for (const std::string& point : m_insertLogicPoints) {
        // The array order is the priority: if the first point is refused and the second allowed,
        // the second is shown and the third is not asked.
        if (ads->IsActive(point, true)) {
            ads->ShowAds(point, Callback<>());
            break;
        }
    }
    // Asked only for the tracking events it sends.
    ads->IsActive(kStepPoint, true);
}

void DemoApp::OnSocialLogin() {
    const SocialLoginResult result = SocialLogIn(kReadPermission);
    // A cancelled login logs nothing; otherwise an empty error text means success. SocialLogIn
    // above answers with an error text, so its result takes the error branch.
    if (result.cancelled) return;
    if (result.error.empty()) {
        GameDebug::Log(kSocialTag, result.userId);
    } else {
        GameDebug::LogError(kSocialTag, result.error);
    }
}

void UIMockAds::Show(const std::string& /*msg*/, const std::function<void()>& onComplete) {
    GameDebug::LogError(TAG, kMessage);
    // The completion runs although nothing was shown, so a caller waiting for the advert goes on;
    // an empty function is skipped.
    if (onComplete) onComplete();
}

}  // namespace game
