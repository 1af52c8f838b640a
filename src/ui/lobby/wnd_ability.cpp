/*
 * Shows the codex by moving row and cell objects between the list and pools rather than building
 * them anew. Opening first returns any rows still in the list, places the header, fills one row
 * per chapter that has something to show, and only then counts the collection, since the count
 * reads the cells just placed. Closing returns the rows. An object in use is a child of its list
 * or grid; a pooled one sits beside it, under the same parent. Binding must come before opening,
 * because it empties the row pool and hides the row template.
 */
#include "ui/lobby/wnd_ability.h"

#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/text/ref_language_list.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"
#include "ui/lobby/wnd_ability_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

/// The first live object of a pool, taken out of it; null when the pool holds none.
engine::GameObject* TakeLive(std::deque<engine::Ref<engine::GameObject>>& pool) {
    // Dead references are dropped on the way, so they are met only once: a pool of dead, dead,
    // live, live gives out its third entry and keeps the fourth.
    while (!pool.empty()) {
        engine::GameObject* object = pool.front().TryGet();
        pool.pop_front();
        if (object) return object;
    }
    return nullptr;
}

/// Whether `object` lies in the chapter row template, whose grid shares its name with the list.
bool InRowTemplate(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.Transform(); t; t = t->Parent()) {
        if (t->GameObject().Name() == "ItemTemplate") return true;
    }
    return false;
}

// Scale and position are set after the move because both are relative to the parent; whatever the
// object had beside the list or in its template is overwritten.
void PlaceIn(engine::GameObject& object, engine::GameObject& parent) {
    object.Transform().SetParent(&parent.Transform(), false);
    object.Transform().SetLocalScale(engine::Vec3::One());
    object.Transform().SetLocalPosition({});
}

/// A header of the codex: its object and the two labels below it named "Title" and "Percent".
void FindTitle(AbilityTitle& title, engine::GameObject& root) {
    title.Root = engine::Ref<engine::GameObject>(&root);
    passive_parts::Find(root.Transform(), "Title", title.Title);
    passive_parts::Find(root.Transform(), "Percent", title.Percent);
}

}  // namespace

// --- A chapter row ----------------------------------------------------------------------------

WndAbilityItem& WndAbilityItem::AttachTo(engine::GameObject& row) {
    // A reused row keeps its component, and with it its pool of cells; the parts are looked up
    // again each time.
    WndAbilityItem& item = row.GetOrAddComponent<WndAbilityItem>();
    item.FindParts();
    return item;
}

void WndAbilityItem::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "GridTrans", GridTrans);
    Find(root, "Template", Template);
    Find(root, "UnlockTxt", UnlockTxt);
    Find(root, "ChapterTxt_Language", ChapterTxt_Language);
    Find(root, "Title_Language", Title_Language);
    // The template stays hidden for good, which is why AddCell switches a cell on after taking or
    // copying it.
    SetObjActive(Template, false);
}

bool WndAbilityItem::SetLabels(int unlockChapter, int titleText) {
    // The parameter is the chapter minus 1: the row for chapter 2 gets 1 and shows "2".
    SetText(UnlockTxt, std::to_string(unlockChapter + 1));
    SetText(Title_Language.TryGet(), titleText);
    SetText(ChapterTxt_Language.TryGet(), kChapterText, "");
    const int current =
        ability_rules::CurrentChapter(RefLevelList::Instance(), GameDataManager::CurrentLevel.Get());
    return ability_rules::RowLocked(current, unlockChapter);
}

// Only adds cells, so the caller runs Reset first; otherwise the new cells would join the old ones
// and be counted with them.
void WndAbilityItem::SetPassiveData(int unlockChapter, const std::vector<PassiveData*>& passives) {
    const bool locked = SetLabels(unlockChapter, kPassivesText);
    for (const PassiveData* passive : passives) {
        if (passive) AddCell(*passive, "", locked);
    }
}

