#pragma once
/// The older drop-chance table: six rows of a reward and its chance in percent.
///
/// Dormant: the window manager binds no view to it and nothing opens it.
#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_sub_wnd_item.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/lobby/dormant/challenge/challenge_rules.h"

namespace game {

/// A row's view; its parts are children named like its fields.
class WndNewChanceItemMono : public engine::Component {
public:
    /// The reward's text id and its chance in percent; set by the window's view.
    int itemId = 0;
    int itemValue = 0;
    engine::Ref<engine::Label> txtItemName, txtItemValue;

    static WndNewChanceItemMono& AttachTo(engine::GameObject& row, challenge_rules::ChanceRow data);
};

class WndNewChanceItem : public BaseSubWndItem<WndNewChanceItemMono> {
public:
    using BaseSubWndItem::BaseSubWndItem;
    void SetData();
};

class WndNewChanceMono : public BaseMono {
public:
    static constexpr size_t kRows = challenge_rules::kChanceRows.size();

    WndNewChanceMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Label> txtTitle;
    /// Rows by the node names "item_1" to "item_6".
    std::array<engine::Ref<WndNewChanceItemMono>, kRows> items;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewChance : public BaseWndSingleton<WndNewChance, WndNewChanceMono> {
public:
    static constexpr int kTitleText = 1080;

    std::array<std::unique_ptr<WndNewChanceItem>, WndNewChanceMono::kRows> _items;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewChanceMono* view) override;
    void OnOpen() override;
    void OnClickClose(engine::GameObject* go);
};

}  // namespace game
