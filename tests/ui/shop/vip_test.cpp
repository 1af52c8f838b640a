/*
 * Tests the VIP features in two layers: the pure rules of vip_rules, then the windows bound to
 * their layouts by the VipWindows fixture. A window test sets saved values and the manual clock,
 * opens a window, taps its controls and compares the texts, currencies and preferences that
 * result. Rewards behind a video are paid only when the stored callback of the ads entry is run,
 * so tests can hold a callback back and run it late or twice. Much of the state lives in
 * singletons and statics, which is why the fixture sets its starting values explicitly and tests
 * compare currencies with amounts read beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/role/ref_role_list.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "config/vip/ref_vip_list.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_engine.h"
#include "foundation/core/prefs.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "support/log_guard.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/lobby/lobby_world.h"
#include "ui/shop/vip/vip_diamond_panel.h"
#include "ui/shop/vip/vip_rules.h"
#include "ui/shop/vip/wnd_daily_bonus.h"
#include "ui/shop/vip/wnd_vip.h"
#include "ui/shop/vip/wnd_vip_bank.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

// Monday 4 January 2027, 10:00 in the test clock's zone (UTC).
constexpr int64_t kMonday = 1799056800;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

// The cast is to a reference, so a world with any other kind of clock throws here instead of
// leaving the time unchanged. The clock takes microseconds, hence the factor of a million.
void SetNow(LobbyWorld& lobby, int64_t unixSeconds) {
    auto& clock = dynamic_cast<engine::ManualClock&>(lobby.game.World().Clock());
    clock.SetUtcMicros(unixSeconds * 1'000'000);
}

// The pointers refer to the table's own rows, so the list must not be used after the table is
// loaded again.
std::vector<const VIPData*> Rows() {
    std::vector<const VIPData*> rows;
    for (const VIPData& row : RefVIPList::Instance().Rows()) rows.push_back(&row);
    return rows;
}

int64_t Gold() { return Save::PlayerCurrencyGD.Get(); }
int Diamonds() { return Save::PlayerCurrencyCT.Get(); }

// --- Rules ---------------------------------------------------------------------------------------

TEST(VipRules, TheProgressTargetIsTheViewedLevelAboveThePlayersElseTheNextAndTheTopAtTheTop) {
    // The world is built before the rows are read. The eleven rows carry levels 0 to 10, which is
    // why 10 is the top in the cases below.
    LobbyWorld lobby;
    const std::vector<const VIPData*> rows = Rows();
    ASSERT_EQ(rows.size(), 11u);
    const struct {
        int viewed, vip, target;
    } cases[] = {
        {5, 2, 5},                  // a level above the player's: towards it
        {2, 2, 3},                  // the player's own: towards the next
        {0, 2, 3},                  // a lower one: towards the next
        {10, 9, 10},                // the last level from the one below it
        {10, 10, 10},               // at the top there is no next row: the top row itself
        {3, 10, 10},  {0, 40, 10},  // a saved level beyond the table reads the top row, never past it
    };
    for (const auto& c : cases) {
        const VIPData* target = vip_rules::ProgressTarget(rows, c.viewed, c.vip);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->Id, c.target) << "viewing " << c.viewed << " at VIP " << c.vip;
    }
    // An empty table has no row to fall back on, so callers must be ready for null.
    EXPECT_EQ(vip_rules::ProgressTarget({}, 0, 0), nullptr);
    // The fill is count over limit, held at 1: 1 / 4 gives 0.25 and 9 / 4 gives 1. A limit of 0
    // must be handled before dividing, and the last argument forces a full bar whatever the count,
    // as with 0 of 400.
    EXPECT_FLOAT_EQ(vip_rules::Fill(1, 4, false), 0.25f);
    EXPECT_FLOAT_EQ(vip_rules::Fill(9, 4, false), 1.0f);
    EXPECT_FLOAT_EQ(vip_rules::Fill(0, 0, false), 1.0f) << "no limit to reach";
    EXPECT_FLOAT_EQ(vip_rules::Fill(0, 400, true), 1.0f) << "full at the top";
}

TEST(VipRules, ArrowsStopAtTheEndsAndADragSnapsByItsSpeedAndCorner) {
    // The last argument is the number of rows, so with 11 the last index is 10 and a step right
    // from there stays.
    EXPECT_EQ(vip_rules::Step(10, true, 11), 10);
    EXPECT_EQ(vip_rules::Step(0, false, 11), 0);
    EXPECT_EQ(vip_rules::Step(4, true, 11), 5);
    EXPECT_EQ(vip_rules::Step(4, false, 11), 3);
    // A slow drag, such as 49, settles on the nearest entry. At speed 200 the list goes one entry
    // back and at -200 one forward, but only if the corner does not lie on the opposite side: 200
    // with corner -12 stays on 4. At the first and last entries the target is held inside the
    // list.
    const struct {
        float v, corner;
        int nearest, target;
    } cases[] = {
        {49, 30, 4, 4},  {-49, -30, 4, 4},  {200, 0, 4, 3},   {200, 12, 4, 3}, {200, -12, 4, 4},
        {-200, 0, 4, 5}, {-200, -12, 4, 5}, {-200, 12, 4, 4}, {200, 5, 0, 0},  {-200, -5, 10, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vip_rules::SnapAfterDrag(c.v, c.nearest, c.corner, 11), c.target)
            << "speed " << c.v << ", corner " << c.corner << ", nearest " << c.nearest;
}

TEST(VipRules, TheSafeBoxHoldsAHundredAChapterAndNamesTheFirstLevelWithIt) {
    LobbyWorld lobby;
    // The amount is 100 for each chapter between the last one claimed and the one reached: (4 - 1)
    // * 100 = 300, and likewise (7 - 4) * 100 = 300. With nothing new reached it is 0.
    EXPECT_EQ(vip_rules::BankAmount(1, 1), 0);
    EXPECT_EQ(vip_rules::BankAmount(4, 1), 300);
    EXPECT_EQ(vip_rules::BankAmount(7, 4), 300);
    const std::vector<const VIPData*> rows = Rows();
    const VIPData* need = vip_rules::BankRequirement(rows, 0);
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(need->Id, 1);
    VIPData none;
    // Default rows grant no safe box, so the search runs out and gives null; a window must not
    // assume that some level opens it.
    const VIPData* without[] = {&none, &none};
    EXPECT_EQ(vip_rules::BankRequirement(without, 0), nullptr);
}

TEST(VipRules, TheSignInCycleShowsPaysAndMarksItsDays) {
    using vip_rules::CellDay;
    using vip_rules::CellRewardId;
    using vip_rules::Marks;
    // claimed, due -> reward of cell 0, day of cell 0
    const struct {
        // The seven cells turn over only when the next day is due: after 7 claims cell 0 still
        // shows day 1, and becomes day 8 once the eighth is due. Day numbers keep growing, but the
        // rewards do not: day 15 uses 22008 again, because each later cycle repeats the second set
        // of seven.
        int claimed;
        bool due;
        int reward0, day0;
    } cases[] = {
        {0, true, 22001, 1},   {3, true, 22001, 1},
        {3, false, 22001, 1},  {7, false, 22001, 1},  // the finished first cycle stays on show
        {7, true, 22008, 8},                          // until the next day is due
        {8, false, 22008, 8},  {13, true, 22008, 8},
        {14, false, 22008, 8}, {14, true, 22008, 15},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellRewardId(0, c.claimed, c.due, true), c.reward0) << c.claimed << (c.due ? " due" : "");
        EXPECT_EQ(CellDay(0, c.claimed, c.due), c.day0) << c.claimed << (c.due ? " due" : "");
    }
    // Cell 6 of a repeated cycle gives 22008 + 6 = 22014.
    EXPECT_EQ(CellRewardId(6, 7, true, true), 22014);
    EXPECT_EQ(CellRewardId(6, 9, true, false), 22007) << "without repeat the first cycle's records";
    // Three days claimed, the fourth due.
    for (int a = 0; a < 7; ++a) {
        // Arguments are the cell, the days claimed and whether one is due. Cells below the claimed
        // count in the cycle are marked, and the next one is highlighted only while a day is due.
        EXPECT_EQ(Marks(a, 3, true).claimed, a < 3) << a;
        EXPECT_EQ(Marks(a, 3, true).highlight, a == 3) << a;
        EXPECT_FALSE(Marks(a, 3, false).highlight) << a;
        EXPECT_TRUE(Marks(a, 7, false).claimed) << "a full cycle claimed: " << a;
        EXPECT_FALSE(Marks(a, 7, false).highlight);
        // Seven claimed and a day due means a new cycle, so the highlight returns to cell 0.
        EXPECT_EQ(Marks(a, 7, true).highlight, a == 0) << "the next cycle's first day: " << a;
    }
    EXPECT_TRUE(vip_rules::Ticked("3", 3));
    // The ticks are day numbers joined by a bar. Each piece is compared as a whole, so "11" does
    // not tick day 1, and pieces that are empty or not numbers simply match nothing.
    EXPECT_TRUE(vip_rules::Ticked("8|11|12", 11));
    EXPECT_FALSE(vip_rules::Ticked("11", 1)) << "whole numbers only";
    EXPECT_FALSE(vip_rules::Ticked("", 1));
    EXPECT_FALSE(vip_rules::Ticked("12|x|", 2));
}

// --- The windows ---------------------------------------------------------------------------------

/// The three windows on their shipped layouts with the toast, the rewarded-video entry and the
/// reward tables.
class VipWindows : public ::testing::Test {
protected:
    // A failed ASSERT here ends the setup and keeps the test body from running, so the tests can
    // use the views without null checks.
    void SetUp() override {
        // The clock is set before a window exists, so whatever depends on the date starts from the
        // known Monday.
        SetNow(lobby, kMonday);
        RefRewardList::Instance().Init();
        RefRoleList::Instance().Init();
        RefEquipList::Instance().Init();
        RefRelicList::Instance().Init();
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        hint = BuildView<WneNewHintMono>("UI/Layouts/WndNewHint", nullptr);
        ASSERT_NE(hint, nullptr);
        WndNewHint::Instance().OnInit(&hint->GameObject());
        vip = BuildView<WndVIPMono>("UI/Layouts/Lobby/WndVIP", nullptr);
        bank = BuildView<WndVIPBankMono>("UI/Layouts/Lobby/WndVIPBank", nullptr);
        daily = BuildView<WndDailyBonusMono>("UI/Layouts/Lobby/WndDailyBonus", nullptr);
        upgrade = BuildView<WndVIPUpgrade>("UI/Layouts/Lobby/WndVIPUpgrade", nullptr);
        ASSERT_TRUE(vip && bank && daily && upgrade);
        // The popup comes from a layout of its own, so it has to be linked to the VIP view by
        // hand; this is done before OnInit sees the view.
        vip->vipUpgrade = engine::Ref<WndVIPUpgrade>(upgrade);
        // Hidden at the start, so that a test finding it active knows the popup was really shown.
        upgrade->GameObject().SetActive(false);
        WndVIP::Instance().OnInit(&vip->GameObject());
        WndVIPBank::Instance().OnInit(&bank->GameObject());
        WndDailyBonus::Instance().OnInit(daily);
        // This static outlives a single test. Left set by an earlier level-up, it would light the
        // dot in tests that expect it dark.
        WndVIP::OnceTick = false;
    }

    // A closed toast reads as an empty string, because its label may still hold the previous
    // message.
    std::string Toast() const {
        return WndNewHint::Instance().isOpen ? hint->txtMessage->Text() : std::string();
    }
    void CloseToast() { WndNewHint::Instance().OnClose(); }
    /// Ends the video asked for last, as watched to the end.
    bool Watch() {
        // The callback is copied and the slot emptied before the call, so a new request made
        // inside it is not wiped out. A second Watch without a new request returns false.
        Callback<> paid = ads->RewardCallback;
        ads->RewardCallback = {};
        if (!paid) return false;
        paid();
        return true;
    }
    static std::string Fragments() { return Save::PlayerHeroFragments.Get(); }
    WndItemDailyBonus& Cell(size_t i) { return *WndDailyBonus::Instance().wndItems.at(i); }
    // An unset reference counts as hidden, so a negative check alone does not prove that the
    // object exists.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }

    LobbyWorld lobby;
    AdsManager* ads = nullptr;
    WneNewHintMono* hint = nullptr;
    WndVIPMono* vip = nullptr;
    WndVIPBankMono* bank = nullptr;
    WndDailyBonusMono* daily = nullptr;
    WndVIPUpgrade* upgrade = nullptr;
};

// A new player is at VIP 0, below the first slot's level 2. The test claims too early, then at the
// level, then again.
TEST_F(VipWindows, ALevelBonusIsRefusedBelowItsLevelAndPaidOnceAtIt) {
    WndVIP& window = WndVIP::Instance();
    window.OnOpen();
    ASSERT_EQ(window.bonusDatas.size(), 3u);
    EXPECT_EQ(window.bonusDatas[0]->Id, 2);
    EXPECT_EQ(vip->bonusLevel[0]->Text(), "V2");
    EXPECT_FALSE(window.ReddotActive());
    for (size_t k = 0; k < 3; ++k) EXPECT_FALSE(Shown(vip->bonusOn[k])) << k;

    // Hero shards are stored as one text, so the tests compare it for change, not for an amount.
    const std::string before = Fragments();
    Tap(&vip->bonusIcon[0]->GameObject());
    EXPECT_EQ(Toast(), "Your VIP level is too low for this bonus");
    EXPECT_EQ(Fragments(), before);
    EXPECT_EQ(PlayerPrefs::Store().GetInt("PrefKey_VIPBonusGet0", 0), 0);
    CloseToast();

    Save::VIP_Level.Set(2);
    // The dot reads the saved level directly and changes without reopening, while the slots are
    // checked after another OnOpen.
    EXPECT_TRUE(window.ReddotActive()) << "a bonus waits to be claimed";
    window.OnOpen();
    EXPECT_TRUE(Shown(vip->bonusOn[0]));
    EXPECT_FALSE(Shown(vip->bonusOn[1]));
    Tap(&vip->bonusIcon[0]->GameObject());
    EXPECT_EQ(PlayerPrefs::Store().GetInt("PrefKey_VIPBonusGet0", 0), 1);
    EXPECT_NE(Fragments(), before) << "the bonus's hero shards are paid";
    EXPECT_TRUE(Shown(vip->bonusTick[0]));
    EXPECT_FALSE(Shown(vip->bonusOn[0]));
    EXPECT_FALSE(vip->bonusIcon[0]->RaycastTarget()) << "a claimed slot takes no more taps";
    EXPECT_FALSE(window.ReddotActive());

    const std::string paid = Fragments();
    // Called directly, since the icon no longer takes taps. This shows that the claim itself
    // refuses a repeat, silently, and does not rely on the icon being blocked.
    window.GetVipReward(0);
    EXPECT_EQ(Fragments(), paid) << "a second claim pays nothing";
    EXPECT_EQ(Toast(), "");
}

TEST_F(VipWindows, TheWindowWearsItsTitleClearOfTheLevelStrip) {
    WndVIP::Instance().OnOpen();
    // Rectangles are read below, so the layout is brought up to date first instead of waiting for
    // a world step.
    engine::UiSystem::Current().RebuildNow();
    const auto* names = vip->GameObject().GetComponent<engine::LayoutNames>();
    ASSERT_NE(names, nullptr);
    engine::GameObject* banner = names->Find("Banner");
    ASSERT_NE(banner, nullptr) << "the window has a title";
    const auto* title = banner->GetComponentInChildren<engine::Label>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "VIP");
    const auto frame = [](const engine::GameObject& object) { return engine::RectOf(object)->WorldRect(); };
    for (const char* below : {"vipOn_Obj", "btnLeft", "btnRight", "txtPrivilegeTitle"}) {
        engine::GameObject* object = names->Find(below);
        ASSERT_NE(object, nullptr) << below;
        EXPECT_FALSE(frame(*banner).Overlaps(frame(*object))) << below;
    }
}

TEST_F(VipWindows, EveryLevelsPrivilegesFitTheirSheetClearOfItsEdges) {
    // Measured from the glyphs' quads, which reach some way above the letters and below them.
    constexpr float kInnerMarginPx = 8;
    const auto* names = vip->GameObject().GetComponent<engine::LayoutNames>();
    ASSERT_NE(names, nullptr);
    engine::GameObject* sheet = names->Find("Sheet");
    ASSERT_NE(sheet, nullptr);
    for (const char* language : {"English", "Chinese", "Chinese2"}) {
        // The language and the level must be set before OnOpen, which fills in the text being
        // measured.
        SystemLanguage.Set(language);
        for (const VIPData& row : RefVIPList::Instance().Rows()) {
            Save::VIP_Level.Set(row.Id);
            WndVIP::Instance().OnOpen();
            engine::UiSystem::Current().RebuildNow();
            const engine::Label& text = *vip->txtPrivilege;
            const engine::TextLayout& laid = text.Layout();
            EXPECT_TRUE(laid.fits) << language << " V" << row.Id;
            // The glyph bounds start from front(), which must not be called on an empty list.
            ASSERT_FALSE(laid.glyphs.empty());
            // Glyphs are placed from the box's lower-left corner.
            const engine::Rect box = engine::RectOf(text.GameObject())->WorldRect();
            const engine::Rect edge = engine::RectOf(*sheet)->WorldRect();
            // Both bounds start at the first glyph's lower edge, and the loop widens them to the
            // highest and lowest edges found.
            float top = laid.glyphs.front().rect.y, bottom = top;
            for (const auto& glyph : laid.glyphs) {
                top = std::max(top, glyph.rect.y + glyph.rect.height);
                bottom = std::min(bottom, glyph.rect.y);
            }
            // The box position turns glyph coordinates into world ones. With a sheet ending at
            // 700, a box at 120 and a glyph top of 560, the gap is 700 - 680 = 20, which passes.
            // The offsets are added unscaled, so the sum holds only while the label is drawn at
            // scale one.
            EXPECT_GE(edge.y + edge.height - (box.y + top), kInnerMarginPx) << language << " V" << row.Id;
            EXPECT_GE(box.y + bottom - edge.y, kInnerMarginPx) << language << " V" << row.Id;
        }
    }
}

TEST_F(VipWindows, TheProgressBlockMeasuresTheRightLevelAndStandsFullAtTheTop) {
    // At VIP 0 the block measures towards level 1. A count of 15 against its limit of 10 keeps the
    // real number in the text while the bar stops at full.
    Save::VIP_TaskTotalNum.Set(15);
    WndVIP& window = WndVIP::Instance();
    window.OnOpen();
    EXPECT_EQ(vip->txtPrivilegeTitle->Text(), "V0 privileges");
    EXPECT_EQ(vip->txtDistanceTitle->Text(), "Progress to <color=yellow>V1</color>");
    EXPECT_EQ(vip->txtProgressNum[1]->Text(), "15/10");
    EXPECT_FLOAT_EQ(vip->imgProgressFill[1]->FillAmount(), 1.0f);
    EXPECT_EQ(vip->txtProgressNum[2]->Text(), "0/5");

    // The arrows: at level 0 the left one stays, the right one goes to level 1.
    engine::SnappingList& list = *vip->LoopListView;
    Tap(vip->btnLeft.TryGet());
    // A negative snap target means that no snap is under way, so the nearest entry tells where the
    // list stands.
    EXPECT_EQ(list.SnapTarget() < 0 ? list.NearestIndex() : list.SnapTarget(), 0);
    Tap(vip->btnRight.TryGet());
    EXPECT_EQ(list.SnapTarget(), 1);

    // Fresh at the top level: no next row; the target is the top row, the bars full.
    Save::VIP_Level.Set(10);
    window.OnOpen();
    EXPECT_EQ(vip->txtPrivilegeTitle->Text(), "V10 privileges");
    EXPECT_EQ(vip->txtDistanceTitle->Text(), "Progress to <color=yellow>V10</color>");
    // The text still shows 0 of 400 while the bars below are full: at the top the fill ignores the
    // counts.
    EXPECT_EQ(vip->txtProgressNum[2]->Text(), "0/400");
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(vip->imgProgressFill[i]->FillAmount(), 1.0f) << i;
    EXPECT_FLOAT_EQ(vip->imgBonusFill->FillAmount(), 1.0f);
    Tap(vip->btnRight.TryGet());
    // Both 10 and a negative value are fine here; only a target past the last index 10 would be an
    // error.
    EXPECT_LT(list.SnapTarget(), 11) << "the right arrow on the last level stays";
}

TEST_F(VipWindows, TheLevelUpPopupShowsTheNewLevelAndLightsTheDotUntilTheWindowOpens) {
    Save::VIP_Level.Set(3);
    // Read before the popup is shown, because showing it is what hands out the extra run.
    const int endless = Save::EndlessCount.Get();
    ShowVipUpgrade(3);
    ASSERT_TRUE(upgrade->GameObject().ActiveSelf());
    EXPECT_EQ(upgrade->vipNum->Text(), "V3");
    EXPECT_EQ(upgrade->title->Text(), "VIP level up!");
    EXPECT_NE(upgrade->vipMainDes->Text().find("Relic battles"), std::string::npos);
    EXPECT_EQ(Save::EndlessCount.Get(), endless + 1) << "the level's grown daily runs are handed out";
    EXPECT_TRUE(WndVIP::Instance().ReddotActive());
    Tap(upgrade->closeBtn.TryGet());
    EXPECT_FALSE(upgrade->GameObject().ActiveSelf());
    EXPECT_TRUE(WndVIP::Instance().ReddotActive()) << "closing the popup keeps the dot";
    // Level 3 has reached bonus 0 (level 2); with it claimed only the fresh level-up lights the dot.
    PlayerPrefs::Store().SetInt("PrefKey_VIPBonusGet0", 1);
    WndVIP::Instance().OnOpen();
    EXPECT_FALSE(WndVIP::OnceTick);
    EXPECT_FALSE(WndVIP::Instance().ReddotActive());
}

TEST_F(VipWindows, TheSafeBoxPaysItsChaptersOnceAfterAVideo) {
    WndVIPBank& window = WndVIPBank::Instance();
    // A new player in chapter 1: nothing to claim, and VIP 0 lacks the box.
    window.OnOpen();
    EXPECT_EQ(bank->txtNum->Text(), "0");
    EXPECT_FALSE(Shown(bank->btnGet));
    EXPECT_EQ(bank->txtVipNeed->Text(), "Opens at VIP1");
    EXPECT_TRUE(bank->txtVipNeed->GameObject().ActiveSelf());
    // The button is hidden, so the claim is called directly. An empty box must answer with a toast
    // and must not ask for a video.
    window.GetReward();
    EXPECT_EQ(Toast(), "The safe box is empty");
    EXPECT_FALSE(ads->RewardCallback);
    CloseToast();

    // Four chapters of two levels, chapter 4 reached, VIP 1.
    RefLevelList::Instance().Load(
        R"([{"Id": 0, "Chapter": 1, "Level": 0}, {"Id": 1, "Chapter": 1, "Level": 1},
        {"Id": 2, "Chapter": 2, "Level": 1}, {"Id": 3, "Chapter": 3, "Level": 1},
        {"Id": 4, "Chapter": 4, "Level": 1}, {"Id": 5, "Chapter": 4, "Level": 2}])");
    // Level 4 belongs to chapter 4, and nothing has been claimed beyond chapter 1, so the box
    // holds (4 - 1) * 100 = 300.
    Save::CurrentLevel.Set(4);
    Save::VIP_Level.Set(1);
    window.OnOpen();
    EXPECT_EQ(bank->txtNum->Text(), "300");
    // The space before the number is a non-breaking one, which keeps the number on the same line
    // as its word; an ordinary space would not match.
    EXPECT_EQ(bank->txtChapter->Text(), "Reached: Chapter\u00A04");
    ASSERT_TRUE(Shown(bank->btnGet));
    EXPECT_FALSE(bank->txtVipNeed->GameObject().ActiveSelf());
    const int before = Diamonds();
    Tap(bank->btnGet.TryGet());
    // The first callback is kept because the second tap stores another. Watch runs the later one,
    // and the kept one then finds chapter 4 already claimed and must pay nothing.
    Callback<> first = ads->RewardCallback;
    Tap(bank->btnGet.TryGet());
    ASSERT_TRUE(Watch());
    EXPECT_EQ(Diamonds(), before + 300);
    // The stored value is the chapter reached at the claim, not an amount. The default of 1 means
    // that a new player has nothing from chapter 1 to collect.
    EXPECT_EQ(PlayerPrefs::Store().GetInt("WndVIPBank_hasGetChapter", 1), 4);
    EXPECT_EQ(bank->txtNum->Text(), "0");
    first();
    EXPECT_EQ(Diamonds(), before + 300) << "two videos for one box pay it once";
}

TEST_F(VipWindows, TheSignInPaysOnceADayDoubledOrOnceMoreAndTurnsAtMidnight) {
    WndDailyBonus& window = WndDailyBonus::Instance();
    // A fresh installation: day 1 due, the window cannot be closed.
    ASSERT_TRUE(WndDailyBonus::CanRecv());
    window.OnOpen();
    ASSERT_EQ(window.wndItems.size(), 7u);
    EXPECT_TRUE(Shown(Cell(0).goRecv));
    EXPECT_FALSE(Shown(Cell(1).goRecv));
    // While a claim is due there is no close button; it appears once the reward has been taken.
    EXPECT_FALSE(Shown(daily->btnClose));
    EXPECT_TRUE(Shown(daily->recvRoot));
    EXPECT_EQ(Cell(0).RewardId, 22001);
    EXPECT_EQ(Cell(0).txtItem->Text(), "x1000");
    EXPECT_EQ(Cell(0).title->Text(), "Day 1");

    const int64_t gold = Gold();
    Tap(daily->btnRecv.TryGet());
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_EQ(Save::PlayerLoginNum.Get(), 1);
    // The claim saves its full time in seconds, and what is due later is judged against it.
    EXPECT_EQ(Save::SystemLoginDate.Get(), kMonday);
    EXPECT_FALSE(Shown(daily->recvRoot));
    EXPECT_TRUE(Shown(daily->btnClose));
    EXPECT_FALSE(Shown(Cell(0).goRecv));
    EXPECT_TRUE(Shown(Cell(0).goGetOnceMore)) << "a plain claim can be claimed once more";
    EXPECT_FALSE(Shown(Cell(0).goRecved));

    // The same day: a second plain claim, or a doubled one whose video ends now, pays nothing.
    window.RecvOnClick(nullptr);
    window.AdsDoubleRecvOnClick(nullptr);
    // No video was asked for, since nothing is due, so there is no callback to run.
    EXPECT_FALSE(Watch());
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_EQ(Save::PlayerLoginNum.Get(), 1);

    // Once more for day 1, after its video; a second video for it pays nothing.
    Tap(Cell(0).goGetOnceMore.TryGet());
    // Watch empties the slot, so a copy is needed to play the same video's end a second time.
    Callback<> again = ads->RewardCallback;
    ASSERT_TRUE(Watch());
    EXPECT_EQ(Gold(), gold + 2000);
    // The mark holds the day number, and it is what stops a second extra payment for that day.
    EXPECT_EQ(Save::DailyBonusTicks.Get(), "1");
    EXPECT_TRUE(Shown(Cell(0).goRecved));
    EXPECT_FALSE(Shown(Cell(0).goGetOnceMore));
    again();
    EXPECT_EQ(Gold(), gold + 2000);

    // Just before midnight nothing is due; just after, day 2 is.
    SetNow(lobby, kMonday + 13 * kHour + 59 * 60);
    EXPECT_FALSE(WndDailyBonus::CanRecv());
    SetNow(lobby, kMonday + 14 * kHour + 60);
    EXPECT_TRUE(WndDailyBonus::CanRecv());
    window.OnOpen();
    EXPECT_TRUE(Shown(Cell(1).goRecv));
    const int diamonds = Diamonds();
    Tap(daily->btnAdsRecv.TryGet());
    EXPECT_EQ(Diamonds(), diamonds) << "nothing before the video";
    ASSERT_TRUE(Watch());
    EXPECT_EQ(Diamonds(), diamonds + 40) << "day 2 doubled";
    EXPECT_EQ(Save::PlayerLoginNum.Get(), 2);
    // A doubled claim also marks its day, so the cell goes straight to received and offers no
    // further claim.
    EXPECT_EQ(Save::DailyBonusTicks.Get(), "1|2");
    EXPECT_TRUE(Shown(Cell(1).goRecved));
    EXPECT_FALSE(Shown(Cell(1).goGetOnceMore));

    // A clock set back before the last claim: nothing is due.
    SetNow(lobby, kMonday);
    EXPECT_FALSE(WndDailyBonus::CanRecv());
}

TEST_F(VipWindows, TheSignInClosesByItsCornerTheDimOrEscapeOnceNothingIsDue) {
    WndDailyBonus& window = WndDailyBonus::Instance();
    // Laid out on the screen, so that Escape finds what a tap would reach.
    daily->GameObject().AddComponent<engine::Canvas>();
    window.OnOpen();
    // The step lays the window out on its canvas; Escape is resolved against what is on the
    // screen.
    lobby.game.World().Step();
    ASSERT_TRUE(WndDailyBonus::CanRecv());
    EXPECT_FALSE(MgrNewUI::Instance().PressBack()) << "a due claim must be taken first";
    // The dim area takes the tap, but a due claim keeps the window open.
    Tap(daily->objCloseBg.TryGet());
    EXPECT_TRUE(window.isOpen);

    Tap(daily->btnRecv.TryGet());
    lobby.game.World().Step();
    ASSERT_TRUE(Shown(daily->btnClose));
    // The close reads as the other windows' closes: no label of the window says "Off".
    std::vector<engine::Label*> labels;
    // Each label is compared with the translated text, so the check does not depend on one
    // language's wording.
    daily->GameObject().GetComponentsInChildren(labels);
    for (const engine::Label* label : labels)
        EXPECT_NE(label->Text(), RefLanguageList::Instance().GetNewLanguage(WndDailyBonus::kCloseText));
    EXPECT_TRUE(MgrNewUI::Instance().PressBack());
    EXPECT_FALSE(window.isOpen);

    // The window is opened again because Escape has just closed it; the tap on the dim needs an
    // open window with nothing due.
    window.OnOpen();
    lobby.game.World().Step();
    Tap(daily->objCloseBg.TryGet());
    EXPECT_FALSE(window.isOpen) << "a tap beside the panel closes it";
}

TEST_F(VipWindows, AFinishedCycleStaysOnShowUntilTheNextCycleBegins) {
    Save::PlayerLoginNum.Set(7);
    Save::DailyBonusTicks.Set("3");
    // The saved claim is at 09:00 on the same Monday, so nothing is due and the seven finished
    // days stay on show.
    Save::SystemLoginDate.Set(static_cast<int>(kMonday - kHour));
    WndDailyBonus& window = WndDailyBonus::Instance();
    window.OnOpen();
    EXPECT_FALSE(WndDailyBonus::CanRecv());
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(Cell(i).RewardId, 22001 + static_cast<int>(i));
        EXPECT_EQ(Cell(i).trulyIndex, static_cast<int>(i) + 1);
        EXPECT_FALSE(Shown(Cell(i).goRecv));
        // Only day 3 is ticked, so cell 2 alone is received; the other six days can still be
        // claimed once more.
        EXPECT_EQ(Shown(Cell(i).goRecved), i == 2) << "day " << i + 1;
        EXPECT_EQ(Shown(Cell(i).goGetOnceMore), i != 2) << "day " << i + 1;
    }

    SetNow(lobby, kMonday + kDay);
    window.OnOpen();
    for (size_t i = 0; i < 7; ++i) {
        // With the eighth day due, the cells move to rewards 22008 to 22014 and days 8 to 14. The
        // old tick of day 3 matches none of these, so no cell shows as received.
        EXPECT_EQ(Cell(i).RewardId, 22008 + static_cast<int>(i));
        EXPECT_EQ(Cell(i).trulyIndex, static_cast<int>(i) + 8);
        EXPECT_EQ(Shown(Cell(i).goRecv), i == 0);
        EXPECT_FALSE(Shown(Cell(i).goRecved));
    }
    const int64_t gold = Gold();
    Tap(daily->btnRecv.TryGet());
    EXPECT_EQ(Gold(), gold + 500) << "day 8 pays the later cycles' first record";
    EXPECT_EQ(Save::PlayerLoginNum.Get(), 8);
    // The first claim of a cycle empties the ticks; days of the finished cycle can no longer be
    // claimed once more.
    EXPECT_EQ(Save::DailyBonusTicks.Get(), "") << "the new cycle starts without marks";
    EXPECT_TRUE(Shown(Cell(0).goGetOnceMore));
}

TEST_F(VipWindows, TheSignInIsDueAgainAcrossAYearsEnd) {
    // 31 December 2027, 23:50, then ten minutes later.
    constexpr int64_t kNewYearsEve = 1830297000;
    SetNow(lobby, kNewYearsEve);
    WndDailyBonus::Instance().OnOpen();
    Tap(daily->btnRecv.TryGet());
    EXPECT_EQ(Save::PlayerLoginNum.Get(), 1);
    EXPECT_FALSE(WndDailyBonus::CanRecv());
    SetNow(lobby, kNewYearsEve + 10 * 60);
    EXPECT_TRUE(WndDailyBonus::CanRecv());
}

TEST(VipDiamondPanel, TheCountRisesRoundedUpAndNeverPastItsTarget) {
    EXPECT_EQ(VIPDiamondPanel::CountStep(100, 200, 0), 100);
    EXPECT_EQ(VIPDiamondPanel::CountStep(100, 200, 0.001f), 101) << "rounded up";
    EXPECT_EQ(VIPDiamondPanel::CountStep(100, 200, 0.5f), 150);
    EXPECT_EQ(VIPDiamondPanel::CountStep(199, 200, 0.9f), 200);
    EXPECT_EQ(VIPDiamondPanel::CountStep(120, 200, 1.0f), 200) << "there once the clock reaches 1";
    EXPECT_EQ(VIPDiamondPanel::CountStep(120, 200, 3.0f), 200);
}

TEST_F(VipWindows, TheFlourishCountsUpTheNewChapterAndClosesOnATapOnceItsHintShows) {
    RefLevelList::Instance().Load(
        R"([{"Id": 0, "Chapter": 1, "Level": 0}, {"Id": 1, "Chapter": 2, "Level": 1},
        {"Id": 2, "Chapter": 3, "Level": 1}])");
    // Level 2 lies in chapter 3, so the target is (3 - 1) * 100 = 200, and the count starts at
    // 100, one chapter short.
    Save::CurrentLevel.Set(2);
    const auto* layout = engine::World::Current().Get<engine::Resources>().Load<engine::Layout>(
        "UI/Layouts/Lobby/VIPDiamondPanel");
    ASSERT_NE(layout, nullptr);
    // The checks below rely on this reference turning false once the panel is destroyed.
    engine::Ref<engine::GameObject> root = layout->Instantiate(nullptr);
    ASSERT_TRUE(root);
    VIPDiamondPanel* panel = root->GetComponent<VIPDiamondPanel>();
    ASSERT_NE(panel, nullptr);
    lobby.game.World().Step();
    EXPECT_EQ(panel->targetNum, 200);
    EXPECT_EQ(panel->txtNum->Text(), "100");
    EXPECT_FALSE(panel->txtClose->GameObject().ActiveSelf());
    EXPECT_FALSE(panel->exitImage->RaycastTarget()) << "no tap closes it yet";
    auto* diamond = root->Transform().Find("Panel/Fall/Diamond1");
    ASSERT_NE(diamond, nullptr);
    const float startY = diamond->GameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    // At 60 steps a second, 25 frames are about 0.42 seconds, still inside the half second before
    // the count starts.
    for (int frame = 0; frame < 25; ++frame) lobby.game.World().Step();
    EXPECT_EQ(panel->txtNum->Text(), "100") << "the count waits half a second";
    EXPECT_LT(diamond->GameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y, startY - 50)
        << "the diamonds fall";
    // Seventy more frames bring the total to about 1.6 seconds, enough for the count to finish and
    // the closing hint to appear.
    for (int frame = 0; frame < 70; ++frame) lobby.game.World().Step();
    EXPECT_EQ(panel->txtNum->Text(), "200");
    EXPECT_TRUE(panel->txtClose->GameObject().ActiveSelf());
    EXPECT_EQ(panel->txtClose->Text(), "Tap to close");
    EXPECT_EQ(panel->txtDes->Text(), "Diamonds in the safe box");
    Tap(&panel->exitImage->GameObject());
    lobby.game.World().Step();
    EXPECT_FALSE(root) << "a tap closes it";

    // With nothing in the box there is nothing to count: logged, and the panel goes.
    PlayerPrefs::Store().SetInt("WndVIPBank_hasGetChapter", 3);
    // The expectation is set up before the panel is created, so it is in place when the error is
    // logged during the steps.
    test::ExpectError expected("计算保险箱出错请检查！");
    engine::Ref<engine::GameObject> empty = layout->Instantiate(nullptr);
    ASSERT_TRUE(empty);
    lobby.game.World().Step();
    lobby.game.World().Step();
    EXPECT_FALSE(empty);
}

}  // namespace
}  // namespace game
