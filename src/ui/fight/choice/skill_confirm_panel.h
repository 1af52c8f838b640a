#pragma once
/// The confirmation of one chosen passive: its icon, quality frame, name and description,
/// the take button and, where the passive may be doubled, a video button that gives it twice
/// (the plain take then shrinks to a link under it).
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

struct PassiveData;
class SkillPanelBase;

class SkillConfirmPanel : public BaseMono {
public:
    static constexpr int kTitleText = 2095;
    static constexpr int kGetText = 2071;
    static constexpr int kVideoText = 2072;
    static constexpr int kVideoDescText = 2073;

    SkillConfirmPanel() { isALLWnd = false; }

    void OnOpen(const PassiveData& dt, const std::string& doubleChosenID, SkillPanelBase* panel,
                bool isHideADS);
    /// A passive won elsewhere: doubling is offered for stat passives in every mode.
    void OpenByOtherPanel(const PassiveData& dt);
    /// Takes the passive.
    void OnClick();
    /// Takes it twice, after a rewarded video.
    void OnVideoClick();
    void Close();

    bool IsOpen() const;
    /// Whether the video button (the double) is offered.
    bool DoubleOffered() const;
    const PassiveData* Current() const { return _curDt; }

    engine::Ref<engine::Label> txtTitle, NameTxt, DescTxt, Language_Get, Language_Video, Language_VideoDesc;
    engine::Ref<engine::UiImage> Icon, QualityIcon;
    engine::Ref<engine::GameObject> NormalGetBtn, VideoBtn, GetUnderline;

protected:
    void OnEnable() override;
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void Show(const PassiveData& dt, bool offerDouble);
    /// The video button shown or not; the plain take becomes a link under it when shown.
    void SetDoubleStyle(bool offerDouble);

    const PassiveData* _curDt = nullptr;
    bool isHideADS = false;
};

}  // namespace game
