#pragma once
/// The information popup: a title and a text, always the game's one explanation.
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndCommonInfoMono : public BaseMono {
public:
    /// Overlays: opening it hides no window below.
    WndCommonInfoMono() { isALLWnd = false; }

    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> txtContent;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndCommonInfo : public BaseWndSingleton<WndCommonInfo, WndCommonInfoMono> {
public:
    static constexpr int kTitleText = 2163;
    static constexpr int kContentText = 2164;

    using BaseWndSingleton::OnInit;
    void OnInit(WndCommonInfoMono* _T2) override;
    using BaseWndSingleton::OnOpen;
    /// Opens with the title 2163 and the text 2164, whatever ids are passed.
    void OnOpen(int titleId, int contentId);

private:
    void OnClickClose(engine::GameObject* obj);
};

}  // namespace game
