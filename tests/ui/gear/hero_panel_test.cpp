/*
 * Drives the hero panel through its own click handlers and refresh calls, then reads the outcome
 * back from the saved profile and from the buttons and labels of the bound view. Time comes from a
 * manual clock, so a cool-down or a slot's expiry moves on when a test sets the clock and then
 * calls the panel's per-second refresh. The panel is a singleton bound anew by an opening, and the
 * profile is shared state, so the usual order is to write the save, open the panel, act and
 * compare. The last test leaves the panel aside and feeds pointer events to a hero model.
 */
#include "ui/gear/panel/wnd_relic_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "config/gear/ref_relic_group_list.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/items/role_info.h"
#include "profile/save/keys_shop.h"
#include "support/log_guard.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/ink_rect.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/choosers/wnd_feed_chosen_lists.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/gear_world.h"
#include "ui/gear/panel/role_carousel.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {
namespace {

using gear_test::GearWorld;

// The start of test time in Unix seconds. The profile keeps its stamps as int, so this value plus
// the longest wait used here, 28800 seconds, has to stay below 2147483647; 1800028800 does.
constexpr int64_t kStart = 1'800'000'000;

class HeroPanel : public ::testing::Test {
protected:
    // The clock takes microseconds, hence the factor of a million. It is set before any panel
    // opens, so that a stamp written by a test can be compared with kStart exactly. The saved hero
    // list holds one hero, 1001, at level 1.
    void SetUp() override {
        clock().SetUtcMicros(kStart * 1'000'000);
        GameDataManager::PlayerRoles.Set(R"({"1001":{"Level":1,"ImproveLevel":0}})");
    }
    // The cast is unchecked: it relies on the world having been built with a manual clock.
    engine::ManualClock& clock() {
        return static_cast<engine::ManualClock&>(world.lobby.game.World().Clock());
    }
    // Moves the clock and nothing else. The panel notices the new time when RefreshEverySec is
    // called or a button is clicked, so a test that reads a countdown calls the refresh after
    // waiting.
    void Wait(int seconds) { clock().SetUtcMicros((CommonFunction::NowUnixSeconds() + seconds) * 1'000'000); }

    // The expectation inside does not stop the calling test, so callers assert on the returned
    // pointer before they use the view.
    WndRelicPanelMono* Open() {
        WndRelicPanelMono* view = world.OpenRelicPanel();
        EXPECT_NE(view, nullptr);
        return view;
    }
    static WndRelicPanel& Panel() { return WndRelicPanel::Instance(); }
    // Reads the object's own active flag, not that of its parents. A reference with no object
    // behind it counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.TryGet() && object.TryGet()->ActiveSelf();
    }
    // Reads the saved record and not the panel's copy, so a passing check means that the level
    // reached the profile. A hero without a record gives 0, which no owned hero in these tests
    // has.
    static int Level(const std::string& hero = "1001") {
        const auto msg = CommonFunction::GetRoleMsgFromID(hero);
        return msg ? msg->Level : 0;
    }
    // The Unix second at which the upgrade cool-down ends, or 0 when none is running.
    static int Stamp() { return GameDataManager::GetInt(GameDataManager::PrefKey_PlayerRolesUpgradeCD(), 0); }
    static int Exp() { return GameDataManager::PlayerCurrencyEXP.Get(); }
    // Replaces the whole hero list, so any other hero in the save is dropped. Tests open the panel
    // after this call so that it starts from the new record.
    static void SetHero(int level, int improve) {
        GameDataManager::PlayerRoles.Set(R"({"1001":{"Level":)" + std::to_string(level) +
                                         R"(,"ImproveLevel":)" + std::to_string(improve) + "}}");
    }
    // Adds to the shards already held: the unlock test gives one less than the price, then one
    // more, and ends up with exactly the price.
    static void GiveFragments(const std::string& fragment, int count) {
        CommonFunction::ProcessingPlayerHeroFragment(fragment, count, true);
    }

