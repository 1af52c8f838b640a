/*
 * Fills one passive card and passes its tap to the confirmation. `BindParts` has to run before
 * `Init`, because `Init` quietly skips parts that are not bound. `Init` stores the passive and the
 * owning panel, which `OnClick` later needs, then sets the pictures and texts, the equipment mark
 * and the level line. A tap hides the panel but does not close it, so the fight remains paused
 * while the confirmation runs.
 */
#include "ui/fight/choice/ui_passive_item.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "ui/fight/choice/confirm_panel_manager.h"
#include "ui/fight/choice/passive_grant.h"
#include "ui/fight/choice/skill_panel_base.h"
#include "ui/fight/choice/skill_panel_endless.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/event_trigger_listener.h"
#include "ui/framework/text_components.h"
#include "ui/framework/ui_cache.h"

namespace game {

namespace {

// "Lv. {0}" and "Lv. {0} → {1}".
constexpr int kNewLevelText = 2079;
constexpr int kNextLevelText = 2080;

// A missing node or component gives a null reference, so layouts may leave out parts.
template <class T>
engine::Ref<T> Part(engine::Transform& root, std::string_view path) {
    engine::Transform* found = root.Find(path);
    return engine::Ref<T>(found ? found->GameObject().GetComponent<T>() : nullptr);
}

}  // namespace

void UIPassiveItem::SetSprite(const engine::Ref<engine::UiImage>& image, const std::string& name) {
    if (image && !name.empty()) image->SetSprite(MgrSprite::Instance().GetSprite(name));
}

void UIPassiveItem::BindParts() {
    engine::Transform& root = Transform();
    Image = Part<engine::UiImage>(root, "ImageBg/Image");
    ImageBg = Part<engine::UiImage>(root, "ImageBg");
    // The background image sits on the item's own node, not on a child.
    ImageBgBg = engine::Ref<engine::UiImage>(GameObject().GetComponent<engine::UiImage>());
    NameTxt = Part<engine::Label>(root, "NameTxt");
    DescTxt = Part<engine::Label>(root, "DescBox/DescTxt");
    LevelTxt = Part<engine::Label>(root, "DescBox/LevelPill/LevelTxt");
    imgEquipQuality = Part<engine::UiImage>(root, "goAddition");
    imgEquipIcon = Part<engine::UiImage>(root, "goAddition/imgEquipIcon");
    if (engine::Transform* addition = root.Find("goAddition")) goAddition = &addition->GameObject();
}

void UIPassiveItem::Init(const PassiveData& data, SkillPanelBase& owner) {
    // Only the address is kept, so the row must outlive the card's use of it.
    dt = &data;
    panel = &owner;
    const RefPassiveList& passives = RefPassiveList::Instance();
    SetSprite(Image, data.Icon_Id);
    SetSprite(ImageBg, "Quality_" + std::to_string(data.Quality));
    // The frame above uses the quality as it is, while the background has three variants: quality
    // 5 gives "Quality_5" with "PassiveItemBg3", and quality 0 gives "PassiveItemBg1".
    SetSprite(ImageBgBg, "PassiveItemBg" + std::to_string(std::clamp(data.Quality, 1, 3)));
    if (NameTxt) NameTxt->SetText(passives.GetName(data));
    if (DescTxt) {
        const std::vector<std::string> values =
            passives.GetDescValue(data.Type, data.Value, data.Value2, data.ShowNameType);
        DescTxt->SetText(passives.GetDesc(data, values));
        // The fit is refreshed after the text is set, so that it works on the new description.
        if (TextFieldAdapte* fit = DescTxt->GameObject().GetComponent<TextFieldAdapte>()) fit->Refresh();
    }
    // `OnClick` is virtual, so a derived card such as `SkillToggleItem` gets the tap through this
    // same binding.
    EventTriggerListener::Get(GameObject()).onClick =
        EventTriggerListener::VoidDelegate::Bind<&UIPassiveItem::OnClick>(*this);
    CheckAddition(data);
    ShowLevel(data);
}

void UIPassiveItem::ShowLevel(const PassiveData& passive) {
    if (!LevelTxt) return;
    const int now = PassiveLevel(passive.Id);
    // The level after taking is asked for, not assumed to be one more than now, since a worn item
    // can add copies. A passive at level 0 shows only the level it reaches.
    const int next = PassiveLevelOnTake(passive);
    const RefLanguageList& texts = RefLanguageList::Instance();
    LevelTxt->SetText(now == 0 ? texts.GetNewLanguage(kNewLevelText, next)
                               : texts.GetNewLanguage(kNextLevelText, now, next));
}

// The first worn entry with this passive's id decides the mark; later ones are not looked at. If
// its equipment row is not found, the mark stays hidden.
void UIPassiveItem::CheckAddition(const PassiveData& passive) {
    const EquipData* equip = nullptr;
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        if (EquipComponent* gear = hero->WponComponent())
            for (const EquipComponent::PassiveInfo& entry : gear->PassiveData())
                if (entry.PassiveId == passive.Id) {
                    equip = RefEquipList::Instance().Get(entry.EquipId);
                    break;
                }
    // Set in both cases, because a card is filled again for later offers and could still show the
    // previous mark.
    if (goAddition) goAddition->SetActive(equip != nullptr);
    if (!equip) return;
    SetSprite(imgEquipIcon, equip->IconName);
    SetSprite(imgEquipQuality, CommonFunction::GetQualityImgName(equip->Quality, false));
}

void UIPassiveItem::OnClick(engine::GameObject* /*go*/) {
    // All checks come before the panel is hidden, so a tap that cannot be confirmed leaves the
    // choice on screen.
    if (!panel || !dt) return;
    GameModeManager* manager = GameModeManager::Instance();
    UIFightBase* root = manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
    if (!root || !root->ConfirmManager) return;
    panel->GameObject().SetActive(false);
    std::vector<PassiveData*> batch{const_cast<PassiveData*>(dt)};
    if (auto* endless = dynamic_cast<GameModeEndless*>(manager->GameMode())) {
        // The same sum as `SkillPanel_Endless::ChoiceNumber`: level 5 with 2 choices owed is
        // choice 4.
        root->ConfirmManager->OnOpen(*panel, batch, endless->DiffultLevel - panel->passivePoint() + 1);
    } else {
        root->ConfirmManager->OnOpen(*panel, batch, false);
    }
}

}  // namespace game
