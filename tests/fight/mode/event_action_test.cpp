// Adventure event actions: the grammar of an action list against the hero's state, the run
// gold and the passive book, and what taking each kind of choice does.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "config/event/ref_game_event_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/role/ref_role_list.h"
#include "config/table_keys.h"
#include "config/text/system_language.h"
#include "engine/scene/game_object.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/mode/events/event_action.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/missions/adventure_mission.h"
#include "fight/records/skill_effect.h"
#include "fight/support/arena.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "support/log_guard.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/trial/event_staus.h"
#include "ui/fight/ui_fight_base.h"

namespace game {
namespace {

using GameEvent::ActionType;
using GameEvent::EventAction;

/// The arena with the fight interface, a hero of known health and a known run gold.
struct EventFight {
    // Declared first, so the arena is constructed before the constructor body uses it and outlives
    // the two raw pointers below, which own nothing.
    test::Arena arena;
    UIFightBase* ui = nullptr;
    PlayerCtrl* hero = nullptr;

    // With the default health of 100, a percentage of health reads directly as points, while the
    // default gold of 50 makes small percentages fall below one coin.
    explicit EventFight(int health = 100, int gold = 50) {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("UIFightBase");
        ui = &root->AddComponent<UIFightBase>();
        arena.ModeManager().uiFightBase = ui;
        ui->Init();
        hero = &arena.SpawnHero({0, 0, 0});
        // Health is written after the spawn so that it replaces whatever SpawnHero set up. Lists
        // must be built after this, because they work out their amounts when they are constructed.
        hero->health = health;
        // The run gold sits in a singleton rather than in the fixture, so each new fight has to
        // write its own starting value.
        WndGameConsole::Instance().Setgold(gold);
    }
    // Throws on an unknown id, so a missing table row ends the test with that id in the message
    // instead of dereferencing null.
    const PassiveData& Passive(const char* id) {
        const PassiveData* row = RefPassiveList::Instance().Get(id);
        if (!row) throw std::runtime_error(std::string("no passive ") + id);
        return *row;
    }
};

TEST(EventActionGrammar, EveryKindResolvesItsAmountAgainstTheRun) {
    const struct {
        const char* list;
        int health, gold;
        ActionType kind;
        // The signed result after rounding down and limits: "Gold|1" on 50 gold gives 0.5, floors
        // to 0 and is raised to 1. For Skill it is the id as written, and 0 stands for nothing
        // found.
        int value;
        // The text shows the amount without its sign, so a value of -99 is worded as 99. That
        // leaves -1 free as the marker for no text.
        int desc;    // the result text's value; -1 for none
        // Comes from the third field of the entry. For Hp and Gold it is a percentage too:
        // "Hp|50|30" at 100 health promises 29 on the button, independent of the 50 in the result.
        // For Null the 3 is taken as it stands.
        int choice;  // the button text's value; -1 for none
    } cases[] = {
        {"Hp|-100", 100, 50, ActionType::Hp, -99, 99, -1},  // the loss never kills
        {"Hp|-10", 5, 50, ActionType::Hp, -1, 1, -1},       // floor(-0.5)
        {"Hp|50|30", 100, 50, ActionType::Hp, 50, 50, 29},
        {"Hp|30", 100, 50, ActionType::Hp, 29, 29, -1},  // single precision: 0.3f × 100 < 30
        {"Gold|-1", 100, 50, ActionType::Gold, -1, 1, -1},
        {"Gold|1", 100, 50, ActionType::Gold, 1, 1, -1},           // the floor 0 becomes 1
        {"Gold|-30|30", 100, 100, ActionType::Gold, -30, 30, 29},  // floor(-29.99998)
        {"RandomGold|30", 100, 0, ActionType::RandomGold, 1, 1, -1},
        {"Defense|0", 100, 50, ActionType::Defense, 1, 1, -1},
        {"Defense|-5", 100, 50, ActionType::Defense, 1, 1, -1},
        {"5|20", 100, 50, ActionType::Defense, 20, 20, -1},  // a kind by its number
        {"AddBlade1|2", 100, 50, ActionType::AddBlade1, 2, 2, -1},
        {"AddBlade2|-1", 100, 50, ActionType::AddBlade2, -1, 1, -1},
        {"Null|7|3", 100, 50, ActionType::Null, 7, -1, 3},
        {"Skill|100014", 100, 50, ActionType::Skill, 100014, -1, -1},
        {"Atk", 100, 50, ActionType::Atk, 0, -1, -1},          // value and extra may be left out
        {"Weapon|6", 100, 50, ActionType::Weapon, 0, -1, -1},  // no weapon that good: nothing is set
    };
    for (const auto& c : cases) {
        // A fresh fight for each row, built before the action: the constructor of EventAction
        // receives only the text and takes health and gold from the running fight.
        EventFight f(c.health, c.gold);
        const EventAction action(c.list);
        // An ASSERT because the checks below index element 0. It leaves the whole test, so the
        // rows after a failing one are not tried.
        ASSERT_EQ(action.Action.size(), 1u) << c.list;
        EXPECT_EQ(action.Action[0], c.kind) << c.list;
        EXPECT_EQ(action.Value[0], c.value) << c.list;
        // No text has to mean a null argument, not a zero, so the two cases need different checks.
        if (c.desc < 0)
            EXPECT_TRUE(action.DescFormat[0].IsNull()) << c.list;
        else
            EXPECT_EQ(EventAction::AsInt(action.DescFormat[0]), c.desc) << c.list;
        if (c.choice < 0)
            EXPECT_TRUE(action.ChoiceFormat[0].IsNull()) << c.list;
        else
            EXPECT_EQ(EventAction::AsInt(action.ChoiceFormat[0]), c.choice) << c.list;
    }
}

TEST(EventActionGrammar, PercentagesOfStatsAndEntriesInOrder) {
    EventFight f;
    // Round figures that differ from the fixture's health and gold show which base each kind uses:
    // -10 % of 200 maximum health is -20, and 25 % of 40 attack is 10.
    f.hero->ppData->playerMaxHealth = 200;
    f.hero->ppData->Attack = 40;
    const EventAction action("HpMax|-10;Atk|25|1;RandomGold|10|10");
    ASSERT_EQ(action.Action.size(), 3u);
    EXPECT_EQ(action.Value[0], -20);
    EXPECT_EQ(action.Value[1], 10);
    // For Atk the third field is not a percentage; read as one, 1 % of 40 attack would not come
    // out as 1.
    EXPECT_EQ(EventAction::AsInt(action.ChoiceFormat[1]), 1) << "a plain extra is the button's value";
    // The amount is drawn, so only its range can be checked. The upper end is the same floored 10
    // % of 50 gold that the button shows, 4 rather than 5.
    EXPECT_GE(action.Value[2], 1);
    EXPECT_LE(action.Value[2], 4);
    EXPECT_EQ(EventAction::AsInt(action.ChoiceFormat[2]), 4) << "(10 × 0.01) × 50 is just below 5";
}

TEST(EventActionGrammar, ARemovalWithNothingLearnedEndsTheList) {
    EventFight f;
    const EventAction none("RemoveSkill|0;Gold|10");
    // The result has one slot per written entry even when resolving stops early, which is why
    // index 1 can be read below.
    ASSERT_EQ(none.Action.size(), 2u);
    EXPECT_EQ(none.Action[0], ActionType::RemoveSkill);
    EXPECT_EQ(none.Value[0], 0);
    EXPECT_EQ(none.Action[1], ActionType::Null) << "the entries after it stay empty";
    EXPECT_EQ(none.Value[1], 0);

    // With a single passive in the book the random removal has just one candidate, so the drawn id
    // can be compared exactly. The list has to be built after this, since the draw happens in its
    // constructor.
    f.ui->AddDic(f.Passive("100014"), 1);
    const EventAction one("RemoveSkill|0;Gold|10");
    EXPECT_EQ(one.Value[0], 100014) << "drawn from the book";
    EXPECT_EQ(one.Action[1], ActionType::Gold);
}

TEST(EventActionGrammar, GoodsDrawTheirRowsWithPricesAndCounts) {
    EventFight f;
    const EventAction material("Material|0|1");
    const EquipData* row = RefEquipList::Instance().Get(material.Value[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->TypeString, "Material");
    EXPECT_NE(row->Id, 9001);
    EXPECT_EQ(material.Count(), 50) << "always exactly 50 pieces";
    // A second field of 0 leaves the row's price unreduced; it does not make the good free.
    EXPECT_EQ(material.Price(), 50 * row->Price);

    const EventAction fragments("HeroFragment|50|1");
    const EquipData* fragment = RefEquipList::Instance().Get(fragments.Value[0]);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(fragment->TypeString, "HeroFragment");
    EXPECT_EQ(fragments.Count(), 5);
    // The percentage is taken from the price of one piece and then multiplied by five, so any
    // rounding inside Percent counts five times.
    EXPECT_EQ(fragments.Price(), 5 * GameEvent::Percent(50, fragment->Price));

    const EventAction equip("Equip|0");
    const EquipData* weapon = RefEquipList::Instance().Get(equip.Value[0]);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->TypeString, "Weapon");
    EXPECT_LE(weapon->Quality, 4);
    EXPECT_EQ(equip.Count(), 1);
    EXPECT_EQ(equip.Price(), weapon->Price);
    // For Equip a third field of 77 is itself the price. This action draws its own weapon, which
    // may differ from the one above, but the result does not depend on it.
    EXPECT_EQ(EventAction("Equip|0|77").Price(), 77) << "a fixed price";
}

// The second field of a good is a price percent, not a record id: a shop row that named one
// sold at a hundred times the price.
TEST(EventActionGrammar, TheShippedShopsSellAtTheRecordsPrices) {
    EventFight f;
    int goods = 0;
    for (const GameEventData& row : RefGameEventList::Instance().Rows()) {
        if (row.Type != 2) continue;
        for (int n = 1; n <= 3; ++n) {
            if (row.EventItem(n).empty()) continue;
            // Adds the list text to any failure below, as the loop would otherwise not tell which
            // good of which row failed.
            SCOPED_TRACE(row.EventItem(n));
            const EventAction good(row.EventItem(n));
            const EquipData* item = RefEquipList::Instance().Get(good.Value[0]);
            ASSERT_NE(item, nullptr);
            EXPECT_GT(good.Price(), 0);
            // The limit is the full price for the whole count, so a price percent may lower the
            // total but never raise it. Five pieces at 50 % of a price of 10 cost 25, within the
            // limit of 50.
            EXPECT_LE(good.Price(), good.Count() * item->Price);
            ++goods;
        }
    }
    // Without this count the test would also pass if no row or no item slot had been visited.
    EXPECT_GT(goods, 0) << "the table has a shop";
}

TEST(EventActionGrammar, LoansDrawWeaponsAndHeroesWithColouredNames) {
    EventFight f;
    // The draws are random, so they are repeated to give an excluded row or too low a quality a
    // fair chance to show up.
    for (int i = 0; i < 20; ++i) {
        const EventAction weapon("Weapon|3");
        const EquipData* row = RefEquipList::Instance().Get(weapon.Value[0]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TypeString, "Weapon");
        EXPECT_GE(row->Quality, 3);
        // Loans put a name in the button text where the other kinds put a number; std::get throws
        // if the argument does not hold a string.
        const std::string name = std::get<std::string>(weapon.ChoiceFormat[0].Get());
        EXPECT_EQ(name, GameEvent::ColoredName(row->Name_Local(), row->Quality));
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(name.rfind("<color=#", 0), 0u) << name;

        const EventAction redrawn("Armor|0|0");
        EXPECT_NE(redrawn.Value[0], 1001);
        // The extra 0 in the list matters here: this form must also avoid the hero being played,
        // while the plain "Armor|0" below is only held to avoiding 1001.
        EXPECT_NE(redrawn.Value[0], GameDataManager::PlayerCurrentRole.Get());
        EXPECT_NE(EventAction("Armor|0").Value[0], 1001) << "the first hero row is never drawn";
    }
    // Takes an id that surely exists from a draw, so that the fixed form can be tested without
    // writing a table id into the test.
    const EquipData* fixed = RefEquipList::Instance().Get(EventAction("Weapon|1").Value[0]);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(EventAction("Weapon|1|" + std::to_string(fixed->Id)).Value[0], fixed->Id);
    EXPECT_NE(EventAction("Weapon|5|999999").Value[0], 0) << "an unknown fixed id keeps the draw";
}

TEST(EventTexts, EnglishOnlyForEnglishAndValuesOnlyWithArguments) {
    EventFight f;
    const GameEventData* row = RefGameEventList::Instance().Get(1);
    ASSERT_NE(row, nullptr);
    const std::array<engine::FormatArg, 1> twenty{20};
    SystemLanguage.Set("English");
    EXPECT_EQ(row->GetChoice2(twenty), "Toss in 20 gold for a wish");
    // Without arguments the placeholder has to stay in the text as it is, rather than being filled
    // with nothing.
    EXPECT_EQ(row->GetChoice2(), "Toss in {0} gold for a wish");
    EXPECT_EQ(row->GetTitle(), "Forest Spring");
    for (const char* other : {"Chinese", "Chinese2", "French"}) {
        SystemLanguage.Set(other);
        // The plain Title column serves every language tried here, including one that is not
        // Chinese, so it acts as the fallback.
        EXPECT_EQ(row->GetTitle(), row->Title) << other;
        EXPECT_EQ(row->GetChoice(2, twenty), "投下20金币许愿") << other;
    }
}

TEST(EventEffects, StatsAndHealthChangeInListOrder) {
    EventFight f(100);
    f.hero->ppData->Attack = 40;
    // Taken beforehand because the hero may already have a defence bonus; only the added 0.1, from
    // the 10 in the list, is checked.
    const float defence = f.hero->TotalAddition().Add().DefencePer;
    EventAction("Hp|-50;Atk|50;Defense|10;Skill|100014").Apply();
    EXPECT_EQ(f.hero->Health(), 50);
    EXPECT_EQ(f.hero->ppData->Attack, 60);
    EXPECT_NEAR(f.hero->TotalAddition().Add().DefencePer, defence + 0.1f, 1e-6f);
    EXPECT_FALSE(f.ui->LearnDic.Contains("100014")) << "a passive inside a stat list is skipped";

    // Built only now, so the percentage applies to the 50 health left by the first list. In single
    // precision 20 % of 50 falls just short of 10 and floors to 9, hence 59.
    EventAction("Hp|20").Apply();
    EXPECT_EQ(f.hero->Health(), 59) << "20 % of 50, rounded down";
    const int max = f.hero->ppData->playerMaxHealth;
    EventAction("HpMax|-50").Apply();
    EXPECT_EQ(f.hero->ppData->playerMaxHealth, max - max / 2);
    // Lowering the maximum must not leave the current health above it.
    EXPECT_LE(f.hero->Health(), f.hero->MaxHealth);
}

TEST(EventEffects, PassivesAreLearnedIntoTheBookAndForgotten) {
    EventFight f;
    // Its configuration is content outside this build.
    test::Arena::QuietPassive("100014");
    // Alone in its list the passive is learned, unlike the same entry among stat changes in the
    // previous test.
    EventAction("Skill|100014").Apply();
    ASSERT_TRUE(f.ui->LearnDic.Contains("100014"));
    EXPECT_EQ(*f.ui->LearnDic.Find("100014"), 1);
    EventAction("RemoveSkill|100014").Apply();
    EXPECT_FALSE(f.ui->LearnDic.Contains("100014"));
    EventAction("Skill|999999").Apply();
    EXPECT_EQ(f.ui->LearnDic.Size(), 0u) << "an id without a passive row does nothing";
    // The offers of a chapter run in chapter 1.
    GameDataManager::CurrentLevel.Set(1);
    // Room type and level both have to be set before the next line, because "Skill|0" draws its
    // offer while it is constructed.
    gameDataRoomType.Set(12);
    const EventAction drawn("Skill|0");
    EXPECT_NE(RefPassiveList::Instance().Get(std::to_string(drawn.Value[0])), nullptr)
        << "drawn as an offer: " << drawn.Value[0];
}

TEST(EventEffects, BladesComeAsAnEndlessBuffOnTheHero) {
    EventFight f;
    EventAction("AddBlade1|2").Apply();
    BuffBase* buff = f.hero->buffManager().GetBuff(SkillEffectType::AddWeapon_1);
    ASSERT_NE(buff, nullptr);
    f.arena.Step(5.0f);
    // Looked up again instead of reusing the earlier pointer, which would dangle if the buff had
    // been removed during the step.
    EXPECT_NE(f.hero->buffManager().GetBuff(SkillEffectType::AddWeapon_1), nullptr) << "it never ends";
}

TEST(EventEffects, MaterialsAndFragmentsGoToTheSave) {
    EventFight f;
    const EventAction material("Material|0|1");
    const std::string id = std::to_string(material.Value[0]);
    // The save may already hold some of the drawn item, so the gain is measured against the count
    // before Apply.
    const int before = CommonFunction::GetPlayerItemCount(id);
    material.Apply();
    EXPECT_EQ(CommonFunction::GetPlayerItemCount(id), before + 50);

    const EventAction fragments("HeroFragment|0|1");
    const std::string fid = std::to_string(fragments.Value[0]);
    const int had = CommonFunction::GetHeroFragmentNum(fid);
    fragments.Apply();
    EXPECT_EQ(CommonFunction::GetHeroFragmentNum(fid), had + 5);
}

TEST(EventEffects, ALentWeaponStartsTheTrialStatusForThreeLevels) {
    EventFight f;
    f.arena.LookFromAbove();
    EventStaus& status = engine::GameObject::Create("EventStaus")->AddComponent<EventStaus>();
    // Apply reaches the status display through this pointer of the interface, so it is set before
    // the first loan is taken.
    f.ui->EventStaus = &status;
    const EventAction lend("Weapon|3");
    const EquipData* row = RefEquipList::Instance().Get(lend.Value[0]);
    ASSERT_NE(row, nullptr);
    lend.Apply();
    EXPECT_TRUE(status.IsShown());
    EXPECT_EQ(status.TrialCount, GameEvent::kTrialLevels);
    ASSERT_TRUE(status.TrialEquip);
    EXPECT_EQ(status.TrialEquip->Id, row->Id);

    const EventAction hero("Armor|0|0");
    hero.Apply();
    EXPECT_FALSE(status.TrialEquip) << "a hero loan replaces the item loan";
    EXPECT_EQ(status.Current, GameEvent::kTrialLevels);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// A chapter mode that starts no level of its own.
class QuietSolo : public GameModeSolo {
public:
    void GameStart() override {}
};

TEST(EventEffects, GoldChangesTheRunGoldThroughTheChapterMode) {
    EventFight f(100, 200);
    MissionManager& mission = f.arena.Mission();
    // Builds a mission step beneath the mission's own transform and gives it a separate object as
    // its model. The returned Ref, stored in Missions, is what the mission works with.
    auto step = [&](const char* name) -> engine::Ref<SubMission> {
        auto& adventure =
            engine::GameObject::Create(name, &mission.Transform())->AddComponent<SubMission_Adventure>();
        adventure.model = engine::GameObject::Create("Stand");
        return &adventure;
    };
    // The level's landing effect is content still to come.
    const test::AllowError landingFx{"109018"};
    // Two steps are supplied so that the single NextSubStep call has one to move on to.
    mission.Missions = {step("Before"), step("Running")};
    mission.NextSubStep();
    f.arena.ModeManager().SetGameMode(std::make_unique<QuietSolo>());

    const EventAction loss("Gold|-30|30;Hp|10");
    // 30 % of the 200 gold given to this fight, and negative because it is a loss.
    EXPECT_EQ(loss.Value[0], -60);
    loss.Apply();
    // The loss shows at once, with no arena step in between, whereas the gain below is only
    // checked after time has passed.
    EXPECT_EQ(WndGameConsole::Instance().gold(), 140);
    EventAction("Gold|1").Apply();
    f.arena.Step(3.0f);  // the coins fly in and count
    // One percent of the 140 gold left is 1.4, which rounds down to a gain of 1.
    EXPECT_EQ(WndGameConsole::Instance().gold(), 141) << "a gain of 0 becomes 1";
}

}  // namespace
}  // namespace game