    GearWorld world;
};

TEST_F(HeroPanel, AFreshProfileShowsTheStarterAtLevelOneWithThePaidFace) {
    WndRelicPanelMono* view = Open();
    ASSERT_TRUE(view);
    EXPECT_NE(view->Text_NameAndLevel->Text().find(" Level 1"), std::string::npos);
    EXPECT_TRUE(Shown(view->Btn_Upgrade_Cost_root));
    EXPECT_FALSE(Shown(view->Btn_Upgrade_Free));
    EXPECT_FALSE(Shown(view->Btn_Upgrade_ADS_root));
    EXPECT_FALSE(Shown(view->Btn_Select)) << "the selected hero needs no select button";
    EXPECT_FALSE(Shown(view->Btn_Unlock));
}

TEST_F(HeroPanel, TheTenthLevelStartsACooldownThatEndsInAFreeLevel) {
    SetHero(9, 0);
    GameDataManager::PlayerCurrencyEXP.Set(100000);
    WndRelicPanelMono* view = Open();
    ASSERT_TRUE(view);
    // Read before the click, because the click moves the hero on to the next level and with it to
    // another price.
    const int cost = Panel().nowInfo->Upgrade();

    Panel().RoleUpgradeClick();
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(Exp(), 100000 - cost);
    // Reaching level 10 sets the end of the wait 300 seconds ahead of the frozen clock.
    EXPECT_EQ(Stamp(), kStart + 300);
    EXPECT_TRUE(Shown(view->Btn_Upgrade_ADS_root));
    // At VIP 0 the tick still counts the cool-down down.
    ASSERT_EQ(GameDataManager::VIP_Level.Get(), 0);
    // One second of the 300 has passed, so 299 are left, which the label writes as 00:04:59.
    Wait(1);
    Panel().RefreshEverySec();
    EXPECT_EQ(view->Btn_Upgrade_ADS_txt->Text(), "00:04:59");

    // 1 + 299 makes exactly 300 seconds, so the clock now equals the stamp. The wait counts as
    // over at that second, not one later.
    Wait(299);
    Panel().RefreshEverySec();
    EXPECT_TRUE(Shown(view->Btn_Upgrade_Free)) << "the tick turns the button free when the wait ends";
    EXPECT_FALSE(Shown(view->Btn_Upgrade_ADS_root));

    // Taken again here because the first level was paid for; comparing with this value isolates
    // what the second click costs.
    const int before = Exp();
    Panel().RoleUpgradeClick();
    EXPECT_EQ(Level(), 11);
    EXPECT_EQ(Exp(), before) << "the free level costs nothing";
    // Using the free level clears the stamp, which is what brings the paid button back for level
    // 11.
    EXPECT_EQ(Stamp(), 0);
    EXPECT_TRUE(Shown(view->Btn_Upgrade_Cost_root));
}

// The clock stands still between the two clicks, so the second falls inside the 300 seconds that
// the first one started. Were it accepted, the level would be 11 or the price would be gone twice.
TEST_F(HeroPanel, ASecondTapDuringTheCooldownPaysNothing) {
    SetHero(9, 0);
    GameDataManager::PlayerCurrencyEXP.Set(100000);
    ASSERT_TRUE(Open());
    const int cost = Panel().nowInfo->Upgrade();
    Panel().RoleUpgradeClick();
    Panel().RoleUpgradeClick();
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(Exp(), 100000 - cost);
}

TEST_F(HeroPanel, TooLittleExperienceChangesNothing) {
    GameDataManager::PlayerCurrencyEXP.Set(10);
    WndRelicPanelMono* view = Open();
    ASSERT_TRUE(view);
    // The amount held comes before the slash and turns red when it does not cover the price, so
    // the player sees the shortage before clicking.
    EXPECT_NE(view->Btn_Upgrade_Cost_txt->Text().find("<color=red>10</color>/"), std::string::npos);
    Panel().RoleUpgradeClick();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Exp(), 10);
}

