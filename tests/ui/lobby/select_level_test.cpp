#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/reward/ref_reward_list.h"
#include "lobby_world.h"
#include "profile/launch/level_choice.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/wnd_select_level.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;
using lobby_test::Tap;

// Three chapters of two levels; the last levels carry the picture, element and drops.
constexpr const char* kLevels = R"([
    {"Id": 1, "Chapter": 1, "Level": 1, "ResName": "Meadow_1"},
    {"Id": 2, "Chapter": 1, "Level": 2, "ResName": "Meadow_2", "Element": 0,
     "DropReward": "5051_5053_30;5041_5042_20", "BossDropReward": "5042_5042_100"},
    {"Id": 3, "Chapter": 2, "Level": 1, "ResName": "Forge_1"},
    {"Id": 4, "Chapter": 2, "Level": 2, "ResName": "Forge_2", "Element": 1, "DropReward": "5041_5041_20"},
    {"Id": 5, "Chapter": 3, "Level": 1, "ResName": "Frost_1"},
    {"Id": 6, "Chapter": 3, "Level": 2, "ResName": "Frost_2", "Element": 2}
])";

/// The chapter selection on its shipped layout, over the test's levels, every other shipped
/// passive and combination opening in chapter 1, passives unlocking in
/// chapter 2 and a combination unlocking in chapter 3.
class SelectLevel : public ::testing::Test {
protected:
    void SetUp() override {
        RefLevelList::Instance().Load(kLevels);
        RefPassiveList::Instance().Init();
        RefCombinePassiveList::Instance().Init();
        RefRewardList::Instance().Init();
        RefEquipList::Instance().Init();
        RefRelicList::Instance().Init();
        for (PassiveData& row : RefPassiveList::Instance().Rows()) {
            row.UnlockChapter = row.Id == "100004" || row.Id == "100005" ? 2 : 1;
        }
        for (CombinePassiveData& row : RefCombinePassiveList::Instance().Rows()) {
            row.UnlockChapter = row.Id == "1" ? 3 : 1;
        }
        view = BuildView<WndSelectLevelMono>("UI/Layouts/Lobby/WndSelectLevel", nullptr);
        ASSERT_NE(view, nullptr);
        WndSelectLevel::Instance().OnInit(view);
    }

    /// A chapter cell made from the window's template, as the grid makes them.
    WndItemCharpterMono& MakeCell() {
        engine::Ref<engine::GameObject> cell = engine::Instantiate(*view->charpterMono);
        cell->SetActive(true);
        return WndItemCharpterMono::AttachTo(*cell);
    }

    static const LevelData& Last(int chapter) { return *RefLevelList::Instance().Get(chapter, 2); }
    static std::string Text(const engine::Ref<engine::Label>& label) { return label->Text(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); }

    /// The passive cells of a chapter cell: their names, and whether each is locked.
    static std::vector<std::pair<std::string, bool>> Passives(const WndItemCharpterMono& cell) {
        std::vector<std::pair<std::string, bool>> out;
        for (engine::Transform* child : cell.GridTrans->Transform().Children()) {
            const auto* item = child->GameObject().GetComponent<WndAbilitySubItem>();
            out.emplace_back(item ? item->PassiveId() : "?", item && item->_isLock);
        }
        return out;
    }

    LobbyWorld world;
    WndSelectLevelMono* view = nullptr;
};

TEST_F(SelectLevel, ChaptersShowTheirProgressLockAndPassives) {
    GameDataManager::CurrentLevel.Set(2);
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    ASSERT_EQ(window.levelDatas.size(), 4u);
    EXPECT_EQ(window.levelDatas.back()->Chapter, -1);

    WndItemCharpterMono& first = MakeCell();
    window.RefreshCell(first, Last(1));
    EXPECT_EQ(Text(first.txtChapter), "Chapter 1");
    EXPECT_EQ(Text(first.txtState), "Cleared 1/2");
    EXPECT_EQ(Text(first.txtEnter), "Enter");
    EXPECT_TRUE(Shown(first.btnEnter));
    EXPECT_FALSE(Shown(first.goMask));
    EXPECT_TRUE(Shown(first.btnDrop));
    EXPECT_TRUE(Shown(first.imgChapterElement_root));
    EXPECT_TRUE(Passives(first).empty()) << "chapter 1 shows no passives";

    WndItemCharpterMono& second = MakeCell();
    window.RefreshCell(second, Last(2));
    EXPECT_EQ(Text(second.txtLock), "Clear 1-2 to unlock");
    EXPECT_TRUE(Shown(second.goMask));
    EXPECT_FALSE(Shown(second.btnEnter));
    EXPECT_FALSE(Shown(second.imgChapterElement_root));
    EXPECT_EQ(Text(second.txtChapter), "");
    using Cells = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(Passives(second), (Cells{{"100004", true}, {"100005", true}}));

    // Chapter 3 unlocks no passive of its own: its combination's combined passive shows.
    WndItemCharpterMono& third = MakeCell();
    window.RefreshCell(third, Last(3));
    EXPECT_EQ(Passives(third), (Cells{{"100015", true}}));
    EXPECT_FALSE(Shown(third.btnDrop)) << "no drops, no drop button";

    // The whole game cleared: the last chapter shows all its levels cleared.
    GameDataManager::CurrentLevel.Set(99);
    GameDataManager::GameClear.Set(true);
    window.OnOpen();
    window.RefreshCell(third, Last(3));
    EXPECT_EQ(Text(third.txtState), "Cleared 2/2");
    EXPECT_EQ(Passives(third), (Cells{{"100015", false}}));
}

