// The talent page: its rules alone, then the page on its shipped layout with the shipped
// talents, trained by taps.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/core/clock.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/items/talent_data.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/ads_manager.h"
#include "support/game_world.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/view_fixture.h"
#include "ui/gear/gear_world.h"
#include "ui/gear/train/train_rules.h"
#include "ui/gear/train/wnd_item_talent.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/gear/train/wnd_train_result.h"

namespace game {
namespace {

namespace GDM = GameDataManager;

// Builds a talent row without the table, so the rules can be checked with round numbers. UnlockLv
// and Quality stay at 1, and {0} in the description marks where the computed value goes.
TalentEffectData Row(int id, int baseValue, float upgarde, int cost) {
    TalentEffectData row;
    row.ID = id;
    row.UnlockLv = 1;
    row.Quality = 1;
    row.BaseValue = baseValue;
    row.Upgarde = upgarde;
    row.Cost = cost;
    row.Description_enUS = "+{0}";
    return row;
}

TEST(TrainRules, TheRedPointShowsWhatCanBeDoneNow) {
    // With a cost of 100, the step up from level 3 costs 1.05² × 100 = 110.25, rounded up to 111.
    // The first two cases stand on either side of that price.
    const TalentEffectData row = Row(1, 50, 20, 100);
    const struct {
        const char* name;
        int level, quality;
        train_rules::Purse purse;
        bool on;
    } cases[] = {
        {"gold covers the level", 3, 1, {.gold = 111, .diamonds = 0}, true},
        {"gold one short", 3, 1, {.gold = 110, .diamonds = 0}, false},
        {"a waiting level, penniless", 20, 1, {}, true},
        {"improvement open and paid", 41, 1, {.gold = 0, .diamonds = 40}, true},
        {"improvement open, diamonds short", 41, 1, {.gold = 0, .diamonds = 39}, false},
        {"quality 2 waits for level 80", 41, 2, {.gold = 0, .diamonds = 999}, false},
        {"top quality improves no more", 201, 5, {.gold = 0, .diamonds = 999}, false},
    };
    for (const auto& c : cases) {
        // ADTime is 0 in these cases, so the level alone marks a wait. The improvement cases use
        // 41 and 201, just past a tenth level, because a waiting level would light the point by
        // itself.
        const TalentData::Info info{.Id = 1, .Level = c.level, .Quality = c.quality, .ADTime = 0};
        EXPECT_EQ(train_rules::RedPointActive(&info, row, c.purse), c.on) << c.name;
    }
    // A locked talent has no Info, passed here as null. The purse is full, so lack of money cannot
    // be what keeps the point off.
    EXPECT_FALSE(train_rules::RedPointActive(nullptr, row, {.gold = 1'000'000, .diamonds = 1'000}))
        << "a locked talent";
}

TEST(TrainRules, ImprovementOpensEveryFortiethLevelForTheNextQuality) {
    // The next level is 40 × quality, and it does not move on when the level has passed it: level
    // 200 at quality 4 still gives 160. Quality 5 is the top, so level 400 stays closed although 5
    // × 40 = 200 is long past.
    const struct {
        int level, quality;
        bool open;
        int next;
    } cases[] = {{39, 1, false, 40}, {40, 1, true, 40},   {79, 2, false, 80},
                 {80, 2, true, 80},  {200, 4, true, 160}, {400, 5, false, 200}};
    for (const auto& c : cases) {
        const TalentData::Info info{.Id = 1, .Level = c.level, .Quality = c.quality, .ADTime = 0};
        EXPECT_EQ(train_rules::CanImprove(info), c.open) << c.level << "/" << c.quality;
        EXPECT_EQ(train_rules::NextImproveLevel(info), c.next) << c.level << "/" << c.quality;
    }
}

TEST(TrainRules, TheCountdownReadsHoursMinutesSecondsWithDaysInFront) {
    // The day part appears from 86400 seconds on: 90061 is one day plus 3661 seconds, giving
    // 1.01:01:01, while 86399 still has none. A time already past counts as zero, never as a
    // negative text.
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{300, "00:05:00"},     {3599, "00:59:59"}, {3661, "01:01:01"}, {86399, "23:59:59"},
                 {90061, "1.01:01:01"}, {0, "00:00:00"},    {-5, "00:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(train_rules::CountDownText(c.seconds), c.text) << c.seconds;
}

TEST(TrainRules, DescriptionsCarryWholeOrOneDecimalValues) {
    test::GameWorld game;
    // The description is read in the current language, and Row fills in the English one.
    SystemLanguage.Set("English");
    // floor(1.2 × (20 × 2 + 50)) = 108; 1.2² × (0.5 × 4 + 2) = 5.76, shown as 5.8.
    EXPECT_EQ(train_rules::DescriptionAt(Row(1, 50, 20, 100), 3, 2), "+108");
    EXPECT_EQ(train_rules::DescriptionAt(Row(11, 2, 0.5f, 200), 5, 3), "+5.8");
    // The base value is what the formula gives at level 1 and quality 1, where no step has been
    // added and the factor is 1. A whole value is written without a decimal, even in a row whose
    // step is 0.5.
    EXPECT_EQ(train_rules::BaseDescription(Row(1, 50, 20, 100)), "+50");
    EXPECT_EQ(train_rules::BaseDescription(Row(11, 2, 0.5f, 200)), "+2");
}

/// The talent page on its shipped layout, opened for a player at level 11 (the first six
/// talents unlocked) with 10,000 gold.
class TrainPage : public ::testing::Test {
protected:
    // The views are bound and the level and gold set before OnOpen, since the page reads them when
    // it draws its rows. If an ASSERT fails here, gtest does not run the test's body.
    void SetUp() override {
        view = world.Bind<WndTrain, WndTrainMono>("UI/Layouts/Lobby/WndTrain");
        ASSERT_TRUE(view);
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument in two.
        ASSERT_TRUE((world.Bind<WndNewHint, WneNewHintMono>("UI/Layouts/WndNewHint")));
        ASSERT_TRUE((world.Bind<WndTrainResult, WndTrainResultMono>("UI/Layouts/Lobby/WndTrainResult")));
        GDM::CurrentLevel.Set(11);
        GDM::PlayerCurrencyGD.Set(10'000);
        Page().OnOpen();
    }

    static WndTrain& Page() { return WndTrain::Instance(); }
    // Null for a talent not yet unlocked. The tests call it afresh for each check, because Restart
    // replaces the TalentData behind it.
    static TalentData::Info* Talent(int id) { return TalentData::Instance().GetInfo(id); }
    // Finds the row by the id of its talent and not by its position. It has to return a reference,
    // so an unknown id records a failure and the first row stands in, letting the test run on.
    WndItemTrain& RowOf(int id) {
        for (const auto& row : Page().lstTrains) {
            if (row && row->Data() && row->Data()->ID == id) return *row;
        }
        ADD_FAILURE() << "no row shows talent " << id;
        return *Page().lstTrains.front();
    }
    /// Sets a talent's level (and quality) as if trained there just now, a tenth level with
    /// its wait of an hour, and draws the page again.
    void Trained(int id, int level, int quality = 1) {
        TalentData::Info* info = Talent(id);
        // An ASSERT in a helper leaves the helper alone, not the test that called it, so later
        // checks still run after a failure here.
        ASSERT_TRUE(info);
        info->Level = level;
        info->Quality = quality;
        info->ADTime = train_rules::IsWaitLevel(level) ? train_rules::Now() + 3600 : 0;
        // Saved at once, so that the state set here also survives a Restart.
        TalentData::Instance().Save();
        Page().RefreshLocalText();
    }
    // An unbound label gives "(none)", so a check for an empty text cannot pass just because the
    // label is missing.
    static std::string Text(const engine::Ref<engine::Label>& label) {
        return label ? label->Text() : "(none)";
    }
    // Looks at the whole chain of parents, so an object that is on inside a hidden one does not
    // count as shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::Label>& label) {
        return label && label->GameObject().ActiveInHierarchy();
    }
    static std::string Lang(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }
    engine::ManualClock& Clock() {
        return static_cast<engine::ManualClock&>(world.lobby.game.World().Clock());
    }
    // Turns seconds into frames at 60 a second. The extra frame makes up for the fraction cut off
    // by the cast: 0.5 becomes 31 frames and 2 becomes 121.
    void Step(float seconds) { world.lobby.game.World().Run(static_cast<int>(seconds * 60) + 1); }
    /// A restart: the talents read back from the save and the page built on a new view.
    void Restart() {
        TalentData::SetInstance(nullptr);
        // The page now works on a new view, which is why tests ask RowOf again after a restart
        // instead of keeping a row from before.
        view = world.Bind<WndTrain, WndTrainMono>("UI/Layouts/Lobby/WndTrain");
        ASSERT_TRUE(view);
        Page().OnOpen();
    }

    gear_test::GearWorld world;
    WndTrainMono* view = nullptr;
};

TEST_F(TrainPage, ShowsEveryOfferedTalentLockedOnesWithTheChapterThatUnlocksThem) {
    const auto& rows = RefTalentEffectList::Instance().Rows();
    ASSERT_EQ(Page().lstTrains.size(), rows.size());
    WndItemTrain& vigour = RowOf(1);
    // Talent 1 at level 1 shows its plain base value and cost, and with 10,000 gold against a
    // price of 100 its red point is on.
    EXPECT_EQ(Text(vigour.txtLevel), "Lv.1");
    EXPECT_EQ(Text(vigour.txtUpgradeCost), "100");
    EXPECT_EQ(Text(vigour.txtAttr), "Max health +50");
    EXPECT_TRUE(Shown(vigour.goGoldUpgrade));
    EXPECT_FALSE(Shown(vigour.goAdsUpgrade));
    EXPECT_TRUE(Shown(vigour.goUpgradeRedPoint));
    EXPECT_EQ(Text(vigour.txtNextImprove), RefLanguageList::Instance().GetNewLanguage(2390, 40));

    // Talent 7 unlocks at level 21: after chapter 2, with its base value and no buttons.
    WndItemTrain& lore = RowOf(7);
    EXPECT_EQ(Talent(7), nullptr);
    EXPECT_EQ(Text(lore.txtLevel), RefLanguageList::Instance().GetNewLanguage(2173, 2));
    EXPECT_EQ(Text(lore.txtAttr), "Weapon stats +1%");
    EXPECT_FALSE(Shown(lore.btnUpgrade));
    EXPECT_FALSE(Shown(lore.btnImprove));
    EXPECT_FALSE(lore.RedPointActive());

    // A row that is never offered is hidden.
    RefTalentEffectList::Instance().Get(15)->UnlockLv = 0;
    Page().OnOpen();
    EXPECT_FALSE(RowOf(15).GameObject().ActiveSelf());
    EXPECT_EQ(Page().lstTrains.size(), rows.size()) << "the rows are taken again, not copied anew";
}

TEST_F(TrainPage, EachLevelBoughtWithGoldIsPaidOnceAndTooLittleGoldChangesNothing) {
    WndItemTrain& vigour = RowOf(1);
    view_fixture::Tap(vigour.btnUpgrade.TryGet());
    view_fixture::Tap(vigour.btnUpgrade.TryGet());
    // 100 for level 2, ceil(1.05 × 100) = 105 for level 3.
    EXPECT_EQ(Talent(1)->Level, 3);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 10'000 - 100 - 105);
    EXPECT_EQ(Text(vigour.txtLevel), "Lv.3");
    EXPECT_EQ(Text(vigour.txtUpgradeCost), "111");
    EXPECT_FALSE(WndTrainResult::Instance().isOpen) << "a gold level-up shows no popup";

    // The next level costs 111, so 110 is one short. The gold is set behind the page's back, and
    // RefreshLocalText makes the row notice.
    GDM::PlayerCurrencyGD.Set(110);
    Page().RefreshLocalText();
    EXPECT_FALSE(Shown(vigour.goUpgradeRedPoint));
    view_fixture::Tap(vigour.btnUpgrade.TryGet());
    EXPECT_EQ(Talent(1)->Level, 3);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 110);
    // The refused tap opens the hint window instead of taking gold or raising the level.
    EXPECT_TRUE(WndNewHint::Instance().isOpen);
    EXPECT_EQ(Text(WndNewHint::Instance().mono->txtMessage), Lang(1010));

    // What was paid for is in the save.
    TalentData::SetInstance(nullptr);
    EXPECT_EQ(Talent(1)->Level, 3);
}

TEST_F(TrainPage, TheTenthLevelWaitsItsCountdownAndThenRisesWithoutPayment) {
    // Starts one level short, so that the purchase itself begins the wait. Trained at level 10
    // would have set an hour instead of the real five minutes.
    Trained(1, 9);
    WndItemTrain& vigour = RowOf(1);
    // The price is read before the tap, as it depends on the level the tap changes.
    const int64_t price = Talent(1)->GetUpgradeCost(*vigour.Data());
    view_fixture::Tap(vigour.btnUpgrade.TryGet());
    ASSERT_EQ(Talent(1)->Level, 10);
    const int64_t gold = GDM::PlayerCurrencyGD.Get();
    EXPECT_EQ(gold, 10'000 - price);
    EXPECT_TRUE(Shown(vigour.goAdsUpgrade));
    EXPECT_FALSE(Shown(vigour.goGoldUpgrade));
    EXPECT_TRUE(Shown(vigour.goUpgradeRedPoint)) << "on while the countdown runs";
    EXPECT_EQ(Text(vigour.txtAdsCountDown), "00:05:00");
    EXPECT_EQ(Text(vigour.txtAdsUpgrade), Lang(2199));

    // The countdown follows the clock, also across a jump (a phone back from its sleep).
    Clock().Jump(120);
    Step(1.1f);
    // ADTime is the moment the wait ends, not the time left. Of 300 seconds, 120 are jumped and a
    // little over one is stepped, leaving about 179; the bounds allow for rounding.
    const int64_t left = Talent(1)->ADTime - train_rules::Now();
    EXPECT_GE(left, 170);
    EXPECT_LE(left, 180);
    EXPECT_EQ(Text(vigour.txtAdsCountDown), train_rules::CountDownText(left));
    EXPECT_EQ(Talent(1)->Level, 10);
    // Together with the time already gone, this passes the 300 seconds. The level is then given by
    // the running row, with no tap.
    Clock().Jump(180);
    Step(1.1f);
    EXPECT_EQ(Talent(1)->Level, 11);
    EXPECT_EQ(Talent(1)->ADTime, 0);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), gold) << "the step from a tenth level is free";
    EXPECT_TRUE(Shown(vigour.goGoldUpgrade));
    EXPECT_EQ(Text(vigour.txtLevel), "Lv.11");
    // More frames after the wait has ended: with ADTime back at 0, nothing may raise the level
    // again.
    Step(2);
    EXPECT_EQ(Talent(1)->Level, 11) << "one wait, one level";
}

TEST_F(TrainPage, ARestartDuringTheWaitLosesNothing) {
    Trained(2, 19);
    view_fixture::Tap(RowOf(2).btnUpgrade.TryGet());
    ASSERT_EQ(Talent(2)->Level, 20);
    const int64_t gold = GDM::PlayerCurrencyGD.Get();
    // 100 of the 600 seconds pass, leaving 500, which is the 00:08:20 expected after the restart.
    // The level and the end of the wait must have been saved by the tap, as nothing here saves
    // them.
    Clock().Advance(100);

    Restart();
    // The wait at level 20 is ten minutes.
    EXPECT_EQ(Talent(2)->Level, 20);
    EXPECT_EQ(Text(RowOf(2).txtAdsCountDown), "00:08:20");
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), gold);

    // Closed past its end, the wait is over at the next opening.
    Clock().Advance(600);
    Restart();
    EXPECT_EQ(Talent(2)->Level, 21);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), gold);
    // A further restart must find the wait already settled in the save; otherwise each opening
    // would give another level.
    Restart();
    EXPECT_EQ(Talent(2)->Level, 21);
}

