/*
 * Draws the filled and the empty look of a feed slot, with `upNumInt` keeping the value on
 * display. A derived slot stores its own piece, then calls `ShowItem` or `ShowEmpty` for the parts
 * that both kinds have.
 */
#include "ui/gear/dormant/older_feed_slot.h"

#include <string>

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {
namespace {

/// The picture of an empty slot.
constexpr std::string_view kEmptyIcon = "Detail_Plus";

engine::GameObject* ObjectOf(const engine::Ref<engine::UiImage>& image) {
    return image.TryGet() ? &image->GameObject() : nullptr;
}

}  // namespace

void OlderFeedSlot::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The `||` chain stops at the first match, so one object fills at most one field.
    Keep(name, object, "icon_Img", icon_Img) || Keep(name, object, "qualitybar_Img", qualitybar_Img) ||
        Keep(name, object, "upNum", upNum) || Keep(name, object, "addBtn", addBtn) ||
        Keep(name, object, "reduceBtn", reduceBtn);
}

// A `feedValue` of 250 is kept as a number and drawn as "+250".
void OlderFeedSlot::ShowItem(int feedValue, std::string_view icon) {
    upNumInt = feedValue;
    CommonFunction::SetText(upNum, "+" + std::to_string(upNumInt));
    CommonFunction::SetObjActive(ObjectOf(qualitybar_Img), true);
    CommonFunction::SetIcon(icon_Img.TryGet(), icon);
}

// `itemIndex` is left alone here; `ClearInfo` of the derived slot sets it afterwards.
void OlderFeedSlot::ShowEmpty() {
    upNumInt = 0;
    CommonFunction::SetIcon(icon_Img.TryGet(), kEmptyIcon);
    CommonFunction::SetObjActive(ObjectOf(qualitybar_Img), false);
    CommonFunction::SetText(upNum, std::string());
    CommonFunction::SetObjActive(reduceBtn, false);
}

}  // namespace game
