/*
 * Binds the passive list's views to their child nodes on waking and fills a cell or a row from a
 * passive's data. Lookups go through two helpers that yield null for a missing node or component,
 * so the fill methods test each part before using it.
 */
#include "ui/fight/choice/passive_ui.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "config/passive/ref_passive_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/ui_cache.h"

namespace game {

namespace {

engine::GameObject* Child(engine::Component& owner, std::string_view path) {
    engine::Transform* found = owner.Transform().Find(path);
    return found ? &found->GameObject() : nullptr;
}

// Null both when the path leads nowhere and when the node lacks a T, so a layout may leave a part
// out.
template <class T>
engine::Ref<T> Part(engine::Component& owner, std::string_view path) {
    engine::GameObject* found = Child(owner, path);
    return engine::Ref<T>(found ? found->GetComponent<T>() : nullptr);
}

}  // namespace

void SkillPassiveCompoent::Awake() {
    skillButton = &GameObject();
    skillImage = Part<engine::UiImage>(*this, "skillImage");
    skillLvl = Part<engine::Label>(*this, "skillLvl");
    skillName = Part<engine::Label>(*this, "skillName");
}

// Keeps the address of dt, which must therefore outlive this cell. The level label is not touched,
// and an empty icon id leaves the previous sprite in place. The parameter type needs its namespace
// because the class has a method named PlayerCtrl that hides the type.
void SkillPassiveCompoent::SetRefSkill(const PassiveData& dt, game::PlayerCtrl& ctrl) {
    _passiveDt = &dt;
    _playerCtrl = &ctrl;
    if (skillImage && !dt.Icon_Id.empty()) skillImage->SetSprite(MgrSprite::Instance().GetSprite(dt.Icon_Id));
    if (skillName) skillName->SetText(RefPassiveList::Instance().GetName(dt));
}

void PassiveSkillInfoMono::Awake() {
    Passive_Icon1 = Part<engine::UiImage>(*this, "Passive_Icon1");
    Passive_Icon2 = Part<engine::UiImage>(*this, "Passive_Icon2");
    Passive_Icon3 = Part<engine::UiImage>(*this, "Passive_Icon3");
    Passive_Icon4 = Part<engine::UiImage>(*this, "Passive_Icon4");
    Name1 = Part<engine::Label>(*this, "Name1");
    Name2 = Part<engine::Label>(*this, "Name2");
    Name3 = Part<engine::Label>(*this, "Name3");
    Name4 = Part<engine::Label>(*this, "Name4");
    Txt_Des = Part<engine::Label>(*this, "Txt_Des");
}

void PassiveUI::Init(game::PlayerCtrl& ctrl) { playerCtrl = &ctrl; }

// Paths start at this object and name each step, so moving or renaming a node in the layout leaves
// its reference null. The detail card's node is kept twice, as an object and as its component.
void PassiveUI::Awake() {
    Root = Child(*this, "Root");
    Obj_MyPassiveSkillInfo = Child(*this, "Root/Obj_MyPassiveSkillInfo");
    Btn_OpenPassiveSkillInfo = Child(*this, "Root/Btn_OpenPassiveSkillInfo");
    Btn_ClosePassiveSkillInfo = Child(*this, "Root/Obj_MyPassiveSkillInfo/Btn_ClosePassiveSkillInfo");
    Grid = Child(*this, "Root/Grid");
    EmptyPanel = Child(*this, "Root/EmptyPanel");
    passiveSkillInfoMono = Part<PassiveSkillInfoMono>(*this, "Root/Obj_MyPassiveSkillInfo");
    combineSkillPassive = Part<SkillPassiveCompoent>(*this, "Root/CombineSkill");
}

void WndLearnPassiveItem::Awake() {
    Icon = Part<engine::UiImage>(*this, "Icon");
    IconBg = Part<engine::UiImage>(*this, "IconBg");
    Text = Part<engine::Label>(*this, "Text");
    LevelTxt = Part<engine::Label>(*this, "LevelTxt");
}

// The printed level is the real one, while colour and frame stop at the top quality. Level 3 gives
// colour 3 and frame "Quality_2"; level 7 prints "Lv.7" with colour 5 and "Quality_4"; level 0
// takes the look of level 1.
void WndLearnPassiveItem::RefreshData(const PassiveData& data, int level) {
    constexpr int kTopQuality = 5;
    const engine::Color color =
        CommonFunction::GetQualityColor(level <= 1 ? 1 : std::min(kTopQuality, level));
    if (Text) {
        Text->SetText(RefPassiveList::Instance().GetName(data));
        Text->SetColor(color);
    }
    if (LevelTxt) {
        LevelTxt->SetText("Lv." + std::to_string(level));
        LevelTxt->SetColor(color);
    }
    MgrSprite& sprites = MgrSprite::Instance();
    if (Icon && !data.Icon_Id.empty()) Icon->SetSprite(sprites.GetSprite(data.Icon_Id));
    // Frame names count from 0 while qualities count from 1, hence the subtraction after the
    // clamp.
    if (IconBg)
        IconBg->SetSprite(
            sprites.GetSprite("Quality_" + std::to_string(std::clamp(level, 1, kTopQuality) - 1)));
}

}  // namespace game
