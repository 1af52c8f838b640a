#pragma once
/// The dismantle dialog: one unworn piece of equipment or one relic is given up for part of the materials
/// that its levels have cost, once or doubled by a video.
///
/// Its callers offer it only for pieces that are not worn; it does not look at the worn slots.
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndEquipResolveMono : public BaseMono {
public:
    WndEquipResolveMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::UiImage> itemQuality;
    engine::Ref<engine::UiImage> itemIcon;
    engine::Ref<engine::UiImage> itemType;
    engine::Ref<engine::Label> txtLv;
    engine::Ref<engine::UiImage> imgMaterial;
    engine::Ref<engine::Label> txtMaterial;
    engine::Ref<engine::GameObject> btnResolve;
    engine::Ref<engine::Label> txtResolve;
    engine::Ref<engine::GameObject> btnAdResolve;
    engine::Ref<engine::Label> txtAdResolve;
    /// Left as the layout has them.
    engine::Ref<engine::UiImage> imgGold;
    engine::Ref<engine::Label> txtGold;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndEquipResolve : public BaseWndSingleton<WndEquipResolve, WndEquipResolveMono> {
public:
    static constexpr int kTitleText = 2104;
    static constexpr int kDescText = 2105;
    static constexpr int kResolveText = 2106;
    static constexpr int kAdResolveText = 1019;

    /// The piece to dismantle; an opening sets exactly one of the two.
    EquipPtr equipInfo;
    RelicPtr relicInfo;
    /// Worked out with the materials; neither shown nor paid.
    int gold = 0;
    /// The materials returned once.
    int mat = 0;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndEquipResolveMono* view) override;
    void OnOpen() override;

    void SetData(const EquipPtr& data);
    void SetData(const RelicPtr& data);
    /// Fill the display without opening.
    void RefreshData(const EquipPtr& data);
    void RefreshData(const RelicPtr& data);
    /// Dismantles the piece for `multiple` times its materials (1 from the button, 2 after a
    /// video), once: a piece already gone pays nothing.
    void ResolveOnClick(int multiple);

private:
    void Bind();
    void ShowYield(BaseItemInfo& item);
    void OnClickClose(engine::GameObject* go);
    void OnClickResolve(engine::GameObject* go);
    void OnClickAdResolve(engine::GameObject* go);
    void OnVideoPaid();
};

}  // namespace game
