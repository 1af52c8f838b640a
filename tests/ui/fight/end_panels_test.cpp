// The fight's end panels on the arena: the result pays once and doubles once, cell by cell, and
// unlocks the next chapter from the best chapter's last level; the revive offer's kinds; the boss bar; the
// trial loan; the task tallies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/level/ref_level_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/text/system_language.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/assets/template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/damage_links.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/mode/fight_task_manager.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/support/arena.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "services/ads/ads_manager.h"
#include "ui/fight/hp/hp_bar_ctrl.h"
#include "ui/fight/result/result_panel.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/fight/revive/revive_panel.h"
#include "ui/fight/trial/event_staus.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/view_builder.h"

namespace game {
namespace {

namespace Save = GameDataManager;

// Reads the saved record and not a panel's label, so the tests check what was really stored.
int RecordExp() { return JsonUtilityPlus::GetInt(ReadSavedJson(Save::PlayerLevelUpData.key), "Exp"); }
int RecordLevel() { return JsonUtilityPlus::GetInt(ReadSavedJson(Save::PlayerLevelUpData.key), "Level"); }

// The arena with the fight root holding a result and a revive panel, and a video entry.
class EndPanels : public ::testing::Test {
protected:
    void SetUp() override {
        hero = &arena.SpawnHero({0, 0, 0});
        arena.LookFromAbove();
        engine::Ref<engine::GameObject> rootObject = engine::GameObject::Create("UIFightBase");
        root = &rootObject->AddComponent<UIFightBase>();
        // The mode manager is given this root, and the root is given both panels further down, so
        // fight code can reach them from the mode manager.
        arena.ModeManager().uiFightBase = root;
        result = &engine::GameObject::Create("ResultPanel", &root->Transform())->AddComponent<ResultPanel>();
        revive = &engine::GameObject::Create("RevivePanel", &root->Transform())->AddComponent<RevivePanel>();
        // A grid and a bare cell to clone, as the layout gives them.
        result->Grid = &engine::GameObject::Create("Grid", &result->Transform())->Transform();
        result->ItemPrefab = engine::GameObject::Create("ItemPrefab", &result->Transform());
        root->ResultPanel = result;
        root->RevivePanel = revive;
        // Both panels start hidden, so a panel found active later was shown by the code under
        // test.
        result->GameObject().SetActive(false);
        revive->GameObject().SetActive(false);
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        // The starting point of the sums in the tests: level 3 with 40 experience. The best level
        // is 1, so a result for level 2 visibly moves the progress on.
        Save::PlayerLevelUpData.Set("{\"Level\":3,\"Exp\":40}");
        Save::CurrentLevel.Set(1);
        NoFlourish();
    }

    // The new-best-chapter flourish is content that these tests leave out.
    static void NoFlourish() { Save::CurrentMaxChapter.Set(99); }

    // Pretends the requested video was watched to its end.
    void FinishVideo() {
        // Calls a local copy, which stays alive even if the call replaces or clears the manager's
        // own callback. A failed ASSERT_TRUE leaves just this helper, so the test itself runs on
        // to its next check.
        Callback<> paid = ads->RewardCallback;
        ASSERT_TRUE(paid) << "a video was asked for";
        paid();
    }

