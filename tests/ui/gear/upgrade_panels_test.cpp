/*
 * Drives the equip and relic upgrade panels through their tap handlers, then checks labels, slots
 * and the save. A material upgrade finishes inside OnNewUpgrade. A feed upgrade takes longer: open
 * the panel, fill slots with SetData, refresh the slider for the preview, call OnUpgrede, then
 * step the world until IsUpgrading turns false. The eaten feed and the new level reach the save at
 * that end point, so the tests read pieces back through EquipOf and RelicOf instead of relying on
 * the pointers they passed in.
 */
#include <gtest/gtest.h>

#include "profile/common/common_inventory.h"
#include "ui/gear/gear_world.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {
namespace {

constexpr int kPlainSword = 10001;  // quality 1, MaxLevel 20, material 3001
constexpr int kDullRelic = 1001;    // quality 0: four levels

class UpgradePanelsTest : public ::testing::Test {
protected:
    gear_test::GearWorld world;

    // Uses EXPECT because gtest's ASSERT macros work only in functions returning void. A failed
    // build therefore comes back as null, and callers must assert on the pointer before using it.
    // The slot count is checked here because tests index upgradeItems directly.
    WndEquipUpgrade* EquipPanel() {
        auto* view = BuildView<WndEquipUpgrade>("UI/Layouts/Lobby/Gear/WndEquipUpgrade", nullptr);
        EXPECT_TRUE(view);
        if (view) {
            EXPECT_EQ(view->upgradeItems.size(), 4u);
        }
        return view;
    }
    WndRelicUpgrade* RelicPanel() {
        auto* view = BuildView<WndRelicUpgrade>("UI/Layouts/Lobby/Gear/WndRelicUpgrade", nullptr);
        EXPECT_TRUE(view);
        return view;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.lobby.game.World().Step();
    }
    // The cap of 2000 frames turns a bar that does not finish into a failure instead of a hang.
    // The ASSERT leaves this helper only, so the calling test still runs its remaining checks.
    template <class Panel>
    void RunBar(Panel& panel) {
        for (int i = 0; i < 2000 && panel.IsUpgrading(); ++i) Step();
        ASSERT_FALSE(panel.IsUpgrading());
    }
    static std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->Text() : "?"; }
    // Asks the same predicate that the feed tests pass to StaleSlots. A test keeps its pointer
    // after the piece has been eaten, so a non-null pointer proves nothing about ownership.
    static bool Owned(const ItemPtr& item) { return feed::IsFeedable(*item); }
    // Builds a new RelicInfo from the bag record stored under this id, so the result shows what
    // was saved and not the state of a live object. Null means that the bag did not parse or holds
    // no such relic.
    static RelicPtr RelicOf(const std::string& uniId) {
        const JsonPtr bag = JsonUtilityPlus::ToObject(GameDataManager::PlayerRelicBagData.Get());
        const JsonPtr record = bag ? bag->Get(uniId) : nullptr;
        return record ? RelicPtr(RelicInfo::Create(record)) : nullptr;
    }
};

TEST_F(UpgradePanelsTest, MaterialUpgradeSpendsAndSavesInOneTap) {
    WndEquipUpgrade* panel = EquipPanel();
    ASSERT_TRUE(panel);
    const EquipPtr sword = world.GiveEquip(kPlainSword, 1);
    // Read at level 1 and granted exactly, so one tap brings the stock to zero and the next tap
    // has nothing to spend.
    const int need = sword->UpgradeMat();
    CommonFunction::ProcessingPlayerItem("3001", need, true);
    panel->OnOpen(sword, EquipType::Weapon, "Weapon_1");
    EXPECT_EQ(Text(panel->upgrade_MatCount_Text), std::to_string(need) + "/" + std::to_string(need));
    panel->OnNewUpgrade(nullptr);
    EXPECT_EQ(CommonFunction::GetPlayerItemCount("3001"), 0);
    EXPECT_EQ(gear_test::GearWorld::EquipOf(sword->UniID)->Level, 2);
    EXPECT_NE(Text(panel->upgrade_MatCount_Text).find("<color=#EC2F2FFF>"), std::string::npos);
    // Short of material a second tap changes nothing.
    panel->OnNewUpgrade(nullptr);
    EXPECT_EQ(gear_test::GearWorld::EquipOf(sword->UniID)->Level, 2);
}