TEST_F(TrainPage, AHiddenPageCountsNothingAndCatchesUpWhenShownAgain) {
    Trained(6, 30);
    ASSERT_TRUE(Shown(RowOf(6).goAdsUpgrade));
    view->GameObject().SetActive(false);
    // One second past the hour that Trained sets for a waiting level.
    Clock().Jump(3601);
    Step(2);
    EXPECT_EQ(Talent(6)->Level, 30) << "no countdown runs on a hidden row";
    // Showing the page is enough to settle the wait: the next check follows without a Step in
    // between.
    view->GameObject().SetActive(true);
    EXPECT_EQ(Talent(6)->Level, 31) << "the wait ended while hidden";
    EXPECT_TRUE(Shown(RowOf(6).goGoldUpgrade));
    Step(2);
    EXPECT_EQ(Talent(6)->Level, 31);
}

TEST_F(TrainPage, ImprovementCostsQualityTimesFortyDiamondsAndOpensAtTheNextFortieth) {
    Trained(3, 40);
    WndItemTrain& mending = RowOf(3);
    EXPECT_TRUE(Shown(mending.goImprove));
    EXPECT_FALSE(Shown(mending.goImproveDisable));
    EXPECT_EQ(Text(mending.txtImproveCost), "40");
    EXPECT_FALSE(Shown(mending.goImproveRedPoint)) << "no diamonds";
    // The price is quality × 40, so 40 at quality 1. With no diamonds, the tap opens the hint and
    // leaves the quality alone.
    view_fixture::Tap(mending.goImprove.TryGet());
    EXPECT_EQ(Talent(3)->Quality, 1);
    EXPECT_TRUE(WndNewHint::Instance().isOpen);

    GDM::PlayerCurrencyCT.Set(100);
    Page().RefreshLocalText();
    EXPECT_TRUE(Shown(mending.goImproveRedPoint));
    view_fixture::Tap(mending.goImprove.TryGet());
    EXPECT_EQ(Talent(3)->Quality, 2);
    EXPECT_EQ(GDM::PlayerCurrencyCT.Get(), 60);
    EXPECT_FALSE(Shown(mending.goImprove));
    EXPECT_TRUE(Shown(mending.goImproveDisable));
    // Quality 2 moves the next improvement to 2 × 40 = 80, so level 40 no longer suffices and the
    // disabled button takes over.
    EXPECT_EQ(Text(mending.txtNextImprove), RefLanguageList::Instance().GetNewLanguage(2390, 80));
    view_fixture::Tap(mending.goImprove.TryGet());
    EXPECT_EQ(GDM::PlayerCurrencyCT.Get(), 60) << "a second tap on the hidden button pays nothing";

    // The popup shows quality 1 before and 2 after, at level 40: floor(1.2 × (2 × 39 + 10)).
    WndTrainResult& result = WndTrainResult::Instance();
    ASSERT_TRUE(result.isOpen);
    EXPECT_EQ(Text(result.mono->txtTitle), Lang(2201));
    EXPECT_TRUE(Shown(result.mono->txtImproveTxt));
    // txtAttr2 holds the value before and txtAttr the one after: 2 × 39 + 10 = 88, then 1.2 × 88 =
    // 105.6, cut down to 105.
    EXPECT_EQ(Text(result.mono->txtAttr2), "Healing +88");
    EXPECT_EQ(Text(result.mono->txtAttr), "Healing +105");
    EXPECT_EQ(result.mono->imgQuality_Old->SpritePath(), "Sprite/Quality_Gray");
    EXPECT_EQ(result.mono->imgQuality_New->SpritePath(), "Sprite/Quality_Green");
    EXPECT_TRUE(result.fx1 && result.fx2) << "both frames glow";

    // At quality 5 the button as a whole is hidden, not swapped for its disabled look, even though
    // level 200 is a fortieth one.
    Trained(3, 200, 5);
    EXPECT_FALSE(Shown(mending.btnImprove)) << "top quality";
}

