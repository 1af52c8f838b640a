#pragma once
/// The detail popup of one passive: name in its quality colour, icon on frame and background,
/// and description; "? ? ?" with no icon or text for a locked cell.
#include "config/passive/ref_passive_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndPassiveDetailMono : public BaseMono {
public:
    WndPassiveDetailMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> Txt_Title;
    /// Its parent is the icon frame.
    engine::Ref<engine::UiImage> Icon;
    engine::Ref<engine::UiImage> Quality_Icon;
    engine::Ref<engine::UiImage> QualityBG_Icon;
    engine::Ref<engine::Label> CombineSkillName;
    engine::Ref<engine::Label> CombineSkillDesc;
    engine::Ref<engine::GameObject> CloseBtn;
    /// The locked placeholder.
    engine::Ref<engine::GameObject> Empty;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndPassiveDetail : public BaseWndSingleton<WndPassiveDetail, WndPassiveDetailMono> {
public:
    static constexpr int kTitleText = 2178;

    using BaseWndSingleton::OnInit;
    void OnInit(WndPassiveDetailMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;

    /// Fills the popup; the cell opens it first. The description gets the passive's values
    /// for the fight's hero while there is one, else two empty arguments.
    void RefreshData(const PassiveData& passive, bool isLock);

private:
    void BindClose();
    void OnClickClose(engine::GameObject* go);
};

}  // namespace game