// A click from level 19 arrives at 20 and waits 600 seconds, from 29 it is 1800 and from 39 it is
// 3600. The case from 59 shows that the wait has stopped growing by level 60.
TEST_F(HeroPanel, EveryTenthLevelWaitsLonger) {
    const struct {
        int from;
        int wait;
    } cases[] = {{19, 600}, {29, 1800}, {39, 3600}, {59, 3600}};
    for (const auto& c : cases) {
        SetHero(c.from, 0);
        // Clears the stamp left by the previous case. The clock does not move between cases, so
        // that cool-down would still be running and the click would be refused.
        GameDataManager::SetInt(GameDataManager::PrefKey_PlayerRolesUpgradeCD(), 0);
        GameDataManager::PlayerCurrencyEXP.Set(10'000'000);
        ASSERT_TRUE(Open());
        Panel().RoleUpgradeClick();
        EXPECT_EQ(Level(), c.from + 1);
        EXPECT_EQ(Stamp(), kStart + c.wait) << "from level " << c.from;
    }
}

TEST_F(HeroPanel, TheNextFightSeesTheNewLevel) {
    GameDataManager::PlayerCurrencyEXP.Set(100000);
    ASSERT_TRUE(Open());
    // The same table row goes into both RoleInfo objects, so a difference between them can come
    // only from the saved record.
    const RoleData& row = *RefRoleList::Instance().Get(1001);
    // The fight's equipment component builds the hero's stats from the saved record this way.
    const RoleInfo before(row, *CommonFunction::GetRoleMsgFromID("1001"));
    Panel().RoleUpgradeClick();
    // The record is fetched again after the click, since the first object was built from its
    // earlier state.
    const RoleInfo after(row, *CommonFunction::GetRoleMsgFromID("1001"));
    EXPECT_GT(after.Attack(), before.Attack());
    EXPECT_GT(after.HP(), before.HP());
}

// An improve step has two conditions, enough shards and a minimum level. The first half meets only
// the shard condition at level 9 and must leave both shards and step untouched; the second raises
// the level to 10 and pays.
TEST_F(HeroPanel, ImprovingWaitsForTheLevelAndPaysInShards) {
    const RoleData& row = *RefRoleList::Instance().Get(1001);
    const std::string shard = std::to_string(row.FragmentID);
    GiveFragments(shard, 100);
    SetHero(9, 0);
    WndRelicPanelMono* view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(view->Btn_Improve_Reddot)) << "the dot looks only at the shards";
    Panel().RoleImproveClick();
    EXPECT_EQ(CommonFunction::GetHeroFragmentNum(shard), 100) << "below the step's level nothing is paid";
    EXPECT_EQ(CommonFunction::GetRoleMsgFromID("1001")->ImproveLevel, 0);

    // Rewrites the hero record alone, so the 100 shards are still there for the second attempt.
    SetHero(10, 0);
    ASSERT_TRUE(Open());
    Panel().RoleImproveClick();
    EXPECT_EQ(CommonFunction::GetRoleMsgFromID("1001")->ImproveLevel, 1);
    EXPECT_EQ(CommonFunction::GetHeroFragmentNum(shard), 100 - row.Improve);
    EXPECT_EQ(Stamp(), kStart + 300) << "a save at a tenth level restarts the cool-down, as written";
}

TEST_F(HeroPanel, ALastImproveStepHidesTheButton) {
    // Step 5 is the last one, so there is nothing left to buy even though the level is high.
    SetHero(60, 5);
    WndRelicPanelMono* view = Open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->Btn_Improve));
}

