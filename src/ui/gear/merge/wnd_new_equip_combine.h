#pragma once
/// The merge window: three identical unworn pieces go into the merge slots from a grid of
/// candidates and, for diamonds, become one piece of the next quality at level 1; the upgrade
/// material spent on the used pieces comes back.
///
/// The slots' pieces live in `slots` (the rules, `combine_rules.h`); the slot cells only show
/// them. Nothing is kept between openings: every opening empties the slots and rebuilds the
/// grid from the save.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling.h"
#include "foundation/json/json_value.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"
#include "ui/gear/merge/combine_rules.h"

namespace game {

class WndNewEquipItem;
class WndNewEquipItemMono;
class WndItemBagMono;

class WndNewEquipCombineMono : public BaseMono {
public:
    WndNewEquipCombineMono() { isScaleOpen = true; }

    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle;
    /// The merge slots, in view order: the children of the node "combineItems".
    std::vector<engine::Ref<WndNewEquipItemMono>> combineItems;
    engine::Ref<engine::GameObject> btnCombine;
    /// The price group of the merge button.
    engine::Ref<engine::GameObject> btnCombine_diamond_root;
    engine::Ref<engine::Label> txtCombine;
    engine::Ref<engine::Label> txtCombine_DiamondCost;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::GameObject> goMaterial;
    engine::Ref<engine::UiImage> imgMaterial;
    engine::Ref<engine::Label> txtMaterial;
    engine::Ref<engine::RecyclingGrid> LoopScrollView;
    /// The grid's cell template (kept hidden); the grid pools cells under its name.
    engine::Ref<engine::GameObject> wndItem;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewEquipCombine : public BaseWndSingleton<WndNewEquipCombine, WndNewEquipCombineMono> {
public:
    static constexpr int kTitleText = 2066;
    static constexpr int kCombineText = 2067;
    static constexpr int kDescText = 2138;

    WndNewEquipCombine();
    ~WndNewEquipCombine() override;

    /// One cell per slot view, in view order.
    std::vector<std::unique_ptr<WndNewEquipItem>> combineItems;
    /// What the slots hold.
    combine_rules::CombineSlots slots;
    /// The price of the current merge; the last computed one while the slots are not full.
    int diamondCost = combine_rules::kFirstDiamondCost;
    /// The grid's candidates in display order.
    std::vector<ItemPtr> _equipDatas;
    /// The owned-equipment map and the worn map as read by the last grid build.
    JsonPtr _playerEquipData;
    JsonPtr _playerEquips;
    /// The material that a merge of the current slots gives back, and its item id.
    int mat = 0;
    int matId = 0;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewEquipCombineMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;

    /// Puts a candidate into the first empty merge slot.
    void Select(const ItemPtr& item);
    /// Takes an item out of the merge slots.
    void Inverse(const ItemPtr& item);
    bool isFull() const { return slots.IsFull(); }
    bool isCheck(const std::string& uniqueId) const { return slots.IsCheck(uniqueId); }
    int GetDiamondCost() const;
    /// Recomputes `mat` and `matId` from the slots and shows them.
    void CheckReturnMats();
    /// Merges the full slots (the price already paid): removes the used pieces, adds the new
    /// one, opens the result and gives the material back.
    void CombineOnClick(engine::GameObject* go);
    void RefreshGrid();
    /// Greys the images under `target` or gives them their look back; clicks still arrive.
    void SetGray(engine::GameObject* target, bool on);
    /// The grid's cell for candidate `itemIndex`, or null.
    engine::GameObject* OnGetItemByRowColumn(int itemIndex);

private:
    void Bind();
    void OnClickClose(engine::GameObject* go);
    /// The merge button: pays, then merges.
    void OnClickCombine(engine::GameObject* go);
    void Combine() { CombineOnClick(nullptr); }
    /// The result row of the slots' merge exists; logs when it does not.
    bool HasResultRow() const;
    /// Shows the slots' pieces in their cells and redraws the grid.
    void ShowSlots();
    void ShowPrice();
    void RedrawGrid();
};

}  // namespace game