TEST_F(SelectLevel, ARecycledCellKeepsNothingOfTheChapterItShowedBefore) {
    GameDataManager::CurrentLevel.Set(3);
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    WndItemCharpterMono& cell = MakeCell();

    window.RefreshCell(cell, Last(2));
    ASSERT_EQ(Passives(cell).size(), 2u);
    ASSERT_NE(Text(cell.txtChapter), "");

    // The closing placeholder: no title, picture, state, drop button, element or passives.
    window.RefreshCell(cell, *window.levelDatas.back());
    EXPECT_EQ(Text(cell.txtLock), "More chapters coming soon");
    EXPECT_TRUE(Shown(cell.goMask));
    EXPECT_EQ(Text(cell.txtChapter), "");
    EXPECT_EQ(Text(cell.txtState), "");
    EXPECT_FALSE(cell.imgChapter->Enabled());
    EXPECT_FALSE(Shown(cell.btnDrop));
    EXPECT_FALSE(Shown(cell.imgChapterElement_root));
    EXPECT_TRUE(Passives(cell).empty());
    EXPECT_EQ(window._queue.size(), 2u) << "the passive cells went back to the pool";

    // A locked chapter after an unlocked one: no title, picture or state either; the pool's
    // cells are reused.
    window.RefreshCell(cell, Last(1));
    window.RefreshCell(cell, Last(3));
    EXPECT_EQ(Text(cell.txtChapter), "");
    EXPECT_EQ(Text(cell.txtState), "");
    EXPECT_FALSE(cell.imgChapter->Enabled());
    EXPECT_EQ(Passives(cell).size(), 1u);
    EXPECT_EQ(window._queue.size(), 1u);
}

TEST_F(SelectLevel, EnteringAChapterChoosesItsFirstLevelAndStartsARun) {
    GameDataManager::CurrentLevel.Set(4);
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    ASSERT_TRUE(window.isOpen);
    WndItemCharpterMono& cell = MakeCell();
    window.RefreshCell(cell, Last(2));

    Tap(cell.btnEnter.TryGet());

    EXPECT_EQ(window.CurrentLevel, 3);
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, 3);
    EXPECT_EQ(world.Started(), RoomType::BlateSolo);
    EXPECT_EQ(world.energy.asked, (std::vector<int>{-5}));
    EXPECT_FALSE(window.isOpen);
}

/// A purse with too little energy: the run never starts.
class EmptyPurse final : public engine::Tracked, public LaunchEnergy {
public:
    void ProcessingPlayerEnergy(int /*value*/, bool /*isAdd*/, Callback<> /*done*/) override {}
};

TEST_F(SelectLevel, ARefusedEnterKeepsTheChoiceForTheBattleButton) {
    GameDataManager::CurrentLevel.Set(4);
    EmptyPurse purse;
    LaunchLinks::Current().energy.Connect(purse);
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    window.OnEnter(2);
    EXPECT_EQ(world.Started(), RoomType::NONE);
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, 3);
    // A chapter without a first level leaves no choice: the run takes the current chapter.
    window.OnEnter(9);
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, 0);
}

TEST_F(SelectLevel, TheBackgroundDropsTheChoice) {
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.SetCurrentLevel(5);
    window.OnOpen();
    Tap(view->goBGMask.TryGet());
    EXPECT_EQ(window.CurrentLevel, 0);
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, 0);
    EXPECT_FALSE(window.isOpen);
}

TEST_F(SelectLevel, TheDropPanelListsEachRewardOnceInIdOrder) {
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    std::vector<int> expected;
    for (int id : {5041, 5042, 5051, 5052, 5053})
        if (RefRewardList::Instance().Get(id)) expected.push_back(id);
    ASSERT_FALSE(expected.empty());
    for (int pass = 0; pass < 2; ++pass) {
        window.OnDrop(1);
        std::vector<int> ids;
        for (const RewardData* reward : window.lstReward) ids.push_back(reward->ID);
        EXPECT_EQ(ids, expected);
    }
    EXPECT_TRUE(Shown(view->goInfo));
    Tap(view->btnInfoClose.TryGet());
    EXPECT_FALSE(Shown(view->goInfo));
}

}  // namespace
}  // namespace game
