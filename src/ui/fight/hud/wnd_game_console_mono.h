#pragma once
/// The view of the head-up display (`WndGameConsole`): its labels, bar, stage strip, banner
/// and the targets of the fly-ins, bound from the display's layout.
#include <string_view>

#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"

namespace engine {
class GameObject;
class Label;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class DropRoot;

class WndGameConsoleMono : public BaseMono {
public:
    WndGameConsoleMono() { isALLWnd = false; }

    /// The pause button.
    engine::Ref<engine::GameObject> btnSuspend;
    /// The stage icon; its parent is the stage strip.
    engine::Ref<engine::UiImage> LevelIcon;
    engine::Ref<engine::UiImage> LevelElementIcon;
    engine::Ref<engine::Label> txtStage;
    /// The experience bar's fill.
    engine::Ref<engine::UiImage> slider;
    engine::Ref<engine::Label> txtGold;
    /// The run level.
    engine::Ref<engine::Label> Level;
    /// The warning banner; its first child slides in and out.
    engine::Ref<engine::GameObject> goWarning;
    engine::Ref<engine::Label> txtWarning;
    engine::Ref<game::DropRoot> dropRoot;
    /// Where equipment flies to.
    engine::Ref<engine::Transform> bagTrans;
    /// The red flash over the screen when the hero is hurt (the hero's `RoleState`).
    engine::Ref<engine::GameObject> HurtFlash;

    /// Where gold flies to: the first child of the gold label's parent, else the view itself.
    engine::Transform* transGold();

    engine::Delegate<void()> ClickMethod(std::string_view method) override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game
