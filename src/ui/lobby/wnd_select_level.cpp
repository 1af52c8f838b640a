/*
 * Shows the chapters in a recycling list, with the passives each one unlocks and a popup of its
 * reward drops. Opening builds levelDatas, one entry per chapter plus a closing placeholder, and
 * the grid then asks ChapterCell for cells by index. RefreshCell fills a cell and gives its
 * buttons the chapter number, which comes back in OnEnter or OnDrop. Entering stores the chapter's
 * first level in the shared LevelChoice before calling the launcher, while closing from the
 * background resets it to 0. Passive icons move between cells through _queue, so they are reused
 * as cells change chapter.
 */
#include "ui/lobby/wnd_select_level.h"

#include <algorithm>
#include <string>

#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/launch/launch_manager.h"
#include "profile/launch/level_choice.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/common/common_element.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

WndItemCharpterMono& WndItemCharpterMono::AttachTo(engine::GameObject& cell) {
    WndItemCharpterMono& view = cell.GetOrAddComponent<WndItemCharpterMono>();
    // Runs on each attach, so a new cell and a recycled one take the same path.
    view.FindParts();
    return view;
}

void WndItemCharpterMono::FindParts() {
    using passive_parts::Find;
    engine::Transform& root = Transform();
    Find(root, "txtChapter", txtChapter);
    Find(root, "imgChapter", imgChapter);
    Find(root, "txtState", txtState);
    Find(root, "btnEnter", btnEnter);
    Find(root, "txtEnter", txtEnter);
    Find(root, "goMask", goMask);
    Find(root, "txtLock", txtLock);
    Find(root, "btnDrop", btnDrop);
    Find(root, "GridTrans", GridTrans);
    Find(root, "PassiveTemplate", PassiveTemplate);
    Find(root, "imgChapterElement_root", imgChapterElement_root);
    Find(root, "imgChapterElement", imgChapterElement);
    Find(root, "txtLevelElement", txtLevelElement);
    Find(root, "txtNoPassive", txtNoPassive);
    // The template is hidden here; its copies are switched on one by one in AddPassiveCell.
    SetObjActive(PassiveTemplate.TryGet(), false);
    // A recycled cell is found again: keep the extent of its first finding.
    if (coverKept_) return;
    const engine::GameObject* mask = goMask.TryGet();
    if (const engine::RectTransform* cover = mask ? engine::RectOf(*mask) : nullptr) {
        // CoverWhole overwrites this same offset. Reading it again after the cell had served as
        // the placeholder would record zero as the layout's own value, and the smaller cover would
        // be lost.
        coverOffsetMin_ = cover->OffsetMin();
        coverKept_ = true;
    }
}

void WndItemCharpterMono::CoverWhole(bool whole) {
    engine::GameObject* mask = goMask.TryGet();
    engine::RectTransform* cover = mask ? engine::RectOf(*mask) : nullptr;
    if (!cover || !coverKept_) return;
    // A zero offset puts the cover's lower left corner on its anchor. The kept offset brings back
    // the partial cover, which a locked chapter needs when its cell was the placeholder before.
    cover->SetOffsetMin(whole ? engine::Vec2{} : coverOffsetMin_);
}

void WndSelectLevelMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "goBGMask", goBGMask) || Keep(name, object, "gridViewCharpter", gridViewCharpter) ||
        Keep(name, object, "rectContent", rectContent) || Keep(name, object, "charpterMono", charpterMono) ||
        Keep(name, object, "goInfo", goInfo) || Keep(name, object, "infoTitleTxt", infoTitleTxt) ||
        Keep(name, object, "btnInfoClose", btnInfoClose) || Keep(name, object, "goInfoBg", goInfoBg) ||
        Keep(name, object, "gridViewDrop", gridViewDrop) || Keep(name, object, "wndItemMono", wndItemMono) ||
        Keep(name, object, "goEndlessInfo", goEndlessInfo) ||
        Keep(name, object, "endlessInfoTitleTxt", endlessInfoTitleTxt) ||
        Keep(name, object, "endlessContentTxt", endlessContentTxt) ||
        Keep(name, object, "btnEndlessInfoClose", btnEndlessInfoClose) ||
        Keep(name, object, "wndTitleTxt", wndTitleTxt) || Keep(name, object, "tranContent", tranContent) ||
        Keep(name, object, "btnClose", btnClose);
}

