/*
 * Opens the lobby's main page on its shipped layout and checks what it shows for given saved
 * values: energy and its countdown, balances, the top achievement, the chapter entry, the season
 * pass dot, the hero and the captions. Tests that need particular saved values write them first
 * and open the page after, so that opening draws from them. Later changes reach the page through a
 * Messenger event or a direct call to one of its methods. WndNewMain is a singleton while the view
 * belongs to the test's LobbyWorld, so OpenMainPage binds it anew each time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/role/ref_role_list.h"
#include "config/text/ref_language_list.h"
#include "engine/anim/animator.h"
#include "engine/model/model_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/fx/ui_model_renderer.h"
#include "lobby_world.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/mgr_achievement.h"
#include "profile/tasks/mgr_season_pass.h"
#include "ui/framework/framework_links.h"
#include "ui/framework/text_components.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_windows.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;

/// The main page bound to its shipped layout and opened.
WndNewMainMono* OpenMainPage() {
    auto* view = BuildView<WndNewMainMono>("UI/Layouts/Lobby/WndNewMain", nullptr);
    // Null when the layout gives no view; callers assert on it before reading any field.
    if (!view) return nullptr;
    WndNewMain& page = WndNewMain::Instance();
    // OnInit binds the page to this view and has to come before OnOpen, which draws into it.
    page.OnInit(&view->GameObject());
    page.OnOpen();
    return view;
}

// One point takes 360 seconds and regeneration stops at 40. Waiting 1000 seconds from 30 gives two
// points for 720 seconds; the 280 left over count towards the third, so 80 remain and the
// countdown reads 01:20. With the clock 100 seconds behind the counter, 360 + 100 = 460 seconds
// remain, shown as 07:40.
TEST(MainPage, EnergyRegeneratesInWholeStepsAndCountsDown) {
    const struct {
        const char* name;
        int energy;
        int64_t waited;
        const char* shown;
        int64_t counterMoved;
        const char* countdown;
    } cases[] = {
        {"a second before the next point", 39, 359, "39/40", 0, "00:01"},
        {"the point comes and fills the purse", 39, 360, "40/40", 360, ""},
        {"two steps away, a third part-way", 30, 1000, "32/40", 720, "01:20"},
        {"right after a spend from the cap", 35, 0, "35/40", 0, "06:00"},
        {"bought above the cap: no countdown", 45, 5000, "45/40", 0, ""},
        {"a clock set back credits nothing", 30, -100, "30/40", 0, "07:40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyWorld lobby;
        // The wait is made by setting the counter back from now, so no test has to sleep.
        const int64_t start = CommonFunction::NowUnixSeconds() - c.waited;
        GameDataManager::Energy.Set(c.energy);
        GameDataManager::EnergyCounter.Set(start);
        WndNewMainMono* view = OpenMainPage();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->txtEnergy->Text(), c.shown);
        // The counter moves by whole steps only, 720 and not 1000 in the third row, so the
        // part-way wait is not lost.
        EXPECT_EQ(GameDataManager::EnergyCounter.Get(), start + c.counterMoved);
        EXPECT_EQ(view->txtEnergyTime->Text(), c.countdown);
    }
}

TEST(MainPage, TheTickCreditsEnergyAndACurrencyEventRedrawsTheBalances) {
    LobbyWorld lobby;
    GameDataManager::Energy.Set(39);
    GameDataManager::EnergyCounter.Set(CommonFunction::NowUnixSeconds() - 359);
    WndNewMainMono* view = OpenMainPage();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->txtEnergyTime->Text(), "00:01");

    // A second later, as the one-second tick finds it.
    GameDataManager::EnergyCounter.Set(GameDataManager::EnergyCounter.Get() - 1);
    // 359 seconds plus this one make a whole step: 39 becomes 40, the cap, and the countdown
    // empties.
    WndNewMain::Instance().CheckCounter();
    EXPECT_EQ(GameDataManager::Energy.Get(), 40);
    EXPECT_EQ(view->txtEnergyTime->Text(), "");

    GameDataManager::PlayerCurrencyGD.Set(18400);
    GameDataManager::PlayerCurrencyCT.Set(1260);
    // The event carries no amounts; the page reads the two saved balances when it arrives.
    Messenger::Broadcast(MessengerEvent::RefreshCurrency);
    EXPECT_EQ(view->txtGold->Text(), "18400") << "full digits";
    EXPECT_EQ(view->txtDiamond->Text(), "1260");
}

TEST(MainPage, AchievementProgressRedrawsItOnlyOnceItIsBound) {
    LobbyWorld lobby;
    ConnectFrameworkLinks();
    // The windows are linked here but no view is bound yet, so progress must not ask for a redraw.
    BindLobbyWindows();
    MgrAchievement::Instance().Init();
    int refreshed = 0;
    Messenger::AddListener(MessengerEvent::RefreshAchievementTaskUI, Callback<>::From([&] { ++refreshed; }));
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::Kill, "", 1);
    EXPECT_EQ(refreshed, 0) << "no main page yet";

    ASSERT_NE(OpenMainPage(), nullptr);
    // The same progress again; the bound page is the one thing that has changed.
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::Kill, "", 1);
    EXPECT_EQ(refreshed, 1);
}

TEST(MainPage, TheTopTrophyShowsOnATagWhenClaimableElseOnAPlateWithItsProgress) {
    LobbyWorld lobby;
    SystemLanguage.Set("English");
    MgrAchievement::Instance().Init();
    WndNewMainMono* view = OpenMainPage();
    ASSERT_NE(view, nullptr);
    const engine::Transform* tag = view->objAchievement_CanGet->Transform().Find("Tag");
    const engine::Transform* plate = view->objAchievement_CannotGet->Transform().Find("Plate");
    ASSERT_TRUE(tag && plate) << "each state has its background";
    // Takes the RectTransform for granted, so it is for layout objects only.
    const auto frame = [](const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->WorldRect();
    };
    const engine::Rect words = frame(view->btnAchievement_des->GameObject());
    // World rects grow upwards from their lower left corner, so this point lies 20 units below the
    // top of the text box, halfway across, where the first line is drawn.
    const engine::Vec2 firstLine{words.x + words.width / 2, words.y + words.height - 20};

    // Nothing done yet: the nearest task and its count, on the plate that holds them all.
    ASSERT_TRUE(view->btnAchievement->ActiveSelf());
    EXPECT_TRUE(view->objAchievement_CannotGet->ActiveSelf());
    EXPECT_FALSE(view->objAchievement_CanGet->ActiveSelf());
    EXPECT_NE(view->btnAchievement_des->Text().find("(0/"), std::string::npos)
        << view->btnAchievement_des->Text();
    const engine::Rect plateFrame = frame(plate->GameObject());
    // This compares the text's box, not the drawn letters, on all four sides.
    EXPECT_TRUE(words.x >= plateFrame.x && words.y >= plateFrame.y &&
                words.x + words.width <= plateFrame.x + plateFrame.width &&
                words.y + words.height <= plateFrame.y + plateFrame.height)
        << "the progress stays on its plate";

    // A task done: the word to claim it, on the red tag, with the button's dot.
    MgrAchievement::Instance().Data.front().Status = 1;
    // Writing Status directly sends no event, so the page is told to refresh by hand.
    WndNewMain::Instance().RefreshAchievementTaskUI();
    EXPECT_TRUE(view->objAchievement_CanGet->ActiveSelf());
    EXPECT_FALSE(view->objAchievement_CannotGet->ActiveSelf());
    EXPECT_EQ(view->btnAchievement_des->Text(), RefLanguageList::Instance().GetNewLanguage(1016));
    EXPECT_TRUE(frame(tag->GameObject()).Contains(firstLine)) << "the word sits on the tag";
}

TEST(MainPage, ShowsTheSavedChapterAndItsNextClearReward) {
    LobbyWorld lobby;
    GameDataManager::CurrentLevel.Set(3);
    WndNewMainMono* view = OpenMainPage();
    ASSERT_NE(view, nullptr);
    const LevelData* level = RefLevelList::Instance().Get(3);
    ASSERT_NE(level, nullptr);
    RefLanguageList& texts = RefLanguageList::Instance();
    // Swaps each space for a no-break space, the two bytes C2 A0 in UTF-8, because the page shows
    // its chapter texts that way. Going byte by byte works for every language: the byte of a space
    // never occurs inside a longer UTF-8 character.
    const auto noBreak = [](const std::string& text) {
        std::string out;
        for (char ch : text) out += ch == ' ' ? std::string("\xC2\xA0") : std::string(1, ch);
        return out;
    };
    EXPECT_EQ(view->txtChapter->Text(), noBreak(texts.GetNewLanguage(2025, level->Chapter)));
    EXPECT_EQ(view->txtTopLevel->Text(),
              noBreak(texts.GetNewLanguage(2026, level->Level - 1,
                                           RefLevelList::Instance().GetLevelCount(level->Chapter))));
    EXPECT_EQ(view->txtBattleName_Language->Text(), texts.GetNewLanguage(1023));

    // Every clear reward taken: the entry goes.
    GameDataManager::LastReward.Set(RefLevelList::Instance().LastLevel());
    WndNewMain::Instance().SetPassReward();
    EXPECT_FALSE(view->goPassReward->ActiveSelf());
}

// The best level counts the levels cleared: a run that fell on the chapter's tenth level
// reached level 10 and cleared nine; the last level of the game cleared counts in full.
TEST(MainPage, TheChapterEntryCountsTheLevelsCleared) {
    LobbyWorld lobby;
    GameDataManager::CurrentLevel.Set(10);
    WndNewMainMono* view = OpenMainPage();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtTopLevel->Text(), "Cleared\u00A09/10");
    // CurrentLevel cannot tell a cleared last level from one just reached, as nothing follows it;
    // GameClear tells them apart, and the count then drops its minus one.
    GameDataManager::GameClear.Set(true);
    GameDataManager::CurrentLevel.Set(RefLevelList::Instance().LastLevel());
    WndNewMain::Instance().SetLevelInfo();
    const LevelData* last = RefLevelList::Instance().Get(RefLevelList::Instance().LastLevel());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(view->txtTopLevel->Text(),
              "Cleared\u00A0" + std::to_string(last->Level) + "/" +
                  std::to_string(RefLevelList::Instance().GetLevelCount(last->Chapter)));
}

TEST(MainPage, TheSeasonPassDotStaysWhileEitherCauseHolds) {
    LobbyWorld lobby;
    WndNewMainMono* view = OpenMainPage();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->btnSeasonPass->ActiveSelf()) << "the season pass entry stays hidden";
    Messenger::Broadcast<int>(MessengerEvent::RefreshSeasonTask, 2);
    // The empty string ends the reward cause alone; the 2 sent before for the season tasks still
    // holds the dot.
    Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_SPReward, "");
    EXPECT_TRUE(view->goSeasonPassRedPoint->ActiveSelf());
    // With a count of 0 the second cause ends too, and the dot goes.
    Messenger::Broadcast<int>(MessengerEvent::RefreshSeasonTask, 0);
    EXPECT_FALSE(view->goSeasonPassRedPoint->ActiveSelf());
}

// The shipped table's heroes, read in a world of their own.
std::vector<RoleData> ShippedHeroes() {
    // The rows are copied by value, so they outlast this function's world; each test can then
    // build a fresh world per hero.
    std::vector<RoleData> heroes;
    LobbyWorld tables;
    RefRoleList::Instance().Init();
    for (const RoleData& role : RefRoleList::Instance().Rows()) heroes.push_back(role);
    return heroes;
}

TEST(MainPage, EveryHeroStandsOnThePageInItsPageModel) {
    const std::vector<RoleData> heroes = ShippedHeroes();
    ASSERT_FALSE(heroes.empty());
    for (const RoleData& role : heroes) {
        SCOPED_TRACE(role.Model);
        LobbyWorld lobby;
        engine::RegisterModelComponents();
        RefRoleList::Instance().Init();
        // The role is chosen before the page opens, as opening is what places the hero.
        GameDataManager::PlayerCurrentRole.Set(role.Id);
        ASSERT_NE(OpenMainPage(), nullptr);
        engine::GameObject* hero = WndNewMain::Instance().model.TryGet();
        ASSERT_NE(hero, nullptr) << "no page template Model/" << role.Model << "_UI";
        const auto* renderer = hero->GetComponent<engine::ModelRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->ModelPath(), "Models/" + role.Model + "_UI");
        // Having the object is not enough: the preview renderer has to show this same one.
        EXPECT_EQ(WndNewMain::Instance().ModelRenderer()->Model(), hero) << "placed in the preview";
    }
}

TEST(MainPage, TheHeroStandsOnItsIslandNoLargerThanIt) {
    LobbyWorld lobby;
    engine::RegisterModelComponents();
    WndNewMainMono* view = OpenMainPage();
    ASSERT_NE(view, nullptr);
    const engine::Transform* island = view->GameObject().Transform().Find("Island");
    ASSERT_NE(island, nullptr);
    const engine::Rect ground = island->GameObject().GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Rect picture = view->goModelRoot->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_LT(picture.width, ground.width) << "the hero's picture is narrower than the island";
    EXPECT_LT(picture.height, ground.height) << "and lower";
    // Only the picture's centre has to lie over the island, not its whole width.
    const float middle = picture.x + picture.width / 2;
    EXPECT_TRUE(middle > ground.x && middle < ground.x + ground.width) << "over the island";
    EXPECT_GT(picture.y, ground.y) << "the picture starts above the island's foot";
}

TEST(MainPage, TheHerosIdleTurnsSwayWithoutTurningItsHeadOrBackToThePlayer) {
    // Degrees: a glance or a nod keeps the head on its shoulders; a sway keeps the face in view.
    constexpr float kMostHeadTurn = 12;
    // These bound each rotation axis separately and in both directions; combined turns are not
    // added up.
    constexpr float kMostBodyTurn = 30;
    // Samples 0 to 120 take in both ends of a clip; one of 2 seconds is read each 1/60 second.
    constexpr int kSamples = 120;
    const std::vector<RoleData> heroes = ShippedHeroes();
    ASSERT_FALSE(heroes.empty());
    for (const RoleData& role : heroes) {
        SCOPED_TRACE(role.Model);
        LobbyWorld lobby;
        engine::RegisterModelComponents();
        RefRoleList::Instance().Init();
        GameDataManager::PlayerCurrentRole.Set(role.Id);
        ASSERT_NE(OpenMainPage(), nullptr);
        const engine::GameObject* hero = WndNewMain::Instance().model.TryGet();
        ASSERT_NE(hero, nullptr);
        const auto* animator = hero->GetComponent<engine::Animator>();
        ASSERT_TRUE(animator && animator->Controller());
        int idles = 0;
        for (const engine::AnimationClip& clip : animator->Controller()->clips) {
            // rfind with position 0 is a prefix test, so Idle clips pass under whatever ending;
            // the dance is matched by its full name.
            if (clip.name.rfind("Idle", 0) != 0 && clip.name != "Samba Dancing") continue;
            ++idles;
            for (const engine::BoneCurve& curve : clip.curves) {
                const bool turn = curve.channel == engine::BoneChannel::RotationX ||
                                  curve.channel == engine::BoneChannel::RotationY ||
                                  curve.channel == engine::BoneChannel::RotationZ;
                if (!turn || (curve.bone != "head" && curve.bone != "body")) continue;
                const float most = curve.bone == "head" ? kMostHeadTurn : kMostBodyTurn;
                for (int i = 0; i <= kSamples; ++i) {
                    const float t = clip.length * static_cast<float>(i) / kSamples;
                    EXPECT_LE(std::fabs(curve.curve.Evaluate(t)), most)
                        << clip.name << " turns " << curve.bone << " at " << t << " s";
                }
            }
        }
        // Without this count, renamed clips would match nothing and the test would pass empty.
        EXPECT_GE(idles, 7) << "the page's dance and its six idle turns";
    }
}

TEST(MainPage, EntryCaptionsFollowTheLanguage) {
    LobbyWorld lobby;
    SystemLanguage.Set("English");
    WndNewMainMono* view = OpenMainPage();
    ASSERT_NE(view, nullptr);
    std::vector<TextTranslation*> captions;
    view->GameObject().GetComponentsInChildren(captions, true);
    ASSERT_FALSE(captions.empty());
    const auto shown = [](const TextTranslation& caption) {
        return caption.GetComponent<engine::Label>()->Text();
    };
    // Each caption holds its own text id, so the expected string is looked up per caption.
    for (const TextTranslation* caption : captions)
        EXPECT_EQ(shown(*caption), RefLanguageList::Instance().GetNewLanguage(caption->TransNumber));
    const std::string english = shown(*captions.front());
    ASSERT_FALSE(english.empty());

    // A change of language redraws the page's texts.
    SystemLanguage.Set("Chinese");
    Messenger::Broadcast(MessengerEvent::RefreshLocalText);
    // Comparing with the English text first shows that the language really switched; the lookup
    // alone would also hold if both stayed English.
    EXPECT_NE(shown(*captions.front()), english);
    EXPECT_EQ(shown(*captions.front()),
              RefLanguageList::Instance().GetNewLanguage(captions.front()->TransNumber));
}

}  // namespace
}  // namespace game
