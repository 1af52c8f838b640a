#pragma once
/// The names of the lobby events (see messenger.h), and the rule that makes a red-dot name.
///
/// A name's text agrees with its constant, except the red-dot names, whose page keys the
/// texts write in capitals, and `RefreshRelicWhenUpdate`, which reads "RefreshRelicWhenAdded".
/// Payloads: none unless noted; red-dot events carry a text (empty hides the dot, any other
/// text shows it on the dot).
#include <string>
#include <string_view>

namespace game {

struct MessengerEvent {
    static constexpr std::string_view RefreshCurrency = "RefreshCurrency";
    static constexpr std::string_view RefreshLocalText = "RefreshLocalText";
    static constexpr std::string_view RefreshEquipData = "RefreshEquipData";
    /// int: the chest key kind, 1 normal, 2 epic.
    static constexpr std::string_view RefreshKeyState = "RefreshKeyState";
    static constexpr std::string_view RefreshGuarantState = "RefreshGuarantState";
    static constexpr std::string_view RefreshRedDot_Equip = "RefreshRedDot_EQUIP";
    static constexpr std::string_view RefreshRedDot_Shop = "RefreshRedDot_SHOP";
    static constexpr std::string_view RefreshRedDot_SPReward = "RefreshRedDot_SEASONPASS";
    static constexpr std::string_view RefreshRedDot_Trial = "RefreshRedDot_TRIAL";
    /// Not in capitals, so no page key can make this name.
    static constexpr std::string_view RefreshRedDot_CombinePassive = "RefreshRedDot_CombinePassive";
    static constexpr std::string_view RefreshRedDot_Talent = "RefreshRedDot_TALENT";
    /// (task type, condition text, amount).
    static constexpr std::string_view TaskRecord = "TaskRecord";
    static constexpr std::string_view ResetSeason = "ResetSeason";
    static constexpr std::string_view UnlockSeason = "UnlockSeason";
    static constexpr std::string_view RefreshSeasonInfo = "RefreshSeasonInfo";
    static constexpr std::string_view RefreshSeasonReward = "RefreshSeasonReward";
    /// int.
    static constexpr std::string_view RefreshSeasonTask = "RefreshSeasonTask";
    /// Array of int.
    static constexpr std::string_view UpdateSeasonLevelSlider = "UpdateSeasonLevelSlider";
    /// Text: the page key.
    static constexpr std::string_view UnlockScrollButton = "UnlockScrollButton";
    static constexpr std::string_view RefreshDailyTask = "RefreshDailyTask";
    // Saved windows and senders use this text; the constant's name differs on purpose.
    static constexpr std::string_view RefreshRelicWhenUpdate = "RefreshRelicWhenAdded";
    static constexpr std::string_view RefreshVIP = "RefreshVIP";
    static constexpr std::string_view RefreshRoleWhenUpdate = "RefreshRoleWhenUpdate";
    static constexpr std::string_view RefreshEquipWhenUpdate = "RefreshEquipWhenUpdate";
    static constexpr std::string_view RefreshEquipedWhenUpdate = "RefreshEquipedWhenUpdate";
    static constexpr std::string_view RefreshEXPWhenUpdate = "RefreshEXPWhenUpdate";
    static constexpr std::string_view RefreshOfflineReward = "RefreshOfflineReward";
    static constexpr std::string_view RefreshFastLevelReward = "RefreshFastLevelReward";
    static constexpr std::string_view RefreshAchievementTaskUI = "RefreshAchievementTaskUI";
    static constexpr std::string_view RefreshMaxWeaponUI = "RefreshMaxWeaponUI";
    static constexpr std::string_view RefreshEndlessBattleInfo = "RefreshEndlessBattleInfo";

    /// "RefreshRedDot_" and the page key in capitals: "Equip" gives "RefreshRedDot_EQUIP".
    static std::string RefreshRedDot(std::string_view type);
};

}  // namespace game
