#pragma once
/// The fight's diamond purchase panel (`UIFightBase::PurchasePanel`). The panel belongs to the
/// shop windows, a layer above the fight's interface, so they hand the fight their builder when
/// the program registers its components; the fight interface builds the panel with the others.
#include <string_view>

namespace game {

class UIFightBase;

/// Builds the panel from `layout` under `ui`, hidden, and keeps it in `ui.PurchasePanel`.
using PurchasePanelBuilder = void (*)(std::string_view layout, UIFightBase& ui);

/// The panel's layout under the fight's layout folder.
inline constexpr std::string_view kPurchasePanelLayout = "WndPurchase";

void SetPurchasePanelBuilder(PurchasePanelBuilder builder);

/// Builds the panel under the fight interface, hidden until a control opens it, and keeps it in
/// `ui.PurchasePanel`; nothing without a builder.
void BuildPurchasePanel(UIFightBase& ui);

}  // namespace game
