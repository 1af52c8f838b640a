/*
 * Shows the quests of two groups on two tabs and writes a claim back into the saved JSON records.
 * OnData draws the chosen tab: group 1 fills a plain grid with cells that the window makes and
 * keeps, while group 2 goes through a recycling grid that asks for cells by index. Both lists come
 * from the task table together with the saved records, sorted by quest_rules. A cell's button
 * passes its task to the window's Claim, which saves the record, redraws the tab and broadcasts
 * the red dot refresh.
 */
#include "ui/lobby/dormant/quest/wnd_new_quest.h"

#include <string>

#include "config/task/ref_task_list.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/ui/recycling.h"
#include "foundation/events/mgr_broad_cast.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "ui/framework/common/common_text.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/lobby/dormant/quest/quest_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr int kClaimedStatus = 1;

/// A legacy record as an object; an absent or damaged one reads as the null node.
JsonPtr ReadRecord(std::string_view key) {
    JsonPtr record = ReadSavedJson(key);
    // Callers get a node in either case, so a null _taskList in the window means that the
    // achievements have not been loaded yet.
    return record ? record : JsonNull::GetInstance();
}

/// The rows of a group sorted for the list; none when the saved progress cannot be compared.
std::vector<TaskData*> SortedTasks(int group, const JsonPtr& taskList, const JsonPtr& records) {
    std::vector<TaskData*> tasks;
    try {
        tasks = RefTaskList::Instance().GetTasksByGroup(group, taskList, records);
    } catch (const engine::ParseError& error) {
        // A saved entry of a task whose count holds a condition: the list cannot be ordered.
        engine::log::Error("WndNewQuest: the tasks of group {} cannot be sorted: {}", group, error.what());
        // Both callers take an empty list as a sign to stop before they touch their cells.
        return {};
    }
    quest_rules::SortHighestFirst(tasks);
    return tasks;
}

/// The task's description; a text whose placeholders outrun its values shows none.
std::string Description(const TaskData& task) {
    // Caught for each task, so one bad description costs that row its text and the rest of the
    // list is still drawn.
    try {
        return task.GetDesc();
    } catch (const std::exception& error) {
        engine::log::Error("WndNewQuest: task {} has a bad description: {}", task.Id, error.what());
        return {};
    }
}

/// The key an entry is stored back under: its own "TaskId", text or number.
std::string StoredUnder(const JsonValue& entry, const std::string& fallback) {
    // An entry whose "TaskId" is the number 12 or the text "12" goes under "12" either way; one
    // without a "TaskId" goes under the fallback, the id that Claim looked up.
    const JsonPtr taskId = entry.Get("TaskId");
    if (JsonUtilityPlus::IsNull(taskId)) return fallback;
    if (taskId->GetValueType() == JsonValueType::String) return taskId->GetString();
    return std::to_string(taskId->GetLong());
}

}  // namespace

// --- A cell -------------------------------------------------------------------------------------

WndNewQuestItemMono& WndNewQuestItemMono::AttachTo(engine::GameObject& cell) {
    WndNewQuestItemMono& item = cell.GetOrAddComponent<WndNewQuestItemMono>();
    using passive_parts::Find;
    const engine::Transform& root = item.Transform();
    Find(root, "imgIcon_1", item.imgIcon_1);
    Find(root, "imgIcon_2", item.imgIcon_2);
    Find(root, "imgIcon_3", item.imgIcon_3);
    Find(root, "txtQuestName", item.txtQuestName);
    Find(root, "txtQuestDesc", item.txtQuestDesc);
    Find(root, "imgQuestCountFill", item.imgQuestCountFill);
    Find(root, "txtQuestCountFill", item.txtQuestCountFill);
    Find(root, "btnGet", item.btnGet);
    Find(root, "imgGet_Gold", item.imgGet_Gold);
    Find(root, "imgGet_Diamond", item.imgGet_Diamond);
    Find(root, "txtGet_Language", item.txtGet_Language);
    Find(root, "txtGet_Price", item.txtGet_Price);
    Find(root, "btnGray", item.btnGray);
    Find(root, "imgGray_Gold", item.imgGray_Gold);
    Find(root, "imgGray_Diamond", item.imgGray_Diamond);
    Find(root, "txtGray_Language", item.txtGray_Language);
    Find(root, "txtGray_Price", item.txtGray_Price);
    Find(root, "btnDisable", item.btnDisable);
    Find(root, "txtDisable_Language", item.txtDisable_Language);
    return item;
}

