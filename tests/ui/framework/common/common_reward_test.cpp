/*
 * Grants rewards by type and multiple and checks what reaches the saved balances, the inventory
 * and the key count. AddNewReward plays flights and may open windows, and its currency is credited
 * only on landing, so those tests step the world by hand. GetParamByRewardType writes the balances
 * directly and handles fewer types. The fixture loads small equipment and relic tables and
 * connects the page and window recorder before each test. A fight is connected only by the tests
 * that need one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/gear/ref_relic_random_property_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/core/clock.h"
#include "engine/ui/ui_setup.h"
#include "foundation/events/messenger_event.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/links/task_links.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/fly_fixture.h"

namespace game {
namespace {

using namespace CommonFunction;
using namespace fly_fixture;
namespace GDM = GameDataManager;

constexpr int kFlightSteps = 67;

// Stands in for a running fight. The view is copied into a string, so the record stays valid after
// the call returns.
struct FightRecorder : engine::Tracked, FightRewardTarget {
    std::vector<std::string> learned;
    void LearnPassive(std::string_view passiveId) override { learned.emplace_back(passiveId); }
};

RewardData Row(RewardType type, std::string param) {
    RewardData row;
    row.RewardType = type;
    row.RewardParam = std::move(param);
    return row;
}

// Each piece of equipment or relic is saved under its own key, so the number of keys is the number
// of pieces owned.
std::vector<std::string> Keys(const TextPref& pref) {
    return JsonUtilityPlus::ToObject(pref.Get())->GetKeys();
}

class RewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        WriteFlights(game);
        clock().SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
        GDM::HandGuideLevel.Set(10);
        // The item and the fragment use an icon that exists. A flight with an unknown icon is
        // skipped, and the flight counts checked below would then fail.
        RefEquipList::Instance().Load(R"([
            {"Id": 101, "TypeString": "Weapon", "IconName": "Blade", "Quality": 3, "MaxLevel": 3},
            {"Id": 501, "TypeString": "Item", "IconName": "Icon_EXP"},
            {"Id": 11002, "TypeString": "HeroFragment", "IconName": "Icon_EXP"}
        ])");
        // The relic's first property range names 201, the row loaded into the property table next.
        RefRelicList::Instance().Load(
            R"([{"Id": 1001, "Quality": 0, "Type": 2, "Icon": "Icon_EXP", "FirstPropertyRange": "201"}])");
        RefRelicRandomPropertyList::Instance().Load(
            R"([{"Id": 201, "RandomType": "float", "Quality_Main": "4|5"}])");
        CurrencyLinks::Current().mainPage.Connect(page);
        InventoryCache::Current().lobby.Connect(CurrencyLinks::Current());
        ProfileLinks::Current().windows.Connect(windows);
    }
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }

    test::GameWorld game;
    MainPage page;
    Windows windows;
};

TEST_F(RewardTest, CurrencyRowsFlyAndAreCreditedScaledByTheMultipleOnLanding) {
    // The amount is multiplied first and the fraction then dropped: 5 x 1.5 is 7.5 and gives 7.
    // Energy starts at 40, so 5 x 2 ends at 50.
    const struct {
        RewardType type;
        const char* param;
        float multiple;
        int gold, diamonds, energy;
    } cases[] = {
        {RewardType::Gold, "100", 2, 200, 0, 40}, {RewardType::Gold, "100", 1.5f, 150, 0, 40},
        {RewardType::Gold, "5", 1.5f, 7, 0, 40},  {RewardType::Diamond, "30", 1, 0, 30, 40},
        {RewardType::Energy, "5", 2, 0, 0, 50},
    };
    for (const auto& c : cases) {
        GDM::PlayerCurrencyGD.Set(0);
        GDM::PlayerCurrencyCT.Set(0);
        GDM::Energy.Set(40);
        RewardData row = Row(c.type, c.param);
        AddNewReward(&row, c.multiple);
        // One flight is played whatever the amount, and the flight of the previous case must be
        // gone by now.
        EXPECT_EQ(page.Flights().size(), 1u) << c.param;
        EXPECT_EQ(GDM::PlayerCurrencyGD.Get() + GDM::PlayerCurrencyCT.Get(), 0) << "nothing before landing";
        game.World().Run(kFlightSteps);
        EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), c.gold) << c.param << " x" << c.multiple;
        EXPECT_EQ(GDM::PlayerCurrencyCT.Get(), c.diamonds);
        EXPECT_EQ(GDM::Energy.Get(), c.energy);
    }
    AddNewReward(nullptr, 1);  // nothing
}

TEST_F(RewardTest, WholeObjectsAreMadeOncePerWholeNumberBelowTheMultiple) {
    EventCounter equipData(MessengerEvent::RefreshEquipData);
    RewardData equip = Row(RewardType::Equip, "101");
    AddNewReward(&equip, 2);
    const std::vector<std::string> pieces = Keys(GDM::PlayerEquipData);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NE(pieces[0], pieces[1]);
    // Both pieces are announced by a single event.
    EXPECT_EQ(equipData.count, 1);

    RewardData relic = Row(RewardType::Relic, "1001");
    // Pieces are made for 0, 1 and so on while the number is below the multiple, so 1.5 gives two
    // and 0 gives none.
    AddNewReward(&relic, 1.5f);
    EXPECT_EQ(Keys(GDM::PlayerRelicBagData).size(), 2u);
    AddNewReward(&relic, 0);
    EXPECT_EQ(Keys(GDM::PlayerRelicBagData).size(), 2u) << "a multiple of 0 makes none";

    test::ExpectError bad("圣遗物赠送id出错：77");
    RewardData missing = Row(RewardType::Relic, "77");
    AddNewReward(&missing, 1);
    EXPECT_EQ(Keys(GDM::PlayerRelicBagData).size(), 2u);
    EXPECT_EQ(bad.Count(), 1);
}

TEST_F(RewardTest, KeysOfTheFirstKindOpenChestDrawsAndChestsOpenTheirWindow) {
    // A key is worth 3 draws times the multiple. A multiple of 1.5 gives 4.5 draws, which comes
    // out as 5, and a level of 2. A chest opens its window once even with a multiple of 3.
    RewardData key1 = Row(RewardType::Key_1, "1");
    AddNewReward(&key1, 1);
    AddNewReward(&key1, 2);
    AddNewReward(&key1, 1.5f);
    RewardData chest = Row(RewardType::Chest, "601_2");
    AddNewReward(&chest, 3);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"draws 1 x3 level 1", "draws 1 x6 level 2",
                                                        "draws 1 x5 level 2", "chest 2 0 1 once"}));
    ProfileLinks::Current().windows.Disconnect();
    AddNewReward(&key1, 1);  // no chest window: nothing
    EXPECT_EQ(windows.opened.size(), 4u);
}

TEST_F(RewardTest, KeysOfTheSecondKindAreCountedAndFlyToTheShop) {
    IntEventRecorder keys(MessengerEvent::RefreshKeyState);
    RewardData key2 = Row(RewardType::Key_2, "3");
    AddNewReward(&key2, 1.5f);
    // 3 x 1.5 is 4.5 and is cut to 4, unlike the draws of the first kind, where 4.5 becomes 5.
    EXPECT_EQ(GDM::ChestKey_2.Get(), 4);
    // The event carries 2, not the 4 keys that were added.
    EXPECT_EQ(keys.args, std::vector<int>{2});
    ASSERT_EQ(page.Flights().size(), 1u);
    engine::Ref<engine::GameObject> flight(page.Flights()[0]);
    game.World().Run(kFlightSteps - 2);
    ASSERT_TRUE(flight);
    EXPECT_NEAR(flight->Transform().Position().x, page.shopTab->Transform().Position().x, 40.0f);
}

TEST_F(RewardTest, ItemsFragmentsAndExperienceAreAddedAtOnceWithTheirIconsFlying) {
    RewardData item = Row(RewardType::Item, "501_3");
    AddNewReward(&item, 2);
    EXPECT_EQ(GetPlayerItemCount("501"), 6);
    RewardData fragment = Row(RewardType::HeroFragment, "11002_4");
    AddNewReward(&fragment, 1.5f);
    EXPECT_EQ(GetHeroFragmentNum("11002"), 6);
    RewardData drawn = Row(RewardType::HeroFragment, "11002_5_9");
    // Fixes the drawn amount before the grant. If 7 was drawn, a multiple of 2 adds 14 to the 6
    // fragments already held; a second draw inside the grant could break that sum.
    drawn.FreezeRandom();
    const int frozen = drawn.freezeRandomParam;
    AddNewReward(&drawn, 2);
    EXPECT_EQ(GetHeroFragmentNum("11002"), 6 + 2 * frozen) << "a drawn amount is granted as it was shown";
    RewardData exp = Row(RewardType::HeroExp, "40");
    AddNewReward(&exp, 2.5f);
    EXPECT_EQ(GDM::PlayerCurrencyEXP.Get(), 100);
    EXPECT_EQ(page.Flights().size(), 4u) << "item, two fragments and experience";

    RewardData skill = Row(RewardType::Skill, "200011");
    FightRecorder fight;
    // A fight is connected here, so the empty list below shows that the granter skips passives by
    // itself and not for want of a fight.
    RewardGranting::Current().fight.Connect(fight);
    const std::string before = GDM::PlayerEquipData.Get() + GDM::PlayerItems.Get();
    AddNewReward(&skill, 1);
    EXPECT_TRUE(fight.learned.empty()) << "the lobby's granter grants no passives";
    EXPECT_EQ(GDM::PlayerEquipData.Get() + GDM::PlayerItems.Get(), before);
}

TEST_F(RewardTest, ThePlainGranterAddsAtOnceWithoutFlightsOrCurrencyEvents) {
    EventCounter refresh(MessengerEvent::RefreshCurrency);
    // The multiple applies to the parameter and the extra is added once: 100 x 3 + 5 = 305.
    GetParamByRewardType(RewardType::Gold, "100", 5, 3);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 305);
    GetParamByRewardType(RewardType::Diamond, "7", 50, 2);
    EXPECT_EQ(GDM::PlayerCurrencyCT.Get(), 14) << "the extra is for gold only";
    GetParamByRewardType(RewardType::Equip, "101", 0, 4);
    EXPECT_EQ(Keys(GDM::PlayerEquipData).size(), 1u) << "one piece whatever the multiple";
    GetParamByRewardType(RewardType::Relic, "1001", 0, 2);
    EXPECT_EQ(Keys(GDM::PlayerRelicBagData).size(), 1u);
    // Energy and items are not handled by this way of granting, so the energy stays at 40 and the
    // item count at 0.
    GetParamByRewardType(RewardType::Energy, "5", 0, 1);
    GetParamByRewardType(RewardType::Item, "501_2", 0, 1);
    EXPECT_EQ(GDM::Energy.Get(), 40);
    EXPECT_EQ(GetPlayerItemCount("501"), 0);
    EXPECT_EQ(refresh.count, 0);
    EXPECT_EQ(page.Flights().size(), 1u) << "only the new relic's icon flies";

    // A passive counts only in a running fight.
    GetParamByRewardType(RewardType::Skill, "200011", 0, 1);
    FightRecorder fight;
    RewardGranting::Current().fight.Connect(fight);
    GetParamByRewardType(RewardType::Skill, "200011", 0, 1);
    EXPECT_EQ(fight.learned, std::vector<std::string>{"200011"});
}

TEST_F(RewardTest, TheTaskModelsGrantThroughTheGrantingService) {
    RefRewardList::Instance().Load(R"([{"ID": 7, "RewardType": 8, "RewardParam": "501_2"}])");
    TaskLinks::Current().rewards.Connect(RewardGranting::Current());
    // The tasks see only the granter interface and pass a row ID, which the granter looks up in
    // the reward table.
    RewardGranter* granter = TaskLinks::Current().rewards.Get();
    ASSERT_NE(granter, nullptr);
    granter->AddNewReward(7, 2);
    granter->AddNewReward(8, 1);  // no such row
    // Row 7 holds 2 of item 501, doubled to 4; the unknown row 8 adds nothing.
    EXPECT_EQ(GetPlayerItemCount("501"), 4);
}

}  // namespace
}  // namespace game