TEST_F(HeroPanel, UnlockingAHeroDoesNotSelectIt) {
    const RoleData& ranger = *RefRoleList::Instance().Get(1002);
    const std::string shard = std::to_string(ranger.FragmentID);
    // One shard below the price, the closest case that must still be refused.
    GiveFragments(shard, ranger.UnlockCost - 1);
    WndRelicPanelMono* view = Open();
    ASSERT_TRUE(view);
    // Takes the place of a swipe: index 1, counted from zero, brings the second hero of the
    // carousel to rest. The handlers below act on the hero at rest, which the next line makes sure
    // is 1002.
    Panel().OnSnapNearestChanged(1);
    ASSERT_EQ(Panel().nowData->Id, 1002);
    EXPECT_TRUE(Shown(view->Btn_Unlock));
    EXPECT_FALSE(Shown(view->Btn_Unlock_Reddot));
    Panel().ClickUnlock();
    EXPECT_FALSE(CommonFunction::GetRoleMsgFromID("1002")) << "one shard short";

    GiveFragments(shard, 1);
    // The new shard reaches the profile without the panel redrawing, so the dot is checked after
    // an explicit refresh.
    Panel().RefreshLocalText();
    EXPECT_TRUE(Shown(view->Btn_Unlock_Reddot));
    Panel().ClickUnlock();
    // By now the hero has a record, so this click must neither charge again nor push the shard
    // count below zero.
    Panel().ClickUnlock();
    EXPECT_TRUE(CommonFunction::GetRoleMsgFromID("1002"));
    EXPECT_EQ(CommonFunction::GetHeroFragmentNum(shard), 0) << "a second tap pays nothing more";
    // Owning and selecting are separate states: the current hero is still 1001, which is why the
    // select button appears where the unlock button was.
    EXPECT_EQ(GameDataManager::PlayerCurrentRole.Get(), 1001);
    EXPECT_TRUE(Shown(view->Btn_Select));
    EXPECT_FALSE(Shown(view->Btn_Unlock));

    Panel().ClickSelect();
    EXPECT_EQ(GameDataManager::PlayerCurrentRole.Get(), 1002);
    EXPECT_TRUE(Shown(view->Btn_Upgrade));
}

TEST_F(HeroPanel, ADamagedHeroListFallsBackToTheStarter) {
    GameDataManager::PlayerRoles.Set("{not json");
    // The guard has to exist before the panel opens, because opening is when the broken text is
    // parsed and the error is logged.
    test::ExpectError damaged("PrefKey_PlayerRoles");
    ASSERT_TRUE(Open());
    ASSERT_EQ(Panel().rolesDic.size(), 1u);
    EXPECT_EQ(Panel().rolesDic.at("1001").Level, 1);

    GameDataManager::PlayerRoles.Set(R"({"1001":{"Level":3,"ImproveLevel":0},"1002":null})");
    // Reads the list again without a new opening. Hero 1002 has a key but no record, and must not
    // become an owned hero with invented values.
    Panel().RefreshRoles();
    EXPECT_EQ(Panel().rolesDic.size(), 1u) << "a null entry is skipped";
}