    test::Arena arena;
    PlayerCtrl* hero = nullptr;
    UIFightBase* root = nullptr;
    ResultPanel* result = nullptr;
    RevivePanel* revive = nullptr;
    AdsManager* ads = nullptr;
};

// Opens the result twice and checks that the saves change once. The two levels bring 7 + 5 = 12
// experience, so the record goes from 40 to 52; a second payment would show 64, and gold 190 above
// the start instead of 95.
TEST_F(EndPanels, ResultPaysEverythingOnceWhateverAsksTwice) {
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    result->SetCurrentData(2);
    result->AddGold(95);
    result->AddExpAndReward(7, {});
    result->AddExpAndReward(5, {});
    result->AddMats("3001_1");
    result->AddMats("3002_1");
    result->AddMats("3001_1");

    result->OnOpen();
    // The death path and the chapter timer both open it when the hero falls with the last enemy.
    result->OnOpen();

    // Compared with the amount read at the start, so the check does not depend on what the save
    // held before.
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + 95) << "gold paid once";
    EXPECT_EQ(RecordExp(), 40 + 12) << "the levels' experience added once";
    EXPECT_EQ(RecordLevel(), 3) << "the result never raises the player level";
    EXPECT_EQ(Save::CurrentLevel.Get(), 2) << "progress advanced to the level played";
    EXPECT_TRUE(result->GameObject().ActiveSelf());
    // Gold, hero experience, then the materials summed per item.
    ASSERT_EQ(result->Rewards().Cells().size(), 4u);
    EXPECT_EQ(result->Rewards().Cells()[2]->Num(), 2) << "3001 twice shows one cell of 2";
    EXPECT_EQ(result->Rewards().Cells()[3]->Num(), 1);
}

TEST_F(EndPanels, ResultWaitsBeforeLeavingAndDoublesOnce) {
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    result->SetCurrentData(1);
    result->AddGold(100);
    result->OnOpen();
    EXPECT_FALSE(result->CanExit());
    // 1.0 s is short of the 1.5 s wait, and the next 0.6 s brings the total to 1.6 s, just past
    // it.
    arena.Step(1.0f);
    EXPECT_FALSE(result->CanExit()) << "closing is ignored for 1.5 s";
    arena.Step(0.6f);
    EXPECT_TRUE(result->CanExit());

    const size_t cells = result->Rewards().Cells().size();
    // This asks for the video; the bonus is paid when its reward callback runs, which FinishVideo
    // does by hand.
    result->DoubleReward();
    FinishVideo();
    // The bonus cells come one a physics step: first the gold, paid with its cell.
    EXPECT_EQ(result->Rewards().Cells().size(), cells + 1) << "the gold cell alone";
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + 200) << "the doubling pays the run's gold again";
    EXPECT_FALSE(result->CanExit()) << "closing waits for the last bonus cell";
    // One step of a sixtieth of a second lets exactly one more bonus cell appear. A longer step
    // could hide whether the cells come one by one.
    arena.Step(1.0f / 60.0f);
    EXPECT_EQ(result->Rewards().Cells().size(), cells + 2) << "the hero experience a step later";
    arena.Step(1.0f);
    EXPECT_TRUE(result->CanExit());
    const int64_t doubled = Save::PlayerCurrencyGD.Get();
    // No FinishVideo follows, because the balance must stay as it is from the call alone.
    result->DoubleReward();
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), doubled) << "a second doubling is ignored";
}

TEST_F(EndPanels, ReachingTheBestChaptersLastLevelUnlocksTheNextChaptersPassives) {
    const int lastLevelInChapter = RefLevelList::Instance().GetLevelCount(1);
    const LevelData* last = RefLevelList::Instance().Get(1, lastLevelInChapter);
    ASSERT_NE(last, nullptr);
    // The unlock needs the best level to move onto the chapter's last level. From last - 1 to last
    // it does, whether the hero lives or not. With last + 5 already reached, the replay is no
    // progress, and going from last - 2 to last - 1 stops one level short.
    const struct {
        const char* name;
        int levelId;
        int bestBefore;
        bool heroDead;
        bool unlocks;
    } cases[] = {
        {"cleared the best chapter's last level", last->Id, last->Id - 1, false, true},
        // The result opens 2 s after the last step; a death in between still counts the clear.
        {"fell after the best chapter's last step", last->Id, last->Id - 1, true, true},
        {"replayed an older chapter's last level", last->Id, last->Id + 5, false, false},
        {"ended before the chapter's last level", last->Id - 1, last->Id - 2, false, false},
    };
    for (const auto& c : cases) {
        // Each row gets its own arena, hero and panel, so an opened result does not reach the next
        // row. The saved values outlive the arena, so the flag and the best level are set again as
        // well.
        test::Arena fresh;
        PlayerCtrl& freshHero = fresh.SpawnHero({0, 0, 0});
        freshHero.HasDead = c.heroDead;
        Save::NewSkillFlag.Set(0);
        NoFlourish();
        // The old best has to be saved before the panel opens, since the opening compares the
        // level played with it and then moves it on.
        Save::CurrentLevel.Set(c.bestBefore);
        ResultPanel& panel = engine::GameObject::Create("ResultPanel")->AddComponent<ResultPanel>();
        panel.SetCurrentData(c.levelId);
        panel.OnOpen();
        // Compares two truth values, so a row fails both when an expected unlock is missing and
        // when an unexpected one appears. The list of unlocked skills must agree with the saved
        // flag.
        EXPECT_EQ(Save::NewSkillFlag.Get() == 1, c.unlocks) << c.name;
        EXPECT_EQ(panel.UnlockSkillList().empty(), !c.unlocks) << c.name;
    }
}

