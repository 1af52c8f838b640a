// The passive choice: the level-up panel with its saved offers, the endless choice, and the
// confirmations with doubling and combinations, on the arena with the shipped tables and
// layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/passive/ref_passive_list.h"
#include "config/table_keys.h"
#include "config/text/system_language.h"
#include "engine/core/rounding.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/door.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_play.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/mission_manager.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/support/arena.h"
#include "foundation/json/json_helper.h"
#include "profile/save/keys_progress.h"
#include "services/ads/ads_manager.h"
#include "support/log_guard.h"
#include "ui/fight/choice/combine_confirm_panel.h"
#include "ui/fight/choice/confirm_panel_manager.h"
#include "ui/fight/choice/nine_skills_panel.h"
#include "ui/fight/choice/passive_ui.h"
#include "ui/fight/choice/skill_confirm_panel.h"
#include "ui/fight/choice/skill_panel.h"
#include "ui/fight/choice/skill_panel2.h"
#include "ui/fight/choice/skill_panel_endless.h"
#include "ui/fight/choice/skill_toggle_item.h"
#include "ui/fight/choice/ui_passive_item.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/pause/wnd_fight_pause.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/event_trigger_listener.h"
#include "ui/framework/ink_rect.h"

namespace {

namespace Save = game::GameDataManager;
using game::ModeState;
using game::PassiveData;
using game::RefPassiveList;

/// The arena with the fight interface built from its layouts, a hero and a video entry.
struct Choice {
    // Declared first, so it is built before the other members and destroyed after them; ui, ads
    // and hero are plain pointers to objects living in its scene.
    test::Arena arena;
    game::UIFightBase* ui = nullptr;
    game::AdsManager* ads = nullptr;
    game::PlayerCtrl* hero = nullptr;
    // Combined passives whose configurations are content that this build may lack.
    test::AllowError noConfig{"id"};

    // The allowance in noConfig is already in force here, because member initialisers run before
    // the constructor's body. The saved language, level and room type are set before the interface
    // is built, so nothing built below can read older values. endless sets both the room type and
    // the mode object, which have to agree.
    explicit Choice(bool endless = false, const char* language = "English") {
        game::SystemLanguage.Set(language);
        // The first chapter's passives are unlocked.
        Save::CurrentLevel.Set(1);
        // A chapter run (12) or an endless run (13), as the launcher saves it.
        game::gameDataRoomType.Set(endless ? 13 : 12);
        if (endless) {
            auto mode = std::make_unique<game::GameModeEndless>();
            // The endless tests reckon with this 3: with one choice owed the endless panel saves
            // choice number 3, and the nine-offer panel shows page 0.
            mode->DiffultLevel = 3;
            arena.ModeManager().SetGameMode(std::move(mode));
        } else {
            arena.ModeManager().SetGameMode(std::make_unique<game::GameModeSolo>());
        }
        // Tests expect this state back once a choice is over, so it is set before any panel can
        // pause the mission.
        arena.Mode().SetModeState(ModeState::MissionStart);
        // This build has no passive content: every row of the table stands in as registered.
        for (const PassiveData& row : RefPassiveList::Instance().Rows()) test::Arena::QuietPassive(row.Id);
        ui = &test::BuildFightUi(arena);
        ads = &engine::GameObject::Create("Ads")->AddComponent<game::AdsManager>();
        hero = &arena.SpawnHero();
        arena.Step(0.1f);
        // Not the first choice of the player's life.
        Save::GuideChooseSkillTimes.Set(1);
    }