TEST_F(UpgradePanelsTest, FeedUpgradeEatsTheFeedOnlyWhenTheBarHasRun) {
    WndEquipUpgrade* panel = EquipPanel();
    ASSERT_TRUE(panel);
    const EquipPtr sword = world.GiveEquip(kPlainSword, 1);
    const EquipPtr first = world.GiveEquip(kPlainSword, 1);
    const EquipPtr second = world.GiveEquip(kPlainSword, 1);
    // This overload opens the panel in bag mode, and the flag says whether the split button is
    // shown. The overload with a type and slot name is the one used for a worn position.
    panel->OnOpen(sword, false);
    panel->upgradeItems[0]->SetData(first);
    panel->upgradeItems[2]->SetData(second);
    // Two swords at 1000 each make 2000: 1200 pays for level 2 and 800 counts towards the 1400 of
    // the next step. Slot 1 is left empty between them, so the sum must skip gaps.
    panel->RefreshSlider(true);
    EXPECT_EQ(Text(panel->sliderText), "800/1400");
    EXPECT_EQ(Text(panel->sliderUpgradeText), "+1");

    panel->OnUpgrede(nullptr);
    ASSERT_TRUE(panel->IsUpgrading());
    Step(5);
    // Midway the save is as it was: a restart here loses neither the feed nor the piece.
    EXPECT_TRUE(Owned(first));
    EXPECT_TRUE(Owned(second));
    EXPECT_EQ(gear_test::GearWorld::EquipOf(sword->UniID)->Exp, 0);
    EXPECT_EQ(gear_test::GearWorld::EquipOf(sword->UniID)->Level, 1);
    // A second tap while the bar runs starts nothing more.
    panel->OnUpgrede(nullptr);
    RunBar(*panel);

    const EquipPtr saved = gear_test::GearWorld::EquipOf(sword->UniID);
    EXPECT_EQ(saved->Level, 2);
    EXPECT_EQ(saved->Exp, 800);
    EXPECT_FALSE(Owned(first));
    EXPECT_FALSE(Owned(second));
    for (const auto& slot : panel->upgradeItems) EXPECT_FALSE(slot->baseInfo);
    // The slots are empty now, so another tap does nothing.
    panel->OnUpgrede(nullptr);
    EXPECT_FALSE(panel->IsUpgrading());
    EXPECT_EQ(Text(panel->itemLvl), "Lv.2");
}

TEST_F(UpgradePanelsTest, FeedGoesPastMaxLevelUpToTheTableEnd) {
    WndEquipUpgrade* panel = EquipPanel();
    ASSERT_TRUE(panel);
    const EquipPtr sword = world.GiveEquip(kPlainSword, 89);
    panel->OnOpen(sword, true);
    // Three bright relics (8000 each) cover the last step, 1000 + 200 × 89 = 18800.
    const RelicPtr a = world.GiveRelic(1401);
    const RelicPtr b = world.GiveRelic(1401);
    const RelicPtr c = world.GiveRelic(1401);
    panel->upgradeItems[0]->SetData(a);
    panel->upgradeItems[1]->SetData(b);
    // Two relics would give 16000, short of 18800. The third makes 24000, and the 5200 beyond the
    // top is dropped, which is why Exp ends at 0.
    panel->upgradeItems[2]->SetData(c);
    panel->RefreshSlider(true);
    EXPECT_TRUE(panel->prepareExpMax);
    EXPECT_EQ(Text(panel->sliderText), "Max");
    panel->OnUpgrede(nullptr);
    RunBar(*panel);
    const EquipPtr saved = gear_test::GearWorld::EquipOf(sword->UniID);
    EXPECT_EQ(saved->Level, 90);
    EXPECT_EQ(saved->Exp, 0);
    EXPECT_FALSE(panel->CanUpgrade());
}

