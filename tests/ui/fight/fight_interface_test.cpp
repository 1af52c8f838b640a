// The fight interface root: the run's passive book with its combinations, and the head-up
// display's bar, level-ups, gold and fast-kill notice, on the arena with the shipped tables and
// layouts.
#include <gtest/gtest.h>

#include "config/level/ref_level_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/table_keys.h"
#include "config/text/system_language.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/model/hud_text.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"
#include "profile/snapshot/game_progress_data.h"
#include "support/log_guard.h"
#include "ui/fight/choice/skill_panel2.h"
#include "ui/fight/events/wnd_event.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/hud/drop_root.h"
#include "ui/fight/hud/role_state.h"
#include "ui/fight/hud/skill_detail_panel.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/hud/wnd_game_console_mono.h"
#include "ui/fight/lottery/wnd_lottery.h"
#include "ui/fight/lottery/wnd_lottery_nine.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/components/panel_components.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/text_components.h"

namespace {

using game::RefPassiveList;
using game::UIFightBase;

/// The arena with the fight interface built under a canvas, as the fight scene holds it.
struct FightUi {
    test::Arena arena;
    UIFightBase* ui = nullptr;

    explicit FightUi(const char* language = nullptr) {
        if (language) game::SystemLanguage.Set(language);
        ui = &test::BuildFightUi(arena);
    }
    game::WndGameConsole& Hud() { return game::WndGameConsole::Instance(); }
    const game::PassiveData& Passive(const char* id) {
        const game::PassiveData* row = RefPassiveList::Instance().Get(id);
        if (!row) throw std::runtime_error(std::string("no passive ") + id);
        return *row;
    }
};

TEST(FightInterface, BookCountsCopiesAndEntries) {
    FightUi f;
    const game::PassiveData& row = f.Passive("100014");
    f.ui->AddDic(row, 3);
    EXPECT_EQ(*f.ui->LearnDic.Find("100014"), 3);
    EXPECT_EQ(f.ui->CustomDic().at(static_cast<int>(row.Type)), 1);
    f.ui->AddDic(row, 1);
    f.ui->AddDic(row, 1);
    EXPECT_EQ(*f.ui->LearnDic.Find("100014"), 5);
    EXPECT_EQ(f.ui->CustomDic().at(static_cast<int>(row.Type)), 3);
    // The profile lists it once, whatever the copies.
    EXPECT_EQ(game::HasLearnSkill.Get(), R"({"array":[{"IsCombineSkill":false,"SkillId":"100014"}]})");
}

TEST(FightInterface, LastIngredientLearnsTheCombinationOnce) {
    FightUi f;
    // This build has no passive content: the combined passive stands in as registered.
    test::Arena::QuietPassive("100015");
    game::PlayerCtrl& hero = f.arena.SpawnHero();
    f.arena.Step(0.1f);
    f.ui->AddDic(f.Passive("100014"), 1);
    EXPECT_FALSE(f.ui->LearnDic.Find("100015"));
    f.ui->AddDic(f.Passive("100026"), 1);
    // Both ingredients are named in the row's result list, so both stay.
    ASSERT_TRUE(f.ui->LearnDic.Find("100015"));
    EXPECT_EQ(*f.ui->LearnDic.Find("100015"), 1);
    EXPECT_TRUE(f.ui->LearnDic.Find("100014"));
    EXPECT_TRUE(f.ui->LearnDic.Find("100026"));
    const auto& list = hero.ppData->PassiveSkillList;
    EXPECT_EQ(std::count(list.begin(), list.end(), "100015"), 1);
    // The profile lists every passive in the order first learned; a combined one says so.
    EXPECT_EQ(
        game::HasLearnSkill.Get(),
        R"({"array":[{"IsCombineSkill":false,"SkillId":"100014"},{"IsCombineSkill":false,"SkillId":"100026"},)"
        R"({"IsCombineSkill":true,"SkillId":"100015"}]})");
    ASSERT_TRUE(f.ui->SkillDetailPanel);
    EXPECT_TRUE(f.ui->SkillDetailPanel->GameObject().ActiveSelf());
    EXPECT_EQ(f.ui->SkillDetailPanel->NameTxt->Text(),
              RefPassiveList::Instance().GetName(f.Passive("100015")));
    f.arena.Step(2.6f);
    EXPECT_FALSE(f.ui->SkillDetailPanel->GameObject().ActiveSelf());
    // Another copy of an ingredient does not give the combination again.
    f.ui->AddDic(f.Passive("100026"), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), "100015"), 1);
}