void WndNewQuestItem::SetData(TaskData* _data, const JsonPtr& /*_taskList*/,
                              const JsonPtr& /*_taskRecords*/) {
    // Set before the checks, so a cell given no task also forgets its former one and OnClickGet
    // then does nothing. The pointer is borrowed from the task table.
    currDataInfo = _data;
    WndNewQuestItemMono* view = mono.TryGet();
    if (!view || !_data) return;
    // The handler is bound to this wrapper and reads currDataInfo at the click, so a reused cell
    // claims the task it shows now, not the one it was first made for.
    SetButtonClick(view->btnGet.TryGet(), VoidDelegate::Bind<&WndNewQuestItem::OnClickGet>(*this));
    SetText(view->txtQuestName, _data->GetName());
    SetText(view->txtQuestDesc, Description(*_data));
    SetText(view->txtGet_Language.TryGet(), kGetText);
    SetText(view->txtGray_Language.TryGet(), kGetText);
    SetText(view->txtDisable_Language.TryGet(), kClaimedText);
    for (const engine::Ref<engine::GameObject>* mark :
         {&view->imgGet_Gold, &view->imgGet_Diamond, &view->imgGray_Gold, &view->imgGray_Diamond})
        SetObjActive(*mark, false);
    SetText(view->txtGet_Price, "0");
    SetText(view->txtGray_Price, "0");
    // All three buttons are hidden first because a reused cell may still show one from its last
    // task; the end of the method turns one on.
    SetObjActive(view->btnGet, false);
    SetObjActive(view->btnGray, false);
    SetObjActive(view->btnDisable, false);
    // The icons are held as images, so each is tested before it is followed to its object.
    for (const engine::Ref<engine::UiImage>* icon : {&view->imgIcon_1, &view->imgIcon_2, &view->imgIcon_3})
        if (*icon) SetObjActive(&(*icon)->GameObject(), false);
    // Progress is never read: every row shows none made.
    const int target = quest_rules::Target(_data->Value);
    SetText(view->txtQuestCountFill, "0/" + std::to_string(target));
    if (view->imgQuestCountFill) view->imgQuestCountFill->SetFillAmount(0);
    // A Value of "30" shows "0/30" with btnGray; a Value that Target reads as 0, such as an empty
    // text, shows "0/0" with btnGet, the button that has the click handler.
    SetObjActive(target <= 0 ? view->btnGet : view->btnGray, true);
}

void WndNewQuestItem::OnClickGet(engine::GameObject* /*go*/) {
    // Claim redraws the tab, which can call SetData on this same item while its click is still
    // running. That works because a redraw reuses or adds wrappers and destroys none; only Bind
    // clears them.
    if (currDataInfo) WndNewQuest::Instance().Claim(*currDataInfo);
}

// --- The window ---------------------------------------------------------------------------------

void WndNewQuestMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "btnClose", btnClose) ||
        Keep(name, object, "txtTitleName_Language", txtTitleName_Language) ||
        Keep(name, object, "txtToggle1_Language", txtToggle1_Language) ||
        Keep(name, object, "txtToggle2_Language", txtToggle2_Language) ||
        Keep(name, object, "objToggle_1", objToggle_1) ||
        Keep(name, object, "objToggleBg_1", objToggleBg_1) ||
        Keep(name, object, "objRedDot_1", objRedDot_1) || Keep(name, object, "objToggle_2", objToggle_2) ||
        Keep(name, object, "objToggleBg_2", objToggleBg_2) ||
        Keep(name, object, "objRedDot_2", objRedDot_2) || Keep(name, object, "objScroll_1", objScroll_1) ||
        Keep(name, object, "objGrid_1", objGrid_1) || Keep(name, object, "objItem_1", objItem_1) ||
        Keep(name, object, "objScroll_2", objScroll_2) ||
        Keep(name, object, "LoopScrollView", LoopScrollView) || Keep(name, object, kSubitem, Subitem);
}

