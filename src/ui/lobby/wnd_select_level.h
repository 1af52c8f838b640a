#pragma once
/// The chapter selection: one cell per chapter in a scrolling grid (picture, element, cleared
/// levels and an enter button while unlocked; the level that unlocks it while locked; the
/// passives that the chapter unlocks), a closing placeholder for the chapters to come, and a
/// panel with every reward the chapter's levels can drop.
///
/// The chosen level is kept in `CurrentLevel` and handed to the next run through
/// `LevelChoice`, which the chapter mode reads.
#include <any>
#include <deque>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

/// One chapter cell; its parts are children named like its fields.
class WndItemCharpterMono : public engine::Component {
public:
    engine::Ref<engine::Label> txtChapter;
    engine::Ref<engine::UiImage> imgChapter;
    engine::Ref<engine::Label> txtState;
    engine::Ref<engine::GameObject> btnEnter;
    engine::Ref<engine::Label> txtEnter;
    engine::Ref<engine::GameObject> goMask;
    engine::Ref<engine::Label> txtLock;
    engine::Ref<engine::GameObject> btnDrop;
    /// The container of the chapter's passive cells.
    engine::Ref<engine::GameObject> GridTrans;
    /// The passive cell template (kept hidden).
    engine::Ref<engine::GameObject> PassiveTemplate;
    engine::Ref<engine::GameObject> imgChapterElement_root;
    engine::Ref<engine::UiImage> imgChapterElement;
    engine::Ref<engine::Label> txtLevelElement;
    /// The note in the passives' row of a chapter that unlocks none.
    engine::Ref<engine::Label> txtNoPassive;

    static WndItemCharpterMono& AttachTo(engine::GameObject& cell);
    void FindParts();
    /// Stretches the lock cover over the whole card, or back to the layout's extent, which
    /// leaves the passives' row uncovered.
    void CoverWhole(bool whole);

private:
    /// The cover's lower-left offset as laid out.
    engine::Vec2 coverOffsetMin_;
    bool coverKept_ = false;
};

class WndSelectLevelMono : public BaseMono {
public:
    WndSelectLevelMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> goBGMask;
    engine::Ref<engine::RecyclingGrid> gridViewCharpter;
    engine::Ref<engine::GameObject> rectContent;
    /// The chapter cell template; the grid pools cells under its name.
    engine::Ref<engine::GameObject> charpterMono;
    engine::Ref<engine::GameObject> goInfo;
    engine::Ref<engine::Label> infoTitleTxt;
    engine::Ref<engine::GameObject> btnInfoClose;
    /// The drops' own dim: a tap on it closes the drops and leaves the chapters open.
    engine::Ref<engine::GameObject> goInfoBg;
    engine::Ref<engine::RecyclingGrid> gridViewDrop;
    /// The reward cell template.
    engine::Ref<engine::GameObject> wndItemMono;
    engine::Ref<engine::GameObject> goEndlessInfo;
    engine::Ref<engine::Label> endlessInfoTitleTxt;
    engine::Ref<engine::Label> endlessContentTxt;
    engine::Ref<engine::GameObject> btnEndlessInfoClose;
    engine::Ref<engine::Label> wndTitleTxt;
    engine::Ref<engine::GameObject> tranContent;
    /// The panel's close button; it leaves as a press on the background does.
    engine::Ref<engine::GameObject> btnClose;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndSelectLevel : public BaseWndSingleton<WndSelectLevel, WndSelectLevelMono> {
public:
    static constexpr int kTitleText = 2161;
    static constexpr int kDropTitleText = 2162;
    static constexpr int kChapterText = 2025;
    static constexpr int kClearedText = 2037;
    static constexpr int kEnterText = 2038;
    static constexpr int kLockedText = 2039;
    static constexpr int kComingText = 2193;
    static constexpr int kNoPassiveText = 2572;

    /// The level id chosen with an enter button, or 0; kept in `LevelChoice` too.
    int CurrentLevel = 0;
    std::vector<const LevelData*> levelDatas;
    const LevelData* curLevel = nullptr;
    std::vector<const RewardData*> lstReward;
    /// Passive cells shared by all chapter cells.
    std::deque<engine::Ref<engine::GameObject>> _queue;

    using BaseWndSingleton::OnInit;
    void OnInit(WndSelectLevelMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;

    void SetCurrentLevel(int level);
    /// Fills a chapter cell for the record `data` (a chapter's last level, or the placeholder).
    void RefreshCell(WndItemCharpterMono& cell, const LevelData& data);
    /// Starts a run from chapter `chapter`'s first level.
    void OnEnter(int chapter);
    /// Shows every reward that chapter `chapter` can drop.
    void OnDrop(int chapter);

private:
    void Bind();
    engine::GameObject* ChapterCell(int index);
    engine::GameObject* RewardCell(int index);
    void ReturnPassiveCells(WndItemCharpterMono& cell);
    /// The passives that chapter `data` unlocks, or else its combinations' passives.
    void AddPassiveCells(WndItemCharpterMono& cell, const LevelData& data, bool locked);
    static void ShowNoPassiveNote(WndItemCharpterMono& cell, bool shown);
    void AddPassiveCell(WndItemCharpterMono& cell, const PassiveData& passive, std::string_view learnSkill,
                        bool locked);
    void OnEnterPressed(const std::any& chapter);
    void OnDropPressed(const std::any& chapter);
    void OnClickBg(engine::GameObject* go);
    void OnClickInfoClose(engine::GameObject* go);
    void OnClickEndlessInfoClose(engine::GameObject* go);

    /// The placeholder record of the last cell.
    LevelData placeholder_;
};

}  // namespace game