// Both forms of OnInit end in Bind, which must follow the base call because it reads mono.
void WndSelectLevel::OnInit(WndSelectLevelMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndSelectLevel::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

// The window's own level and the shared choice are written together here, so that they cannot
// drift apart; 0 is written when no level is chosen.
void WndSelectLevel::SetCurrentLevel(int level) {
    CurrentLevel = level;
    LevelChoice::Current().CurrentLevel = level;
}

void WndSelectLevel::Bind() {
    SetCurrentLevel(0);
    // Icons parked here came from the cells of an earlier binding, so a new binding starts with
    // none.
    _queue.clear();
    placeholder_ = LevelData{};
    // RefreshCell recognises the placeholder by its negative chapter, so a real chapter must never
    // have one.
    placeholder_.Chapter = -1;
    WndSelectLevelMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->charpterMono.TryGet(), false);
    SetObjActive(view->wndItemMono.TryGet(), false);
    SetButtonClick(view->goBGMask.TryGet(), VoidDelegate::Bind<&WndSelectLevel::OnClickBg>(*this));
    SetButtonClick(view->btnClose.TryGet(), VoidDelegate::Bind<&WndSelectLevel::OnClickBg>(*this));
    CommonFunction::SetCloseClick(view->btnInfoClose.TryGet(), view->goInfoBg.TryGet(),
                                  VoidDelegate::Bind<&WndSelectLevel::OnClickInfoClose>(*this));
    SetButtonClick(view->btnEndlessInfoClose.TryGet(),
                   VoidDelegate::Bind<&WndSelectLevel::OnClickEndlessInfoClose>(*this));
    // The callbacks hold a bare pointer to this window, which therefore has to outlive their use
    // by the grids. They return null when a cell cannot be made.
    if (engine::RecyclingGrid* grid = view->gridViewCharpter.TryGet())
        grid->SetCellProvider([this](int index) { return ChapterCell(index); });
    if (engine::RecyclingGrid* grid = view->gridViewDrop.TryGet())
        grid->SetCellProvider([this](int index) { return RewardCell(index); });
}

void WndSelectLevel::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndSelectLevelMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->goInfo.TryGet(), false);
    SetText(view->wndTitleTxt.TryGet(), kTitleText);
    RefLevelList& levels = RefLevelList::Instance();
    // The saved level is capped at the table's last one: with 60 levels, a saved 61 is looked up
    // as 60.
    curLevel = levels.Get(std::min(GameDataManager::CurrentLevel.Get(), levels.LastLevel()));
    levelDatas.clear();
    // Chapters count from 1. Each is represented by its last level, whose Level then serves as the
    // chapter's total in the cleared text.
    for (int chapter = 1; chapter <= levels.GetChapterCount(); ++chapter)
        levelDatas.push_back(levels.Get(chapter, levels.GetLevelCount(chapter)));
    // The list holds a pointer to the member, so placeholder_ must stay in place as long as the
    // list is used.
    levelDatas.push_back(&placeholder_);
    if (engine::RecyclingGrid* grid = view->gridViewCharpter.TryGet()) {
        grid->SetCount(static_cast<int>(levelDatas.size()));
        // The count may be the same as at the last opening while the player has progressed, so the
        // cells on show are refreshed explicitly.
        grid->RefreshShown();
    }
}

engine::GameObject* WndSelectLevel::ChapterCell(int index) {
    WndSelectLevelMono* view = mono.TryGet();
    // A chapter whose level was not found in the table is a null entry and gets no cell.
    if (!view || index < 0 || index >= static_cast<int>(levelDatas.size()) || !levelDatas[index])
        return nullptr;
    engine::RecyclingGrid* grid = view->gridViewCharpter.TryGet();
    engine::GameObject* prototype = view->charpterMono.TryGet();
    if (!grid || !prototype) return nullptr;
    engine::GameObject* cell = grid->Take(*prototype);
    if (!cell) return nullptr;
    RefreshCell(WndItemCharpterMono::AttachTo(*cell), *levelDatas[index]);
    return cell;
}