TEST_F(HeroPanel, SlotQueriesAnswerFromTheWornMap) {
    ASSERT_TRUE(Open());
    const EquipPtr main = world.GiveEquip(10017);
    const EquipPtr spare = world.GiveEquip(10049);
    ASSERT_TRUE(main && spare);
    // A precondition for the red dot below: the spare must be the better weapon, or the dot would
    // have no reason to light.
    ASSERT_GT(spare->Quality, main->Quality);
    // Writes the worn map in the profile. The panel answers from the copy it made at its last
    // refresh, so the query on the next line still finds no slot.
    CommonFunction::UseEquip("Weapon_1", main->Id);
    EXPECT_EQ(Panel().GetEquipPart(main->Id), "") << "seen only after the next refresh";
    Panel().RefreshEquipData();
    EXPECT_EQ(Panel().GetEquipPart(main->Id), "Weapon_1");
    EXPECT_EQ(Panel().GetEquipPart(spare->Id), "");
    ASSERT_TRUE(Panel().GetEquipItem("Weapon_1"));
    EXPECT_FALSE(Panel().GetEquipItem("Armor_1"));
    // Weapon_1 is taken, so the free slot offered for a weapon is the second one.
    EXPECT_EQ(Panel().TryGetEmptyPart("Weapon", false), "Weapon_2");
    EXPECT_EQ(Panel().TryGetEmptyPart("Armor", false), std::nullopt);
    ASSERT_EQ(Panel().equipInfos.size(), 1u) << "the worn weapon is not listed";
    EXPECT_EQ(Panel().equipInfos.front()->Id, spare->Id);
    EXPECT_TRUE(Shown(Panel().GetEquipItem("Weapon_1")->mono->objRedDot))
        << "a better weapon waits in the bag";

    // The page's tab hears of it.
    std::string tabDot = "unset";
    // The listener writes into a local string by reference, so it has to be removed before the
    // test returns. The checks in between are all non-fatal, which guarantees that the removal is
    // reached. The starting text "unset" tells a missing message from an empty one.
    const auto listener = Callback<std::string_view>::From([&](std::string_view text) { tabDot = text; });
    Messenger::AddListener(MessengerEvent::RefreshRedDot_Equip, listener);
    Panel().CheckRedDot();
    EXPECT_EQ(tabDot, "New");
    CommonFunction::UseEquip("Weapon_2", spare->Id);
    // No CheckRedDot call is needed here: refreshing the equipment sends the message itself, and
    // the empty text takes the mark off the tab.
    Panel().RefreshEquipData();
    EXPECT_EQ(tabDot, "") << "nothing better left in the bag";
    Messenger::RemoveListener(MessengerEvent::RefreshRedDot_Equip, listener);
}

TEST_F(HeroPanel, TheHostedSubPanelsAreThereAndHidden) {
    ASSERT_TRUE(Open());
    // The list's element type is spelled out because the accessors return pointers to different
    // classes, from which no common type would be deduced.
    for (BaseMono* panel : std::initializer_list<BaseMono*>{
             Panel().EquipUpgrade(), Panel().RelicUpgrade(), Panel().RelicUpgradeResult(),
             Panel().EquipChosenList(), Panel().RelicChosenList(), Panel().AllChosenList_Upgrade(),
             Panel().EquipChosenList_Upgrade(), Panel().RelicChosenList_Upgrade()}) {
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->GameObject().ActiveSelf());
    }
}

// VIP 0 opens neither slot, VIP 3 the inside one and VIP 6 both. An opened slot stores its expiry
// as now plus 28800 seconds, which is eight hours; a refused click leaves the stored 0.
TEST_F(HeroPanel, ExtraSlotsOpenOnlyAsFarAsTheVipLevelAllows) {
    ASSERT_TRUE(Open());
    const struct {
        int vip;
        bool inside;
        bool outside;
    } cases[] = {{0, false, false}, {3, true, false}, {6, true, true}};
    for (const auto& c : cases) {
        GameDataManager::VIP_Level.Set(c.vip);
        // Both stamps go back to 0 so that a slot opened in one case cannot pass for one opened in
        // the next.
        GameDataManager::PlayerExtWeapon_Inside_UseDate.Set(0);
        GameDataManager::PlayerExtWeapon_OutSide_UseDate.Set(0);
        Panel().AddEquipInsideClick();
        Panel().AddEquipOutsideClick();
        EXPECT_EQ(GameDataManager::PlayerExtWeapon_Inside_UseDate.Get(), c.inside ? kStart + 28800 : 0)
            << "VIP " << c.vip;
        EXPECT_EQ(GameDataManager::PlayerExtWeapon_OutSide_UseDate.Get(), c.outside ? kStart + 28800 : 0)
            << "VIP " << c.vip;
    }
}