void WndNewQuest::OnInit(WndNewQuestMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndNewQuest::Bind() {
    // The cells of an earlier view went with it.
    DailyList.clear();
    AchieveList.clear();
    // With no rows, OnGetItemByRowColumn returns null for every index until OnSetAchieveData loads
    // the list again.
    _achieveList.clear();
    WndNewQuestMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->btnClose.TryGet(), VoidDelegate::Bind<&WndNewQuest::OnClickClose>(*this));
    SetButtonClick(view->objToggle_1.TryGet(), VoidDelegate::Bind<&WndNewQuest::OnClickDaily>(*this));
    SetButtonClick(view->objToggle_2.TryGet(), VoidDelegate::Bind<&WndNewQuest::OnClickAchieve>(*this));
    if (engine::RecyclingGrid* grid = view->LoopScrollView.TryGet()) {
        grid->SetCellProvider([this, grid](int index) {
            // A column count of 0 or less is read as 1, which keeps the division below valid. With
            // 3 columns, index 7 is row 2, column 1.
            const int columns = grid->Columns > 0 ? grid->Columns : 1;
            return OnGetItemByRowColumn(*grid, index, index / columns, index % columns);
        });
    }
    // These two are the patterns that cells are made from, so they stay hidden themselves; the
    // cells made from them are shown one by one with Show.
    SetObjActive(view->objItem_1, false);
    SetObjActive(view->Subitem, false);
}

void WndNewQuest::OnOpen() {
    BaseWndSingleton::OnOpen();
    if (!mono) return;
    // Set directly and not through Select, which returns early when the type is unchanged: a
    // window closed on the daily tab and opened again would not be redrawn.
    _currSelectType = kDaily;
    OnData();
}

void WndNewQuest::OnClickClose(engine::GameObject* /*go*/) {
    PlayDialogClick();
    OnClose();
}

void WndNewQuest::OnClickDaily(engine::GameObject* /*go*/) { Select(kDaily); }
void WndNewQuest::OnClickAchieve(engine::GameObject* /*go*/) { Select(kAchieve); }

void WndNewQuest::Select(std::string_view type) {
    if (_currSelectType == type) return;
    _currSelectType = type;
    OnData();
}

void WndNewQuest::OnData() {
    WndNewQuestMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitleName_Language.TryGet(), kTitleText);
    SetText(view->txtToggle1_Language.TryGet(), kDailyText);
    SetText(view->txtToggle2_Language.TryGet(), kAchieveText);
    // Both tabs are switched off before the chosen one is switched on, so no trace of the tab
    // shown before remains.
    SetObjActive(view->objScroll_1, false);
    SetObjActive(view->objScroll_2, false);
    SetObjActive(view->objToggleBg_1, false);
    SetObjActive(view->objToggleBg_2, false);
    // Both red dots are refreshed whichever tab is chosen, since a dot also points to the tab that
    // is not open.
    RefreshReddot();
    if (_currSelectType == kDaily) {
        SetObjActive(view->objScroll_1, true);
        SetObjActive(view->objToggleBg_1, true);
        OnSetDailyData();
    } else if (_currSelectType == kAchieve) {
        SetObjActive(view->objScroll_2, true);
        SetObjActive(view->objToggleBg_2, true);
        OnSetAchieveData();
    }
}

void WndNewQuest::RefreshReddot() {
    WndNewQuestMono* view = mono.TryGet();
    if (!view) return;
    bool daily = false;
    bool achieve = false;
    // Fills both flags in one call; they start as false, which hides the dots.
    CommonFunction::GetTaskRedDot(daily, achieve);
    SetObjActive(view->objRedDot_1, daily);
    SetObjActive(view->objRedDot_2, achieve);
}

// Cells are kept between draws and matched to tasks by position. If the last draw made 8 cells and
// 5 tasks come now, the first 5 are redrawn and the other 3 hidden; with 10 tasks, 2 more cells
// are made.
void WndNewQuest::OnSetDailyData() {
    WndNewQuestMono* view = mono.TryGet();
    if (!view) return;
    const JsonPtr record = ReadRecord(Save::PlayerDaliyTasks.key);
    // Group 1 is looked up with the daily record alone; the null node stands in for the model
    // records that group 2 needs.
    const std::vector<TaskData*> tasks = SortedTasks(1, record, JsonNull::GetInstance());
    // An empty list leaves the cells of the last draw as they were.
    if (tasks.empty()) return;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (i >= DailyList.size()) {
            engine::GameObject* cell =
                CommonFunction::GetItemWnd(view->objGrid_1.TryGet(), view->objItem_1.TryGet());
            // Without a new cell the draw stops here; the rows before this one are already filled
            // in.
            if (!cell) return;
            DailyList.push_back(std::make_unique<WndNewQuestItem>(&WndNewQuestItemMono::AttachTo(*cell)));
        }
        WndNewQuestItem& item = *DailyList[i];
        // An earlier, shorter list may have hidden this cell, so it is shown again before it is
        // filled.
        item.Show();
        item.SetData(tasks[i], record, JsonNull::GetInstance());
    }
    for (size_t i = tasks.size(); i < DailyList.size(); ++i) DailyList[i]->Hide();
}