void WndSelectLevel::ReturnPassiveCells(WndItemCharpterMono& cell) {
    engine::GameObject* grid = cell.GridTrans.TryGet();
    if (!grid) return;
    engine::Transform& row = grid->Transform();
    // Moving a child out shortens the row, so index 0 is the next child each time; a row of three
    // is empty after three rounds.
    while (row.ChildCount() > 0) {
        engine::GameObject& child = row.Child(0).GameObject();
        // The icon must leave the row and not just be hidden, because RefreshCell counts the row's
        // children to decide on the note. It waits beside the row until some cell takes it.
        child.Transform().SetParent(row.Parent(), false);
        child.SetActive(false);
        _queue.emplace_back(&child);
    }
}

void WndSelectLevel::AddPassiveCell(WndItemCharpterMono& cell, const PassiveData& passive,
                                    std::string_view learnSkill, bool locked) {
    engine::GameObject* grid = cell.GridTrans.TryGet();
    if (!grid) return;
    engine::GameObject* object = nullptr;
    // An icon may have been destroyed while parked. Such entries are popped and dropped until a
    // living one turns up; if the queue runs out, a new icon is made from the template.
    while (!object && !_queue.empty()) {
        object = _queue.front().TryGet();
        _queue.pop_front();
    }
    if (!object) {
        engine::GameObject* tmpl = cell.PassiveTemplate.TryGet();
        if (!tmpl) return;
        object = engine::Instantiate(*tmpl).TryGet();
        if (!object) return;
    }
    object->Transform().SetParent(&grid->Transform(), false);
    // A reused icon may come from another cell's row, so its scale and position are set afresh
    // after the move.
    object->Transform().SetLocalScale(engine::Vec3::One());
    object->Transform().SetLocalPosition({});
    object->SetActive(true);
    WndAbilitySubItem::AttachTo(*object).SetData(passive, learnSkill, locked);
}