TEST_F(TrainPage, TheTalentTabShowsAnArrowWhileAnyRowCanBeActedOn) {
    // A starting text that the page does not send, so an empty message can be told from no message
    // at all.
    std::string dot = "unset";
    Messenger::AddListener(MessengerEvent::RefreshRedDot_Talent,
                           Callback<std::string_view>::From([&dot](std::string_view text) { dot = text; }));
    Page().CheckRedPoint();
    EXPECT_EQ(dot, "↑");
    GDM::PlayerCurrencyGD.Set(0);
    // The currency message alone must make the page look at its rows again; CheckRedPoint is not
    // called here.
    Messenger::Broadcast(MessengerEvent::RefreshCurrency);
    EXPECT_EQ(dot, "");
    // There is still no gold, so the arrow returns purely because a waiting level counts as
    // something to act on.
    Trained(4, 10);
    EXPECT_EQ(dot, "↑") << "a waiting level";
}

/// The page with the game's rewarded videos, which the local mediation manager pays about a
/// second after they are asked for.
class TrainVideo : public TrainPage {
protected:
    void SetUp() override {
        TrainPage::SetUp();
        engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        InstallAdsAdapter(0, "", "local").Init({});
        // Gives the ads time to get going before a test asks for a video.
        Step(0.5f);
        Trained(5, 10);
        // With no gold left, a level gained in these tests cannot have been bought.
        GDM::PlayerCurrencyGD.Set(0);
        Page().RefreshLocalText();
        ASSERT_TRUE(Shown(RowOf(5).goAdsUpgrade));
    }
};

