#pragma once
/// The equipment page: the worn slots with the sum of their stats, the hero's model with the
/// worn weapons floating beside it, and a grid of the unworn pieces sorted by quality or by
/// part; it owns the equipment tab's red dot and the new marks, opens the merge window, and has
/// an exchange mode that marks the slots a piece could take.
///
/// Dormant: the shipped lobby's pager hosts the hero panel as its gear page and builds no view here.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/fx/ui_model_renderer.h"
#include "foundation/json/json_value.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/framework/components/view_records.h"
#include "ui/gear/gear_items.h"
#include "ui/gear/panel/wnd_new_equip_item.h"

namespace game {

class WndItemBagMono;

class WndNewEquipMono : public BaseMono {
public:
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Label> txtEquip;
    engine::Ref<engine::GameObject> goModelRoot;
    /// The worn slots (nodes "equipItem_" + slot key), in layout order.
    std::vector<EquipPartData> equipItem;
    /// The stats line.
    engine::Ref<engine::Label> txtATK;
    engine::Ref<engine::Label> txtCollect;
    engine::Ref<engine::GameObject> btnQuality;
    engine::Ref<engine::Label> txtQuality_Language;
    engine::Ref<engine::GameObject> btnPosition;
    engine::Ref<engine::Label> txtPosition_Language;
    engine::Ref<engine::GameObject> btnCombine;
    engine::Ref<engine::Label> txtCombine;
    /// The grid's parent and its cell template (kept hidden).
    engine::Ref<engine::GameObject> objGrid;
    engine::Ref<engine::GameObject> wndItem;
    /// The exchange mode's overlay.
    engine::Ref<engine::GameObject> maskButton;
    /// The pager has the page selected.
    bool isSelected = false;
    /// The grid cells made so far, in grid order.
    std::vector<engine::Ref<WndItemBagMono>> lstItem;

    /// The pager shows the page: the page opens and its grid hands its swipes to the pager.
    void OpenAsMdiWnd() override;
    void OnMdiSelected(bool value) override;
    /// The grid cell of `index`, copied from the template when the grid has fewer; null
    /// without a template or a grid.
    WndItemBagMono* GetEmptyItemMono(int index);

    /// Starts the per-frame first fill, stopping one that runs.
    void StartGridFill();
    void StopGridFill();

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    engine::Ref<engine::RoutineState> gridFill_;
};

class WndNewEquip : public BaseWndSingleton<WndNewEquip, WndNewEquipMono> {
public:
    /// The unworn pieces, sorted, as the grid shows them.
    std::vector<EquipPtr> EquipData;
    /// 1 by quality, 2 by part (`equip_rules`); every opening sets it to 2.
    int _sortType = 1;
    /// The piece of the running exchange.
    EquipPtr exEquipInfo;
    /// One cell per slot view, by slot key, in view order.
    struct SlotCell {
        std::string key;
        std::unique_ptr<WndNewEquipItem> item;
    };
    std::vector<SlotCell> m_dic;
    engine::Ref<UIModelRenderer> modelRenderer;
    /// The worn map and the equipment map as read by the last refresh.
    JsonPtr _playerEquips;
    JsonPtr _playerEquipData;
    /// Worn pieces that can be upgraded.
    int canUpgrade = 0;
    /// The grid has been filled once.
    bool hasItemLoaded = false;
    /// Weapon holders beside the hero, by slot key.
    std::map<std::string, engine::Ref<engine::GameObject>> m_dicWeapons;
    /// The hero model shown ("Squire_UI").
    std::string curModel;
    /// The worn pieces' sums.
    int Hp = 0;
    int Atk = 0;
    /// The damage reduction of the stats line; nothing on this page computes one.
    float damageReduce = 0;

    ~WndNewEquip() override;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewEquipMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

    /// Re-reads the save and redraws slots, model, weapons and (once filled) the grid.
    void RefreshEquipGrid();
    void RefreshData();
    void RefreshGrid();
    void RefreshLocalText();
    void RefreshCurrency() { RefreshEquipGrid(); }
    void RefreshRedDot(bool ignoreNewEquipFlag);
    void ClearNewEquipFlag();
    /// The stats line; with `refresh` the slots are drawn again and the sums recounted.
    std::string GetAttrStr(bool refresh);

    /// The slot keys of `type` ("Weapon" gives "Weapon_1", "Weapon_2"): none → nullopt; one
    /// and not `allSlot` → that key; else the first empty one, or "" when all are taken.
    std::optional<std::string> TryGetEmptyPart(std::string_view type, bool allSlot) const;
    /// The first slot key (view order) that wears the unique id; "" when none.
    std::string GetEquipPart(std::string_view uniqueId) const;
    WndNewEquipItem* GetEquipItem(EquipType type, int index) const;
    int GetMaxMat(EquipType type) const;

    /// Exchange mode: the slots of the piece's kind are marked and the overlay waits.
    void StartExchange(const EquipPtr& item);
    /// The slot wearing `target` takes the exchanged piece instead; then the mode ends.
    void ExchangeEquip(const EquipPtr& target);
    void OverExchange(engine::GameObject* go = nullptr);
    void ResetScrollPos();

    void ShowModel(bool show, float textureSize);
    /// Every caller passes false; the model reloads only when the current hero changes.
    void ShowRoleModel(bool refresh);
    void ShowWeapons(bool show);
    void CreateWeapons(const std::string& key, const JsonPtr& playerEquips, const JsonPtr& playerEquipData);
    /// The pager selected or left the page.
    void OnMdiSelected(bool value);
    /// A grid cell's frame: the piece's detail opens.
    void OnClickCell(engine::GameObject* go);
    /// The first fill: one cell a frame.
    engine::Routine IE_RefreshGrid();

private:
    void Bind();
    void OnClickQuality(engine::GameObject* go);
    void OnClickPosition(engine::GameObject* go);
    void OnClickClose(engine::GameObject* go);
    void OnClickCombine(engine::GameObject* go);
    /// A slot marked in the exchange mode: the exchanged piece takes its place.
    void OnClickMarkedSlot(engine::GameObject* go);
    void OnHeroModel(UiModelItem& item);
    void OnWeaponModel(const std::string& key, const std::string& holderName, UiModelItem& item);
    /// Draws cell `index` with its piece and shows it.
    void DrawCell(WndItemBagMono& cell, int index);
};

}  // namespace game
