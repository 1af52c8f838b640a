#pragma once
/// The passive codex: the passives that each chapter from the second on unlocks, or the
/// combination results that it adds, a row per chapter, with the share of them learned in fights
/// so far. Rows of chapters not reached yet show locked cells, which still open their detail.
///
/// Rows and cells are made once and reused: closing the window returns its rows to the window's
/// pool, each row keeps its own pool of cells. The pools hold objects of the lobby scene, so each
/// binding starts them afresh.
#include <deque>
#include <string_view>
#include <vector>

#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/framework/components/view_records.h"

namespace game {

/// One chapter row; its parts are children named like its fields.
class WndAbilityItem : public engine::Component {
public:
    static constexpr int kPassivesText = 2174;
    static constexpr int kCombinesText = 2168;
    static constexpr int kChapterText = 2030;

    /// The row's cell grid.
    engine::Ref<engine::GameObject> GridTrans;
    /// The passive cell template (kept hidden, outside the grid).
    engine::Ref<engine::GameObject> Template;
    engine::Ref<engine::Label> UnlockTxt;
    engine::Ref<engine::Label> ChapterTxt_Language;
    engine::Ref<engine::Label> Title_Language;
    /// The row's pool of cells.
    std::deque<engine::Ref<engine::GameObject>> _queue;

    static WndAbilityItem& AttachTo(engine::GameObject& row);
    void FindParts();

    /// Fills the row with the passives that chapter `unlockChapter` + 1 unlocks.
    void SetPassiveData(int unlockChapter, const std::vector<PassiveData*>& passives);
    /// Fills the row with the results of the combinations that chapter `unlockChapter` + 1 adds.
    void SetCombineData(int unlockChapter, const std::vector<CombinePassiveData*>& combines);
    /// Puts every cell of the grid back into the pool, beside the grid; they stay shown, since
    /// the row is filled again for the same chapter.
    void Reset();

private:
    /// The labels of both forms; whether the row is locked.
    bool SetLabels(int unlockChapter, int titleText);
    void AddCell(const PassiveData& passive, std::string_view learnSkill, bool locked);
};

class WndAbilityMono : public BaseMono {
public:
    WndAbilityMono() { isScaleOpen = true; }

    engine::Ref<engine::Label> txtTitle;
    /// The scrolling list's content, which holds the header and the chapter rows.
    engine::Ref<engine::GameObject> GridTrans;
    /// The chapter row template (kept hidden).
    engine::Ref<engine::GameObject> ItemTemplate;
    AbilityTitle Title1;
    AbilityTitle Title2;
    engine::Ref<engine::GameObject> CloseBtn;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndAbility : public BaseWndSingleton<WndAbility, WndAbilityMono> {
public:
    static constexpr int kTitleText = 2174;
    static constexpr int kCombinesText = 2168;
    static constexpr int kCollectedText = 2169;

    /// The pool of chapter rows.
    std::deque<engine::Ref<engine::GameObject>> _itemList;

    using BaseWndSingleton::OnInit;
    void OnInit(WndAbilityMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshRedDot(bool /*active*/) {}

private:
    void Bind();
    void InitItemList();
    /// Every child of the list goes beside it, hidden; the chapter rows into the pool.
    void ReturnRows();
    engine::GameObject* TakeRow();
    void ShowCollection();
    void OnClickClose(engine::GameObject* go);
};

}  // namespace game