void WndNewQuest::OnSetAchieveData() {
    WndNewQuestMono* view = mono.TryGet();
    if (!view) return;
    // Both records are kept as members because the grid asks for cells later too, when
    // OnSetAchieveData has long returned.
    _taskList = ReadRecord(Save::PlayerTasks.key);
    _taskRecords = ReadRecord(Save::PlayerModelRecords.key);
    std::vector<TaskData*> tasks = SortedTasks(2, _taskList, _taskRecords);
    // Returns before _achieveList is replaced, so the grid's count still matches the rows it was
    // set for.
    if (tasks.empty()) return;
    // The rows are in place before the grid hears of the new count, as OnGetItemByRowColumn checks
    // each index against them.
    _achieveList = std::move(tasks);
    engine::RecyclingGrid* grid = view->LoopScrollView.TryGet();
    if (!grid) return;
    grid->SetCount(static_cast<int>(_achieveList.size()));
    // The count is often the same as before, as after a claim, so the cells on screen are
    // refreshed explicitly to pick up the new rows.
    grid->RefreshShown();
}

// Called by the grid for one index at a time. It takes a cell from the grid, finds or makes the
// wrapper for that object and fills it with the row; null means there is no cell for the index, as
// before the first load or past the end of the list.
engine::GameObject* WndNewQuest::OnGetItemByRowColumn(engine::RecyclingGrid& grid, int itemIndex, int /*row*/,
                                                      int /*column*/) {
    WndNewQuestMono* view = mono.TryGet();
    if (!view || !view->Subitem || !_taskList || itemIndex < 0 ||
        itemIndex >= static_cast<int>(_achieveList.size()))
        return nullptr;
    engine::GameObject* cell = grid.Take(*view->Subitem);
    if (!cell) return nullptr;
    // A cell back from the pool keeps its wrapper.
    WndNewQuestItem* item = nullptr;
    // The wrapper is found by the object it wraps and not by index, since a pooled cell can come
    // back for any row. AchieveList therefore grows with the number of cell objects, not with the
    // number of rows scrolled past.
    for (const std::unique_ptr<WndNewQuestItem>& made : AchieveList)
        if (made->baseWnd.TryGet() == cell) item = made.get();
    if (!item) {
        AchieveList.push_back(std::make_unique<WndNewQuestItem>(&WndNewQuestItemMono::AttachTo(*cell)));
        item = AchieveList.back().get();
    }
    item->Show();
    item->SetData(_achieveList[static_cast<size_t>(itemIndex)], _taskList, _taskRecords);
    return cell;
}

// Marks the task as claimed in its saved record: group 1 in the daily record, any other group in
// PlayerTasks. For task 12 with no entry yet, it adds one under "12" with TaskId 12 and TaskStatus
// 1.
void WndNewQuest::Claim(const TaskData& task) {
    const TextPref& pref = task.Group == 1 ? Save::PlayerDaliyTasks : Save::PlayerTasks;
    JsonPtr record = ReadSavedJson(pref.key);
    // The steps below look up and add keys, so an absent record, or one that is not an object, is
    // replaced by an empty object.
    if (!record || !record->IsObject()) record = JsonValue::Object();
    const std::string id = std::to_string(task.Id);
    JsonPtr entry = record->Get(id);
    if (JsonUtilityPlus::IsNull(entry) || !entry->IsObject()) {
        // A task that its record does not hold yet gets an entry of its own.
        entry = JsonValue::Object();
        entry->Add("TaskId", JsonHeld(id));
    }
    // Set on new and existing entries alike; an existing entry is changed in place and not built
    // anew.
    entry->Add("TaskStatus", JsonHeld(kClaimedStatus));
    record->Add(StoredUnder(*entry, id), entry);
    // Saved before the redraw and the broadcast, because OnData reads the record back from the
    // save and would otherwise draw the state before the claim.
    pref.Set(JsonUtilityPlus::ToString(record));
    OnData();
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshRedDot);
}

}  // namespace game