TEST(FightInterface, ARewardedPassiveGoesIntoTheBookAndToTheHero) {
    FightUi f;
    test::Arena::QuietPassive("100014");
    game::PlayerCtrl& hero = f.arena.SpawnHero();
    f.arena.Step(0.1f);
    game::CommonFunction::GetParamByRewardType(game::RewardType::Skill, "100014", 0, 1);
    ASSERT_TRUE(f.ui->LearnDic.Find("100014"));
    EXPECT_EQ(*f.ui->LearnDic.Find("100014"), 1);
    EXPECT_NE(hero.SkillComponent()->GetSkillItemBySkillId("100014"), nullptr);

    // A reward naming no passive row grants nothing.
    test::ExpectError unknown("Reward passive 999 has no row");
    game::CommonFunction::GetParamByRewardType(game::RewardType::Skill, "999", 0, 1);
    EXPECT_FALSE(f.ui->LearnDic.Find("999"));
}

TEST(FightInterface, PanelsThatWaitForTheHeroSeeItOnceItIsThere) {
    FightUi f;
    game::HeroPresence* hero = game::ComponentLinks::Current().hero.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->HeroExists());
    f.arena.SpawnHero();
    EXPECT_TRUE(hero->HeroExists());
}

TEST(FightInterface, BuildsTheEndlessChoiceHiddenJustAboveTheChapterChoice) {
    FightUi f;
    engine::GameObject* choice = f.ui->BuildEndlessChoice(nullptr);
    ASSERT_NE(choice, nullptr);
    EXPECT_NE(choice->GetComponent<game::FightEndlessChoice>(), nullptr);
    EXPECT_FALSE(choice->ActiveSelf());
    ASSERT_NE(f.ui->SkillPanel2.TryGet(), nullptr);
    EXPECT_EQ(choice->Transform().Parent(), &f.ui->Transform());
    EXPECT_EQ(choice->Transform().SiblingIndex(), f.ui->SkillPanel2->Transform().SiblingIndex() + 1);
}

TEST(FightInterface, RemovingLeavesTheTypeCount) {
    FightUi f;
    const game::PassiveData& row = f.Passive("100014");
    f.ui->AddDic(row, 2);
    f.ui->RemoveLearnSkill("100014");
    EXPECT_FALSE(f.ui->LearnDic.Find("100014"));
    EXPECT_EQ(f.ui->CustomDic().at(static_cast<int>(row.Type)), 1);
    f.ui->RemoveLearnSkill("100099");  // not in the book: nothing happens
}

// The snapshot saves the hero's record; whatever takes a passive off the hero takes it off the
// record too, and a resumed run lists what it gave back, so that the next level's snapshot
// holds exactly the passives the hero has.
TEST(FightInterface, TheSnapshotHoldsExactlyThePassivesTheHeroHas) {
    FightUi f;
    test::Arena::QuietPassive("100014");
    test::Arena::QuietPassive("100029");
    game::PlayerCtrl& hero = f.arena.SpawnHero();
    f.arena.Step(0.1f);
    const auto saved = [] {
        game::GameProgressData snapshot;
        snapshot.SaveData();
        return snapshot.PassiveSkill;
    };

    // An adventure event takes a learned passive away.
    hero.RPC_SetPassiveSkillIdList("100014");
    f.ui->AddDic(f.Passive("100014"), 1);
    hero.RPC_SetPassiveSkillIdList("100029");
    f.ui->RemoveLearnSkill("100014");
    EXPECT_EQ(hero.SkillComponent()->GetSkillItemBySkillId("100014"), nullptr);
    EXPECT_EQ(saved(), "100029");
    // A buff that lent a passive gives it back: one copy of two goes.
    hero.RPC_SetPassiveSkillIdList("100029");
    hero.RPC_RemovePassiveSkillById("100029");
    EXPECT_EQ(saved(), "100029");

    // A resumed run saves again what it was given back.
    FightUi resumed;
    test::Arena::QuietPassive("100014");
    test::Arena::QuietPassive("100029");
    game::PlayerCtrl& back = resumed.arena.SpawnHero();
    resumed.arena.Step(0.1f);
    game::GameProgressData data;
    data.PassiveSkill = "100029|100014";
    back.ResumeOfflineData(data, game::RoomType::BlateSolo);
    EXPECT_EQ(saved(), "100029|100014");
}