void WndAbilityItem::SetCombineData(int unlockChapter, const std::vector<CombinePassiveData*>& combines) {
    const bool locked = SetLabels(unlockChapter, kCombinesText);
    RefPassiveList& passives = RefPassiveList::Instance();
    for (const CombinePassiveData* row : combines) {
        if (!row) continue;
        // One recipe can name several results: "a|b" gives up to two cells, both with the recipe's
        // LearnSkill. Ids missing from the passive table, or with a NeedCombine of 0, get no cell.
        // An id named by two recipes gets two cells.
        for (const std::string& id : ValueParseTool::ToStrs(row->CombineSkill, '|')) {
            const PassiveData* passive = passives.Get(id);
            if (passive && passive->NeedCombine != 0) AddCell(*passive, row->LearnSkill, locked);
        }
    }
}

void WndAbilityItem::AddCell(const PassiveData& passive, std::string_view learnSkill, bool locked) {
    engine::GameObject* grid = GridTrans.TryGet();
    if (!grid) return;
    // The pool comes first, and the template is copied only when no live cell is left. SetData
    // then runs on either kind, so a reused cell takes on the new passive.
    engine::GameObject* cell = TakeLive(_queue);
    if (!cell) {
        engine::GameObject* tmpl = Template.TryGet();
        if (!tmpl) return;
        cell = engine::Instantiate(*tmpl).TryGet();
        if (!cell) return;
    }
    PlaceIn(*cell, *grid);
    cell->SetActive(true);
    WndAbilitySubItem::AttachTo(*cell).SetData(passive, learnSkill, locked);
}

void WndAbilityItem::Reset() {
    engine::GameObject* grid = GridTrans.TryGet();
    if (!grid) return;
    engine::Transform& cells = grid->Transform();
    // Moving a cell out shortens the child list, so the loop takes the first child until none is
    // left instead of counting an index up.
    while (cells.ChildCount() > 0) {
        engine::GameObject& cell = cells.Child(0).GameObject();
        cell.Transform().SetParent(cells.Parent(), false);
        _queue.emplace_back(&cell);
    }
}

// --- The window -------------------------------------------------------------------------------

void WndAbilityMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // Has to come before Keep: the template's grid could otherwise be kept as the list's content,
    // and the rows would land inside the hidden template.
    if (name == "GridTrans" && InRowTemplate(object)) return;
    // Both headers name their labels "Title" and "Percent", so these are searched below each
    // header and not by name across the window.
    if (name == "Title1") {
        FindTitle(Title1, object);
        return;
    }
    if (name == "Title2") {
        FindTitle(Title2, object);
        return;
    }
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "GridTrans", GridTrans) ||
        Keep(name, object, "ItemTemplate", ItemTemplate) || Keep(name, object, "CloseBtn", CloseBtn) ||
        Keep(name, object, "objCloseBg", objCloseBg);
}

void WndAbility::OnInit(WndAbilityMono* view) {
    // The base goes first, since Bind reads the view through `mono`.
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndAbility::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndAbility::Bind() {
    // The rows of an earlier binding belonged to its scene.
    _itemList.clear();
    WndAbilityMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->ItemTemplate, false);
    SetCloseClick(view->CloseBtn.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndAbility::OnClickClose>(*this));
}

void WndAbility::OnOpen() {
    BaseWndSingleton::OnOpen();
    // Cleared before the view is looked for, so the flag drops even when there is nothing to fill.
    GameDataManager::NewSkillFlag.Set(0);
    WndAbilityMono* view = mono.TryGet();
    if (!view) return;
    InitItemList();
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->Title1.Title.TryGet(), kTitleText);
    SetText(view->Title2.Title.TryGet(), kCombinesText);
    ShowCollection();
}

void WndAbility::OnClose() {
    BaseWndSingleton::OnClose();
    ReturnRows();
}

void WndAbility::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

