/*
 * Fills a passive's cell and opens the matching detail popup on a press. SetData stores the id,
 * the ingredients and the lock state, and OnClick reads them back, so a press reflects the last
 * fill. An empty ingredient text leads to WndPassiveDetail, a filled one to WndAbilityDetail. The
 * fight form shares the parts and the naming helpers but has its own RefreshData, which stores
 * nothing for the press.
 */
#include "ui/framework/passives/wnd_ability_sub_item.h"

#include <algorithm>

#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/passives/wnd_ability_detail.h"
#include "ui/framework/passives/wnd_passive_detail.h"

namespace game {

using CommonFunction::SetIcon;
using CommonFunction::SetObjActive;

std::string WndAbilitySubItem::BackgroundName(int quality) {
    // Quality 0 gives "nine_skill_item_bg_1" and quality 5 gives "nine_skill_item_bg_3".
    return "nine_skill_item_bg_" + std::to_string(std::clamp(quality, 1, 3));
}

std::string WndAbilitySubItem::FrameName(int quality) { return "Quality_" + std::to_string(quality); }

WndAbilitySubItem& WndAbilitySubItem::AttachTo(engine::GameObject& cell) {
    WndAbilitySubItem& view = cell.GetOrAddComponent<WndAbilitySubItem>();
    // FindParts has to run before a fill, since SetData reaches the parts through these
    // references.
    view.FindParts();
    return view;
}

void WndAbilitySubItem::FindParts() {
    engine::Transform& root = Transform();
    passive_parts::Find(root, "SkillName", SkillName);
    passive_parts::Find(root, "Icon", Icon);
    passive_parts::Find(root, "Quality_Icon", Quality_Icon);
    passive_parts::Find(root, "QualityBG_Icon", QualityBG_Icon);
    passive_parts::Find(root, "Empty", Empty);
}

void WndAbilitySubItem::SetData(const PassiveData& passive, std::string_view learnSkill, bool isLock) {
    _isLock = isLock;
    passiveId_ = passive.Id;
    // The view is copied into a string because the press comes later, when the caller's text may
    // be gone.
    learnSkill_ = std::string(learnSkill);
    engine::GameObject* iconFrame = passive_parts::FrameOf(Icon);
    if (isLock) {
        SetIcon(Quality_Icon.TryGet(), FrameName(1));
        SetIcon(QualityBG_Icon.TryGet(), BackgroundName(1));
        CommonFunction::SetText(SkillName.TryGet(), std::string(kLockedName));
        // The frame is hidden, and the icon inside it with it. The other branch must show it
        // again, as a pooled cell may have been locked before.
        SetObjActive(iconFrame, false);
        SetObjActive(Empty.TryGet(), true);
    } else {
        CommonFunction::SetText(SkillName.TryGet(), RefPassiveList::Instance().GetName(passive));
        SetObjActive(iconFrame, true);
        passive_parts::SetPassiveIcon(Icon.TryGet(), passive.Icon_Id);
        SetIcon(Quality_Icon.TryGet(), FrameName(passive.Quality));
        SetIcon(QualityBG_Icon.TryGet(), BackgroundName(passive.Quality));
        SetObjActive(Empty.TryGet(), false);
    }
    CommonFunction::SetButtonClick(&GameObject(),
                                   CommonFunction::VoidDelegate::Bind<&WndAbilitySubItem::OnClick>(*this));
}

void WndAbilitySubItem::OnClick(engine::GameObject* /*go*/) {
    // The row is looked up again by id and not held as a pointer. An id without a row, such as the
    // empty one before the first fill, opens nothing.
    const PassiveData* passive = RefPassiveList::Instance().Get(passiveId_);
    if (!passive) return;
    if (learnSkill_.empty()) {
        WndPassiveDetail& popup = WndPassiveDetail::Instance();
        // Opening comes first because RefreshData returns without filling while the popup has no
        // view.
        popup.OnOpen();
        popup.RefreshData(*passive, _isLock);
        return;
    }
    WndAbilityDetail& popup = WndAbilityDetail::Instance();
    popup.OnOpen();
    popup.RefreshData(*passive, learnSkill_, _isLock);
}

WndAbilitySubItem_Fight& WndAbilitySubItem_Fight::AttachTo(engine::GameObject& cell) {
    // The base AttachTo would add a plain WndAbilitySubItem, so this form asks for its own type.
    WndAbilitySubItem_Fight& view = cell.GetOrAddComponent<WndAbilitySubItem_Fight>();
    view.FindParts();
    return view;
}

void WndAbilitySubItem_Fight::FindParts() {
    WndAbilitySubItem::FindParts();
    engine::Transform& root = Transform();
    passive_parts::Find(root, "IconBg", IconBg);
    passive_parts::Find(root, "LevelTxt", LevelTxt);
    // The same name is searched twice: once for the label, which may sit on a child, and once for
    // the node itself, so that hiding it also hides what lies around the text.
    passive_parts::Find(root, "LevelTxt", levelNode_);
    passive_parts::Find(root, "IconMask", IconMask);
}

void WndAbilitySubItem_Fight::RefreshData(const PassiveData& data, int level, bool hasLearn) {
    const engine::Color color = CommonFunction::GetQualityColor(data.Quality + 2);
    CommonFunction::SetText(SkillName.TryGet(), RefPassiveList::Instance().GetName(data));
    // Level 3 shows "Lv.3" and removes the cover whatever hasLearn says. Level 0 hides the level
    // node, and the cover shows only if the passive is not learned.
    if (level != 0) {
        SetObjActive(IconMask.TryGet(), false);
        if (engine::Label* label = LevelTxt.TryGet()) {
            label->SetText("Lv." + std::to_string(level));
            label->SetColor(color);
        }
        SetObjActive(levelNode_.TryGet(), true);
    } else {
        SetObjActive(levelNode_.TryGet(), false);
        SetObjActive(IconMask.TryGet(), !hasLearn);
    }
    // The name takes the same colour as the level text: quality 1 asks for colour 3.
    if (engine::Label* name = SkillName.TryGet()) name->SetColor(color);
    SetIcon(Icon.TryGet(), data.Icon_Id);
    SetIcon(IconBg.TryGet(), FrameName(data.Quality));
}

}  // namespace game