TEST(FightInterface, HudStartsEmptyAndMarksLevelUpsBelowTheCap) {
    FightUi f;
    game::WndGameConsole& hud = f.Hud();
    ASSERT_TRUE(hud.mono);
    EXPECT_EQ(hud.mono->Level->Text(), "Lv.1");
    EXPECT_EQ(hud.mono->txtGold->Text(), "0");
    EXPECT_FALSE(hud.mono->btnSuspend->ActiveSelf());  // chapter-less run: hidden
    EXPECT_FLOAT_EQ(hud.SliderValue(), 0.0f);

    hud.SetSlider(0.6f);
    EXPECT_FALSE(hud.IsLevelUp);
    hud.SetSlider(0.6f);  // past full: clamped, a level-up is pending
    EXPECT_FLOAT_EQ(hud.SliderValue(), 1.0f);
    EXPECT_TRUE(hud.IsLevelUp);

    // A lower absolute value changes nothing but may mark the pending level-up again.
    hud.IsLevelUp = false;
    hud.SetAbsSlider(0.3f, 0);
    EXPECT_FLOAT_EQ(hud.SliderValue(), 1.0f);
    EXPECT_TRUE(hud.IsLevelUp);

    // At the level's cap (30 for level 1) a full bar marks nothing.
    hud.SetLevel(30);
    hud.IsLevelUp = false;
    hud.SetSlider(0.5f);
    EXPECT_FALSE(hud.IsLevelUp);
}

TEST(FightInterface, ZeroGoldShowsAtOnce) {
    FightUi f;
    game::WndGameConsole& hud = f.Hud();
    hud.Setgold(40);
    hud.AddGold(game::RewardType::Gold, {0, 0, 0}, 0, 20);
    EXPECT_EQ(hud.gold(), 40);
    EXPECT_EQ(hud.mono->txtGold->Text(), "40");
}

TEST(FightInterface, GoldFliesThreeCoinsAndCountsWhenTheFirstLands) {
    FightUi f;
    f.arena.LookFromAbove();
    game::WndGameConsole& hud = f.Hud();
    hud.AddGold(game::RewardType::Gold, {0, 0, 0}, 500, 20);
    EXPECT_EQ(hud.gold(), 500);
    EXPECT_EQ(hud.mono->txtGold->Text(), "0");
    int flying = 0;
    for (const auto& item : hud.mono->dropRoot->Items()) flying += item && item->Active() ? 1 : 0;
    EXPECT_EQ(flying, 3);
    f.arena.Step(1.5f);
    EXPECT_EQ(hud.mono->txtGold->Text(), "500");
    for (const auto& item : hud.mono->dropRoot->Items()) EXPECT_FALSE(item->Active());
}

}  // namespace

namespace {

TEST(FightInterface, SnapshotReadsTheHudAndTheBook) {
    FightUi f;
    game::WndGameConsole& hud = f.Hud();
    hud.SetLevel(3);
    hud.Setgold(77);
    hud.SetSlider(0.4f);
    f.ui->AddDic(f.Passive("100014"), 2);
    game::GameProgressData snapshot;
    snapshot.SaveData();
    EXPECT_EQ(snapshot.PlayerLevel, 3);
    EXPECT_EQ(snapshot.Gold, 77);
    EXPECT_FLOAT_EQ(snapshot.FightExpPercent, 0.4f);
    EXPECT_EQ(snapshot.LearnSkill, "100014;2");
}

}  // namespace