// Rows are pooled from the top of the list and taken from the front of the pool, so with unchanged
// tables each chapter gets its former row back, along with that row's cells. Reset counts on this
// when it leaves the cells shown.
void WndAbility::ReturnRows() {
    WndAbilityMono* view = mono.TryGet();
    engine::GameObject* list = view ? view->GridTrans.TryGet() : nullptr;
    if (!list) return;
    engine::Transform& content = list->Transform();
    while (content.ChildCount() > 0) {
        engine::GameObject& child = content.Child(0).GameObject();
        child.Transform().SetParent(content.Parent(), false);
        child.SetActive(false);
        // The header is moved out and hidden as well but has no row component, so it stays out of
        // the pool; InitItemList finds it again through Title1.
        if (child.GetComponent<WndAbilityItem>()) _itemList.emplace_back(&child);
    }
}

engine::GameObject* WndAbility::TakeRow() {
    if (engine::GameObject* row = TakeLive(_itemList)) return row;
    WndAbilityMono* view = mono.TryGet();
    engine::GameObject* tmpl = view ? view->ItemTemplate.TryGet() : nullptr;
    return tmpl ? engine::Instantiate(*tmpl).TryGet() : nullptr;
}

void WndAbility::InitItemList() {
    WndAbilityMono* view = mono.TryGet();
    engine::GameObject* list = view ? view->GridTrans.TryGet() : nullptr;
    if (!list) return;
    // An opening without a close in between starts from an empty list all the same.
    ReturnRows();
    // Placed before any row, while the list is empty, so it comes first.
    if (engine::GameObject* header = view->Title1.Root.TryGet()) {
        PlaceIn(*header, *list);
        header->SetActive(true);
    }
    RefPassiveList& passives = RefPassiveList::Instance();
    RefCombinePassiveList& combines = RefCombinePassiveList::Instance();
    const int chapters = RefLevelList::Instance().GetChapterCount();
    // The last chapter is included: a table of 4 chapters is asked for 2, 3 and 4. The first
    // chapter has no row.
    for (int chapter = 2; chapter <= chapters; ++chapter) {
        const std::vector<PassiveData*> unlocked = passives.GetDtByUnlockChapter(chapter);
        const std::vector<CombinePassiveData*> recipes = combines.GetDtByUnlockChapter(chapter);
        // Checked before a row is taken, so a chapter with nothing to show uses up none.
        if (unlocked.empty() && recipes.empty()) continue;
        engine::GameObject* row = TakeRow();
        // With neither a pooled row nor a template, no later chapter could get a row either.
        if (!row) return;
        row->SetActive(true);
        // Attaching looks up the row's grid, which Reset needs in order to empty it.
        WndAbilityItem& item = WndAbilityItem::AttachTo(*row);
        item.Reset();
        PlaceIn(*row, *list);
        // A chapter that unlocks both shows only its passives.
        if (!unlocked.empty()) {
            item.SetPassiveData(chapter - 1, unlocked);
        } else {
            item.SetCombineData(chapter - 1, recipes);
        }
    }
}

void WndAbility::ShowCollection() {
    WndAbilityMono* view = mono.TryGet();
    engine::GameObject* list = view ? view->GridTrans.TryGet() : nullptr;
    if (!list) return;
    // Counted from the cells that the rows hold, so the header speaks of what the list shows.
    std::vector<std::string> listed;
    for (const engine::Transform* child : list->Transform().Children()) {
        const auto* row = child->GameObject().GetComponent<WndAbilityItem>();
        engine::GameObject* grid = row ? row->GridTrans.TryGet() : nullptr;
        if (!grid) continue;
        // Pooled cells sit beside the grid, not in it, so they do not count. The header has no row
        // component and was passed over above.
        for (const engine::Transform* cell : grid->Transform().Children()) {
            if (const auto* sub = cell->GameObject().GetComponent<WndAbilitySubItem>())
                listed.push_back(sub->PassiveId());
        }
    }
    const std::vector<SkillJson> learned = ability_rules::Learned(HasLearnSkill.Get());
    SetText(view->Title1.Percent.TryGet(), kCollectedText,
            ability_rules::PercentText(ability_rules::Count(learned, listed)));
}

}  // namespace game