    game::SkillPanel2& Panel() { return *ui->SkillPanel2; }
    game::SkillConfirmPanel& Confirm() { return *ui->SkillConfirmPanel; }
    game::CombineConfirmPanel& Combine() { return *ui->CombinePanel; }
    // Decides which window answers a taken passive: Combine() for a single one whose partner and
    // combined passive are both not learned, otherwise Confirm(), one passive after another.
    game::ConfirmPanelManager& Manager() { return *ui->ConfirmManager; }
    // Throws instead of asserting, because the function returns a reference. gtest reports the
    // exception as a failure of this test and names the id.
    PassiveData& Passive(const char* id) {
        PassiveData* row = RefPassiveList::Instance().Get(id);
        if (!row) throw std::runtime_error(std::string("no passive ") + id);
        return *row;
    }
    // How often the passive is in the interface's book of learned ones; an id without an entry
    // counts as 0.
    int Copies(const char* id) {
        const int* n = ui->LearnDic.Find(id);
        return n ? *n : 0;
    }
    // Counts in the hero's own list, which is separate from the book that Copies() reads. A taken
    // passive has to arrive in both, so some tests check the two.
    int OnHero(const char* id) {
        const auto& list = hero->ppData->PassiveSkillList;
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    // 0 while a choice or its confirmation shows, 1 in play.
    float TimeScale() { return engine::World::Current().Time().timeScale; }
    ModeState State() { return arena.Mode().ModeState1(); }
    void FinishVideo() {
        // Copied first, because the reward may ask for or clear a video while it runs.
        game::Callback<> paid = ads->RewardCallback;
        ASSERT_TRUE(paid) << "a video was asked for";
        paid();
    }
    // In the order of the cards, the order the saved offers are compared in.
    std::vector<std::string> OfferIds() {
        std::vector<std::string> ids;
        for (const PassiveData* dt : Panel().Offers()) ids.push_back(dt->Id);
        return ids;
    }
};

// Writes ids the way the level-up panel saves them, with a bar between them and none at the ends:
// 100007 and 100049 give 100007|100049, and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : "|") + id;
    return text;
}

TEST(PassiveChoice, ATapConfirmsIntoTheBookAndResumesPlay) {
    Choice f;
    game::WndGameConsole& hud = game::WndGameConsole::Instance();
    // A full bar marks a level-up as owed. The level number itself waits until the choice is
    // confirmed, which is why it is read now and compared at the end.
    hud.SetSlider(1.0f);
    ASSERT_TRUE(hud.IsLevelUp);
    const int level = hud.Level();

    // Offers of no combination, so that a tap gets the plain confirmation.
    Save::SkillPanel2Choosen.Set("100007|100049|100012");
    f.Panel().OnOpen(false);
    EXPECT_TRUE(f.Panel().IsOpen());
    EXPECT_EQ(f.TimeScale(), 0.0f);
    EXPECT_EQ(f.State(), ModeState::MissionPause);
    EXPECT_EQ(f.Panel().TitleTxt->Text(), "Level up!");
    const std::vector<std::string> ids = f.OfferIds();
    ASSERT_EQ(ids.size(), 3u);
    // A set drops duplicates, so three entries in it mean three different offers.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u) << "offers repeat";
    // Every card shows its passive.
    for (const auto& item : f.Panel().ItemArr) {
        EXPECT_EQ(item->NameTxt->Text(), RefPassiveList::Instance().GetName(*item->Dt()));
        EXPECT_FALSE(item->DescTxt->Text().empty());
    }

    game::UIPassiveItem& card = *f.Panel().ItemArr[1];
    // Kept as a text of its own, since the tap closes the panel and its cards may be filled again
    // later.
    const std::string taken = card.Dt()->Id;
    card.OnClick(nullptr);
    EXPECT_FALSE(f.Panel().IsOpen());
    ASSERT_TRUE(f.Confirm().IsOpen());
    EXPECT_EQ(f.Confirm().Current()->Id, taken);
    // A chapter run never offers the double.
    EXPECT_FALSE(f.Confirm().DoubleOffered());
    // The tap itself marks the saved offers as used, before the confirmation is answered.
    EXPECT_EQ(Save::SkillPanel2ChoosenHasUsed.Get(), 1);
    // The clock must not start between the panel closing and the confirmation closing.
    EXPECT_EQ(f.TimeScale(), 0.0f);

    f.Confirm().OnClick();
    EXPECT_FALSE(f.Confirm().IsOpen());
    EXPECT_EQ(f.Copies(taken.c_str()), 1);
    EXPECT_EQ(f.OnHero(taken.c_str()), 1);
    EXPECT_EQ(f.TimeScale(), 1.0f);
    EXPECT_EQ(f.State(), ModeState::MissionStart);
    EXPECT_EQ(hud.Level(), level + 1);
    EXPECT_FALSE(hud.IsLevelUp);
}

TEST(PassiveChoice, CardsShowTheAmountsOfTheHerosStats) {
    Choice f;
    // Max health +{0}: the share of the hero's maximum health.
    PassiveData& row = f.Passive("100029");
    ASSERT_EQ(row.Type, game::PassiveType::AddMaxHp);
    // The base is the hero's own maximum plus the fixed health from his additions. The card shows
    // that base times the row's Value, rounded to a whole number: with 1000 health and a Value of
    // 0.1 it would have to say 100.
    const int health = f.hero->ppData->playerMaxHealth + f.hero->TotalAddition().Add().PlayerHpFixed;
    ASSERT_GT(health, 0);
    const std::string amount = std::to_string(engine::RoundToInt(static_cast<float>(health) * row.Value));
    // The passive under test is the first id, so it lands on card 0.
    Save::SkillPanel2Choosen.Set("100029|100008|100012");
    f.Panel().OnOpen(false);
    const std::string desc = f.Panel().ItemArr[0]->DescTxt->Text();
    // Only the amount is looked for, so the wording around it may change.
    EXPECT_NE(desc.find(amount), std::string::npos) << desc << " lacks " << amount;
}

TEST(PassiveChoice, CardsShowTheLevelThatTakingThemReaches) {
    // The expected level lines of the three cards, in the order of the offers saved below. A held
    // passive shows its step from 1 to 2; one not held shows only the level it will reach.
    struct Case {
        const char* language;
        const char* held;
        const char* fresh;
        const char* boosted;
    };
    for (const Case& c : {Case{"English", "Lv. 1 → 2", "Lv. 1", "Lv. 2"},
                          Case{"Chinese", "等级 1 → 2", "等级 1", "等级 2"}}) {
        SCOPED_TRACE(c.language);
        Choice f(false, c.language);
        // One copy already taken, one never taken, and one that a worn item gives twice.
        f.ui->AddDic(f.Passive("100007"), 1);
        // The worn item makes one taking count twice, so this card promises level 2 although no
        // copy is in the book yet.
        f.hero->ppData->AddEquipPassiveSkill("100012");
        Save::SkillPanel2Choosen.Set("100007|100049|100012");
        f.Panel().OnOpen(false);
        std::vector<std::string> shown;
        for (const auto& item : f.Panel().ItemArr) {
            engine::Transform* line = item->Transform().Find("DescBox/LevelPill/LevelTxt");
            ASSERT_NE(line, nullptr) << "a card without its level line";
            const engine::Label* label = line->GameObject().GetComponent<engine::Label>();
            ASSERT_NE(label, nullptr);
            // Checks the parents as well, since a line under a hidden box would not be seen.
            EXPECT_TRUE(line->GameObject().ActiveInHierarchy());
            shown.push_back(label->Text());
        }
        // Compared as whole lists, so a line on the wrong card fails too.
        EXPECT_EQ(shown, (std::vector<std::string>{c.held, c.fresh, c.boosted}));

        // The boosted card's level is what taking it gives.
        f.Panel().ItemArr[2]->OnClick(nullptr);
        f.Confirm().OnClick();
        EXPECT_EQ(f.Copies("100012"), 2);
    }
}

// Every passive's name on a level-up card, in every language and at the window sizes of a phone
// and of the full screen: one line that keeps a margin inside the card's rim, shrunk if it must
// be but never below the smallest label size.
TEST(PassiveChoice, EveryCardTitleKeepsAMarginInsideItsCard) {
    // The card's ink rim and the face's inner panel take this much of each side.
    constexpr float kTitleMargin = 24;
    for (const char* language : {"English", "Chinese", "Chinese2"}) {
        Choice f(false, language);
        // These offers serve only to open the panel; the loops below put the name of each table
        // row on its first card.
        Save::SkillPanel2Choosen.Set("100007|100049|100012");
        f.Panel().OnOpen(false);
        ASSERT_FALSE(f.Panel().ItemArr.empty());
        game::UIPassiveItem& card = *f.Panel().ItemArr.front();
        engine::Label* title = card.NameTxt.TryGet();
        ASSERT_NE(title, nullptr);
        // Widths depend on the font, so the title is measured in the one for this language.
        title->SetFont(game::test_windows::DisplayFont(language));
        game::test_windows::AtEachWindowScale([&](const float scale) {
            for (const PassiveData& row : RefPassiveList::Instance().Rows()) {
                title->SetText(RefPassiveList::Instance().GetName(row));
                // No frame runs between the names, so the layout is rebuilt by hand; without it
                // the measurements would be those of the name before.
                engine::UiSystem::Current().RebuildNow();
                SCOPED_TRACE(std::string(language) + ", " + title->Text() + ", raster scale " +
                             std::to_string(scale));
                // In the card's own pixels: it may be drawn scaled.
                const auto* rect = card.GetComponent<engine::RectTransform>();
                // World width over the card's own width. A card 300 wide that is drawn 150 wide
                // gives 0.5, so a gap of 12 on screen is 24 in the card's pixels and just meets
                // the margin.
                const float cardScale = rect->WorldRect().width / rect->Rect().width;
                EXPECT_GE(game::test_windows::Inset(game::test_windows::InkRect(*title), rect->WorldRect()) /
                              cardScale,
                          kTitleMargin);
                // Together with the next check this pins how a long name fits: it may shrink, but
                // it may neither wrap nor go below the smallest size.
                EXPECT_EQ(title->Layout().lineCount, 1);
                EXPECT_GE(title->Layout().fontSize, engine::kSmallestLabelSize);
            }
        });
    }
}

// Both halves of a combination, for every passive in every language and at the window sizes of
// a phone and of the full screen: the description starts under its name and ends above the
// combined passive's sheet.
TEST(PassiveChoice, ACombinationsDescriptionsStayBetweenTheirNamesAndTheSheet) {
    for (const char* language : {"English", "Chinese", "Chinese2"}) {
        Choice f(false, language);
        f.Panel().OnOpen(false);
        // Any real combination will do to get the window open; its texts are replaced for every
        // row below.
        f.Manager().OnOpen(f.Panel(), {&f.Passive("100014")}, false);
        ASSERT_TRUE(f.Combine().IsOpen());
        engine::Transform& panel = f.Combine().Transform();
        // Gives null for a missing path. The four labels are asserted once before the measuring
        // starts, so the loops can read through the result directly.
        const auto label = [&](const std::string& path) {
            engine::Transform* node = panel.Find(path);
            return node ? node->GameObject().GetComponent<engine::Label>() : nullptr;
        };
        engine::Transform* sheet = panel.Find("Panel/Sheet");
        ASSERT_NE(sheet, nullptr);
        for (const char* n : {"1", "2"}) {
            engine::Label* name = label(std::string("Panel/Slot") + n + "/NameTxt" + n);
            engine::Label* desc = label(std::string("Panel/Slot") + n + "/DescTxt" + n);
            ASSERT_TRUE(name && desc);
            name->SetFont(game::test_windows::DisplayFont(language));
            desc->SetFont(game::test_windows::DisplayFont(language));
        }
        game::test_windows::AtEachWindowScale([&](const float scale) {
            for (const PassiveData& row : RefPassiveList::Instance().Rows()) {
                // The same row stands in both halves, so every description is measured in both
                // slots without needing a recipe that pairs it.
                f.Combine().OnOpen(row, row);
                // The new texts have no layout until this rebuild, as no frame runs inside the
                // loop.
                engine::UiSystem::Current().RebuildNow();
                // Taken again for each row and window scale, because the sheet's place on screen
                // can change with them.
                const engine::Rect sheetRect =
                    sheet->GameObject().GetComponent<engine::RectTransform>()->WorldRect();
                for (const char* n : {"1", "2"}) {
                    const engine::Label& name = *label(std::string("Panel/Slot") + n + "/NameTxt" + n);
                    const engine::Label& desc = *label(std::string("Panel/Slot") + n + "/DescTxt" + n);
                    SCOPED_TRACE(std::string(language) + ", " + desc.Text() + ", raster scale " +
                                 std::to_string(scale));
                    const engine::Rect nameInk = game::test_windows::InkRect(name);
                    const engine::Rect descInk = game::test_windows::InkRect(desc);
                    // Read downwards: the description's top lies below the name's bottom.
                    EXPECT_LE(descInk.y + descInk.height, nameInk.y);
                    EXPECT_GE(game::test_windows::Clearance(descInk, sheetRect), 0.0f);
                    EXPECT_GE(desc.Layout().fontSize, engine::kSmallestLabelSize);
                }
            }
        });
    }
}

// One title stands over the confirmation of every pick, a passive the hero holds or a new one,
// and over the combination offer: it must not call a held passive new.
TEST(PassiveChoice, TheConfirmationsTitleFitsAHeldPassiveAsWellAsANewOne) {
    // wrongWord is the language's word for new, which must not occur in the title.
    struct Case {
        const char* language;
        const char* title;
        const char* wrongWord;
    };
    for (const Case& c : {Case{"English", "Power up!", "New"}, Case{"Chinese", "能力提升！", "新"},
                          Case{"Chinese2", "能力提升！", "新"}}) {
        SCOPED_TRACE(c.language);
        Choice f(false, c.language);
        // 100007 is in the book before the panel opens, so the tap on card 0 confirms a passive
        // the hero already holds.
        f.ui->AddDic(f.Passive("100007"), 1);
        Save::SkillPanel2Choosen.Set("100007|100049|100012");
        f.Panel().OnOpen(false);
        f.Panel().ItemArr[0]->OnClick(nullptr);
        const std::string held = f.Confirm().txtTitle->Text();
        EXPECT_EQ(held, c.title);
        EXPECT_EQ(held.find(c.wrongWord), std::string::npos) << held;
    }
}

TEST(PassiveChoice, SavedOffersComeBackAfterARestart) {
    Choice f;
    Save::SkillPanel2Choosen.Set("100026|100004|100014");
    f.Panel().OnOpen(false);
    EXPECT_EQ(f.OfferIds(), (std::vector<std::string>{"100026", "100004", "100014"}));
    // A test opening always draws anew.
    f.Panel().Close();
    f.Panel().OnOpen(true);
    EXPECT_NE(Save::SkillPanel2Choosen.Get(), "100026|100004|100014");
    // The new draw also replaces the saved one, so a restart after it would show these offers and
    // not the old three.
    EXPECT_EQ(Save::SkillPanel2Choosen.Get(), Joined(f.OfferIds()));
}

TEST(PassiveChoice, ASavedOfferThatIsNotThreePassivesIsDrawnAfresh) {
    // The saved texts hold two passives, four, an id that isn't in the table, three empty parts,
    // and a gap in the middle. One bad part rejects the whole record; the good ids in it are not
    // topped up.
    for (const char* saved :
         {"100026|100004", "100026|100004|100014|100010", "100026|999999|100014", "||", "100026||100014"}) {
        SCOPED_TRACE(saved);
        Choice f;
        Save::SkillPanel2Choosen.Set(saved);
        f.Panel().OnOpen(false);
        const std::vector<std::string> ids = f.OfferIds();
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_EQ(Save::SkillPanel2Choosen.Get(), Joined(ids));
        // The fresh draw is what a restart shows again.
        EXPECT_TRUE(game::SkillPanelBase::ParseChoosen(Save::SkillPanel2Choosen.Get(), 3));
    }
}

/// Takes every row of the passive table off the offers while it lives.
class NothingOnOffer {
public:
    // Remembers the value each row had instead of putting back a fixed one, so a row that was
    // already off the offers stays off afterwards.
    NothingOnOffer() {
        for (PassiveData* row : RefPassiveList::Instance().TmpList()) {
            saved_.emplace_back(row, row->Active);
            row->Active = 0;
        }
    }
    ~NothingOnOffer() {
        for (auto& [row, active] : saved_) row->Active = active;
    }
    // Not copyable, since a copy would put the rows back on offer when it ends while the first
    // guard is still meant to bar them.
    NothingOnOffer(const NothingOnOffer&) = delete;
    NothingOnOffer& operator=(const NothingOnOffer&) = delete;

private:
    // Pointers into the table's rows, so the guard has to end before the tables are loaded again.
    // Declared after its arena in a test, it is destroyed first.
    std::vector<std::pair<PassiveData*, int>> saved_;
};

TEST(PassiveChoice, WithNothingToOfferTheChoiceIsSkipped) {
    {
        // This half has a block of its own, so its guard and its arena are gone before the endless
        // arena loads the tables.
        Choice f;
        // Each arena loads the tables afresh, so the rows are barred after it is built.
        const NothingOnOffer nothing;
        // A record with an unknown id can't be shown again, so the panel is forced to draw and
        // finds nothing.
        Save::SkillPanel2Choosen.Set("100026|999999|100014");
        f.Panel().OnOpen(false);
        EXPECT_FALSE(f.Panel().IsOpen());
        // The owed choice is dropped and not kept; left at 1 it would still stand when the next
        // level-up adds its own.
        EXPECT_EQ(f.Panel().passivePoint(), 0);
        EXPECT_EQ(f.TimeScale(), 1.0f);
        EXPECT_EQ(f.State(), ModeState::MissionStart);
    }
    Choice endless(true);
    const NothingOnOffer nothing;
    game::SkillPanel_Endless* panel = game::SkillPanel_Endless::Create(&endless.ui->Transform());
    ASSERT_TRUE(panel);
    // Two choices are owed, and both have to be dropped at once.
    panel->OnOpen(2);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(panel->passivePoint(), 0);
    EXPECT_EQ(endless.TimeScale(), 1.0f);
}

TEST(PassiveChoice, DrawsLiftOneOfferAndSkipCappedTypes) {
    Choice f;
    // Types whose cap is one entry: taken once, they are never offered again.
    const char* capped[] = {"100025", "100049", "100013"};
    std::set<game::PassiveType> cappedTypes;
    for (const char* id : capped) {
        // Proves from the table that one copy is enough to reach the cap, which the checks on the
        // draws rely on.
        ASSERT_EQ(RefPassiveList::Instance().MaxLimit(static_cast<int>(f.Passive(id).Type)), 1);
        f.ui->AddDic(f.Passive(id), 1);
        // Collected by type and not by id, because the cap also shuts out the other passives of
        // the same type.
        cappedTypes.insert(f.Passive(id).Type);
    }
    int lifted = 0;
    int quality[4] = {};
    // Enough draws for all qualities to turn up and for their order by weight to show.
    constexpr int kDraws = 300;
    for (int i = 0; i < kDraws; ++i) {
        const std::vector<PassiveData*> offers = f.Panel().GetRandomPassives(3, true, true);
        ASSERT_EQ(offers.size(), 3u);
        bool above = false;
        for (const PassiveData* dt : offers) {
            EXPECT_FALSE(cappedTypes.count(dt->Type)) << dt->Id << " is of a capped type";
            EXPECT_NE(dt->NeedCombine, 1) << dt->Id << " is a combined passive";
            above = above || dt->Quality > 1;
            // Held to 0 to 3 so that it fits the array: a quality of 5 would be counted under 3
            // and a negative one under 0.
            ++quality[std::clamp(dt->Quality, 0, 3)];
        }
        lifted += above ? 1 : 0;
    }
    // It has to hold in every one of the 300 draws; a single draw of quality 1 alone makes the
    // count 299.
    EXPECT_EQ(lifted, kDraws) << "the lift leaves no offer of all quality 1";
    // Quality 1 leads by weight, the others still come.
    EXPECT_GT(quality[1], quality[2]);
    EXPECT_GT(quality[2], 0);
    EXPECT_GT(quality[3], 0);
}

TEST(PassiveChoice, OnlyRegisteredPassivesAreDrawn) {
    Choice f;
    auto& registry = game::SkillTrigger::ParseSkillTxt::Instance().PassiveSkillConfig.Dic;
    ASSERT_TRUE(registry.contains("100004"));
    // The entry is copied so that it can be put back at the end: the registry is reached through a
    // shared instance, and later tests may need 100004.
    const auto kept = registry.at("100004");
    registry.erase("100004");
    std::set<std::string> seen;
    // Both ways of drawing are tried 300 times, 1800 offers at three a draw, so a row that could
    // still be drawn would hardly stay out of sight.
    for (int i = 0; i < 300; ++i) {
        for (const PassiveData* dt : f.Panel().GetRandomPassives(3, true, true)) seen.insert(dt->Id);
        for (const PassiveData* dt : f.Panel().GetRandomPassives(3, false, false)) seen.insert(dt->Id);
    }
    registry.emplace("100004", kept);
    EXPECT_FALSE(seen.count("100004")) << "a row that no configuration builds was offered";
    // Shows that the draws did bring offers; with no draws at all the check above would pass as
    // well.
    EXPECT_TRUE(seen.count("100007")) << "registered rows are still offered";
}

TEST(PassiveChoice, TheStartPanelOffersTheFixedThreeAndKeepsTheLevel) {
    Choice f;
    const int level = game::WndGameConsole::Instance().Level();
    // These three are fixed and not drawn, so their ids can be checked directly without saving any
    // offers first.
    f.Panel().OpenOnStart();
    EXPECT_EQ(f.OfferIds(), (std::vector<std::string>{"100048", "100066", "100067"}));
    f.Panel().ItemArr[0]->OnClick(nullptr);
    f.Confirm().OnClick();
    EXPECT_EQ(f.Copies("100048"), 1);
    EXPECT_FALSE(f.Panel().IsOpen());
    // The choice at the start is not a level-up, so the number on screen stays although a passive
    // is taken.
    EXPECT_EQ(game::WndGameConsole::Instance().Level(), level);
    // The mark has to be gone after the choice, or the next ordinary opening would be treated as
    // the start again.
    EXPECT_FALSE(f.Panel().isStartPanel);
    EXPECT_EQ(f.TimeScale(), 1.0f);
}

TEST(PassiveChoice, TakeAllConfirmsTheThreeInOrderThenCloses) {
    Choice f;
    Save::SkillPanel2Choosen.Set("100007|100049|100012");
    f.Panel().OnOpen(false);
    // The button only asks for the video. The three passives are handed over by its reward, which
    // FinishVideo runs.
    f.Panel().AllGetBtnClick(nullptr);
    EXPECT_TRUE(f.Panel().IsOpen()) << "open until the video is watched";
    f.FinishVideo();
    EXPECT_FALSE(f.Panel().IsOpen());
    // One window serves all three: each OnClick takes the shown passive and opens the next, in the
    // order of the offers. The clock may start only after the last.
    for (const char* id : {"100007", "100049", "100012"}) {
        ASSERT_TRUE(f.Confirm().IsOpen());
        EXPECT_EQ(f.Confirm().Current()->Id, id);
        EXPECT_EQ(f.TimeScale(), 0.0f) << "still paused before " << id;
        f.Confirm().OnClick();
    }
    EXPECT_EQ(f.Copies("100007") + f.Copies("100049") + f.Copies("100012"), 3);
    EXPECT_EQ(f.TimeScale(), 1.0f);
    EXPECT_EQ(f.State(), ModeState::MissionStart);
}

TEST(PassiveChoice, TwoOwedChoicesShowTheNextBeforeClosing) {
    Choice f;
    Save::SkillPanel2Choosen.Set("100007|100008|100012");
    f.Panel().OnOpen(false);
    f.Panel().ItemArr[0]->OnClick(nullptr);
    // A second level-up while the first is being confirmed.
    f.Panel().OnOpen(false);
    // A choice is owed from its opening until its confirmation, so the tapped but unconfirmed one
    // still counts: 1 and 1 make 2.
    EXPECT_EQ(f.Panel().passivePoint(), 2);
    f.Confirm().OnClick();
    // The first confirmation brings the count from 2 to 1, so the panel returns with the clock
    // still stopped; the second brings it to 0 and play goes on.
    EXPECT_TRUE(f.Panel().IsOpen());
    EXPECT_EQ(f.TimeScale(), 0.0f);
    f.Panel().ItemArr[0]->OnClick(nullptr);
    f.Confirm().OnClick();
    EXPECT_FALSE(f.Panel().IsOpen());
    EXPECT_EQ(f.TimeScale(), 1.0f);
}

TEST(PassiveChoice, ACombinationIsOfferedOnceAndGivesBothHalves) {
    Choice f;
    f.Panel().OnOpen(false);
    // Handed to the manager directly, so the test doesn't depend on 100014 being among the cards
    // drawn.
    f.Manager().OnOpen(f.Panel(), {&f.Passive("100014")}, false);
    ASSERT_TRUE(f.Combine().IsOpen());
    EXPECT_FALSE(f.Confirm().IsOpen());
    ASSERT_TRUE(f.Combine().Combined());
    EXPECT_EQ(f.Combine().Combined()->Id, "100015");
    EXPECT_EQ(f.Combine().AdsTitle->Text(), "Combination!");

    // The click only asks for the video, so the offer stays open until the reward is run.
    f.Combine().OnVideoClick();
    EXPECT_TRUE(f.Combine().IsOpen());
    f.FinishVideo();
    EXPECT_FALSE(f.Combine().IsOpen());
    EXPECT_EQ(f.Copies("100014"), 1);
    // The partner was not in the batch; it comes from the combination offer.
    EXPECT_EQ(f.Copies("100026"), 1);
    // The recipe keeps both ingredients and adds the combined passive, once, to the hero.
    EXPECT_EQ(f.Copies("100015"), 1);
    EXPECT_EQ(f.OnHero("100015"), 1);
    EXPECT_FALSE(f.Panel().IsOpen());
    EXPECT_EQ(f.TimeScale(), 1.0f);
}

TEST(PassiveChoice, TakingOneHalfOfACombinationLeavesThePartner) {
    Choice f;
    f.Panel().OnOpen(false);
    f.Manager().OnOpen(f.Panel(), {&f.Passive("100014")}, false);
    ASSERT_TRUE(f.Combine().IsOpen());
    // Takes just the tapped half, without a video, so neither the partner nor the combined passive
    // is learned.
    f.Combine().OnClick();
    EXPECT_EQ(f.Copies("100014"), 1);
    EXPECT_EQ(f.Copies("100026"), 0);
    EXPECT_EQ(f.Copies("100015"), 0);

    // With the combined passive learned, the partner gets the plain confirmation.
    f.ui->AddDic(f.Passive("100026"), 1);
    // 100014 was taken above, so adding its partner completes the recipe in the book itself, with
    // no window involved.
    ASSERT_EQ(f.Copies("100015"), 1);
    f.Panel().OnOpen(false);
    f.Manager().OnOpen(f.Panel(), {&f.Passive("100014")}, false);
    EXPECT_FALSE(f.Combine().IsOpen());
    EXPECT_TRUE(f.Confirm().IsOpen());
}

TEST(PassiveChoice, ABatchHoldingBothHalvesCombinesThroughTheBook) {
    Choice f(true);
    game::SkillPanel_Endless* panel = game::SkillPanel_Endless::Create(&f.ui->Transform());
    ASSERT_TRUE(panel);
    panel->OnOpen(1);
    // Both halves are in the batch already, so there is no partner left to offer and they are
    // confirmed one after the other.
    f.Manager().OnOpen(*panel, {&f.Passive("100014"), &f.Passive("100026")}, 3);
    EXPECT_FALSE(f.Combine().IsOpen());
    f.Confirm().OnClick();
    // This second confirmation adds the missing half, and the book then adds 100015 as it does for
    // any completed pair.
    f.Confirm().OnClick();
    EXPECT_EQ(f.Copies("100015"), 1);
}

TEST(PassiveChoice, EndlessOffersTheDoubleAndRecordsEveryChoice) {
    Choice f(true);
    // The endless panel is made here, under the interface's own transform, and not taken from a
    // field of the interface.
    game::SkillPanel_Endless* panel = game::SkillPanel_Endless::Create(&f.ui->Transform());
    ASSERT_TRUE(panel);
    panel->OnOpen(1);
    EXPECT_EQ(f.TimeScale(), 0.0f);
    ASSERT_EQ(panel->Offers().size(), 3u);
    // The offer is saved with the choice number (difficulty level 3, one choice owed).
    const auto saved = game::JsonHelperPlus::FromJson<game::SkillChooseData>(Save::EndlessChoosen.Get());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Level, 3);
    EXPECT_EQ(saved->Passives, game::SkillPanelBase::GetChoosenStr(panel->Offers()));