TEST_F(UpgradePanelsTest, StaleSlotsAreEmptiedBeforeAnythingIsEaten) {
    WndEquipUpgrade* panel = EquipPanel();
    ASSERT_TRUE(panel);
    const EquipPtr sword = world.GiveEquip(kPlainSword, 1);
    const EquipPtr nowWorn = world.GiveEquip(kPlainSword, 1);
    const EquipPtr dismantled = world.GiveEquip(kPlainSword, 1);
    panel->OnOpen(sword, true);
    panel->upgradeItems[0]->SetData(nowWorn);
    panel->upgradeItems[1]->SetData(dismantled);
    panel->upgradeItems[2]->SetData(sword);  // the slots outlived an earlier opening
    // The save changes while the panel is closed, so the slots still hold pieces that were valid
    // when they were put in. The checks come after both the reopening and the tap, so they do not
    // fix which of the two empties the slots.
    panel->OnClose(nullptr);
    CommonFunction::UseEquip("Weapon_1", nowWorn->UniID);
    CommonFunction::RemoveEquip(dismantled->UniID);
    panel->OnOpen(sword, true);
    panel->OnUpgrede(nullptr);
    EXPECT_FALSE(panel->IsUpgrading());
    for (const auto& slot : panel->upgradeItems) EXPECT_FALSE(slot->baseInfo);
    EXPECT_TRUE(gear_test::GearWorld::EquipOf(nowWorn->UniID));
    EXPECT_TRUE(gear_test::GearWorld::EquipOf(sword->UniID));
    // Zero experience shows that none of the three stale pieces was counted, the sword in its own
    // slot included.
    EXPECT_EQ(gear_test::GearWorld::EquipOf(sword->UniID)->Exp, 0);
}

TEST_F(UpgradePanelsTest, RelicFeedDeletesTheFeedWithTheExperience) {
    WndRelicUpgrade* panel = RelicPanel();
    ASSERT_TRUE(panel);
    const RelicPtr relic = world.GiveRelic(kDullRelic);
    const RelicPtr food = world.GiveRelic(1101);  // quality 1: 1000
    const RelicPtr more = world.GiveRelic(1101);
    panel->OnOpen(relic, true, false);
    EXPECT_TRUE(panel->splitBtn->ActiveSelf());
    EXPECT_FALSE(panel->changeBtn->ActiveSelf());
    panel->upgradeItems[0]->SetData(food);
    panel->upgradeItems[1]->SetData(more);
    // The feed is worth 2000, so after the 1050 for level 2 there is 950 left, short of the next
    // 1103.
    panel->RefreshSlider();
    EXPECT_EQ(Text(panel->sliderUpgradeText), "+1");
    panel->OnUpgrede(nullptr);
    Step(3);
    EXPECT_TRUE(Owned(food));
    EXPECT_EQ(RelicOf(relic->UniID)->Level, 1);
    // A tap in mid-run must not count the feed again: 4000 would pass the 3311 this relic needs in
    // total and leave it at level 4 instead of 2.
    panel->OnUpgrede(nullptr);
    RunBar(*panel);
    const RelicPtr saved = RelicOf(relic->UniID);
    EXPECT_EQ(saved->Level, 2);
    EXPECT_EQ(saved->Exp, 2000 - 1050);
    EXPECT_FALSE(Owned(food));
    EXPECT_FALSE(Owned(more));
    for (const auto& slot : panel->upgradeItems) EXPECT_FALSE(slot->baseInfo);
    EXPECT_TRUE(panel->splitBtn->ActiveSelf());
}

