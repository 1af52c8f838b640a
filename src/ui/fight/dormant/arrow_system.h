#pragma once
/// The arena's arrow at the screen's edge that points at a teammate or the leading rival. No
/// run has teammates or rivals, so nothing shows it.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Label;
class UiImage;
}  // namespace engine

namespace game {

class PlayerCtrl;

/// One look of the arrow: its turning image, its head, the name and the head icon.
struct ArrowPart {
    engine::Ref<engine::UiImage> rotateImage;
    engine::Ref<engine::GameObject> arrowHeadObj;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::GameObject> Head_Root_Obj;
    engine::Ref<engine::UiImage> HeadIcon_Image;
    engine::Ref<engine::UiImage> Circle_Image;
};

class ArrowSystem : public engine::Component {
public:
    static constexpr int kNormalPart = 0;
    static constexpr int kTeammateFirstPart = 1;
    static constexpr int kOtherTeamFirstPart = 2;

    /// Makes part `index` current and shows only its image, circle and head; a bad index is
    /// logged and changes nothing.
    void SetPartActive(int index);
    void SetArrowStateToNormal() { SetPartActive(kNormalPart); }
    void SetArrowStateToTeammateFirst() { SetPartActive(kTeammateFirstPart); }
    void SetArrowStateToOtherTeamFirst() { SetPartActive(kOtherTeamFirstPart); }
    /// Moves the arrow so that the current part's head lands on (x, y) at depth 0.
    void SetPosition(float x, float y);
    /// Turns the current part's image.
    void SetRotateAngle(engine::Vec3 angles);
    void SetEnable();
    void SetDisable();
    void RefreshData() {}

    int nowIndex = 0;
    std::vector<ArrowPart> arrowPart_List;
    engine::Ref<PlayerCtrl> playerCtrl;

private:
    const ArrowPart* Current() const;
};

}  // namespace game