    // The best stat passive of the batch may be doubled.
    f.Manager().OnOpen(*panel, {&f.Passive("100007"), &f.Passive("100012")}, 3);
    // Of the two stat passives in the batch the manager picks one to double. The other, 100007, is
    // confirmed first and must not offer it.
    EXPECT_EQ(f.Manager().DoubleChosenID(), "100012");
    // Both choices are recorded as soon as the batch goes to the manager, before either is
    // confirmed.
    EXPECT_EQ(Save::EndlessHaveChoosen.Get(), R"({"Level":3,"Passives":"100007|100012"})");
    ASSERT_TRUE(f.Confirm().IsOpen());
    EXPECT_FALSE(f.Confirm().DoubleOffered()) << "100007 is not the one to double";
    f.Confirm().OnClick();
    EXPECT_TRUE(f.Confirm().DoubleOffered());
    f.Confirm().OnVideoClick();
    // The video gives a second copy on top of the one taken: 100012 stands at 2 in the book and on
    // the hero, and the record gets its id a second time.
    f.FinishVideo();
    EXPECT_EQ(f.Copies("100007"), 1);
    EXPECT_EQ(f.Copies("100012"), 2);
    EXPECT_EQ(f.OnHero("100012"), 2);
    EXPECT_EQ(Save::EndlessHaveChoosen.Get(), R"({"Level":3,"Passives":"100007|100012|100012"})");
    EXPECT_EQ(f.TimeScale(), 1.0f);
}