void WndSelectLevel::RefreshCell(WndItemCharpterMono& cell, const LevelData& data) {
    // A recycled cell may hold another chapter's content: what a form does not show is cleared.
    if (data.Chapter < 0) {
        SetText(cell.txtLock.TryGet(), kComingText);
        SetObjActive(cell.goMask.TryGet(), true);
        cell.CoverWhole(true);
        SetObjActive(cell.btnEnter.TryGet(), false);
        SetText(cell.txtChapter.TryGet(), std::string());
        SetText(cell.txtState.TryGet(), std::string());
        CommonFunction::SetIcon(cell.imgChapter.TryGet(), "");
        SetObjActive(cell.btnDrop.TryGet(), false);
        SetObjActive(cell.imgChapterElement_root.TryGet(), false);
        ReturnPassiveCells(cell);
        // This form returns before the count at the end of the method, so the note left by an
        // earlier chapter is hidden here.
        ShowNoPassiveNote(cell, false);
        return;
    }
    RefLevelList& levels = RefLevelList::Instance();
    // Without level data the player counts as being in chapter 1, which leaves the later chapters
    // locked.
    const int current = curLevel ? curLevel->Chapter : 1;
    // With the player in chapter 3, chapters 1 to 3 are open and 4 onwards are locked.
    const bool locked = data.Chapter > current;
    if (locked) {
        // The lock text names the level that ends the previous chapter. For chapter 4, after a
        // chapter 3 of ten levels, it gets 3 and 10; if that level is not found, it gets 3 and 0.
        const LevelData* prev = levels.Get(data.Chapter - 1, levels.GetLevelCount(data.Chapter - 1));
        SetText(cell.txtLock.TryGet(), kLockedText, prev ? prev->Chapter : data.Chapter - 1,
                prev ? prev->Level : 0);
        SetObjActive(cell.goMask.TryGet(), true);
        cell.CoverWhole(false);
        SetObjActive(cell.btnEnter.TryGet(), false);
        SetObjActive(cell.imgChapterElement_root.TryGet(), false);
        SetText(cell.txtChapter.TryGet(), std::string());
        SetText(cell.txtState.TryGet(), std::string());
        CommonFunction::SetIcon(cell.imgChapter.TryGet(), "");
    } else {
        SetObjActive(cell.goMask.TryGet(), false);
        SetObjActive(cell.btnEnter.TryGet(), true);
        SetText(cell.txtChapter.TryGet(), kChapterText, data.Chapter);
        CommonFunction::SetIcon(cell.imgChapter.TryGet(), data.ChapterIconName());
        // Earlier chapters count as fully cleared, so ten levels read 10 of 10. In the player's
        // own chapter the current level is still to be won: at level 5 the count is 4, or 5 once
        // GameClear is set.
        int cleared = data.Level;
        if (curLevel && data.Chapter == curLevel->Chapter)
            cleared = GameDataManager::GameClear.Get() ? curLevel->Level : curLevel->Level - 1;
        SetText(cell.txtState.TryGet(), kClearedText, cleared, data.Level);
        SetText(cell.txtEnter.TryGet(), kEnterText);
        // The chapter number travels with the listener, so a recycled cell must register again or
        // it would still open its former chapter.
        if (engine::GameObject* enter = cell.btnEnter.TryGet())
            ClickEventListener::Get(*enter).RegistOnClick(
                engine::Delegate<void(const std::any&)>::Bind<&WndSelectLevel::OnEnterPressed>(*this),
                data.Chapter);
        const Element element = static_cast<Element>(data.Element);
        SetObjActive(cell.imgChapterElement_root.TryGet(), true);
        CommonFunction::SetIcon(cell.imgChapterElement.TryGet(), CommonFunction::GetElementImgName(element));
        if (engine::Label* name = cell.txtLevelElement.TryGet()) {
            name->SetText(CommonFunction::GetElementNameLanguage(element));
            name->SetColor(CommonFunction::GetElementColor(element));
        }
    }
    // Shared by open and locked chapters, so the player can look at the drops of a chapter before
    // reaching it.
    if (engine::GameObject* drop = cell.btnDrop.TryGet()) {
        ClickEventListener::Get(*drop).RegistOnClick(
            engine::Delegate<void(const std::any&)>::Bind<&WndSelectLevel::OnDropPressed>(*this),
            data.Chapter);
        drop->SetActive(!data.DropReward.empty());
    }

    // The old icons go back first; otherwise they would stay in the row beside the new ones.
    // AddPassiveCells can take them straight from the queue again.
    ReturnPassiveCells(cell);
    AddPassiveCells(cell, data, locked);
    const engine::GameObject* grid = cell.GridTrans.TryGet();
    // Counted after the icons were added; a cell without a row counts as having none.
    ShowNoPassiveNote(cell, !grid || grid->Transform().ChildCount() == 0);
}

void WndSelectLevel::ShowNoPassiveNote(WndItemCharpterMono& cell, bool shown) {
    engine::Label* note = cell.txtNoPassive.TryGet();
    if (!note) return;
    note->GameObject().SetActive(shown);
    if (shown) SetText(note, kNoPassiveText);
}

void WndSelectLevel::AddPassiveCells(WndItemCharpterMono& cell, const LevelData& data, bool locked) {
    // Chapter 1 gets no icons, so its row stays empty and the note is shown.
    if (data.Chapter < 2) return;
    const std::vector<PassiveData*> passives = RefPassiveList::Instance().GetDtByUnlockChapter(data.Chapter);
    // Passives unlocked directly by the chapter come first. The combination table is consulted
    // just when there are none, so the two kinds are not mixed in one row.
    if (!passives.empty()) {
        for (const PassiveData* passive : passives)
            if (passive) AddPassiveCell(cell, *passive, "", locked);
        return;
    }
    RefPassiveList& table = RefPassiveList::Instance();
    for (const CombinePassiveData* row :
         RefCombinePassiveList::Instance().GetDtByUnlockChapter(data.Chapter)) {
        if (!row) continue;
        // CombineSkill holds several ids split by a bar, so "101|102" is looked up as two
        // passives. An id that is not in the table, or whose NeedCombine is 0, adds no icon.
        for (const std::string& id : ValueParseTool::ToStrs(row->CombineSkill, '|')) {
            const PassiveData* passive = table.Get(id);
            if (passive && passive->NeedCombine != 0) AddPassiveCell(cell, *passive, row->LearnSkill, locked);
        }
    }
}

