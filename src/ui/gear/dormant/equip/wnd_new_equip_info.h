#pragma once
/// The equipment detail: one piece with its stats and effects, and the buttons to wear it, take
/// it off, put it into weapon slot 1 or 2, upgrade it with gold and material, or dismantle it.
///
/// Dormant: only the equipment page opens it, and the shipped lobby builds no view of that page.
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndItemEquipEffectMono;

class WndNewEquipInfoMono : public BaseMono {
public:
    WndNewEquipInfoMono() { isScaleOpen = true; }

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> objClose;
    engine::Ref<engine::UiImage> itemQuality;
    engine::Ref<engine::UiImage> itemType;
    engine::Ref<engine::UiImage> itemIcon;
    engine::Ref<engine::Label> txtLvl;
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::Label> txtQuality;
    engine::Ref<engine::Label> txtAttrTitle;
    engine::Ref<engine::Label> txtAttrDetail;
    /// The effect lines are its children.
    engine::Ref<engine::GameObject> goAttrGrid;
    engine::Ref<engine::GameObject> btnEquip;
    engine::Ref<engine::Label> txtEquip_Language;
    engine::Ref<engine::GameObject> btnUnequip;
    engine::Ref<engine::Label> txtUnequip_Language;
    engine::Ref<engine::GameObject> btnupgrade;
    engine::Ref<engine::Label> txtUpgrade_Language;
    engine::Ref<engine::Label> txtUpgradeValue;
    engine::Ref<engine::GameObject> btnEquipWeapon1;
    engine::Ref<engine::Label> txtEquipWeapon1_Language;
    engine::Ref<engine::GameObject> btnEquipWeapon2;
    engine::Ref<engine::Label> txtEquipWeapon2_Language;
    engine::Ref<engine::GameObject> goUpgrade;
    engine::Ref<engine::Label> txtUpgrade;
    engine::Ref<engine::UiImage> imgMaterial;
    engine::Ref<engine::Label> txtMaterial;
    engine::Ref<engine::GameObject> btnResolve;
    engine::Ref<engine::Label> txtResolve;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewEquipInfo : public BaseWndSingleton<WndNewEquipInfo, WndNewEquipInfoMono> {
public:
    /// The piece shown.
    EquipPtr nowInfo;
    /// The effect lines under `goAttrGrid`, in view order.
    std::vector<engine::Ref<WndItemEquipEffectMono>> equipEffects;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewEquipInfoMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;

    /// Shows the piece and opens the window.
    void SetData(const EquipPtr& item);
    void RefreshData();

    void UseEquip(engine::GameObject* go = nullptr);
    void UnUseEquip(engine::GameObject* go = nullptr);
    void UpgradeEquip(engine::GameObject* go = nullptr);
    void EquipToWeapon1(engine::GameObject* go = nullptr);
    void EquipToWeapon2(engine::GameObject* go = nullptr);
    /// Wears the piece in a slot of the kind `typeName` (as `UseEquip` with that kind).
    void EquipToPart(std::string_view typeName);
    /// Moves the worn piece from its slot of kind `fromType` to the hero panel's first free slot
    /// of kind `toType`, or trades it with the piece in that kind's first slot.
    void SwitchWeapons(std::string_view fromType, std::string_view toType);
    /// Deletes the piece without paying for it; no control calls it.
    void SellEquip(engine::GameObject* go = nullptr);
    /// Greys the images under `target` as the merge window does; clicks still arrive.
    void SetGray(engine::GameObject* target, bool on);

private:
    void Bind();
    void OnClickClose(engine::GameObject* go);
    void OnClickResolve(engine::GameObject* go);
};

}  // namespace game