TEST_F(EndPanels, AnOpenResultHidesTheReviveOfferAndNoneOpensOverIt) {
    // With 1 the guided first revive counts as used, so the ordinary offer opens.
    Save::ReviveFirst.Set(1);
    revive->OnOpen();
    ASSERT_TRUE(revive->IsOpen());
    result->OnOpen();
    EXPECT_FALSE(revive->IsOpen()) << "the win's result hides the countdown";
    revive->OnOpen();
    EXPECT_FALSE(revive->IsOpen()) << "no offer over a result";
}

TEST_F(EndPanels, ReviveKinds) {
    enum class Choice { Guide, Free, Video, Diamonds, Decline, TimeOut };
    // A row gives the saves before the offer, the choice made, and the state and saves after it. A
    // video or diamond revive leaves the free stock alone, and diamonds cost 30: 45 leaves 15.
    // With 29 nothing is paid and the offer stays open, so that row expects neither a revive nor a
    // result.
    const struct {
        const char* name;
        int firstUsed, stock, diamonds;
        Choice choice;
        bool revived, resultOpen;
        int stockAfter, diamondsAfter, firstAfter;
    } cases[] = {
        {"first revive ever, by the guide", 0, 2, 0, Choice::Guide, true, false, 2, 0, 1},
        {"free from the stock", 1, 2, 0, Choice::Free, true, false, 1, 0, 1},
        {"for a video", 1, 0, 0, Choice::Video, true, false, 0, 0, 1},
        {"for 30 diamonds", 1, 0, 45, Choice::Diamonds, true, false, 0, 15, 1},
        {"29 diamonds are too few", 1, 0, 29, Choice::Diamonds, false, false, 0, 29, 1},
        {"declined", 1, 0, 0, Choice::Decline, false, true, 0, 0, 1},
        {"timed out", 1, 0, 0, Choice::TimeOut, false, true, 0, 0, 1},
    };
    for (const auto& c : cases) {
        test::Arena fresh;
        PlayerCtrl& freshHero = fresh.SpawnHero({0, 0, 0});
        UIFightBase& freshRoot = engine::GameObject::Create("UIFightBase")->AddComponent<UIFightBase>();
        fresh.ModeManager().uiFightBase = &freshRoot;
        ResultPanel& panel = engine::GameObject::Create("ResultPanel")->AddComponent<ResultPanel>();
        panel.GameObject().SetActive(false);
        RevivePanel& offer = engine::GameObject::Create("RevivePanel")->AddComponent<RevivePanel>();
        freshRoot.ResultPanel = &panel;
        freshRoot.RevivePanel = &offer;
        AdsManager& video = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        NoFlourish();
        Save::ReviveFirst.Set(c.firstUsed);
        Save::ReviveFree.Set(c.stock);
        Save::PlayerCurrencyCT.Set(c.diamonds);
        // Set directly instead of through OnDeath, so no other death handling runs before the
        // offer opens.
        freshHero.HasDead = true;

        offer.OnOpen();
        // Opening the offer pauses the mission. A revive has to start it again, which the check
        // after the switch confirms.
        EXPECT_EQ(fresh.Mode().ModeState1(), ModeState::MissionPause) << c.name;
        switch (c.choice) {
            case Choice::Guide:
                EXPECT_TRUE(offer.Held()) << c.name << ": the guide holds the countdown";
                offer.FreeRevive();
                break;
            case Choice::Free:
                offer.FreeRevive();
                break;
            case Choice::Video: {
                offer.ShowAds();
                Callback<> paid = video.RewardCallback;
                // Without a callback the row goes on unrevived and fails in the checks below under
                // its own name, instead of calling an empty callback.
                if (paid) paid();
                break;
            }
            case Choice::Diamonds:
                offer.ShowDiamondAds();
                break;
            case Choice::Decline:
                offer.OnClose();
                break;
            case Choice::TimeOut:
                // Covers the short start delay and the ten counted seconds, with some time to
                // spare.
                fresh.Step(11.5f);
                break;
        }
        // A revive shows as a closed offer with no result opened. Declining and timing out also
        // close the offer but open the result, and too few diamonds leave the offer open, so all
        // three give false.
        EXPECT_EQ(!offer.IsOpen() && !panel.Opened(), c.revived) << c.name;
        if (c.revived) {
            EXPECT_EQ(fresh.Mode().ModeState1(), ModeState::MissionStart) << c.name;
        }
        EXPECT_EQ(panel.Opened(), c.resultOpen) << c.name;
        EXPECT_EQ(Save::ReviveFree.Get(), c.stockAfter) << c.name;
        EXPECT_EQ(Save::PlayerCurrencyCT.Get(), c.diamondsAfter) << c.name;
        EXPECT_EQ(Save::ReviveFirst.Get(), c.firstAfter) << c.name;
    }
}

