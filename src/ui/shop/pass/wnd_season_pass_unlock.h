#pragma once
/// The dialog that unlocks the season pass's second track for diamonds; it opens from the pass
/// window's purchase button and closes once the track is bought.
#include <string_view>

#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class GameObject;
class Label;
class UiImage;
}  // namespace engine

namespace game {

class WndSeasonPassUnlockMono : public BaseMono {
public:
    WndSeasonPassUnlockMono() { isALLWnd = false; }

    engine::Ref<engine::Label> txtMenuTitle;
    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle, txtDesc, txtUnlockTip;
    engine::Ref<engine::GameObject> btnUnlock;
    engine::Ref<engine::UiImage> imgCost;
    engine::Ref<engine::Label> txtCost;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndSeasonPassUnlock : public BaseWndSingleton<WndSeasonPassUnlock, WndSeasonPassUnlockMono> {
public:
    static constexpr int kCost = 300;
    static constexpr int kMenuTitleText = 2110;
    static constexpr int kTitleText = 2137;
    static constexpr int kDescText = 2126;
    static constexpr int kUnlockTipText = 2136;

    using BaseWndSingleton::OnInit;
    void OnInit(WndSeasonPassUnlockMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void UnlockOnClick(engine::GameObject* go = nullptr);

private:
    void Bind();
    void OnClickClose(engine::GameObject* go);
};

}  // namespace game