TEST_F(HeroPanel, AnExpiredExtraSlotGivesItsWeaponBack) {
    GameDataManager::VIP_Level.Set(6);
    // The slot is rented for ten more seconds, with a weapon already in it when the panel opens.
    GameDataManager::PlayerExtWeapon_OutSide_UseDate.Set(static_cast<int>(kStart + 10));
    const EquipPtr sword = world.GiveEquip(10017);
    CommonFunction::UseEquip("Weapon_2", sword->Id);
    WndRelicPanelMono* view = Open();
    ASSERT_TRUE(view);
    Panel().RefreshEverySec();
    EXPECT_EQ(Panel().GetEquipPart(sword->Id), "Weapon_2");
    EXPECT_EQ(view->adsAddEquip_CountDown_1->Text(), "00:00:10");

    // The clock now equals the stamp exactly, and the slot already counts as expired at that
    // second.
    Wait(10);
    Panel().RefreshEverySec();
    EXPECT_EQ(Panel().GetEquipPart(sword->Id), "");
    // Asks the profile as well as the panel: the weapon must be taken off in the save, not merely
    // vanish from the display.
    EXPECT_FALSE(CommonFunction::HasEquiped(sword->Id));
    ASSERT_EQ(Panel().equipInfos.size(), 1u) << "the weapon is still owned, back in the bag";
    EXPECT_TRUE(Shown(view->adsAddEquipBtn_1));
    EXPECT_FALSE(Shown(Panel().GetEquipItem("Weapon_2")->baseWnd));
}

TEST_F(HeroPanel, WornRelicsOfOneSetShowItsBonuses) {
    ASSERT_TRUE(Open());
    const RelicGroupData& set = *RefRelicGroupList::Instance().Get(1);
    // The closing brace is left off and added only when the text is saved, so that the next piece
    // can be appended. After two rounds it holds the pairs for types 1 and 2.
    std::string worn = "{";
    for (int type = 1; type <= 4; ++type) {
        const RelicPtr relic = world.GiveRelic(1000 + type);
        ASSERT_TRUE(relic);
        if (type > 1) worn += ",";
        worn += "\"" + std::to_string(type) + "\":\"" + relic->UniID + "\"";
        GameDataManager::PlayerRelicData.Set(worn + "}");
        // The worn map was written directly to the profile, so the panel has to reread it before
        // the property page can count the set.
        Panel().RefreshRelicInfo();
        Panel().OpenProperty();
        const std::string text = Panel().mono->propertyRelicGroupTxt->Text();
        // The first bonus needs two pieces and the second needs four. With three worn, the first
        // is listed and the second must still be absent.
        EXPECT_EQ(text.find(set.Buff1Desc_Local()) != std::string::npos, type >= 2) << type << " pieces";
        EXPECT_EQ(text.find(set.Buff2Desc_Local()) != std::string::npos, type >= 4) << type << " pieces";
    }
    ASSERT_EQ(Panel().groupDataDic.size(), 1u);
    EXPECT_EQ(Panel().groupDataDic.front().second, 4);

    // A better relic of a worn type lights that slot's dot only.
    ASSERT_TRUE(world.GiveRelic(1402));
    Panel().RefreshRelicInfo();
    // Walks through every slot, so a dot that lights on a slot of another type fails as well as
    // one that is missing.
    for (const auto& cell : Panel().mono->wndRelicPanelItems)
        EXPECT_EQ(Shown(cell->redDot), cell->Type == RelicType::Plume) << static_cast<int>(cell->Type);
}

TEST_F(HeroPanel, WornWeaponsDriftOnTheirSlotsSide) {
    const EquipPtr main = world.GiveEquip(10017);
    const EquipPtr sub = world.GiveEquip(10018);
    // Both weapons are worn before the panel opens, so opening alone must create their models.
    CommonFunction::UseEquip("Weapon_1", main->Id);
    CommonFunction::UseEquip("SubWeapon_1", sub->Id);
    ASSERT_TRUE(Open());
    engine::GameObject* right = Panel().m_dicWeapons["Weapon_1"].TryGet();
    engine::GameObject* left = Panel().m_dicWeapons["SubWeapon_1"].TryGet();
    ASSERT_TRUE(right && left);
    // The two sides mirror each other: the same distance of 2.1 from the centre, positive for the
    // weapon and negative for the sub-weapon.
    EXPECT_FLOAT_EQ(right->Transform().LocalPosition().x, 2.1f);
    EXPECT_FLOAT_EQ(left->Transform().LocalPosition().x, -2.1f);
    EXPECT_EQ(Panel().flocks.size(), 2u);
    EXPECT_FALSE(Panel().m_dicWeapons["Weapon_2"].TryGet()) << "an empty slot shows no weapon";
}