TEST(PassiveChoice, EndlessOffersComeBackForTheSameChoiceOnly) {
    Choice f(true);
    // The record carries choice number 3, which is also what this run reaches with one choice
    // owed, so its offers are shown again.
    Save::EndlessChoosen.Set(R"({"Level":3,"Passives":"100026|100004|100014"})");
    game::SkillPanel_Endless* panel = game::SkillPanel_Endless::Create(&f.ui->Transform());
    panel->OnOpen(1);
    EXPECT_EQ(game::SkillPanelBase::GetChoosenStr(panel->Offers()), "100026|100004|100014");
    panel->Close();

    // Another choice number, or a record that is not three passives: a new draw, saved.
    for (const char* record : {R"({"Level":2,"Passives":"100026|100004|100014"})",
                               R"({"Level":3,"Passives":"100026|100004"})", "not a record"}) {
        SCOPED_TRACE(record);
        Save::EndlessChoosen.Set(record);
        panel->OnOpen(1);
        const std::vector<PassiveData*> offers = panel->Offers();
        EXPECT_EQ(offers.size(), 3u);
        // The expected text is put together by hand, so the check covers the order of the keys and
        // the lack of spaces as well as the values.
        EXPECT_EQ(Save::EndlessChoosen.Get(),
                  R"({"Level":3,"Passives":")" + game::SkillPanelBase::GetChoosenStr(offers) + "\"}");
        panel->Close();
    }
}

