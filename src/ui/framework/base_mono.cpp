/*
 * Supplies the default behaviour that a window view keeps unless it overrides it.
 */
#include "ui/framework/base_mono.h"

#include "engine/core/fields.h"

namespace game {

void BaseMono::OpenAsMdiWnd() { GameObject().SetActive(true); }

void BaseMono::OnMdiSelected(bool) {}

// An override must call this too, or the visitor never sees these two flags.
void BaseMono::Fields(engine::FieldVisitor& visitor) {
    visitor("isALLWnd", isALLWnd);
    visitor("isScaleOpen", isScaleOpen);
}

engine::Delegate<void()> BaseMono::ClickMethod(std::string_view) { return {}; }

}  // namespace game
