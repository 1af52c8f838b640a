/*
 * Drives the label and the fill image of a cool-down from one remaining time that a routine lowers
 * each frame.
 */
#include "ui/framework/components/cool_down_mask.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/world.h"

namespace game {

void SingleItemCD::Fields(engine::FieldVisitor& v) {
    v("CDMask_Root_Obj", CDMask_Root_Obj)("ChatCD_Time", ChatCD_Time)("CD_Image", CD_Image)("CD_Text",
                                                                                            CD_Text);
}

void SingleItemCD::BeginCD() {
    if (!GameObject().ActiveSelf()) GameObject().SetActive(true);
    StartRoutine(CountDown());
}

engine::Routine SingleItemCD::CountDown() {
    if (CDMask_Root_Obj) CDMask_Root_Obj->SetActive(true);
    float remaining = ChatCD_Time;
    while (true) {
        // The clamp makes the last pass write 0.0 and an empty fill; the exit test follows the
        // wait, so that state stands until the frame ends.
        remaining = std::max(remaining - engine::World::Current().Time().deltaTime, 0.0f);
        if (CD_Text) CD_Text->SetText(fmt::format("{:.1f}", remaining));
        // With 3 seconds set and 1.5 left the fill is 0.5.
        if (CD_Image) CD_Image->SetFillAmount(ChatCD_Time > 0 ? remaining / ChatCD_Time : 0);
        co_await engine::WaitEndOfFrame{};
        if (remaining <= 0) break;
    }
    if (CDMask_Root_Obj) CDMask_Root_Obj->SetActive(false);
}

}  // namespace game
