#pragma once
/// A button's cool-down mask: shown for `ChatCD_Time` seconds, its image filled to the share
/// of time left and its label counting down with one decimal.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace game {

class SingleItemCD : public engine::Component {
public:
    engine::Ref<engine::GameObject> CDMask_Root_Obj;
    /// Seconds of scaled time.
    float ChatCD_Time = 3;
    engine::Ref<engine::UiImage> CD_Image;
    engine::Ref<engine::Label> CD_Text;

    /// Shows the mask and counts down; activates the component's own object when needed.
    void BeginCD();

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Routine CountDown();
};

}  // namespace game