TEST_F(HeroPanel, TheHeroAtRestIsShownLargest) {
    WndRelicPanelMono* view = Open();
    ASSERT_TRUE(view);
    // The cells are placed and scaled as the world steps, so a few steps run before the first cell
    // is measured.
    for (int i = 0; i < 3; ++i) world.lobby.game.World().Step();
    engine::GameObject* cell = view->LoopListView->ShownCell(0);
    ASSERT_TRUE(cell);
    const WndRoleItem* item = cell->GetComponent<WndRoleItem>();
    ASSERT_TRUE(item && item->imgRole.TryGet());
    EXPECT_NEAR(item->imgRole->Transform().LocalScale().x, 1.2f, 1e-3f);
}

TEST_F(HeroPanel, ThePortraitAtItsLargestStaysInsideItsFrame) {
    // The round frame's blue face is three quarters of its width; the rest is rim and ink.
    constexpr float kFaceShare = 0.75f;
    WndRelicPanelMono* view = Open();
    ASSERT_TRUE(view);
    for (int i = 0; i < 3; ++i) world.lobby.game.World().Step();
    engine::GameObject* cell = view->LoopListView->ShownCell(0);
    ASSERT_TRUE(cell);
    const WndRoleItem* item = cell->GetComponent<WndRoleItem>();
    const engine::Transform* frame = cell->Transform().Find("Frame");
    ASSERT_TRUE(item && item->imgRole.TryGet() && frame);
    // The fit below means something only at full size; measured while smaller, a portrait that is
    // too large could pass.
    ASSERT_NEAR(item->imgRole->Transform().LocalScale().x, 1.2f, 1e-3f) << "measured at its largest";
    const engine::Rect portrait = item->imgRole->GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Rect ring = frame->GameObject().GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_LE(portrait.width, ring.width * kFaceShare);
    // The height is held against the frame's width too, because the frame is round. A ring 200
    // wide allows a portrait of 150 in both directions.
    EXPECT_LE(portrait.height, ring.width * kFaceShare);
    EXPECT_NEAR(portrait.x + portrait.width / 2, ring.x + ring.width / 2, 1) << "centred in it";
}

// The upgrade button and the improve button beside it share the panel's foot: at the window
// sizes of a phone and of the full screen and in every language they keep apart, and the
// improve caption's letters stay on their button.
TEST_F(HeroPanel, TheImproveButtonKeepsClearOfTheUpgradeButton) {
    constexpr int kImproveLimitText = 2198;
    constexpr int kFirstImproveLevel = 10;
    // Level 9 with no improve step shows both buttons at once and gives the improve button its
    // level-limit caption.
    SetHero(9, 0);
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // The panel hangs under a canvas of its own, which gives its rectangles a window to be laid
    // out in.
    WndRelicPanelMono* view = world.OpenRelicPanel(&canvas->Transform());
    ASSERT_TRUE(view);
    ASSERT_TRUE(Shown(view->Btn_Upgrade) && Shown(view->Btn_Improve));
    engine::Label* caption = view->Btn_Improve_txt.TryGet();
    ASSERT_NE(caption, nullptr);
    const auto rectOf = [](const engine::Ref<engine::GameObject>& object) {
        return object->GetComponent<engine::RectTransform>()->WorldRect();
    };
    test_windows::AtEachWindowScale([&](const float scale) {
        for (const char* language : {"English", "Chinese", "Chinese2"}) {
            SCOPED_TRACE(std::string(language) + " at a raster scale of " + std::to_string(scale));
            SystemLanguage.Set(language);
            // Font and text are set by hand because the language changes while the panel stays
            // open.
            caption->SetFont(test_windows::DisplayFont(language));
            caption->SetText(
                RefLanguageList::Instance().GetNewLanguage(kImproveLimitText, kFirstImproveLevel));
            // Rectangles keep their old values until the layout is rebuilt, so this has to come
            // after the new text and before the first measurement.
            engine::UiSystem::Current().RebuildNow();
            const engine::Rect improve = rectOf(view->Btn_Improve);
            // Strictly above zero, so buttons that merely touch fail. The caption check below
            // accepts zero: its ink may reach the button's edge but not cross it.
            EXPECT_GT(test_windows::Clearance(rectOf(view->Btn_Upgrade), improve), 0.0f)
                << "the buttons overlap";
            EXPECT_GE(test_windows::Inset(test_windows::InkRect(*caption), improve), 0.0f)
                << caption->Text() << " leaves its button";
        }
    });
    // The language is global and would otherwise carry over into later tests.
    SystemLanguage.Set("English");
}