TEST(PassiveChoice, ACombinationBatchKeepsThePreviousDoubleChoice) {
    Choice f(true);
    game::SkillPanel_Endless* panel = game::SkillPanel_Endless::Create(&f.ui->Transform());
    panel->OnOpen(1);
    // With a single stat passive in the batch, that passive is the one to double.
    f.Manager().OnOpen(*panel, {&f.Passive("100012")}, 3);
    f.Confirm().OnClick();
    ASSERT_EQ(f.Manager().DoubleChosenID(), "100012");
    panel->OnOpen(1);
    // A passive with a partner goes into CombineCandidate and leaves DoubleChosenID as the last
    // batch set it, so the two have to be read separately.
    f.Manager().OnOpen(*panel, {&f.Passive("100014")}, 3);
    EXPECT_EQ(f.Manager().CombineCandidate(), "100014");
    EXPECT_EQ(f.Manager().DoubleChosenID(), "100012");
}

TEST(PassiveChoice, AConfirmationFromElsewhereRunsItsActionOnce) {
    Choice f;
    const int level = game::WndGameConsole::Instance().Level();
    int closed = 0;
    // Stands for a passive given by some other window: no level-up panel is open, and the callback
    // is all that tells the giver that the confirmation has closed.
    f.Manager().OpenByOtherPanel(f.Passive("100004"), game::Callback<>::From([&closed] { ++closed; }));
    ASSERT_TRUE(f.Confirm().IsOpen());
    // Stat passives may be doubled here in every mode.
    EXPECT_TRUE(f.Confirm().DoubleOffered());
    f.Confirm().OnClick();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(f.Copies("100004"), 1);
    // Nothing was owed, so neither the level nor the mark on the saved level-up offers may change.
    EXPECT_EQ(game::WndGameConsole::Instance().Level(), level);
    EXPECT_EQ(Save::SkillPanel2ChoosenHasUsed.Get(), 0);
    // An empty callback is allowed here. It also replaces the earlier one, so the count stays at
    // 1.
    f.Manager().OpenByOtherPanel(f.Passive("100010"), {});
    f.Confirm().OnClick();
    EXPECT_EQ(closed, 1);
}