namespace {

TEST(FightInterface, WarningSpeaksTheSavedLanguage) {
    for (const auto& [language, text] : {std::pair{"English", "Warning"}, std::pair{"Chinese", "警告"}}) {
        SCOPED_TRACE(language);
        FightUi f(language);
        game::WndGameConsole& hud = f.Hud();
        EXPECT_FALSE(hud.mono->goWarning->ActiveSelf());
        EXPECT_EQ(hud.mono->txtWarning->Text(), text);
        hud.ShowWarning(true, "");
        EXPECT_TRUE(hud.mono->goWarning->ActiveSelf());
        EXPECT_EQ(hud.mono->txtWarning->Text(), text);
    }
}

TEST(FightInterface, PanelsBuiltAtTheirFirstAskTakeTheFontOfTheSavedLanguage) {
    test::Arena arena;
    game::SystemLanguage.Set("Chinese2");
    engine::Ref<engine::GameObject> fonts = engine::GameObject::Create("MgrUIText");
    game::MgrUIText& switcher = fonts->AddComponent<game::MgrUIText>();
    ASSERT_EQ(game::MgrUIText::Instance(), &switcher);
    UIFightBase& ui = test::BuildFightUi(arena);
    // The fight's start hands its canvas's collector to the switcher, as the mode manager does.
    switcher.Init(&ui.GameObject().AddComponent<game::UITextCollecter>());
    const std::pair<const char*, engine::GameObject*> panels[] = {
        {"card flip", &ui.LotteryPanelNine->GameObject()},
        {"prize wheel", &ui.LotteryPanel->GameObject()},
        {"event window", &ui.WndEvent->GameObject()},
        {"level-up choice", &ui.SkillPanel2->GameObject()},
    };
    for (const auto& [name, panel] : panels) {
        SCOPED_TRACE(name);
        std::vector<engine::Label*> labels;
        panel->GetComponentsInChildren(labels, /*includeInactive=*/true);
        int rich = 0;
        for (const engine::Label* label : labels) {
            if (!label->Style().richText) continue;
            ++rich;
            EXPECT_EQ(label->Style().font, switcher.fontzhTW) << label->GameObject().Name();
        }
        EXPECT_GT(rich, 0);
    }
}

}  // namespace

namespace {

TEST(FightInterface, ClosingTheChoiceAdvancesOnlyChapterRuns) {
    FightUi f;
    game::WndGameConsole& hud = f.Hud();
    // Not a chapter run: only the pending mark goes.
    hud.SetSlider(1.0f);
    ASSERT_TRUE(hud.IsLevelUp);
    hud.ResetSlider();
    EXPECT_FALSE(hud.IsLevelUp);
    EXPECT_EQ(hud.Level(), 1);
    EXPECT_FLOAT_EQ(hud.SliderValue(), 1.0f);

    f.arena.ModeManager().SetGameMode(std::make_unique<game::GameModeSolo>());
    hud.ResetSlider();
    EXPECT_EQ(hud.Level(), 2);
    EXPECT_EQ(hud.mono->Level->Text(), "Lv.2");
    EXPECT_FLOAT_EQ(hud.SliderValue(), 0.0f);

    // One below the cap: the level reaches it and the bar stays full.
    const int cap = game::RefLevelList::Instance().Get(test::Arena::kLevelId)->MaxLevel;
    hud.SetLevel(cap - 1);
    hud.SetSlider(1.0f);
    hud.ResetSlider();
    EXPECT_EQ(hud.Level(), cap);
    EXPECT_FLOAT_EQ(hud.SliderValue(), 1.0f);
    hud.ResetSlider();
    EXPECT_EQ(hud.Level(), cap);
}

TEST(FightInterface, StageStripShowsTheLevelAndItsKind) {
    FightUi f;
    game::WndGameConsole& hud = f.Hud();
    engine::GameObject& strip = hud.mono->LevelIcon->Transform().Parent()->GameObject();
    EXPECT_FALSE(strip.ActiveSelf());
    hud.SetLevelText(3);
    EXPECT_TRUE(strip.ActiveSelf());
    EXPECT_TRUE(hud.mono->btnSuspend->ActiveSelf());
    const int count = game::RefLevelList::Instance().GetLevelCount(1);
    EXPECT_EQ(hud.mono->txtStage->Text(), "3/" + std::to_string(count));
}

}  // namespace

