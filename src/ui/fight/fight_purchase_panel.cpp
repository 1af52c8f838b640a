#include "ui/fight/fight_purchase_panel.h"

#include <string>

#include "ui/fight/ui_fight_base.h"

namespace game {

namespace {

// Set once at start-up, before any fight, and read only on the main thread.
PurchasePanelBuilder gBuilder = nullptr;

}  // namespace

void SetPurchasePanelBuilder(PurchasePanelBuilder builder) { gBuilder = builder; }

void BuildPurchasePanel(UIFightBase& ui) {
    if (!gBuilder) return;
    const std::string layout = std::string(UIFightBase::kLayoutFolder) + std::string(kPurchasePanelLayout);
    gBuilder(layout, ui);
}

}  // namespace game