/// A closed door six units east of the hero, with a full run bar.
game::Door& LevelUpDoor() {
    engine::Ref<engine::GameObject> gate = engine::GameObject::Create("Door");
    gate->Transform().SetPosition({6, 0, 0});
    engine::Ref<engine::GameObject> trigger = engine::GameObject::Create("DoorTrigger", &gate->Transform());
    auto& box = trigger->AddComponent<engine::BoxCollider>();
    // A trigger reports the hero standing in it and doesn't block him, so he can be placed inside
    // the door.
    box.SetIsTrigger(true);
    box.SetCenter({0, 1.25f, 0});
    // With its centre at half its height the box stands on the floor, from 0 to 2.5, and around
    // the gate at x = 6 it reaches from 4.5 to 7.5.
    box.SetSize({3, 2.5f, 3});
    game::Door& door = trigger->AddComponent<game::Door>();
    // The door starts closed; OpenDoor is what the tests call to begin the delay.
    trigger->SetActive(false);
    // The offers are saved in advance so that the choice the door opens is known and needs no
    // draw.
    Save::SkillPanel2Choosen.Set("100007|100008|100012");
    // The full bar is what makes the opening door bring up a choice.
    game::WndGameConsole::Instance().SetSlider(1.0f);
    return door;
}

TEST(PassiveChoice, TheDoorOpensTheChoiceAndWaitsForIt) {
    Choice f;
    test::AllowError levelUpFx("109043");
    game::Door& door = LevelUpDoor();
    ASSERT_TRUE(game::WndGameConsole::Instance().IsLevelUp);

    door.OpenDoor();
    // The first step ends 0.2 seconds before the delay is over and the second 0.1 seconds after
    // it, so the panel has to open in between.
    f.arena.Step(game::Door::kChoiceDelay - 0.2f);
    EXPECT_FALSE(f.Panel().IsOpen());
    f.arena.Step(0.3f);
    ASSERT_TRUE(f.Panel().IsOpen());
    // Standing in the door while choosing leads nowhere.
    f.hero->Transform().SetPosition({6, 0, 0});
    // He stands inside the trigger for a while, so a door that didn't wait would have been entered
    // by now.
    f.arena.Step(0.2f);
    EXPECT_FALSE(door.Entered());
    f.Panel().ItemArr[0]->OnClick(nullptr);
    // The panel has closed at this point and only the confirmation is open, so the door has to
    // wait for both windows.
    f.arena.Step(0.2f);
    EXPECT_FALSE(door.Entered()) << "the confirmation still shows";
    f.Confirm().OnClick();
    // The hero hasn't moved since, so the door must notice someone who is already standing in it.
    f.arena.Step(0.3f);
    EXPECT_TRUE(door.Entered());
}

TEST(PassiveChoice, AHeroWhoFallsBeforeTheDoorsChoiceKeepsItForLater) {
    // The last monster and the hero fall together: the revive or the result is on screen, and a
    // choice opened over it would stop the clock that lets the result be claimed.
    Choice f;
    test::AllowError levelUpFx("109043");
    game::Door& door = LevelUpDoor();
    door.OpenDoor();
    // He falls halfway through the delay; together with the step below one and a half delays pass,
    // so the moment for the choice is surely over.
    f.arena.Step(game::Door::kChoiceDelay / 2);
    // Only the flag is set, which is all the door's choice has to look at; no revive or result
    // window is opened.
    f.hero->HasDead = true;
    f.arena.Step(game::Door::kChoiceDelay);
    EXPECT_FALSE(f.Panel().IsOpen());
    // The clock must not have been stopped either, as the windows after a death need it.
    EXPECT_EQ(f.TimeScale(), 1.0f);
    EXPECT_TRUE(game::WndGameConsole::Instance().IsLevelUp) << "the level-up waits for the next door";
}

TEST(PassiveChoice, PanelsSpeakThePlayersLanguage) {
    // title, explanation and takeAll belong to the level-up panel, take to the confirmation that
    // follows a tap.
    struct Case {
        const char* language;
        const char* title;
        const char* explanation;
        const char* takeAll;
        const char* take;
    };
    for (const Case& c : {Case{"English", "Level up!", "Choose a skill", "Take all", "Take"},
                          Case{"Chinese", "升级！", "选择一个技能", "全部获得", "获得"}}) {
        SCOPED_TRACE(c.language);
        Choice f(false, c.language);
        Save::SkillPanel2Choosen.Set("100007|100008|100012");
        f.Panel().OnOpen(false);
        EXPECT_EQ(f.Panel().TitleTxt->Text(), c.title);
        EXPECT_EQ(f.Panel().TitleDescTxt->Text(), c.explanation);
        EXPECT_EQ(f.Panel().Language_AllGet->Text(), c.takeAll);
        f.Panel().ItemArr[0]->OnClick(nullptr);
        EXPECT_EQ(f.Confirm().Language_Get->Text(), c.take);
        EXPECT_EQ(f.Confirm().NameTxt->Text(), RefPassiveList::Instance().GetName(f.Passive("100007")));
    }
}