TEST_F(HeroPanel, ABindingToANewViewDropsTheOldCellsAndTimer) {
    ASSERT_TRUE(Open());
    // The second opening binds the same singleton to a new view, while the timer and cells of the
    // first are still registered with it.
    ASSERT_TRUE(Open());
    int ticking = 0;
    // Timers sit in one list shared by the game, so they are picked out by the panel's flag. A
    // finished one may still be listed and does not count.
    for (const auto& timer : Timer::Timers())
        if (timer->Flag() == WndRelicPanel::kEverySecFlag && !timer->IsFinish()) ++ticking;
    EXPECT_EQ(ticking, 1);
    // One entry for each cell of the new view: cells left over from the old view would make the
    // map larger.
    EXPECT_EQ(Panel().equipItemDic.size(), Panel().mono->equipItem.size());
}

TEST(HeroShowcase, ASidewaysDragTurnsTheModelAndAnUpwardOneDoesNot) {
    GearWorld world;
    engine::World& game = world.lobby.game.World();
    engine::GameObject& model = *engine::GameObject::Create("Hero");
    ModelMono& turning = model.AddComponent<ModelMono>();
    // Set by hand, because this model is put together in code and no layout fills the reference.
    turning.playerAni = engine::Ref<engine::Animator>(&model.AddComponent<engine::Animator>());
    engine::Input& input = game.Get<engine::Input>();
    // Both drags start at (400, 500). The first moves 60 across and 5 up or down, the second 5
    // across and 100 along the other axis, so the larger direction decides whether the model
    // turns.
    const struct {
        const char* name;
        engine::Vec2 to;
        bool turns;
    } cases[] = {{"sideways", {460, 505}, true}, {"upwards", {405, 600}, false}};
    for (const auto& c : cases) {
        // The second case must start unturned, or the first drag's rotation would count against
        // it.
        model.Transform().SetRotation(engine::Quat::Identity());
        input.PushPointerDown(0, {400, 500});
        // Every pointer event gets a step of its own, so the model sees press, move and release as
        // separate frames of one drag.
        game.Step();
        input.PushPointerMove(0, c.to);
        game.Step();
        input.PushPointerUp(0, c.to);
        game.Step();
        const engine::Quat q = model.Transform().Rotation();
        // The w part of a unit quaternion is the cosine of half the angle. Unturned it is 1, and
        // it falls below 0.9999 at about 1.6 degrees, so rounding noise does not pass for a turn.
        EXPECT_EQ(q.w < 0.9999f, c.turns) << c.name;
        EXPECT_NEAR(q.x, 0, 1e-5) << c.name << ": only about the vertical";
        EXPECT_NEAR(q.z, 0, 1e-5) << c.name;
    }
}

}  // namespace
}  // namespace game
