/*
 * Stops the game clock while the pause window is open and rebuilds its two passive lists at each
 * opening. OnInit prepares the hidden view once; OnOpen then fills the learned grid from the run's
 * LearnDic and the combined grid from the combinations of the chapters reached. Both grids draw
 * their cells from one pool, _itemList, through one running index, so the learned list has to be
 * filled first and the unused tail hidden last. Continue undoes the pause, while the home button
 * opens a confirmation whose yes arrives at ExitGame.
 */
#include "ui/fight/pause/wnd_fight_pause.h"

#include <string>

#include "config/level/ref_level_list.h"
#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_manager.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/save/game_data_manager.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/fight_dialogs.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

// Rounds up to whole rows: with 4 columns, 5 cells give (5 + 3) / 4 = 2 rows, and 0 cells give 3 /
// 4 = 0, which collapses the grid.
int Rows(int cells) { return (cells + WndFightPause::kColumns - 1) / WndFightPause::kColumns; }

void SetGridHeight(engine::GameObject* grid, float height) {
    if (!grid) return;
    if (auto* rect = grid->GetComponent<engine::RectTransform>())
        rect->SetSize({WndFightPause::kGridWidth, height});
}

}  // namespace

void WndFightPauseMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The || chain stops at the first Keep that returns true, so the names after it are not tried.
    Keep(name, object, "txtPause", txtPause) || Keep(name, object, "txtContinue", txtContinue) ||
        Keep(name, object, "txtHome", txtHome) || Keep(name, object, "txtTitle", txtTitle) ||
        Keep(name, object, "BoundaryTxt_Language", BoundaryTxt_Language) ||
        Keep(name, object, "txtEmpty", txtEmpty) || Keep(name, object, "btnContinue", btnContinue) ||
        Keep(name, object, "btnHome", btnHome) || Keep(name, object, "PassiveGrid", PassiveGrid) ||
        Keep(name, object, "CombinePassiveGrid", CombinePassiveGrid) ||
        Keep(name, object, "VerticleGrid", VerticleGrid) || Keep(name, object, "Boundary", Boundary) ||
        Keep(name, object, "SkillItemPrefab", SkillItemPrefab) ||
        Keep(name, object, "ConfirmPanel", ConfirmPanel);
}

void WndFightPause::OnInit(WndFightPauseMono* view) {
    BaseWndSingleton::OnInit(view);
    // The list holds plain pointers to cells made for an earlier view; kept, they would be handed
    // out again by Cell.
    _itemList.clear();
    // Connected before the null check, so the exit link is set even when there is no view.
    DialogLinks::Current().runExit.Connect(*this);
    if (!view) return;
    view->GameObject().SetActive(false);
    SetObjActive(view->SkillItemPrefab.TryGet(), false);
    if (WndConfirm* confirm = view->ConfirmPanel.TryGet()) confirm->GameObject().SetActive(false);
    SetText(view->txtContinue.TryGet(), kContinueText);
    SetText(view->txtHome.TryGet(), kHomeText);
    SetText(view->txtPause.TryGet(), kPauseText);
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtEmpty.TryGet(), kEmptyText);
    SetButtonClick(view->btnContinue.TryGet(), VoidDelegate::Bind<&WndFightPause::OnClickContinue>(*this));
    SetButtonClick(view->btnHome.TryGet(), VoidDelegate::Bind<&WndFightPause::OnClickHome>(*this));
}

// Returns the pooled cell at index, or clones the hidden template when the pool is too short. A
// new cell goes to the end of the pool, so callers must raise index one at a time for it to land
// at that position. Null means that no template or clone was available.
WndAbilitySubItem_Fight* WndFightPause::Cell(int index, engine::GameObject& grid) {
    WndAbilitySubItem_Fight* cell = nullptr;
    if (index < static_cast<int>(_itemList.size())) {
        cell = _itemList[index];
    } else {
        WndFightPauseMono* view = mono.TryGet();
        engine::GameObject* tmpl = view ? view->SkillItemPrefab.TryGet() : nullptr;
        engine::GameObject* object = tmpl ? engine::Instantiate(*tmpl).TryGet() : nullptr;
        if (!object) return nullptr;
        cell = &WndAbilitySubItem_Fight::AttachTo(*object);
        _itemList.push_back(cell);
    }
    // A reused cell may have sat in the other grid at the last opening, so it is moved to the
    // requested one each time. The scale is reset and the cell shown again, as OnOpen hides the
    // cells it does not need.
    cell->Transform().SetParent(&grid.Transform(), false);
    cell->Transform().SetLocalScale(engine::Vec3::One());
    cell->GameObject().SetActive(true);
    return cell;
}