TEST_F(EndPanels, TheCountdownHoldsWhileAVideoRunsAndTicksDownOtherwise) {
    Save::ReviveFirst.Set(1);
    revive->OnOpen();
    arena.Step(0.5f);
    EXPECT_EQ(revive->SecondsLeft(), 10) << "the start delay";
    // Three more whole seconds are counted, 10 - 3 = 7, and the extra 0.1 s keeps the check off
    // the tick.
    arena.Step(3.1f);
    EXPECT_EQ(revive->SecondsLeft(), 7);
    revive->Pause(true);
    // Five seconds would have brought the 7 down to 2 if the hold had not stopped the count.
    arena.Step(5.0f);
    EXPECT_EQ(revive->SecondsLeft(), 7) << "held: nothing counts while a video or purchase runs";
    EXPECT_TRUE(revive->IsOpen());
}

TEST(BossBar, ClampsItsSharedHealthAndItsTrailDrainsAfterABlow) {
    test::Arena arena;
    HpBarCtrl& bar = engine::GameObject::Create("Canvas_BossHP")->AddComponent<HpBarCtrl>();
    bar.Init(7, 1000, Element::Fire);
    // The argument is the damage and not the new health: 1000 - 400 = 600.
    bar.SetValue(400);
    EXPECT_EQ(bar.CurHp(), 600);
    EXPECT_FLOAT_EQ(bar.TrailShare(), 1.0f) << "the trail stays behind at first";
    arena.Step(0.2f);
    EXPECT_FLOAT_EQ(bar.TrailShare(), 1.0f) << "held for a moment";
    // Long enough for the short hold and the drain to finish, so the trail meets the fill at 600 /
    // 1000 = 0.6.
    arena.Step(2.0f);
    EXPECT_NEAR(bar.TrailShare(), 0.6f, 0.01f) << "then drained to the fill";
    // From 600 a blow of 1200 would give -600, which is held at 0. The negative blow after it
    // heals, and 0 + 5000 is held at the maximum of 1000.
    bar.SetValue(1200);
    EXPECT_EQ(bar.CurHp(), 0) << "never below 0";
    bar.SetValue(-5000);
    EXPECT_EQ(bar.CurHp(), 1000) << "never above the maximum";
}

