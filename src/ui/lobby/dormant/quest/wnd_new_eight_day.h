#pragma once
/// The older seven-day login bonus: diamonds a day, 20 to 80, claimed plainly or doubled after a
/// rewarded video. It shares the claim count and the last claim's date with the live sign-in
/// bonus, but writes that date as yyyymmdd, where the live bonus keeps seconds. Only the
/// buttons shown by the last redraw stop a second claim on one day: a claim checks nothing.
///
/// Dormant: the window manager binds no view to it and nothing opens it.
#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_sub_wnd_item.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/lobby/dormant/quest/quest_rules.h"

namespace game {

/// A day cell's view; its parts are children named like its fields.
class WndNewEightDayItemMono : public engine::Component {
public:
    /// The day shown, 1 to 7; set by the window's view from the cell's place.
    int itemId = 0;
    engine::Ref<engine::UiImage> imgItemIcon;
    engine::Ref<engine::Label> txtItemCount, txtItemName;
    engine::Ref<engine::GameObject> objItemHadGet;
    engine::Ref<engine::Label> txtItemHadGet_Language;
    engine::Ref<engine::GameObject> objToggleSign;

    static WndNewEightDayItemMono& AttachTo(engine::GameObject& cell, int day);
};

class WndNewEightDayItem : public BaseSubWndItem<WndNewEightDayItemMono> {
public:
    static constexpr int kClaimedText = 1021;
    static constexpr int kNameText = 1018;

    using BaseSubWndItem::BaseSubWndItem;

    std::array<int, quest_rules::kDays> _dayDatas = quest_rules::kDayDiamonds;

    /// Redraws the cell for the saved claims and today.
    void SetData();
};

class WndNewEightDayMono : public BaseMono {
public:
    WndNewEightDayMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> txtTitleName_Language;
    engine::Ref<engine::GameObject> objClose, objGet;
    engine::Ref<engine::Label> txtGet_Language;
    engine::Ref<engine::GameObject> objGetDisable;
    engine::Ref<engine::Label> txtGetDisable_Language;
    engine::Ref<engine::GameObject> objDoubleGet;
    engine::Ref<engine::Label> txtDoubleGet_Language;
    /// Days 1 to 7, by the node names "dayItem_1" to "dayItem_7".
    std::array<engine::Ref<WndNewEightDayItemMono>, quest_rules::kDays> dayItems;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewEightDay : public BaseWndSingleton<WndNewEightDay, WndNewEightDayMono> {
public:
    static constexpr int kTitleText = 1017;
    static constexpr int kGetText = 1020;
    static constexpr int kClaimedText = 1021;
    static constexpr int kDoubleText = 1019;

    std::array<int, quest_rules::kDays> _dayDatas = quest_rules::kDayDiamonds;
    /// Today as yyyymmdd, set on each redraw.
    int _nowDay = 0;
    std::array<std::unique_ptr<WndNewEightDayItem>, quest_rules::kDays> _items;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewEightDayMono* view) override;
    void OnOpen() override;

    void OnData();
    /// Pays the next day's diamonds (twice with `_isDouble`) and moves the count on.
    void GetLoginReward(bool _isDouble);

    void OnClickClose(engine::GameObject* go);
    void OnClickGet(engine::GameObject* go);
    void OnClickDoubleGet(engine::GameObject* go);

private:
    void Bind();
};

/// Today as yyyymmdd by the lobby's clock.
int LobbyToday();

}  // namespace game
