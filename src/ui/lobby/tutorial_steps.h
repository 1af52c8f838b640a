#pragma once
/// The lobby tutorial's highlights as data: for each step, the text box it shows, the glow on
/// the lifted copy, where the pointing hand sits and what a press hides. `WndToutorial` runs
/// every step through one highlight routine with its row; what a press then does, and when a
/// step may go on (a list that has to fill first), stays with the guide's code.
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace game::tutorial {

/// Every highlight of the guides, in the order the main chain meets them.
enum class Step {
    ShopTab,
    EquipTab,
    TalentTab,
    EndlessTab,
    FreeChest,
    WeaponSlot,
    ReplaceWeapon,
    ChooseWeapon,
    FastPut,
    FeedButton,
    CloseUpgrade,
    RelicSlot,
    ChooseRelic,
    EndlessEntry,
    TalentRow,
    ExtraWeapon,
};

/// Where the hand stands relative to the copy.
enum class HandPlace {
    /// Upright, `handY` below the copy (negative: below).
    Below,
    /// Upside down above the copy, half the tab bar's height plus `handY` over its centre.
    AboveBar,
};

struct StepRow {
    Step step;
    /// The text box: title and description ids and its height on the layer; a title of 0
    /// leaves the box as it stands.
    int title = 0;
    int desc = 0;
    float boxY = 0;
    /// The glow template's name under the glow folder; empty for none.
    std::string_view glow;
    engine::Vec3 glowScale{1, 1, 1};
    /// The glow is drawn behind the copy's content.
    bool glowBehind = false;
    HandPlace hand = HandPlace::Below;
    float handY = 0;
    /// The copy's press feedback is switched off.
    bool pressEffectOff = false;
    /// A press hides the text box as well.
    bool pressHidesBox = false;
    /// The copy's scale; 1 is the copy's default.
    float copyScale = 1;
};

inline constexpr int kTipTitle = 2083;
inline constexpr int kEndlessTitle = 2342;
/// The equipment tab's three descriptions: the new weapon, its upgrade and the relic. The
/// next step replaces the box's texts, so the tab's press leaves the box up.
inline constexpr int kNewEquipText = 2298;
inline constexpr int kUpgradeText = 2337;
inline constexpr int kRelicText = 2336;

// clang-format off
inline constexpr std::array<StepRow, 16> kSteps{{
    {Step::ShopTab,          kTipTitle,     2296, -300, "Shop_1_glow",      {1, 1, 1},       true,  HandPlace::AboveBar, 40,  false, true},
    {Step::EquipTab,         kTipTitle,     kNewEquipText, -300, "Equip_1_glow", {1, 1, 1},    false, HandPlace::AboveBar, 40,  false, false},
    {Step::TalentTab,        kTipTitle,     2301, -200, "Talent_1_glow",    {1, 1, 1},       true,  HandPlace::AboveBar, 40,  false, true},
    {Step::EndlessTab,       kEndlessTitle, 2340, -200, "Stage_Glow",       {0.95f, 0.9f, 1}, false, HandPlace::AboveBar, 40,  false, true},
    {Step::FreeChest,        kTipTitle,     2297,  700, "Shop_Btn_5_Glow",  {1, 1, 1},       false, HandPlace::Below,   -400, true,  true},
    {Step::WeaponSlot,       kTipTitle,     2299, -300, "Quality_glow_Blue", {1, 1, 1},      false, HandPlace::Below,   -100, false, true},
    {Step::ReplaceWeapon,    kTipTitle,     2339, -300, "BtnUse_glow",      {1.14f, 1, 1},   false, HandPlace::Below,   -160, true,  true},
    {Step::ChooseWeapon,     0,             0,     0,   "BtnUse_glow",      {1, 1, 1},       false, HandPlace::Below,   -160, true,  false},
    {Step::FastPut,          kTipTitle,     2337, -300, "BtnUse_glow",      {1.05f, 0.78f, 1}, false, HandPlace::Below, -160, true,  false},
    {Step::FeedButton,       kTipTitle,     2338, -300, "BtnUse_glow",      {1.15f, 0.9f, 1}, false, HandPlace::Below,  -160, true,  true},
    {Step::CloseUpgrade,     0,             0,     0,   "",                 {1, 1, 1},       false, HandPlace::Below,   -160, true,  false},
    {Step::RelicSlot,        kTipTitle,     2300, -520, "Quality_glow_Blue", {1.1f, 1.1f, 1.1f}, true, HandPlace::Below, -220, false, true, 0.9f},
    {Step::ChooseRelic,      0,             0,     0,   "BtnUse_glow",      {1, 0.8f, 1},    false, HandPlace::Below,   -160, true,  false},
    {Step::EndlessEntry,     kEndlessTitle, 2343,  0,   "BtnUse_glow",      {0.85f, 0.9f, 1}, false, HandPlace::Below,   -160, false, true},
    {Step::TalentRow,        kTipTitle,     2302, -200, "BtnUse_glow",      {1.2f, 0.9f, 1}, true,  HandPlace::Below,   -140, true,  true},
    {Step::ExtraWeapon,      kTipTitle,     2295, -300, "",                 {1, 1, 1},       false, HandPlace::AboveBar, 80,  true,  false, 0.9f},
}};
// clang-format on

constexpr bool InStepOrder() {
    for (size_t i = 0; i < kSteps.size(); ++i)
        if (static_cast<size_t>(kSteps[i].step) != i) return false;
    return true;
}
static_assert(InStepOrder(), "the rows follow the steps' order");

/// The row of a step.
constexpr const StepRow& RowOf(Step step) { return kSteps[static_cast<size_t>(step)]; }

/// The endless entry's box height, by the entry's row: the lower rows have the box above them.
/// The hand needs no such row term: it is placed from the fight button's place on the screen,
/// so it stands under that button on every row.
constexpr float EndlessBoxY(int index) { return index >= 2 ? 600.0f : -400.0f; }

/// The hand's offset from the copy for a row, given the tab bar's height.
constexpr engine::Vec2 HandOffset(const StepRow& row, float barHeight) {
    return row.hand == HandPlace::AboveBar ? engine::Vec2{0, barHeight / 2 + row.handY}
                                           : engine::Vec2{0, row.handY};
}

}  // namespace game::tutorial
