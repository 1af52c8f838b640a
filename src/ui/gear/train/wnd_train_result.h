#pragma once
/// The talent popup after a level bought with a video or an improvement: the talent before and
/// after, each in its quality frame with that quality's glow, and the description of both
/// values.
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndItemTrain;

class WndTrainResultMono : public BaseMono {
public:
    WndTrainResultMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtClose;
    engine::Ref<engine::UiImage> imgQuality_Old;
    engine::Ref<engine::UiImage> imgIcon_Old;
    engine::Ref<engine::UiImage> imgQuality_New;
    engine::Ref<engine::UiImage> imgIcon_New;
    engine::Ref<engine::Label> txtAttr;
    engine::Ref<engine::Label> txtAttr2;
    engine::Ref<engine::Label> txtImproveTxt;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndTrainResult : public BaseWndSingleton<WndTrainResult, WndTrainResultMono> {
public:
    static constexpr int kImproveTitle = 2201;
    static constexpr int kUpgradeTitle = 2202;
    static constexpr int kCloseText = 2044;
    static constexpr float kGlowScale = 1.4f;

    /// The glows of the quality before and after; gone with their frames.
    engine::Ref<engine::GameObject> fx1;
    engine::Ref<engine::GameObject> fx2;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndTrainResultMono* view) override;

    /// Shows the row's talent as the save holds it now against the talent one level lower
    /// (a level-up) or one quality lower (`isImprove`).
    void Open(const WndItemTrain& row, bool isImprove);
    /// A copy of the quality's glow ("Effect/UI/Quality_glow_…") as `parent`'s first child,
    /// its particles `scale` times as large when `scale` is above 0; null when the game has
    /// no such glow.
    static engine::GameObject* GetQualityFx(engine::GameObject* parent, int quality, float scale);

private:
    void Bind();
    void OnClickClose(engine::GameObject* go);
};

}  // namespace game