namespace {

TEST(FightInterface, HurtFlashesOnALossOnly) {
    FightUi f;
    ASSERT_EQ(f.ui->RoleState->HurtImages.size(), 1u);
    engine::GameObject& flash = f.ui->RoleState->HurtImages[0]->GameObject();
    EXPECT_FALSE(flash.ActiveSelf());
    f.ui->InitRoleHearts(100);
    f.ui->SetRoleHp(100);
    EXPECT_FALSE(flash.ActiveSelf());
    f.ui->SetRoleHp(80);
    EXPECT_TRUE(flash.ActiveSelf());
    f.arena.Step(0.5f);
    EXPECT_FALSE(flash.ActiveSelf());
    f.ui->SetRoleHp(95);  // healing
    EXPECT_FALSE(flash.ActiveSelf());
}

}  // namespace

namespace {

TEST(FightInterface, FastKillNoticeRisesOverItsPointAndGoesBackToThePool) {
    FightUi f("Chinese");
    f.arena.LookFromAbove();
    f.arena.Step(0.05f);  // the pool opens on its first frame
    auto* layer = f.Hud().mono->GameObject().GetComponent<engine::RectTransform>();
    ASSERT_TRUE(layer);
    f.ui->RoleState->PlayFastKill(*layer, {0, 0, 0});
    ASSERT_EQ(f.arena.Pool().RunningFxs().size(), 1u);
    engine::Ref<engine::GameObject> notice = f.arena.Pool().RunningFxs().front();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Transform().Parent(), &layer->Transform());
    auto* anim = notice->GetComponent<game::HudText>();
    ASSERT_TRUE(anim);
    EXPECT_TRUE(anim->Playing());
    auto* text = notice->GetComponent<engine::Label>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "快速击杀！") << "in the saved language";
    // From 20 to 40 units above the point under the world origin.
    EXPECT_FLOAT_EQ(anim->EndPosXY.y - anim->StartPosXY.y, 20.0f);
    EXPECT_FLOAT_EQ(anim->EndPosXY.x, anim->StartPosXY.x);

    f.arena.Step(anim->AnimTime + 0.1f);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_NE(notice->Transform().Parent(), &layer->Transform());
    EXPECT_EQ(f.arena.Pool().IdleCount(notice->Name()), 1);
}

}  // namespace

TEST(FightInterface, TheHintShowsOverTheFightAndTheDeveloperButtonGivesItsPassive) {
    FightUi f;
    ASSERT_TRUE(f.ui->TipPanel) << "the fight binds the hint window to a view of its own";
    game::WndNewHint::Instance().Show(std::string("Not enough diamonds"));
    EXPECT_TRUE(f.ui->TipPanel->GameObject().ActiveInHierarchy());
    ASSERT_TRUE(f.ui->TipPanel->txtMessage);
    EXPECT_EQ(f.ui->TipPanel->txtMessage->Text(), "Not enough diamonds");

    game::PlayerCtrl& hero = f.arena.SpawnHero();
    test::Arena::QuietPassive("100029");
    f.ui->OnClickTest();
    EXPECT_NE(hero.SkillComponent()->GetSkillItemBySkillId("100029"), nullptr);
    EXPECT_EQ(f.ui->LearnDic.Find("100029"), nullptr) << "the book is not touched";
}
