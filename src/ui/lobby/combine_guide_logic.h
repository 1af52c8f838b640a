#pragma once
/// The third step of the lobby's hand guide: a mask over the main window, the objects to touch
/// lifted above it, the two item icons drawn above those, a tip and the hand's "newbie3"
/// animation. It shows only at hand-guide level 2, and hiding it moves the level to 3.
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class GameObject;
class Label;
}  // namespace engine

namespace game {

class CombineGuideLogic : public engine::Component {
public:
    static constexpr int kGuideLevel = 2;
    static constexpr int kTipsText = 1050;
    /// Drawn above the mask, and the icons above those.
    static constexpr int kTouchOrder = 301;
    static constexpr int kIconOrder = 302;
    static constexpr int kRestOrder = 100;
    static constexpr const char* kHandState = "newbie3";

    void Fields(engine::FieldVisitor& v) override;

    /// Only at hand-guide level 2.
    void Show();
    /// Puts the touched objects and the icons back and moves the hand guide to level 3.
    void Hide();

    engine::Ref<engine::GameObject> ImageMask;
    std::vector<engine::Ref<engine::GameObject>> Touchs;
    /// Two objects whose first child is an item icon.
    std::vector<engine::Ref<engine::GameObject>> Icons;
    engine::Ref<engine::GameObject> Step3;
    engine::Ref<engine::Label> Step3Tips;
    engine::Ref<engine::Animator> HandAnim;
    bool show = false;

protected:
    void Update() override;

private:
    /// The first child of each icon holder, while both have one.
    std::vector<engine::GameObject*> IconChildren() const;
};

}  // namespace game
