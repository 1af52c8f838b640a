#pragma once
/// The bag: every owned weapon and sub-weapon on one tab and every owned relic on the other, worn or not; a
/// tap opens the piece's upgrade panel, and the merge button leads to the merge window.
///
/// Both tabs are recycling grids, so a bag of any size makes only the cells in view; the grids
/// copy one cell template, `WndBagItem`.
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

/// One bag cell; its parts are children named like its fields.
class WndBagItem : public engine::Component {
public:
    /// The quality frame, also the tap area.
    engine::Ref<engine::UiImage> quality_Img;
    engine::Ref<engine::UiImage> icon_Img;
    engine::Ref<engine::UiImage> type_Img;
    engine::Ref<engine::GameObject> improveRoot;
    /// The worn mark and its label.
    engine::Ref<engine::GameObject> equipedRoot;
    engine::Ref<engine::Label> equipedTxt;
    engine::Ref<engine::Label> txtNum;
    /// The level.
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::Label> txtImprove;

    /// Exactly one is set.
    EquipPtr equipInfo;
    RelicPtr relicInfo;
    bool hasEquiped = false;

    /// The cell on `cell`, added when missing, with its parts found and its tap bound.
    static WndBagItem& AttachTo(engine::GameObject& cell);
    void FindParts();

    void SetData(const EquipPtr& equip);
    void SetData(const RelicPtr& relic);
    /// Opens the piece's upgrade panel in bag mode.
    void OpenDetail();

private:
    void OnClick(engine::GameObject* go);
    void ShowWorn(bool worn);
};

class WndBagMono : public BaseMono {
public:
    WndBagMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> title;
    engine::Ref<engine::GameObject> closeBtn;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::GameObject> combineBtn;
    /// The merge button's label.
    engine::Ref<engine::Label> combineBtnTxt;
    /// Shown over a tab that has nothing to list.
    engine::Ref<engine::Label> txtEmpty;
    engine::Ref<engine::UiImage> tagButton_Equip;
    engine::Ref<engine::Label> tagButton_Equip_txt;
    engine::Ref<engine::UiImage> tagButton_Relic;
    engine::Ref<engine::Label> tagButton_Relic_txt;
    engine::Ref<engine::RecyclingGrid> LoopListView_Equip;
    engine::Ref<engine::RecyclingGrid> LoopListView_Relic;
    /// The cell template of both grids (kept hidden).
    engine::Ref<engine::GameObject> bagItem;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndBag : public BaseWndSingleton<WndBag, WndBagMono> {
public:
    static constexpr int kTitleText = 2363;
    static constexpr int kEquipTabText = 2236;
    static constexpr int kRelicTabText = 2222;
    static constexpr int kCombineText = 2060;
    static constexpr int kWornText = 2223;
    static constexpr int kEmptyText = 20500;
    /// The tab tints, selected and not.
    static constexpr engine::Color kTagSelected = engine::Color::Rgb(0x48446B);
    static constexpr engine::Color kTagOther = engine::Color::Rgb(0x817E9A);

    /// The tabs' pieces, in display order.
    std::vector<EquipPtr> equipData;
    std::vector<RelicPtr> relicData;
    /// The shown tab: 0 equipment, 1 relics; kept between openings.
    int nowTag = 0;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndBagMono* view) override;
    void OnOpen() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override;

    void SetTag(int index);
    void RefreshEquipTag();
    void RefreshRelicTag();
    /// A piece changed: the shown tab again, while the bag is open.
    void RefreshNow();

private:
    void Bind();
    void ShowEmpty(bool empty);
    engine::GameObject* EquipCell(int index);
    engine::GameObject* RelicCell(int index);
    engine::GameObject* TakeCell(engine::RecyclingGrid* grid);
    void OnClickClose(engine::GameObject* go);
    void OnClickCombine(engine::GameObject* go);
    void OnClickEquipTag(engine::GameObject* go);
    void OnClickRelicTag(engine::GameObject* go);
};

}  // namespace game