TEST_F(TrainVideo, AVideoSkipsTheWaitOnceHoweverOftenItIsTapped) {
    WndItemTrain& swiftness = RowOf(5);
    view_fixture::Tap(swiftness.btnUpgrade.TryGet());
    // The second tap comes before any frame has run, while the first video is still pending, and
    // must not earn a level of its own.
    view_fixture::Tap(swiftness.btnUpgrade.TryGet());
    Step(2);
    EXPECT_EQ(Talent(5)->Level, 11);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 0);
    ASSERT_TRUE(WndTrainResult::Instance().isOpen);
    EXPECT_EQ(Text(WndTrainResult::Instance().mono->txtTitle), Lang(2202));
    EXPECT_FALSE(Shown(WndTrainResult::Instance().mono->txtImproveTxt));
    // The old value at level 10 stands in txtAttr2 and the new one at level 11 in txtAttr, as in
    // the improvement popup.
    EXPECT_EQ(Text(WndTrainResult::Instance().mono->txtAttr2), "Move speed +11");
    EXPECT_EQ(Text(WndTrainResult::Instance().mono->txtAttr), "Move speed +12");
    // Time enough for a second video to pay, had the second tap started one.
    Step(2);
    EXPECT_EQ(Talent(5)->Level, 11);
}

TEST_F(TrainVideo, AVideoThatEndsAfterTheCountdownAddsNoSecondLevel) {
    WndItemTrain& swiftness = RowOf(5);
    view_fixture::Tap(swiftness.btnUpgrade.TryGet());
    // The wait runs out while the video plays, and the row, drawn again, gives the level.
    Clock().Jump(3601);
    Page().RefreshLocalText();
    ASSERT_EQ(Talent(5)->Level, 11);
    // The video pays now, when the talent is no longer waiting. The reward has to look at the
    // state again at that moment; relying on the state at the tap would give level 12 and open the
    // popup.
    Step(2);
    EXPECT_EQ(Talent(5)->Level, 11);
    EXPECT_FALSE(WndTrainResult::Instance().isOpen);
}