void WndFightPause::OnOpen() {
    BaseWndSingleton::OnOpen();
    // Comes before the view check, so the clock stops even without a view.
    engine::World::Current().SetTimeScale(0.0f);
    WndFightPauseMono* view = mono.TryGet();
    if (!view) return;
    view->GameObject().SetActive(true);
    SetText(view->BoundaryTxt_Language.TryGet(), kBoundaryText);

    // The chapter of the player's best level, not of the level being played.
    RefLevelList& levels = RefLevelList::Instance();
    const LevelData* best = levels.Get(GameDataManager::CurrentLevel.Get());
    // Without a row for the best level the chapter is 0, and the loop over unlocked chapters below
    // does not run.
    const int chapter = best ? best->Chapter : 0;

    GameModeManager* manager = GameModeManager::Instance();
    UIFightBase* ui = manager ? manager->uiFightBase.TryGet() : nullptr;
    RefPassiveList& passives = RefPassiveList::Instance();
    // Index into the shared cell pool; it runs on through the combined list, so the two grids
    // never claim the same cell.
    int i = 0;
    engine::GameObject* learnedGrid = view->PassiveGrid.TryGet();
    if (ui && learnedGrid) {
        for (const auto& [id, count] : ui->LearnDic) {
            const PassiveData* passive = passives.Get(id);
            // Passives obtained only by combining are listed with the combinations.
            if (!passive || passive->NeedCombine == 1) continue;
            WndAbilitySubItem_Fight* cell = Cell(i, *learnedGrid);
            if (!cell) break;
            cell->SetData(*passive, "", false);
            cell->RefreshData(*passive, count, true);
            ++i;
        }
    }
    // 5 learned passives take 2 rows, so the grid becomes 2 * 295 = 590 high.
    SetGridHeight(learnedGrid, static_cast<float>(Rows(i)) * kLearnedRow);
    if (engine::Label* empty = view->txtEmpty.TryGet()) empty->GameObject().SetActive(i == 0);
    // The separator goes to the end here and the combined grid goes behind it further down, which
    // leaves the order learned, separator, combined.
    if (engine::GameObject* boundary = view->Boundary.TryGet()) boundary->Transform().SetAsLastSibling();

    // Counts the combined cells alone, because the height of their grid must not include the
    // learned ones that i also counts.
    int c = 0;
    engine::GameObject* combinedGrid = view->CombinePassiveGrid.TryGet();
    if (combinedGrid) {
        for (int unlock = 1; unlock <= chapter; ++unlock) {
            for (const CombinePassiveData* row :
                 RefCombinePassiveList::Instance().GetDtByUnlockChapter(unlock)) {
                if (!row) continue;
                // CombineSkill can name several passives separated by '|'; each that exists and
                // needs combining gets its own cell, together with the row's LearnSkill.
                for (const std::string& id : ValueParseTool::ToStrs(row->CombineSkill, '|')) {
                    const PassiveData* passive = passives.Get(id);
                    if (!passive || passive->NeedCombine == 0) continue;
                    WndAbilitySubItem_Fight* cell = Cell(i, *combinedGrid);
                    if (!cell) break;
                    cell->SetData(*passive, row->LearnSkill, false);
                    // The last argument tells whether this run already has the passive; ones not
                    // yet obtained are listed too.
                    cell->RefreshData(*passive, 0, ui && ui->LearnDic.Contains(passive->Id));
                    ++c;
                    ++i;
                }
            }
        }
        combinedGrid->Transform().SetAsLastSibling();
    }
    SetGridHeight(combinedGrid, static_cast<float>(Rows(c)) * kCombinedRow);
    // Hides what is left from a longer earlier list: with 9 cells in the pool and 6 used now,
    // cells 6 to 8 are switched off but kept for reuse.
    for (size_t k = static_cast<size_t>(i); k < _itemList.size(); ++k)
        if (_itemList[k]) _itemList[k]->GameObject().SetActive(false);
}

void WndFightPause::Continue() {
    // Pairs with the 0 set in OnOpen; it stands before the view check, so the clock restarts even
    // if the view is gone.
    engine::World::Current().SetTimeScale(1.0f);
    OnClose();
    if (WndFightPauseMono* view = mono.TryGet()) view->GameObject().SetActive(false);
}

void WndFightPause::OpenCofirmPanel() {
    WndFightPauseMono* view = mono.TryGet();
    if (WndConfirm* confirm = view ? view->ConfirmPanel.TryGet() : nullptr) confirm->Active(true);
}

void WndFightPause::ExitGame() {
    // With no running mode there is nothing to leave, and the call does nothing.
    GameModeBase* mode = RunningMode();
    if (!mode) return;
    mode->SetModeState(ModeState::MissionEnd);
    mode->ExitGame();
}

void WndFightPause::OnClickContinue(engine::GameObject* /*go*/) { Continue(); }

void WndFightPause::OnClickHome(engine::GameObject* /*go*/) { OpenCofirmPanel(); }

}  // namespace game