TEST(PassiveChoice, TheOlderPanelsAreBuiltHiddenAndShareTheConfirmation) {
    Choice f;
    ASSERT_TRUE(f.ui->SkillPanel);
    ASSERT_TRUE(f.ui->NineSkillsPanel);
    EXPECT_FALSE(f.ui->SkillPanel->IsOpen());
    EXPECT_FALSE(f.ui->NineSkillsPanel->IsOpen());
    EXPECT_EQ(f.ui->SkillPanel->ItemArr.size(), 3u);
    EXPECT_EQ(f.ui->NineSkillsPanel->skillToggleItems.size(), 9u);
    // All the panels use one confirmation object, so the older panel must point to the very same
    // one and not to a second copy.
    EXPECT_EQ(f.ui->SkillPanel->SkillConfirmPanel.TryGet(), f.ui->SkillConfirmPanel.TryGet());

    // The confirmation carries the hidden my-passives views; their parts take none of its own.
    game::SkillConfirmPanel& confirm = f.Confirm();
    ASSERT_TRUE(confirm.Icon && confirm.Icon->Transform().Parent());
    EXPECT_EQ(confirm.Icon->Transform().Parent()->GameObject().Name(), "QualityIcon");
    engine::Transform* views = confirm.Transform().Find("PassiveUI");
    ASSERT_TRUE(views);
    EXPECT_FALSE(views->GameObject().ActiveSelf());
    game::PassiveUI* passiveUi = views->GameObject().GetComponent<game::PassiveUI>();
    ASSERT_TRUE(passiveUi);
    // Init is called by hand on the hidden view, and only its link to the hero is checked.
    passiveUi->Init(*f.hero);
    EXPECT_EQ(passiveUi->playerCtrl.TryGet(), f.hero);

    // The endless choice takes its confirmation from the older panel.
    Choice endless(true);
    game::SkillPanel_Endless* panel = game::SkillPanel_Endless::Create(&endless.ui->Transform());
    ASSERT_TRUE(panel);
    panel->OnOpen(1);
    EXPECT_EQ(panel->SkillConfirmPanel.TryGet(), endless.ui->SkillConfirmPanel.TryGet());
}

TEST(PassiveChoice, TheOlderPanelKeepsItsOffersForTheLevelUntilARerollIsPaid) {
    Choice f;
    game::SkillPanel& panel = *f.ui->SkillPanel;
    // A function and not a stored text, because the offers change several times below and each
    // check needs the present ones.
    const auto ids = [&] { return game::SkillPanelBase::GetChoosenStr(panel.Offers()); };
    // This panel keys its record by the id of the level being played, so the test reads it from
    // the mission instead of writing a number.
    const std::string level = std::to_string(game::GameModePlay::Mission()->LevelId());
    // Builds a saved record for this level. For level 5 and the text 100007|100008|100012 it gives
    // {"Level":5,"Passives":"100007|100008|100012"}.
    const auto record = [&](const std::string& passives) {
        return R"({"Level":)" + level + R"(,"Passives":")" + passives + "\"}";
    };
    Save::SkillPanelChoosen.Set(record("100007|100008|100012"));
    panel.OnOpen(false);
    ASSERT_TRUE(panel.IsOpen());
    EXPECT_EQ(f.TimeScale(), 0.0f);
    EXPECT_EQ(f.State(), ModeState::MissionPause);
    EXPECT_EQ(ids(), "100007|100008|100012");
    EXPECT_EQ(panel.TitleTxt->Text(), "Pick a skill");
    EXPECT_EQ(panel.Language_Change->Text(), "New offers");

    // The re-roll's video has no placement (slot 0): it is never shown, nothing changes.
    panel.ChangeBtn->GetComponent<game::EventTriggerListener>()->onClick(panel.ChangeBtn.TryGet());
    EXPECT_FALSE(f.ads->RewardCallback);
    EXPECT_EQ(ids(), "100007|100008|100012");
    // What its reward does: a new draw with one offer above quality 1, saved.
    panel._changeRandom = true;
    // The two flags ask for different things: one for a new draw in spite of the valid record, the
    // other for an offer above quality 1.
    panel.needUP = true;
    panel.ShowItem(true);
    const std::vector<PassiveData*> rerolled = panel.Offers();
    ASSERT_EQ(rerolled.size(), 3u);
    EXPECT_TRUE(
        std::any_of(rerolled.begin(), rerolled.end(), [](const PassiveData* dt) { return dt->Quality > 1; }));
    EXPECT_EQ(Save::SkillPanelChoosen.Get(), record(ids()));
    // Both flags are good for one draw. Left set, they would replace the saved offers the next
    // time the panel shows its cards.
    EXPECT_FALSE(panel._changeRandom);
    EXPECT_FALSE(panel.needUP);

    // Another level's record, or one that is not three passives, is drawn afresh and saved.
    for (const std::string& saved : {std::string(R"({"Level":999,"Passives":"100007|100008|100012"})"),
                                     record("100007|999999|100012"), std::string("not a record")}) {
        SCOPED_TRACE(saved);
        Save::SkillPanelChoosen.Set(saved);
        panel.ShowItem(true);
        EXPECT_EQ(panel.Offers().size(), 3u);
        // ids() is read after the new draw, so this compares the saved record with the cards now
        // shown.
        EXPECT_EQ(Save::SkillPanelChoosen.Get(), record(ids()));
    }

    // A tap confirms; closing resumes play.
    panel.ItemArr[0]->OnClick(nullptr);
    EXPECT_FALSE(panel.IsOpen());
    // A passive with a partner gets the combination offer first.
    if (f.Combine().IsOpen()) {
        f.Combine().OnClick();
    } else {
        ASSERT_TRUE(f.Confirm().IsOpen());
        f.Confirm().OnClick();
    }
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(f.TimeScale(), 1.0f);
    EXPECT_EQ(f.State(), ModeState::MissionStart);

    // The learned-passives button opens the pause window's list.
    ASSERT_TRUE(f.ui->pauseMono);
    panel.HaveLearnBtn->GetComponent<game::EventTriggerListener>()->onClick(panel.HaveLearnBtn.TryGet());
    EXPECT_TRUE(f.ui->pauseMono->GameObject().ActiveSelf());
}

TEST(PassiveChoice, ATestOpeningOfTheOlderPanelShowsNoOffers) {
    Choice f;
    f.ui->SkillPanel->OnOpen(true);
    EXPECT_FALSE(f.ui->SkillPanel->IsOpen());
    EXPECT_EQ(f.TimeScale(), 0.0f);
}

/// The nine-offer panel in an endless run at difficulty level 3.
struct Nine : Choice {
    Nine() : Choice(true) {}
    // Hides the level-up panel's accessor of the same name in Choice, so Panel() on a Nine means
    // the nine-offer panel, while Confirm() and Combine() are still the shared ones.
    game::NineSkillsPanel& Panel() { return *ui->NineSkillsPanel; }
    game::SkillToggleItem& Card(int i) { return *Panel().skillToggleItems[static_cast<size_t>(i)]; }
    // An empty reference counts as not shown, so a part missing from the layout fails the checks
    // that want it visible.
    bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
};