TEST_F(TrainPage, TheTalentCellShowsATrainedTalentAndHandsItsIdOn) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Cell");
    // The children carry the names of the cell's fields and are in place before AttachTo is
    // called. Those starting with txt also get a label.
    for (const char* part : {"imgIcon", "txtLv", "txtName", "txtDesc", "goMask"}) {
        engine::Ref<engine::GameObject> child = engine::GameObject::Create(part, &object->Transform());
        if (std::string_view(part).starts_with("txt")) child->AddComponent<engine::Label>();
    }
    WndItemTalent& cell = WndItemTalent::AttachTo(*object);
    int clicked = 0;
    // Talent 7 is still locked at player level 11, so it has no Info: the name stays empty and the
    // icon turns grey.
    cell.SetData(*RefTalentEffectList::Instance().Get(7),
                 Callback<int>::From([&clicked](int id) { clicked = id; }));
    EXPECT_EQ(Text(cell.txtName), "");
    EXPECT_TRUE(cell.imgIcon->Grey()) << "a talent without a level";

    // Quality 3 makes the two ways of counting differ: its factor 1.2² would turn 15 into 21.6, so
    // the description checked below shows that the cell leaves it out.
    Trained(2, 6, 3);
    cell.SetData(*RefTalentEffectList::Instance().Get(2),
                 Callback<int>::From([&clicked](int id) { clicked = id; }));
    EXPECT_EQ(Text(cell.txtName), "Edge");
    EXPECT_EQ(Text(cell.txtLv), "Lv.6");
    // The value at the level, without the quality's factor: 5 + 2 × 5.
    EXPECT_EQ(Text(cell.txtDesc), "Attack +15");
    EXPECT_FALSE(cell.imgIcon->Grey());
    // The icon is the part that takes the tap. The id handed on is 2, so the second SetData has
    // replaced the talent 7 set before.
    view_fixture::Tap(&cell.imgIcon->GameObject());
    EXPECT_EQ(clicked, 2);
    cell.SetSelected(true);
    EXPECT_TRUE(Shown(cell.goMask));
}

}  // namespace
}  // namespace game