TEST(FightTasks, TalliesByKindAndCondition) {
    FightNotify bus;
    FightTaskManager tasks;
    tasks.Init(bus);
    // Two messages with the same kind and condition add up in one entry, 2 + 2 = 4, instead of
    // making a second one.
    FightBus<ModeMsg::CalculateFightTask>::Send(bus, FightTaskInfoBase(TaskType::KillTotal, 5, 2));
    FightBus<ModeMsg::CalculateFightTask>::Send(bus, FightTaskInfoBase(TaskType::KillTotal, 5, 2));
    ASSERT_EQ(tasks.TaskDic().at(TaskType::KillTotal).size(), 1u);
    EXPECT_EQ(tasks.TaskDic().at(TaskType::KillTotal)[0].Count, 4);
    // The plural message carries several tallies at once. Kills with condition 6 do not join those
    // with condition 5, so the kind now has two entries.
    FightBus<ModeMsg::CalculateFightTasks>::Send(
        bus, std::vector<FightTaskInfoBase>{{TaskType::KillTotal, 6, 1}, {TaskType::GetItemTotal, 0, 3}});
    EXPECT_EQ(tasks.TaskDic().at(TaskType::KillTotal).size(), 2u) << "another condition, another tally";
    ASSERT_EQ(tasks.TaskDic().count(TaskType::GetItemTotal), 1u) << "a kind without a list makes one";
    EXPECT_EQ(tasks.TaskDic().at(TaskType::GetItemTotal)[0].Count, 3);
    // at() needs an existing key, so this also shows that Init made an empty list for a kind that
    // no message has named.
    EXPECT_TRUE(tasks.TaskDic().at(TaskType::Match).empty());
}

TEST(ResultRewards, MaterialsAreSummedPerItemInOrderOfFirstDrop) {
    // Entries are an item id and a count joined by an underscore. The two 3001 entries add up to 2
    // and keep the place of the first one. "bad" has no count and "3003_x" no numeric one, so both
    // are left out without spoiling the rest.
    const auto sums = ResultRewardGrid::SumMaterials("3001_1|3002_1|3001_1|bad|3003_x");
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0], std::make_pair(3001, 2));
    EXPECT_EQ(sums[1], std::make_pair(3002, 1));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The weapon row whose orbit skill differs most plainly from the hero's own (item 10017).
const EquipData* OtherWeapon() {
    const EquipData* own = RefEquipList::Instance().Get(10017);
    // Takes the first row of the same weapon type with another skill. Without item 10017, or
    // without such a row, the result is null, so callers have to check it before lending.
    for (const EquipData& row : RefEquipList::Instance().Rows())
        if (own && row.TypeString == own->TypeString && row.SkillId != own->SkillId) return &row;
    return nullptr;
}

// The first start's two swords, worn.
void WearStartingSwords() {
    // Two separate swords of the same item: the first argument is the sword's own id, and the
    // worn-equipment record refers to those ids, "2" in the main slot and "1" in the second.
    CommonFunction::AddNewOrUpdateEquip("1", "10017", 1, 0, 1);
    CommonFunction::AddNewOrUpdateEquip("2", "10017", 1, 0, 1);
    GameDataManager::PlayerEquips.Set("{\"SubWeapon_1\":\"1\",\"Weapon_1\":\"2\"}");
    // Their orbit passives and the lent axe's are content outside this build.
    for (const char* id : {"200022", "200023", "210026", "210027"}) test::Arena::QuietPassive(id);
}

TEST(TrialStatus, ALoanLastsItsLevelAndThreeMoreThenGoesBack) {
    test::Arena arena;
    WearStartingSwords();
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.LookFromAbove();
    EquipComponent* equip = hero.WponComponent();
    const EquipData* lent = OtherWeapon();
    ASSERT_TRUE(equip && lent);
    // Read before the loan, as the later checks need the hero's own skill to tell lent from given
    // back.
    const std::string own = equip->GetWponSkillData("Weapon_1").KnifeSkill;
    // The weapon is swapped here by the test; the status object is told afterwards which row was
    // lent and for how many levels.
    equip->ChangeEquip(lent);
    ASSERT_NE(equip->GetWponSkillData("Weapon_1").KnifeSkill, own) << "the loan changed the ring";

    EventStaus& status = engine::GameObject::Create("EventStaus")->AddComponent<EventStaus>();
    status.Init(*lent, 3);
    // The first completed level leaves the count at 3, because the level in which the loan began
    // is not charged. The next two bring it to 2 and 1, and the fourth completion, after the loop,
    // ends the loan and restores the old skill.
    const int expected[] = {3, 2, 1};
    for (int left : expected) {
        status.UpdateOnLevelCompelted();
        EXPECT_EQ(status.Current, left);
        EXPECT_TRUE(status.IsShown());
    }
    EXPECT_NE(equip->GetWponSkillData("Weapon_1").KnifeSkill, own)
        << "still lent before the third level ends";
    status.UpdateOnLevelCompelted();
    EXPECT_FALSE(status.IsShown());
    EXPECT_EQ(equip->GetWponSkillData("Weapon_1").KnifeSkill, own) << "given back";
    // The revive hook shows a bar hidden by a death, so it has to tell that case from a loan that
    // is over.
    status.CheckOnReborn();
    EXPECT_FALSE(status.IsShown()) << "a revive after the loan ended keeps it hidden";
}

