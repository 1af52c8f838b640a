#pragma once
/// The SDK layer's demonstration component: buttons that show a test video and a test
/// interstitial through the live advertisement path, and a social-network login. It belongs to
/// the SDK's own demonstration scene, which the game never loads.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// The answer of a social-network login: cancelled, or an error text, or the user's id.
struct SocialLoginResult {
    bool cancelled = false;
    std::string error;
    std::string userId;
};

/// The social-network login. A desktop build carries no social-network kit, so the login
/// always answers with an error.
SocialLoginResult SocialLogIn(std::string_view permission);

class DemoApp : public engine::Component {
public:
    static constexpr std::string_view TAG = "DemoApp";
    /// The tag of the social login's log lines.
    static constexpr std::string_view kSocialTag = "SocialNetwork";
    static constexpr std::string_view kReadPermission = "public_profile";
    static constexpr std::string_view kVideoButton = "AdVideo";
    static constexpr std::string_view kInsertButton = "AdInsert";
    static constexpr std::string_view kVideoPoint = "VideoTest";
    static constexpr std::string_view kInsertPoint = "InsertTest";
    static constexpr std::string_view kStepPoint = "AddStep";
    static constexpr std::string_view kDoneMessage = "看完广告的回调!";

    std::array<std::string, 3> m_insertLogicPoints{"GameWinInsert1", "GameWinInsert2", "GameWinInsert3"};
    /// The scene's social-network login button.
    engine::Ref<engine::Button> socialLoginButton;

    void ShowVideo();
    void ShowInsert();
    /// Shows the first insert point whose rules allow it, then tracks the step point.
    void OnPreShow();
    void OnSocialLogin();

protected:
    void Awake() override;
    void Update() override;
};

/// The placeholder of an editor-side simulated advert.
class UIMockAds {
public:
    static constexpr std::string_view TAG = "UIMockAds";
    static constexpr std::string_view kMessage = "这里应该调用编辑器里的广告模拟UI";

    /// Logs that no simulated advert exists, then runs `onComplete`.
    static void Show(const std::string& msg, const std::function<void()>& onComplete);
};

}  // namespace game