TEST_F(UpgradePanelsTest, QuickFillTakesTheHeroPanelsSparesAndRemovingGivesThemBack) {
    WndEquipUpgrade* panel = EquipPanel();
    ASSERT_TRUE(panel);
    const EquipPtr sword = world.GiveEquip(kPlainSword, 1);
    const EquipPtr spare = world.GiveEquip(kPlainSword, 1);
    const RelicPtr worn = world.GiveRelic(kDullRelic);
    const RelicPtr loose = world.GiveRelic(1002);
    GameDataManager::PlayerRelicData.Set(R"({"1": ")" + worn->UniID + R"("})");
    // The hero panel's lists as its refresh leaves them: spare weapons, and every relic.
    WndRelicPanel& hero = WndRelicPanel::Instance();
    // Both lists contain a piece that quick fill has to pass over: the sword being upgraded and
    // the worn relic. That leaves one of each kind.
    hero.equipInfos = {sword, spare};
    hero.relicInfos = {worn, loose};
    panel->OnOpen(sword, EquipType::Weapon, "Weapon_1");
    panel->OnFastPut(nullptr);
    // Lowest quality goes in first, so the relic takes the slot before the sword, and the third
    // slot stays empty for want of candidates.
    EXPECT_EQ(panel->upgradeItems[0]->baseInfo, ItemPtr(loose));
    EXPECT_EQ(panel->upgradeItems[1]->baseInfo, ItemPtr(spare));
    EXPECT_FALSE(panel->upgradeItems[2]->baseInfo);
    // 500 for the relic plus 1000 for the sword; 1200 of it buys one level.
    EXPECT_EQ(panel->prepareExp, 1500);
    EXPECT_EQ(Text(panel->sliderUpgradeText), "+1");

    // No RefreshSlider call follows, so the button itself has to bring the sum and the labels up
    // to date.
    panel->upgradeItems[1]->ClickReduceBtn(nullptr);
    EXPECT_EQ(panel->prepareExp, 500);
    EXPECT_EQ(Text(panel->sliderText), "500/1200");
    EXPECT_EQ(Text(panel->sliderUpgradeText), "");
    EXPECT_FALSE(panel->upgradeItems[1]->reduceBtn->ActiveSelf());
    // The slots keep what they hold while the panel is closed and opened again.
    panel->OnClose(nullptr);
    panel->OnOpen(sword, EquipType::Weapon, "");
    EXPECT_EQ(panel->upgradeItems[0]->baseInfo, ItemPtr(loose));
    EXPECT_EQ(panel->nowEquipIndexName, "Weapon_1");
}

TEST_F(UpgradePanelsTest, BagModeKeepsTheSplitButtonAsItWasAfterAnUpgrade) {
    WndEquipUpgrade* panel = EquipPanel();
    ASSERT_TRUE(panel);
    const EquipPtr sword = world.GiveEquip(kPlainSword, 1);
    // Enough for both passes of the loop. The level 3 check at the end proves that each tap really
    // upgraded; otherwise the button checks would pass without an upgrade having happened.
    CommonFunction::ProcessingPlayerItem("3001", 10, true);
    for (const bool split : {true, false}) {
        panel->OnOpen(sword, split);
        EXPECT_FALSE(panel->changeBtn->ActiveSelf());
        panel->OnNewUpgrade(nullptr);
        EXPECT_EQ(panel->splitBtn->ActiveSelf(), split);
        EXPECT_TRUE(panel->isBag);
    }
    EXPECT_EQ(gear_test::GearWorld::EquipOf(sword->UniID)->Level, 3);
}

TEST_F(UpgradePanelsTest, RelicAtTheTopShowsMaxAndRefusesFeed) {
    WndRelicUpgrade* panel = RelicPanel();
    ASSERT_TRUE(panel);
    RelicPtr relic = world.GiveRelic(kDullRelic);
    relic->Level = 4;
    // The level was changed on the object alone, so it is written to the save before the panel
    // opens.
    CommonFunction::AddRelicNewOrUpdate(*relic, true);
    panel->OnOpen(relic, false, true);
    EXPECT_EQ(Text(panel->itemLvl), "Lv.4(Max)");
    EXPECT_FALSE(panel->upgradeBtn->ActiveSelf());
    EXPECT_FALSE(panel->splitBtn->ActiveSelf());
    EXPECT_FALSE(panel->CanUpgrade());
}

TEST_F(UpgradePanelsTest, EachSetBonusLineSaysHowManyPiecesItNeeds) {
    WndRelicUpgrade* panel = RelicPanel();
    ASSERT_TRUE(panel);
    const RelicPtr relic = world.GiveRelic(kDullRelic);
    // Without a set there would be no bonus lines to look at, so this stops the test with a
    // clearer message.
    ASSERT_TRUE(relic->Data && relic->Data->GroupID > 0) << "the relic should belong to a set";
    panel->OnOpen(relic, false, true);
    const std::string text = Text(panel->relicGroupDesText);
    const size_t feed = text.find('\n');
    // feed is the position of the first line break. If none were found, npos + 1 would wrap to 0
    // and the last check would look at the first line again.
    ASSERT_NE(feed, std::string::npos) << text;
    EXPECT_TRUE(text.starts_with("2 pieces: ")) << text;
    EXPECT_TRUE(text.substr(feed + 1).starts_with("4 pieces: ")) << text;
}

}  // namespace
}  // namespace game