TEST(TrialStatus, HidesWithTheFallenHeroAndReturnsWithItsRevive) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.LookFromAbove();
    const EquipData* lent = OtherWeapon();
    ASSERT_NE(lent, nullptr);
    EventStaus& status = engine::GameObject::Create("EventStaus")->AddComponent<EventStaus>();
    status.Init(*lent, 3);
    EXPECT_EQ(FightDamageLinks::Current().trialBar.Get(), &status) << "it is the fight's trial bar";
    hero.HasDead = true;
    // The flag alone hides nothing; the status notices the fallen hero while the arena runs.
    arena.Step(0.1f);
    EXPECT_FALSE(status.IsShown());
    status.UpdateOnLevelCompelted();
    EXPECT_EQ(status.Current, 3) << "a level that ends while it is hidden does not count";
    hero.HasDead = false;
    // Called through the fight's shared link instead of the local variable, so the test also
    // covers the way other fight code reaches the bar.
    FightDamageLinks::Current().trialBar.Get()->CheckOnReborn();
    EXPECT_TRUE(status.IsShown());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The panels as the fight root builds them: every field a layout node, every text from the table.
TEST(EndPanelLayouts, BindEveryNodeAndShowTableTextsInBothLanguages) {
    for (const char* language : {"English", "Chinese"}) {
        test::Arena arena;
        arena.SpawnHero({0, 0, 0});
        SystemLanguage.Set(language);
        // Keeps the new-best-chapter flourish out, as the fixture above does; the next line makes
        // the revive offer an ordinary one instead of the guided first.
        GameDataManager::CurrentMaxChapter.Set(99);
        GameDataManager::ReviveFirst.Set(1);
        engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        ResultPanel* result = BuildView<ResultPanel>("UI/Layouts/Fight/ResultPanel", &canvas->Transform());
        RevivePanel* revive = BuildView<RevivePanel>("UI/Layouts/Fight/RevivePanel", &canvas->Transform());
        EventStaus* status = BuildView<EventStaus>("UI/Layouts/Fight/EventStaus", &canvas->Transform());
        ASSERT_TRUE(result && revive && status) << language;
        // The list holds pointers to the references, so an unbound one can be tested without being
        // followed.
        for (const engine::Ref<engine::Label>* label :
             {&result->TitleTxt, &result->ReachLvlTitleTxt, &result->ReachLvlTxt, &result->ChapterTxt,
              &result->PlayerLvlTxt, &result->ExpTxt, &result->ExceedTxt, &result->UnlockTitleTxt,
              &result->RewardTitleTxt, &result->ClickTxt, &result->txtDoubleReward, &result->rewardVIPTxt,
              &revive->Title, &revive->Desc, &revive->FreeReviveTxt, &revive->FreeReviveTxt2,
              &revive->DiamondReviveTxt, &revive->TimeText, &status->text})
            EXPECT_TRUE(*label) << language << ": a label without its node";
        EXPECT_TRUE(result->Grid && result->ItemPrefab && result->goAllRoot && result->goLine &&
                    revive->TimeSlider && status->slider)
            << language;

        // 5 saved experience and the 12 of the run make the 17 that the panel must show, at level
        // 1.
        GameDataManager::PlayerLevelUpData.Set("{\"Level\":1,\"Exp\":5}");
        result->SetCurrentData(1);
        result->AddGold(30);
        result->AddExpAndReward(12, {});
        result->AddMats("3001_2");
        result->OnOpen();
        revive->OnOpen();
        // Fixed words for each language, so the check does not lean on the table that fills the
        // label.
        const std::string title = language == std::string("English") ? "Level reached" : "到达关卡";
        EXPECT_EQ(result->ReachLvlTitleTxt->Text(), title) << language;
        EXPECT_EQ(result->PlayerLvlTxt->Text(), "1") << language;
        EXPECT_EQ(result->ExpTxt->Text(), "17") << language << ": the experience the run brought";
        // The badge and the figure beside it say what they are.
        for (const engine::Ref<engine::Label>* caption : {&result->PlayerLvlTitleTxt, &result->ExpTitleTxt}) {
            ASSERT_TRUE(*caption) << language;
            EXPECT_FALSE((*caption)->Text().empty()) << language;
        }
        // The gold cell is named; a material cell shows its picture and count alone.
        int named = 0, unnamed = 0;
        for (const auto& cell : result->Rewards().Cells()) {
            // Inactive cells, such as a template or a spare, are not on screen and must not enter
            // the counts.
            if (!cell->GameObject().ActiveSelf()) continue;
            ASSERT_TRUE(cell->txtName) << language;
            // The conditional picks one of the two counters, and the increment applies to that
            // one.
            ++(cell->txtName->Text().empty() ? unnamed : named);
        }
        EXPECT_GE(named, 1) << language << ": the gold";
        // One material was added, so exactly one cell may lack a name. The check for named cells
        // asks for at least one, which leaves room for others beside the gold.
        EXPECT_EQ(unnamed, 1) << language << ": the material";
        for (const engine::Ref<engine::Label>& label :
             {result->ReachLvlTitleTxt, result->RewardTitleTxt, result->ClickTxt, result->ChapterTxt,
              revive->Title, revive->Desc, revive->DiamondReviveTxt}) {
            EXPECT_FALSE(label->Text().empty()) << language << ": a text id without a row";
        }
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(BossBarTemplate, DrainsItsFillAndTrail) {
    test::Arena arena;
    const auto* original = engine::Resources::Current().Load<engine::Template>("Canvas_BossHP");
    ASSERT_NE(original, nullptr);
    engine::Ref<engine::GameObject> made = original->Instantiate();
    HpBarCtrl* bar = made->GetComponent<HpBarCtrl>();
    // Checked on the instantiated template, since the lines below follow these references.
    ASSERT_TRUE(bar && bar->barImage && bar->barTrail && bar->txtTitle);
    EXPECT_EQ(bar->barImage->Type(), engine::ImageType::Filled);
    bar->Init(1, 200, Element::Ice);
    bar->SetValue(50);
    // A blow of 50 leaves 150 of 200, which is a fill of 0.75.
    EXPECT_FLOAT_EQ(bar->barImage->FillAmount(), 0.75f);
    EXPECT_FALSE(bar->txtTitle->Text().empty()) << "the badge's caption comes from the table";
}

// The bar stays up until the run is left, so the end screens, the revive offer and the pause
// window, all on the fight scene's interface canvas, must be drawn over it.
TEST(BossBarTemplate, DrawsUnderTheFightInterface) {
    test::Arena arena;
    const auto* scene = engine::Resources::Current().Load<engine::SceneFile>("Scenes/Fight");
    ASSERT_NE(scene, nullptr);
    const engine::Canvas* panels = nullptr;
    // Takes the canvas from the scene's root object of that name; if there is none, the pointer
    // stays null and the next check stops the test.
    for (const engine::Ref<engine::GameObject>& root : scene->Instantiate())
        if (root && root->Name() == "Canvas2D") panels = root->GetComponent<engine::Canvas>();
    ASSERT_NE(panels, nullptr);
    engine::Ref<engine::GameObject> made =
        engine::Resources::Current().Load<engine::Template>("Canvas_BossHP")->Instantiate();
    const auto* bar = made->GetComponent<engine::Canvas>();
    ASSERT_NE(bar, nullptr);
    // The lower order is drawn first and so lies underneath. The comparison is strict, because
    // equal orders would not settle which canvas is on top.
    EXPECT_LT(bar->DrawSortOrder(), panels->DrawSortOrder());
}

}  // namespace
}  // namespace game