void WndSelectLevel::OnEnterPressed(const std::any& chapter) {
    // The pointer form of any_cast gives null for another stored type, so a press is ignored
    // unless the payload was registered as exactly an int.
    if (const int* c = std::any_cast<int>(&chapter)) OnEnter(*c);
}

void WndSelectLevel::OnDropPressed(const std::any& chapter) {
    if (const int* c = std::any_cast<int>(&chapter)) OnDrop(*c);
}

void WndSelectLevel::OnEnter(int chapter) {
    // Entering a chapter means its first level, whatever level the player has reached in it; a
    // chapter without one stores 0.
    const LevelData* first = RefLevelList::Instance().Get(chapter, 1);
    SetCurrentLevel(first ? first->Id : 0);
    // Too little energy opens the energy window; the choice stays for the battle button.
    if (LaunchManager* launcher = LaunchManager::Instance())
        launcher->GameStartButton(RoomType::BlateSolo, true);
    // Closes directly and not through OnClickBg, which would set the choice back to 0.
    OnClose();
}

void WndSelectLevel::OnDrop(int chapter) {
    WndSelectLevelMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->infoTitleTxt.TryGet(), kDropTitleText);
    lstReward.clear();
    RefRewardList& rewards = RefRewardList::Instance();
    for (const int id : RefLevelList::Instance().GetChapterRewardsAll(chapter)) {
        const RewardData* reward = rewards.Get(id);
        // Several levels may drop the same reward. Each is kept once, compared by its table entry:
        // ids 5, 3, 5 leave 5 and 3, and the sort below shows 3 before 5.
        if (!reward || std::find(lstReward.begin(), lstReward.end(), reward) != lstReward.end()) continue;
        lstReward.push_back(reward);
    }
    std::stable_sort(lstReward.begin(), lstReward.end(),
                     [](const RewardData* a, const RewardData* b) { return a->ID < b->ID; });
    SetObjActive(view->goInfo.TryGet(), true);
    if (engine::RecyclingGrid* grid = view->gridViewDrop.TryGet()) {
        // lstReward must be complete before this, since RewardCell reads it by index when the grid
        // asks for cells.
        grid->SetCount(static_cast<int>(lstReward.size()));
        grid->RefreshShown();
    }
}

engine::GameObject* WndSelectLevel::RewardCell(int index) {
    WndSelectLevelMono* view = mono.TryGet();
    if (!view || index < 0 || index >= static_cast<int>(lstReward.size())) return nullptr;
    engine::RecyclingGrid* grid = view->gridViewDrop.TryGet();
    engine::GameObject* prototype = view->wndItemMono.TryGet();
    if (!grid || !prototype) return nullptr;
    engine::GameObject* cell = grid->Take(*prototype);
    if (!cell) return nullptr;
    WndItemRewardMono::AttachTo(*cell).SetRewardData(*lstReward[index]);
    return cell;
}

void WndSelectLevel::OnClickBg(engine::GameObject* /*go*/) {
    // Leaving without entering drops the choice, in the window and in LevelChoice alike.
    SetCurrentLevel(0);
    OnClose();
}

void WndSelectLevel::OnClickInfoClose(engine::GameObject* /*go*/) {
    // Hiding the popup is enough: OnDrop empties and rebuilds the reward list at the next press.
    if (WndSelectLevelMono* view = mono.TryGet()) SetObjActive(view->goInfo.TryGet(), false);
}

void WndSelectLevel::OnClickEndlessInfoClose(engine::GameObject* /*go*/) {
    if (WndSelectLevelMono* view = mono.TryGet()) SetObjActive(view->goEndlessInfo.TryGet(), false);
}

}  // namespace game
