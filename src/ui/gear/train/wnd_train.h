#pragma once
/// The talent page: one row per shown talent, trained with gold, with a wait at every tenth level that a
/// video skips, and improved with diamonds every fortieth.
///
/// The page is a pager page; the rows are copies of the view's row template, made as the
/// talent table needs them and kept under the list's content. Each row shows its talent from
/// the save on every drawing, so nothing that the page shows outlives a change.
#include <string_view>
#include <vector>

#include "config/role/ref_talent_effect_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "profile/items/talent_data.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

/// One talent's row; its parts are children named like its fields (the gold price label is
/// "Text_Num", the name the lobby tutorial looks for).
class WndItemTrain : public engine::Component {
public:
    static constexpr int kLockedText = 2173;
    static constexpr int kImproveText = 2197;
    static constexpr int kAdsUpgradeText = 2199;
    static constexpr int kUpgradeText = 2200;
    static constexpr int kNextImproveText = 2390;

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> txtLevel;
    engine::Ref<engine::Label> txtAttr;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::UiImage> imgQuality;
    engine::Ref<engine::GameObject> btnUpgrade;
    engine::Ref<engine::GameObject> goGoldUpgrade;
    engine::Ref<engine::Label> txtUpgrade;
    engine::Ref<engine::Label> txtUpgradeCost;
    engine::Ref<engine::GameObject> goAdsUpgrade;
    engine::Ref<engine::Label> txtAdsUpgrade;
    engine::Ref<engine::Label> txtAdsCountDown;
    engine::Ref<engine::GameObject> goUpgradeRedPoint;
    engine::Ref<engine::GameObject> btnImprove;
    engine::Ref<engine::GameObject> goImprove;
    engine::Ref<engine::Label> txtImprove;
    engine::Ref<engine::Label> txtImproveCost;
    engine::Ref<engine::GameObject> goImproveDisable;
    engine::Ref<engine::Label> txtNextImprove;
    engine::Ref<engine::GameObject> goImproveRedPoint;
    engine::Ref<engine::GameObject> goLock;

    /// The row on `object`, with its parts found and its buttons bound.
    static WndItemTrain& AttachTo(engine::GameObject& object);

    /// The talent shown; null before the first `SetData`.
    const TalentEffectData* Data() const { return data_; }
    /// Whether something on the row can be done now (see `train_rules::RedPointActive`).
    bool RedPointActive() const;

    void SetData(const TalentEffectData& row);
    /// Draws the row again from the save, when it shows a talent.
    void RefreshLocalText();
    void SetBaseTxt();
    /// The description with the talent's value, or with its base value when it has no record.
    void SetAttrTxt(const TalentData::Info* info);
    void SetImproveState(const TalentData::Info& info);
    void SetUpgradeState(const TalentData::Info& info);
    /// Counts down to `endTime` once a second of real time; at the end the talent gains its
    /// level without payment. Runs while the row is shown and is stopped by its next drawing.
    engine::Routine AdsCountDown(int64_t endTime);

    void UpgradeOnClick(engine::GameObject* go);
    void ImproveOnClick(engine::GameObject* go);

protected:
    void OnEnable() override;

private:
    void FindParts();
    void StopCountDown();
    /// The video's success for the wait at `askedLevel`.
    static void OnVideoUpgrade(const engine::Ref<WndItemTrain>& row, int id, int askedLevel);

    const TalentEffectData* data_ = nullptr;
    engine::Ref<engine::RoutineState> countDown_;
};

class WndTrainMono : public BaseMono {
public:
    WndTrainMono() { isALLWnd = false; }

    engine::Ref<engine::GameObject> BgRoot;
    engine::Ref<engine::ScrollRect> scrollRect;
    /// The page's title over the list.
    engine::Ref<engine::Label> txtPageTitle;
    /// The row template (kept hidden); rows are its copies under the list's content.
    engine::Ref<engine::GameObject> itemTrain;

    /// The pager shows the page: the talent page opens and its list hands sideways drags to
    /// the pager.
    void OpenAsMdiWnd() override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndTrain : public BaseWndSingleton<WndTrain, WndTrainMono> {
public:
    static constexpr int kPageTitleText = 20700;

    /// The rows, by index of the talent table; emptied at every binding.
    std::vector<engine::Ref<WndItemTrain>> lstTrains;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndTrainMono* view) override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

    /// Every row drawn again from the save, then the tab's red dot.
    void RefreshLocalText();
    /// The tab's red dot from the rows.
    void CheckRedPoint();
    /// Shows the talent tab's red dot with "↑", or hides it.
    void BroadcastRedPoint(bool on);
    /// The game's reference gold from the talent levels, at least 1440 (unlocks what the
    /// player's progress has reached first).
    int GetAllCost();

private:
    void Bind();
    void SetTitle();
    /// Row `index` of the list: an existing row under the content or a new copy of the
    /// template.
    WndItemTrain* GetRow(int index);
    bool AnyRedPoint() const;
};

}  // namespace game
