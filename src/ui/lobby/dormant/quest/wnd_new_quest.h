#pragma once
/// The older two-tab quest list over the legacy task records: the daily quests (group 1) on a
/// plain grid of cells, the achievements (group 2) on a recycling list. A claim only marks the
/// task claimed in its record; nothing is paid.
///
/// Dormant: the window manager binds no view to it and nothing opens it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/json/json_value.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_sub_wnd_item.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class RecyclingGrid;
}

namespace game {

struct TaskData;

/// A quest cell's view; its parts are children named like its fields.
class WndNewQuestItemMono : public engine::Component {
public:
    engine::Ref<engine::UiImage> imgIcon_1, imgIcon_2, imgIcon_3;
    engine::Ref<engine::Label> txtQuestName, txtQuestDesc;
    engine::Ref<engine::UiImage> imgQuestCountFill;
    engine::Ref<engine::Label> txtQuestCountFill;
    engine::Ref<engine::GameObject> btnGet, imgGet_Gold, imgGet_Diamond;
    engine::Ref<engine::Label> txtGet_Language, txtGet_Price;
    engine::Ref<engine::GameObject> btnGray, imgGray_Gold, imgGray_Diamond;
    engine::Ref<engine::Label> txtGray_Language, txtGray_Price;
    engine::Ref<engine::GameObject> btnDisable;
    engine::Ref<engine::Label> txtDisable_Language;

    /// The view on `cell`, added when missing, with its parts found by name.
    static WndNewQuestItemMono& AttachTo(engine::GameObject& cell);
};

/// Tracked: its get button is bound to it.
class WndNewQuestItem : public BaseSubWndItem<WndNewQuestItemMono>, public engine::Tracked {
public:
    static constexpr int kGetText = 1040;
    static constexpr int kClaimedText = 1021;

    using BaseSubWndItem::BaseSubWndItem;

    /// The task shown; null until filled.
    TaskData* currDataInfo = nullptr;

    /// Fills the cell from `_data`; the two records are not read.
    void SetData(TaskData* _data, const JsonPtr& _taskList, const JsonPtr& _taskRecords);

private:
    void OnClickGet(engine::GameObject* go);
};

class WndNewQuestMono : public BaseMono {
public:
    WndNewQuestMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    /// The name of the achievement list's cell template.
    static constexpr std::string_view kSubitem = "Subitem";

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Label> txtTitleName_Language, txtToggle1_Language, txtToggle2_Language;
    engine::Ref<engine::GameObject> objToggle_1, objToggleBg_1, objRedDot_1;
    engine::Ref<engine::GameObject> objToggle_2, objToggleBg_2, objRedDot_2;
    engine::Ref<engine::GameObject> objScroll_1, objGrid_1, objItem_1, objScroll_2;
    engine::Ref<engine::RecyclingGrid> LoopScrollView;
    /// The template of the achievement cells, found by `kSubitem`.
    engine::Ref<engine::GameObject> Subitem;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewQuest : public BaseWndSingleton<WndNewQuest, WndNewQuestMono> {
public:
    static constexpr int kTitleText = 1032;
    static constexpr int kDailyText = 1031;
    static constexpr int kAchieveText = 1033;
    static constexpr std::string_view kDaily = "Daily";
    static constexpr std::string_view kAchieve = "Achieve";

    /// The cells made so far, by tab.
    std::vector<std::unique_ptr<WndNewQuestItem>> DailyList, AchieveList;
    /// "Daily" or "Achieve"; empty until the first open.
    std::string _currSelectType;
    /// The achievements of the last redraw, highest sort number first.
    std::vector<TaskData*> _achieveList;
    /// The legacy records parsed by the last achievement redraw.
    JsonPtr _taskList, _taskRecords;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewQuestMono* view) override;
    void OnOpen() override;

    /// Redraws the selected tab.
    void OnData();
    void RefreshReddot();
    void OnSetDailyData();
    void OnSetAchieveData();
    /// The achievement list's cell for an item, or null when it has none.
    engine::GameObject* OnGetItemByRowColumn(engine::RecyclingGrid& grid, int itemIndex, int row, int column);
    void OnClickClose(engine::GameObject* go);
    /// Selects a tab ("Daily" or "Achieve"); the tab on show is left as it is.
    void Select(std::string_view type);
    /// Marks the task claimed in the record of its group, saves it and redraws.
    void Claim(const TaskData& task);

private:
    void Bind();
    void OnClickDaily(engine::GameObject* go);
    void OnClickAchieve(engine::GameObject* go);
};

}  // namespace game