TEST(PassiveChoice, NineOffersAreSavedForTheirPage) {
    Nine f;
    f.Panel().OnOpen(1);
    ASSERT_TRUE(f.Panel().IsOpen());
    EXPECT_EQ(f.TimeScale(), 0.0f);
    std::set<std::string> ids;
    for (const auto& card : f.Panel().skillToggleItems) {
        ASSERT_TRUE(card->Dt());
        ids.insert(card->Dt()->Id);
        EXPECT_FALSE(card->IsTicked());
        EXPECT_EQ(card->DescTxt->Color(), engine::Color::White());
    }
    // Nine cards with nine different ids: the set would be smaller if one came twice.
    EXPECT_EQ(ids.size(), 9u) << "offers repeat";
    // Difficulty level 3 with one page owed: page 0, the passives from level 1.
    EXPECT_EQ(f.Panel().Page(), 0);
    EXPECT_EQ(f.Panel().TitleTxt->Text(), "Skills from level 1");
    EXPECT_EQ(f.Panel().TitleDescTxt->Text(), "Choose 3 skills");
    const auto saved = game::JsonHelperPlus::FromJson<game::SkillChooseData>(Save::EndlessChoosen.Get());
    ASSERT_TRUE(saved);
    // In this panel's record the number is the page, 0, and not the difficulty level 3 that the
    // endless panel saves in the same place.
    EXPECT_EQ(saved->Level, 0);
    // A list beside the set above, since the set sorts its ids and the record keeps the order of
    // the cards.
    std::vector<std::string> shown;
    for (const auto& card : f.Panel().skillToggleItems) shown.push_back(card->Dt()->Id);
    EXPECT_EQ(saved->Passives, Joined(shown));

    // A resumed run shows the same page again.
    Nine again;
    // Written after the second arena is built, so the test doesn't depend on what building an
    // arena does to the saved values.
    Save::EndlessChoosen.Set(game::JsonHelperPlus::ToJson(*saved));
    again.Panel().OnOpen(1);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(again.Card(static_cast<int>(i)).Dt()->Id, shown[i]);
}

TEST(PassiveChoice, NineOffersTickUpToTheLimitThenConfirmInTickOrder) {
    Nine f;
    f.Panel().OnOpen(1);
    // Two buttons take turns: the one with the counter shows until the limit is reached, the plain
    // one only when exactly the allowed number is ticked.
    EXPECT_TRUE(f.Shown(f.Panel().GetBtn_Count));
    EXPECT_FALSE(f.Shown(f.Panel().GetBtn));
    EXPECT_EQ(f.Panel().GetBtn_Count_Txt->Text(), "Chosen 0/3");

    // Card 4 is ticked, unticked and ticked again, which moves it behind card 0; the order left is
    // 0, 4, 8. The fourth tap finds 3 of 3 and changes nothing.
    const struct {
        const char* name;
        int card;
        bool ticked;
        int chosen;
    } taps[] = {
        {"tick", 4, true, 1},       {"tick another", 0, true, 2}, {"untick", 4, false, 1},
        {"tick again", 4, true, 2}, {"third", 8, true, 3},        {"a fourth is refused", 2, false, 3},
    };
    for (const auto& tap : taps) {
        f.Card(tap.card).OnClick(nullptr);
        EXPECT_EQ(f.Card(tap.card).IsTicked(), tap.ticked) << tap.name;
        EXPECT_EQ(static_cast<int>(f.Panel().skillChosenToggleItems.size()), tap.chosen) << tap.name;
    }
    EXPECT_TRUE(f.Shown(f.Panel().GetBtn));
    EXPECT_FALSE(f.Shown(f.Panel().GetBtn_Count));

    // One video allows one more.
    ASSERT_TRUE(f.Shown(f.Panel().GetMoreChanceBtn));
    f.Panel().GetMoreClick(nullptr);
    f.FinishVideo();
    // The limit goes from 3 to 4 while three are ticked, so the counter button has to come back;
    // the video button goes, as only one more is given.
    EXPECT_EQ(f.Panel().maxChosenNum, 4);
    EXPECT_FALSE(f.Shown(f.Panel().GetMoreChanceBtn));
    EXPECT_FALSE(f.Shown(f.Panel().GetBtn)) << "three of four ticked";
    // The card refused before is accepted now that the limit is 4.
    f.Card(2).OnClick(nullptr);
    EXPECT_TRUE(f.Card(2).IsTicked());
    EXPECT_EQ(f.Panel().TitleDescTxt->Text(), "Choose 4 skills");

    // The ids are noted down before the button is pressed, since closing the panel empties the
    // list of ticked cards. They follow the order of ticking and not that of the layout.
    std::vector<std::string> order;
    for (int card : {0, 4, 8, 2}) order.push_back(f.Card(card).Dt()->Id);
    f.Panel().AllGetBtnClick(nullptr);
    EXPECT_FALSE(f.Panel().IsOpen());
    EXPECT_TRUE(f.Panel().skillChosenToggleItems.empty());
    for (const std::string& id : order) {
        // A combination offer may come first for a passive with a partner; take the tapped half.
        if (f.Combine().IsOpen()) {
            f.Combine().OnClick();
            // A combination offer takes the place of the plain confirmation for this passive, so
            // there is nothing more to answer for it.
            continue;
        }
        ASSERT_TRUE(f.Confirm().IsOpen()) << id;
        EXPECT_EQ(f.Confirm().Current()->Id, id);
        f.Confirm().OnClick();
    }
    // The only page owed is done.
    EXPECT_FALSE(f.Panel().IsOpen());
    // One page was owed, and it is settled only after the last of the four confirmations.
    EXPECT_EQ(f.Panel().showCount, 0);
    EXPECT_EQ(f.TimeScale(), 1.0f);
    EXPECT_EQ(f.State(), ModeState::MissionStart);
}

TEST(PassiveChoice, NineOffersShowTheNextOwedPage) {
    Nine f;
    f.Panel().OnOpen(2);
    // Two pages owed put the first one a step before page 0, which the title then shows as if it
    // were page 0.
    EXPECT_EQ(f.Panel().Page(), -1);
    EXPECT_EQ(f.Panel().TitleTxt->Text(), "Skills from level 1") << "the title counts from page 0 at least";
    f.Card(0).OnClick(nullptr);
    f.Card(1).OnClick(nullptr);
    f.Card(2).OnClick(nullptr);
    f.Panel().AllGetBtnClick(nullptr);
    // Three passives were ticked, so three windows follow; which kind each one is depends on the
    // cards drawn.
    for (int i = 0; i < 3; ++i) {
        if (f.Combine().IsOpen()) {
            f.Combine().OnClick();
        } else {
            ASSERT_TRUE(f.Confirm().IsOpen());
            f.Confirm().OnClick();
        }
    }
    ASSERT_TRUE(f.Panel().IsOpen()) << "a second page is owed";
    // One of the two pages is done, so the page number moves from -1 to 0.
    EXPECT_EQ(f.Panel().showCount, 1);
    EXPECT_EQ(f.Panel().Page(), 0);
    // The next page starts with the ordinary limit of three.
    EXPECT_EQ(f.Panel().maxChosenNum, 3);
    // The clock stays stopped from one page to the next, since a choice is still owed.
    EXPECT_EQ(f.TimeScale(), 0.0f);
}

}  // namespace
