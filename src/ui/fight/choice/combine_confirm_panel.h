#pragma once
/// The combination offer: the tapped passive, its partner and the passive the two combine
/// into. Taking the tapped half is free; both halves cost a rewarded video (the first offer
/// of an installation gives them through its guide).
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

struct PassiveData;

class CombineConfirmPanel : public BaseMono {
public:
    static constexpr int kTitleText = 2095;
    static constexpr int kAdsTitleText = 2287;
    static constexpr int kGetText = 2288;
    static constexpr int kVideoText = 2289;
    /// The first combination offer's guide: its text and the glow round the video button.
    static constexpr int kGuideText = 2345;
    static constexpr std::string_view kGuideGlow = "VideoBtnGlow";
    static constexpr engine::Vec3 kGuideGlowScale{1.2f, 1.2f, 1.2f};

    CombineConfirmPanel() { isALLWnd = false; }

    /// `dt1` the tapped passive, `dt2` its partner.
    void OnOpen(const PassiveData& dt1, const PassiveData& dt2);
    /// Takes the tapped half only.
    void OnClick();
    /// Both halves after a rewarded video.
    void OnVideoClick();
    /// Takes both halves.
    void NoVideoClick();
    void Close();

    bool IsOpen() const;
    const PassiveData* Combined() const { return _combined; }

    struct Slot {
        engine::Ref<engine::Label> NameTxt, DescTxt;
        engine::Ref<engine::UiImage> Icon, QualityIcon;
    };
    Slot slots[3];
    engine::Ref<engine::Label> txtTitle, Language_Get, Language_Video, AdsTitle, CombineNameTxt;
    engine::Ref<engine::GameObject> NormalGetBtn, VideoBtn;

protected:
    void OnEnable() override;
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    const PassiveData* _curDt1 = nullptr;
    const PassiveData* _curDt2 = nullptr;
    const PassiveData* _combined = nullptr;
};

}  // namespace game
