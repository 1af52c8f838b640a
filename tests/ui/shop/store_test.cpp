/*
 * Checks the shop's timing and price rules on fixed moments, then the shop page, the mini shop and
 * the lobby's chest button on their layouts. A tap on a free item leaves a pending callback in the
 * ads manager; running it stands for a watched video, and only then do saved counts, times and
 * balances change. The page, mini shop and lobby button read the same saved values, so an open in
 * one shows in the others once they refresh. The clock is set by hand, and frames must run after a
 * change of time for the page's ticker to notice it. Tests that write saved values directly must
 * refresh or tick before reading widgets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/gear/ref_relic_list.h"
#include "config/role/ref_role_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/markup.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_format.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/dialogs/wnd_new_confirmation.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/ink_rect.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_world.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/shop/store/shop_rules.h"
#include "ui/shop/store/wnd_ad_shop.h"
#include "ui/shop/store/wnd_item_ads_chest_mono.h"
#include "ui/shop/store/wnd_mini_shop.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

// Wednesday 6 January 2027, 10:00 in the test clock's zone (UTC).
constexpr int64_t kWednesday = 1799229600;
// 10:00 plus 14 hours is 00:00 on Thursday, the boundary at which the daily counts refill.
constexpr int64_t kMidnight = kWednesday + 14 * 3600;

// The clock counts microseconds, hence the factor of a million. Setting it runs no frame, so
// widgets keep their old text until a tick or a refresh.
void SetNow(LobbyWorld& lobby, int64_t unixSeconds) {
    auto& clock = dynamic_cast<engine::ManualClock&>(lobby.game.World().Clock());
    clock.SetUtcMicros(unixSeconds * 1'000'000);
}

TEST(ShopRules, SpacingRefillAndReadiness) {
    LobbyWorld lobby;
    const struct {
        const char* name;
        int64_t sinceOpen;
        int wait;
    } waits[] = {
        {"just opened", 0, 120}, {"a second later", 1, 119}, {"at 120 s", 120, 0}, {"long ago", 5000, 0}};
    // The wait is 120 seconds less the time since the last open, never below 0: 1 second gives
    // 119, and 5000 seconds gives 0, not a negative number.
    for (const auto& c : waits)
        EXPECT_EQ(shop_rules::Wait(kWednesday, kWednesday - c.sinceOpen), c.wait) << c.name;

    // The arguments are opens left, now and the last open. Both conditions must hold: no opens
    // left refuses despite a long wait, and 119 seconds refuses despite 3 opens left.
    EXPECT_FALSE(shop_rules::Ready(0, kWednesday, 0)) << "no opens left";
    EXPECT_FALSE(shop_rules::Ready(3, kWednesday, kWednesday - 119));
    EXPECT_TRUE(shop_rules::Ready(3, kWednesday, kWednesday - 120));

    const int64_t beforeMidnight = kMidnight - 60;
    EXPECT_FALSE(shop_rules::RefillDue(2, 5, beforeMidnight + 30, beforeMidnight)) << "the same day";
    // The refill follows the calendar day, not 24 hours: only two minutes lie between these
    // moments, but midnight falls between them.
    EXPECT_TRUE(shop_rules::RefillDue(2, 5, kMidnight + 60, beforeMidnight)) << "23:59 then 00:01";
    EXPECT_FALSE(shop_rules::RefillDue(5, 5, kMidnight + 60, beforeMidnight)) << "already full";
    // A count above the maximum must not be cut back by a refill, so a refill is due only below
    // the maximum.
    EXPECT_FALSE(shop_rules::RefillDue(7, 5, kMidnight + 60, beforeMidnight)) << "above the maximum stays";
    // 31 December 23:59 to 1 January 00:01.
    constexpr int64_t kNewYear = 1798761600;
    // The day of the year drops from 365 to 1 here, so a rule that only looked for a larger day
    // number would miss this refill.
    EXPECT_TRUE(shop_rules::RefillDue(0, 5, kNewYear + 60, kNewYear - 60)) << "across a year's end";
    // Now lies an hour before the stored time but on the same day, so turning the clock back gains
    // nothing.
    EXPECT_FALSE(shop_rules::RefillDue(0, 5, kWednesday - 3600, kWednesday))
        << "a clock set back the same day";

    // The glory chest waits a whole day of 86400 seconds. Each cut moves the stored time back by
    // 43200, so after two of them the wait is 86400 - 86400 = 0.
    EXPECT_EQ(shop_rules::EpicWait(kWednesday, kWednesday), 86400);
    EXPECT_EQ(shop_rules::EpicWait(kWednesday, kWednesday - 86400), 0);
    EXPECT_EQ(shop_rules::EpicWait(kWednesday, kWednesday - 2 * 43200), 0) << "two 12-hour cuts";
}

TEST(ShopRules, PacksScaleWithTheReferenceAmounts) {
    // The gold packs are 3 and 9 times the reference amount: 1440 gives 4320 and 12960. The
    // diamond prices do not depend on it.
    const auto gold = shop_rules::GoldPacks(1440);
    EXPECT_EQ(gold[0].amount, 4320);
    EXPECT_EQ(gold[0].diamonds, 200);
    EXPECT_EQ(gold[1].amount, 12960);
    EXPECT_EQ(gold[1].diamonds, 500);
    EXPECT_EQ(CommonFunction::GetGoldValueToNewFormat(gold[0].amount), "4.32K");
    // The experience packs use other factors, 4 and 12: 300 gives 1200 and 3600.
    const auto exp = shop_rules::ExpPacks(300);
    EXPECT_EQ(exp[0].amount, 1200);
    EXPECT_EQ(exp[1].amount, 3600);
    EXPECT_EQ(exp[1].lang, 2284);
}

TEST(ShopRules, TheLobbyButtonShowsGloryThenSilverThenNothing) {
    using shop_rules::AdsChestLook;
    // Glory needs both a free open and a video left today; otherwise silver is tried, and with no
    // silver left the button hides. For silver the wait is 120 seconds less the time since the
    // open, except at a full count: the row with 5 of 5 opens and 10 seconds gone gives 0, not
    // 110.
    const struct {
        const char* name;
        int epic, videos, free, most;
        int64_t sinceOpen;
        AdsChestLook look;
        int cool;
    } cases[] = {
        {"a free glory open", 1, 5, 0, 5, 0, AdsChestLook::Glory, 0},
        {"a free glory open, but no glory video left today", 1, 0, 4, 5, 120, AdsChestLook::Silver, 0},
        {"neither a glory video nor a silver open", 1, 0, 0, 5, 500, AdsChestLook::Hidden, 0},
        {"silver right after an open", 0, 5, 4, 5, 0, AdsChestLook::Silver, 120},
        {"silver after the spacing", 0, 5, 4, 5, 120, AdsChestLook::Silver, 0},
        {"a full count has no countdown", 0, 5, 5, 5, 10, AdsChestLook::Silver, 0},
        {"none left", 0, 5, 0, 5, 500, AdsChestLook::Hidden, 0},
    };
    for (const auto& c : cases) {
        const auto state =
            shop_rules::AdsChest(c.epic, c.videos, c.free, c.most, kWednesday, kWednesday - c.sinceOpen);
        EXPECT_EQ(state.look, c.look) << c.name;
        EXPECT_EQ(state.coolSec, c.cool) << c.name;
    }
    EXPECT_EQ(shop_rules::ClockText(65), "00:01:05");
    EXPECT_EQ(shop_rules::ClockText(120), "00:02:00");
    // The text is the number of true flags, and none gives an empty string rather than "0".
    EXPECT_EQ(shop_rules::RedDotText(true, true), "2");
    EXPECT_EQ(shop_rules::RedDotText(false, false), "");
}

TEST(ShopRules, TheVipHintNamesTheFirstRowThatRaisesTheColumn) {
    LobbyWorld lobby;
    std::vector<const VIPData*> rows;
    // Each row is taken by reference, so the stored pointer does not refer to a copy that ends
    // with the loop step.
    for (const VIPData& row : RefVIPList::Instance().Rows()) rows.push_back(&row);
    ASSERT_GE(rows.size(), 2u);
    // A pointer to member lets one search serve every column. An unknown number gives a null
    // pointer, as checked for 7 below, so it must be tested before it is applied to a row.
    int VIPData::*column = shop_rules::VipColumn(1);
    const VIPData* next = shop_rules::NextRaise(rows, 0, column, rows[0]->*column);
    ASSERT_NE(next, nullptr);
    EXPECT_GT(next->*column, rows[0]->*column);
    // Every row before the one found must not exceed the starting value; together with the check
    // above this proves that the found row is the first to raise it.
    for (const VIPData* row : rows)
        if (row->Id < next->Id) {
            EXPECT_LE(row->*column, rows[0]->*column) << "VIP " << row->Id;
        }
    const int top = static_cast<int>(rows.size()) - 1;
    // At the top level no later row is left to search, so the result is null and a hint must do
    // without a level to name.
    EXPECT_EQ(shop_rules::NextRaise(rows, top, column, rows.back()->*column), nullptr) << "the top level";
    EXPECT_EQ(shop_rules::VipColumn(7), nullptr);
}

/// The shop page on its shipped layout, bound and opened as the pager opens it, with the
/// rewarded-video entry, the toast and the purchase question in place.
class ShopPage : public ::testing::Test {
protected:
    // The clock is set first, so whatever the opening reads falls on Wednesday at 10:00. A failed
    // ASSERT ends SetUp, and gtest then skips the test body.
    void SetUp() override {
        SetNow(lobby, kWednesday);
        RefRelicList::Instance().Init();
        RefRoleList::Instance().Init();
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        hint = BuildView<WneNewHintMono>("UI/Layouts/WndNewHint", nullptr);
        ASSERT_NE(hint, nullptr);
        WndNewHint::Instance().OnInit(&hint->GameObject());
        confirm = BuildView<WndNewConfirmation3Mono>("UI/Layouts/WndNewConfirmation3", nullptr);
        ASSERT_NE(confirm, nullptr);
        WndNewConfirmation3::Instance().OnInit(&confirm->GameObject());
        // The listener must be in place before the page opens, because opening already sends a dot
        // that the first test reads. The text arrives as a view and is copied into a string, so it
        // outlives the broadcast.
        Messenger::AddListener(
            MessengerEvent::RefreshRedDot_Shop,
            Callback<std::string_view>::From([this](std::string_view dot) { redDot = dot; }));
        view = Bind();
        ASSERT_NE(view, nullptr);
        view->OpenAsMdiWnd();
    }
    // Binds the single shop window to a freshly built view; a second call moves it to a new view
    // while the old one still exists. If the layout cannot be built, the earlier binding stays and
    // null is returned.
    static WndAdShopMono* Bind() {
        auto* built = BuildView<WndAdShopMono>("UI/Layouts/Lobby/WndAdShop", nullptr);
        if (built) WndAdShop::Instance().OnInit(built);
        return built;
    }
    WndAdShop& Shop() { return WndAdShop::Instance(); }
    // An empty string means that no toast is open, so old text is not mistaken for a new message.
    std::string Toast() const {
        return WndNewHint::Instance().isOpen ? hint->txtMessage->Text() : std::string();
    }
    /// Runs the ticker for about `seconds` of game time.
    void Tick(int seconds) {
        // One second is taken as 60 steps. This drives the ticker but is no substitute for SetNow,
        // which makes the jumps in clock time.
        for (int i = 0; i < seconds * 60; ++i) lobby.game.World().Step();
    }
    /// Plays the video asked for last, as a watched video.
    bool Pay() {
        // With no pending callback nothing is paid, and the false result lets a test prove that a
        // video pays no more than once.
        if (!ads->RewardCallback) return false;
        // The callback is taken out and the slot cleared before the call. A callback that asks for
        // another video can then store it without losing it, and the clearing is needed because a
        // moved-from object need not be empty.
        Callback<> paid = std::move(ads->RewardCallback);
        ads->RewardCallback = {};
        paid();
        return true;
    }
    /// The main page on its shipped layout, stepped once so that its free-chest button has found
    /// its parts; null unless the page holds exactly one such button.
    WndItemAdsChestMono* BuildLobbyButton() {
        main = BuildView<WndNewMainMono>("UI/Layouts/Lobby/WndNewMain", nullptr);
        if (!main) return nullptr;
        std::vector<WndItemAdsChestMono*> found;
        main->GameObject().GetComponentsInChildren<WndItemAdsChestMono>(found, true);
        if (found.size() != 1) return nullptr;
        lobby.game.World().Step();
        return found[0];
    }
    int ShopTickers() const {
        int n = 0;
        // Finished timers may still be in the list, so only unfinished ones that carry the shop's
        // flag count.
        for (const auto& t : Timer::Timers()) n += t->Flag() == WndAdShop::kTickFlag && !t->IsFinish();
        return n;
    }

    LobbyWorld lobby;
    AdsManager* ads = nullptr;
    WneNewHintMono* hint = nullptr;
    WndNewConfirmation3Mono* confirm = nullptr;
    WndAdShopMono* view = nullptr;
    WndNewMainMono* main = nullptr;
    // The start value differs from every text expected of a dot, including the empty one, so a
    // test can tell that no broadcast came at all.
    std::string redDot = "unset";
};

TEST_F(ShopPage, AFreshProfileReadsTheVipCountsAndLightsTwoChests) {
    // Each item holds pointers to its saved count and a function for its maximum, so one loop
    // covers the items without naming their widgets.
    for (const shop_rules::FreeItem& item : shop_rules::FreeItems())
        EXPECT_EQ(item.count->Get(), item.maxCount()) << item.pageTitle;
    EXPECT_EQ(Save::FreeGoldChestCount.Get(), Save::FreeGoldChestMaxCount());
    // The dot counts two sources, the silver chest and the glory chest's video; the four free
    // items do not add to it.
    EXPECT_EQ(redDot, "2") << "free silver ready and the glory chest's video shown";
    EXPECT_TRUE(view->chestEpic->goFree->ActiveSelf());
    EXPECT_EQ(view->chestEpic->txtFree->Text(), "1");
    EXPECT_EQ(view->chestEpic->txtAd->Text(), RefLanguageList::Instance().GetNewLanguage(1005));
    EXPECT_FALSE(view->chestDiamondNew->goMask->ActiveSelf());
    EXPECT_EQ(view->chestDiamondNew->txtAmount->Text(), "40~100");
    EXPECT_EQ(view->chestGold->txtAmount->Text(), "1.44K") << "no talent learned: 1440 gold";
    EXPECT_EQ(view->item2->txtAmount->Text(), "4.32K");
    EXPECT_EQ(view->item3->txtAmount->Text(), "12.96K");
    // Without a key the silver chest shows its price in diamonds.
    EXPECT_EQ(view->chestNormal->txtCost->Text(), "200");
    EXPECT_FALSE(view->goDiamondGrid->ActiveSelf());
    EXPECT_FALSE(view->MiniShop->GameObject().ActiveSelf());
}

// Plain lettering stands on cream: every colour marked inside it must be readable there, as
// the VIP hints of the free and the glory chest are, while the outlined cards keep yellow.
TEST_F(ShopPage, TheVipHintsAreReadableOnTheirBackground) {
    // This is the relative luminance of the WCAG contrast formula: each channel is made linear
    // first, since stored sRGB values are not proportional to light.
    const auto luminance = [](engine::Color c) {
        const auto linear = [](float v) {
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    // This cream has a luminance of about 0.957. Pure yellow has about 0.928, a contrast of (0.957
    // + 0.05) / (0.928 + 0.05), or about 1.03, far below 4.5. A colour passes from about 0.17
    // downwards.
    const float cream = luminance(engine::Color{1.0f, 0xFA / 255.0f, 0xEC / 255.0f, 1.0f});
    // Without a colour mark in these hints the loop below would have nothing to check in them, so
    // their presence is asserted first.
    ASSERT_NE(view->chestFree->countMaxTxt->Text().find("color"), std::string::npos)
        << "the free chest names the VIP level that gives more videos";
    ASSERT_NE(view->chestEpic->vipDesTxt->Text().find("color"), std::string::npos);
    ASSERT_NE(view->chestGold->countMaxTxt->Text().find("<color=yellow>"), std::string::npos)
        << "outlined lettering keeps its yellow";
    std::vector<engine::Label*> labels;
    view->GameObject().GetComponentsInChildren(labels, true);
    int checked = 0;
    for (const engine::Label* label : labels) {
        // Outlined lettering is set off by its outline and not by the background, so it is left
        // out of the contrast check.
        if (label->Style().outlineWidth > 0) continue;
        const engine::MarkedText marked = engine::ParseMarkup(label->Text(), true);
        for (const engine::MarkupFormat& format : marked.formats) {
            // Formats that set no colour carry no value worth comparing with the background.
            if (!format.hasColor) continue;
            const float contrast = (cream + 0.05f) / (luminance(format.color) + 0.05f);
            EXPECT_GE(contrast, 4.5f) << label->GameObject().Name() << ": " << label->Text();
            ++checked;
        }
    }
    // Guards against an empty pass: if no label matched the filters, the loop would have checked
    // nothing and still succeeded.
    EXPECT_GE(checked, 2) << "the free and the glory chest's hints are among the labels looked at";
}

TEST_F(ShopPage, AFreeItemPaysOnceThenCoolsDownAndRefillsAfterMidnight) {
    // Starting from 0 makes the later balance equal to the payment, which can then be held against
    // the 40 to 100 on the card.
    Save::PlayerCurrencyCT.Set(0);
    // A double tap before the video ends asks twice, but one paid video pays once.
    Tap(&view->chestDiamondNew->GameObject());
    // There is one slot for the pending callback, so the second request takes the place of the
    // first, and one payment empties it.
    Tap(&view->chestDiamondNew->GameObject());
    EXPECT_EQ(ads->NowADType(), ADType::Ads_Shop_FreeDiamond);
    EXPECT_EQ(Save::DiamondChestCount.Get(), 5) << "nothing is counted before the video pays";
    ASSERT_TRUE(Pay());
    EXPECT_FALSE(Pay());
    const int paid = Save::PlayerCurrencyCT.Get();
    EXPECT_GE(paid, 40);
    EXPECT_LE(paid, 100);
    EXPECT_EQ(Save::DiamondChestCount.Get(), 4);
    // The clock has not moved since SetUp, so the open is stamped with exactly this time and the
    // countdown starts at the full 120 seconds.
    EXPECT_EQ(Save::DiamondChestTime.Get(), kWednesday);
    EXPECT_TRUE(view->chestDiamondNew->goMask->ActiveSelf());
    EXPECT_EQ(view->chestDiamondNew->txtCountDown->Text(),
              RefLanguageList::ClearSpace(RefLanguageList::Instance().GetNewLanguage(
                  2003, CommonFunction::ParseSecondsToString(120))));
    EXPECT_TRUE(Shop().chestDiamondNew->isGray);

    // A second tap during the spacing asks for nothing and pays nothing.
    Tap(&view->chestDiamondNew->GameObject());
    // The slot was emptied by the payment, so a callback here could only have come from this tap.
    EXPECT_FALSE(ads->RewardCallback);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), paid);

    SetNow(lobby, kWednesday + 120);
    // The spacing is over as soon as the clock is set, but the mask goes only when the ticker
    // runs.
    Tick(2);
    EXPECT_FALSE(view->chestDiamondNew->goMask->ActiveSelf());
    EXPECT_FALSE(Shop().chestDiamondNew->isGray);
    EXPECT_EQ(view->chestDiamondNew->txtCount->Text(), RefLanguageList::Instance().GetNewLanguage(2001, 4));

    // Spent at 23:59; the first tick after midnight refills it.
    Save::DiamondChestCount.Set(0);
    // The stored time is 23:50 and the clock then reads 23:59:30. The 570 seconds between them
    // exceed the spacing, so only the empty count can cause the refusal.
    Save::DiamondChestTime.Set(kMidnight - 600);
    SetNow(lobby, kMidnight - 30);
    Tick(2);
    EXPECT_EQ(Save::DiamondChestCount.Get(), 0);
    Tap(&view->chestDiamondNew->GameObject());
    EXPECT_EQ(Toast(), RefLanguageList::Instance().GetNewLanguage(2017));
    EXPECT_FALSE(ads->RewardCallback);
    // Now it is 00:01 on the next day; no tap or reopening is needed, since the ticker refills the
    // count.
    SetNow(lobby, kMidnight + 60);
    Tick(2);
    EXPECT_EQ(Save::DiamondChestCount.Get(), Save::DiamondChestMaxCount());
}

TEST_F(ShopPage, TheFreeRelicAndTheGoldPayWhatTheyShow) {
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    Tap(&view->chestGold->GameObject());
    ASSERT_TRUE(Pay());
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + 1440);
    EXPECT_EQ(Save::GoldChestCount.Get(), 0);

    Tap(&view->chestRelic->GameObject());
    // The relic is drawn at the tap, before the video pays, so the reward can be read here while
    // it is still pending.
    ASSERT_EQ(Shop().rewardDatas.size(), 1u);
    // The reward's parameter is text and holds the relic's id, so it must be a number for the
    // lookup to work.
    const RelicData* relic = RefRelicList::Instance().Get(std::stoi(Shop().rewardDatas[0].RewardParam));
    ASSERT_NE(relic, nullptr);
    EXPECT_GE(relic->Quality, 1);
    EXPECT_LE(relic->Quality, 3);
    ASSERT_TRUE(Pay());
    EXPECT_EQ(Save::ItemChestCount.Get(), 1);
}

TEST_F(ShopPage, TheSilverChestTakesAKeyThenDiamondsAndRefusesAShortBalance) {
    Save::ChestKey_1.Set(1);
    // The key was written straight to the save, so the page is opened again to draw the cost as
    // keys held over keys needed.
    WndAdShop::Instance().OnOpen();
    EXPECT_EQ(view->chestNormal->txtCost->Text(), "1/1");
    // 150 would not cover the price of 200, so an open that succeeds here can only have been paid
    // with the key.
    Save::PlayerCurrencyCT.Set(150);
    Tap(view->chestNormal->btnOpen.TryGet());
    EXPECT_EQ(Save::ChestKey_1.Get(), 0);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 150) << "the key paid";
    EXPECT_EQ(view->chestNormal->txtCost->Text(), "200");

    Tap(view->chestNormal->btnOpen.TryGet());
    EXPECT_EQ(Toast(), RefLanguageList::Instance().GetNewLanguage(1010));
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 150);

    // 450 - 200 = 250; with no key left the diamonds pay.
    Save::PlayerCurrencyCT.Set(450);
    Tap(view->chestNormal->btnOpen.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 250);
}

TEST_F(ShopPage, TheGloryChestOpensFreeThenTwoVideosCutItsWait) {
    const int videos = Save::FreeBigChestCount.Get();
    // The first open needs a video although it is free. It uses the one free open and one of the
    // day's videos, and starts the wait of a day.
    Tap(view->chestEpic->btnAd.TryGet());
    EXPECT_EQ(ads->NowADType(), ADType::Ads_Shop_FreeChestGlory);
    ASSERT_TRUE(Pay());
    EXPECT_EQ(Save::EpicChestCount.Get(), 0);
    EXPECT_EQ(Save::EpicChestTime.Get(), kWednesday);
    EXPECT_EQ(Save::FreeBigChestCount.Get(), videos - 1);
    // The label now offers a cut of 12 hours instead of a free open.
    EXPECT_EQ(view->chestEpic->txtAd->Text(), RefLanguageList::Instance().GetNewLanguage(2253, 12));
    EXPECT_TRUE(view->chestEpic->goMask->ActiveSelf());
    EXPECT_FALSE(Shop().chestEpic->isGray) << "the two-button chest never greys";
    EXPECT_EQ(redDot, "2") << "free silver still ready, the video still shown";

    // Each video moves the stored time back 43200 seconds: from Wednesday 10:00 to Tuesday 22:00,
    // then to Tuesday 10:00. A whole day has then passed, and the free open returns.
    for (int cut = 0; cut < 2; ++cut) {
        Tap(view->chestEpic->btnAd.TryGet());
        ASSERT_TRUE(Pay());
    }
    EXPECT_EQ(Save::EpicChestTime.Get(), kWednesday - 86400);
    EXPECT_EQ(Save::EpicChestCount.Get(), 1) << "two cuts make it free again";
    EXPECT_EQ(Save::FreeBigChestCount.Get(), videos - 1) << "the cuts use no daily count";

    Save::FreeBigChestCount.Set(0);
    // The count was changed behind the page's back, so the state must be refreshed before the
    // button and the dot can follow.
    Shop().RefreshChestState();
    EXPECT_FALSE(view->chestEpic->btnAd->ActiveSelf());
    // Without a glory video only the silver chest still counts.
    EXPECT_EQ(redDot, "1");
}

// The glory chest's video label, free or cutting the wait, in every language and at the window
// sizes of a phone and of the full screen: inside its own button, clear of "Open" beside it.
TEST_F(ShopPage, TheGloryChestsVideoLabelKeepsInsideItsButton) {
    auto& epic = *view->chestEpic;
    ASSERT_TRUE(epic.txtAd && epic.btnAd && epic.btnOpen);
    const auto box = [](const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->WorldRect();
    };
    for (const char* language : {"English", "Chinese", "Chinese2"}) {
        // The language is set before the broadcast, because listeners read it when they redraw.
        // The font follows, so the measured glyphs are those of that language.
        SystemLanguage.Set(language);
        Messenger::Broadcast(MessengerEvent::RefreshLocalText);
        epic.txtAd->SetFont(test_windows::DisplayFont(language));
        for (const int free : {1, 0}) {
            // Opened free just now, the wait is a day; else the chest is free.
            Save::EpicChestCount.Set(free);
            // With no free open and a stored time of now, the wait is the whole day, which brings
            // up the longer label about cutting 12 hours. Both wordings are thus measured.
            Save::EpicChestTime.Set(free ? 0 : kWednesday);
            Shop().RefreshChestState();
            ASSERT_EQ(epic.txtAd->Text(), free ? RefLanguageList::Instance().GetNewLanguage(1005)
                                               : RefLanguageList::Instance().GetNewLanguage(2253, 12));
            test_windows::AtEachWindowScale([&](const float scale) {
                // A new scale changes the layout only on a rebuild; measuring before it would read
                // the sizes of the previous scale.
                engine::UiSystem::Current().RebuildNow();
                SCOPED_TRACE(std::string(language) + ", " + epic.txtAd->Text() + ", raster scale " +
                             std::to_string(scale));
                const engine::Rect ink = test_windows::InkRect(*epic.txtAd);
                // An empty label would fit inside any button, so something must actually be drawn.
                EXPECT_GT(ink.width, 0.0f);
                EXPECT_GE(test_windows::Inset(ink, box(*epic.btnAd)), 0.0f);
                EXPECT_GE(test_windows::Clearance(ink, box(*epic.btnOpen)), 0.0f);
                // A label could also fit by shrinking, so its size must stay at or above the
                // smallest allowed.
                EXPECT_GE(epic.txtAd->Layout().fontSize, engine::kSmallestLabelSize);
            });
        }
    }
}

TEST_F(ShopPage, APackAsksThenSpendsDiamondsForGold) {
    Save::PlayerCurrencyCT.Set(250);
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    Tap(view->item2->btnBuy.TryGet());
    EXPECT_TRUE(WndNewConfirmation3::Instance().isOpen);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 250) << "nothing before yes";
    // The purchase goes through only on this tap: 250 - 200 = 50 diamonds, and 3 * 1440 = 4320
    // gold.
    Tap(confirm->btnYes.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 50);
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + 4320);

    // The big pack is beyond the balance: refused, nothing spent or added.
    Tap(view->item3->btnBuy.TryGet());
    // The question appears even when the balance is short; the balance of 50 is held against the
    // 500 only after yes.
    Tap(confirm->btnYes.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 50);
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + 4320);
    EXPECT_EQ(Toast(), RefLanguageList::Instance().GetNewLanguage(1010));
}

TEST_F(ShopPage, AChangeOfLanguageRedrawsEveryWidgetTheFreeRelicIncluded) {
    SystemLanguage.Set("Chinese");
    Messenger::Broadcast(MessengerEvent::RefreshLocalText);
    EXPECT_EQ(view->chestRelic->txtTitle->Text(), RefLanguageList::Instance().GetNewLanguage(2261));
    // The literal text is checked besides the table's answer, since a lookup that fell back to
    // another language would agree with itself.
    EXPECT_EQ(view->chestRelic->txtTitle->Text(), "随机遗物");
    EXPECT_EQ(view->chestNormal->txtTitle->Text(), "白银宝箱");
    EXPECT_EQ(view->txtTitleDaily->Text(), "每日礼包");
}

TEST_F(ShopPage, TheMiniShopPaysThroughThePagePlacementsAndSharesTheirCounts) {
    Tap(view->btnMiniShop.TryGet());
    WndMiniShop& mini = *view->MiniShop;
    ASSERT_TRUE(mini.GameObject().ActiveSelf());
    // One frame is run after the mini shop is shown, before its chest is expected to exist.
    lobby.game.World().Step();
    ASSERT_TRUE(mini.chestGold);
    Tap(&mini.chestGoldMono->GameObject());
    EXPECT_EQ(ads->NowADType(), ADType::Ads_Shop_FreeGold);
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    ASSERT_TRUE(Pay()) << "the video is started and pays";
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + 1440);
    EXPECT_EQ(Save::GoldChestCount.Get(), 0);
    // The mini shop greys its own chest as soon as the video pays, whereas the page's chest
    // follows with the ticker, hence the ticks before it is checked.
    EXPECT_TRUE(mini.chestGoldMono->goMask->ActiveSelf());
    Tick(2);
    EXPECT_TRUE(view->chestGold->goMask->ActiveSelf()) << "the page's gold shows the same spacing";
    EXPECT_EQ(view->chestGold->txtCount->Text(), RefLanguageList::Instance().GetNewLanguage(2001, 0));

    const struct {
        WndItemTreasureChestMono* chest;
        ADType placement;
    } others[] = {{mini.chestDiamondMono.TryGet(), ADType::Ads_Shop_FreeDiamond},
                  {mini.chestItemMono.TryGet(), ADType::Ads_Shop_FreeRelic},
                  {mini.chestExpMono.TryGet(), ADType::Ads_Shop_FreeExp}};
    for (const auto& other : others) {
        // Cleared before each tap, so that a callback found afterwards must belong to this chest
        // and not to the one before.
        ads->RewardCallback = {};
        Tap(&other.chest->GameObject());
        EXPECT_EQ(ads->NowADType(), other.placement);
        EXPECT_TRUE(ads->RewardCallback);
    }

    // The red point follows the four items: lit while one is ready.
    EXPECT_TRUE(view->btnMiniShopRedPoint->ActiveSelf());
    for (const shop_rules::FreeItem& item : shop_rules::FreeItems()) {
        item.count->Set(0);
        // Ten minutes ago is past the spacing but on the same day, so no refill comes and the
        // empty counts alone put the point out.
        item.time->Set(kWednesday - 600);
    }
    Tick(2);
    EXPECT_FALSE(view->btnMiniShopRedPoint->ActiveSelf());
}

TEST_F(ShopPage, TheTickerIsKeptOnceAcrossBindingsAndEndsWithItsView) {
    EXPECT_EQ(ShopTickers(), 1);
    // The first view is still alive here, so binding again without ending the old ticker would
    // leave two running.
    WndAdShopMono* again = Bind();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ShopTickers(), 1) << "a second binding replaces the ticker";
    again->OpenAsMdiWnd();
    // Holding the timer keeps it alive after the shop lets go of it, so its end can still be read.
    const std::shared_ptr<Timer> tick = Shop().timer;
    engine::Destroy(again->GameObject());
    engine::Destroy(view->GameObject());
    // The ticker ends while frames run, so it must be given some after both views are destroyed.
    Tick(2);
    EXPECT_TRUE(tick->IsFinish());
    EXPECT_EQ(ShopTickers(), 0);
}

TEST_F(ShopPage, TheLobbyButtonOpensGloryThenSilverAndComesBackWhenTheCountsRefill) {
    WndItemAdsChestMono* button = BuildLobbyButton();
    ASSERT_NE(button, nullptr);
    WndItemAdsChestMono& chest = *button;
    ASSERT_TRUE(chest.goRoot);
    WndItemAdsChestMono::RefreshLocalTextIn(main->GameObject());
    EXPECT_EQ(chest.txtChest->Text(), RefLanguageList::Instance().GetNewLanguage(1005));
    EXPECT_TRUE(chest.goChestEpic->ActiveSelf());
    EXPECT_TRUE(chest.goRedPoint->ActiveSelf());

    Tap(chest.goRoot.TryGet());
    EXPECT_EQ(ads->NowADType(), ADType::Ads_Shop_FreeChestGlory);
    ASSERT_TRUE(Pay());
    // The button is refreshed by hand, so the check does not depend on when it would next refresh
    // itself.
    chest.RefreshChestState();
    EXPECT_TRUE(chest.goChestFree->ActiveSelf());
    EXPECT_FALSE(chest.goChestEpic->ActiveSelf());

    Tap(chest.goRoot.TryGet());
    EXPECT_EQ(ads->NowADType(), ADType::Ads_Shop_FreeChestSilver);
    ASSERT_TRUE(Pay());
    chest.RefreshChestState();
    // The silver chest was opened at the clock's present time and its count is below the maximum,
    // so the full 120 seconds show.
    EXPECT_EQ(chest.txtCountDown->Text(), "00:02:00");
    ads->RewardCallback = {};
    Tap(chest.goRoot.TryGet());
    EXPECT_FALSE(ads->RewardCallback) << "no video during the spacing";
    EXPECT_EQ(Toast(), RefLanguageList::Instance().GetNewLanguage(
                           2003, CommonFunction::ParseSecondsToString(chest.coolSec)));

    // The free glory open is already used, so with no silver left either there is nothing to offer
    // and the button hides.
    Save::FreeGoldChestCount.Set(0);
    chest.RefreshChestState();
    EXPECT_FALSE(chest.goRoot->ActiveSelf());
    // The next day the silver chests are back, and so is the button.
    SetNow(lobby, kMidnight + 60);
    // The page's ticker refills the saved counts, and the refresh after it makes the button read
    // them. The glory chest was opened 14 hours and 1 minute ago, short of its day, so the silver
    // chest shows.
    Tick(2);
    chest.RefreshChestState();
    EXPECT_TRUE(chest.goRoot->ActiveSelf());
    EXPECT_TRUE(chest.goChestFree->ActiveSelf());
}

// The free glory open came back (two cuts), but the day's glory videos are spent: the page
// hides its video button, and the lobby button used to open the chest anyway, taking the
// day's count below 0.
TEST_F(ShopPage, TheLobbyButtonOffersNoGloryChestOnceTheDaysVideosAreSpent) {
    WndItemAdsChestMono* button = BuildLobbyButton();
    ASSERT_NE(button, nullptr);
    WndItemAdsChestMono& chest = *button;
    // No videos are left while the free glory open is still there, the pair of values under which
    // only silver may be offered.
    Save::FreeBigChestCount.Set(0);
    // Without a glory open in hand the silver chest would show for another reason, and the test
    // would prove nothing.
    ASSERT_GT(Save::EpicChestCount.Get(), 0);
    chest.RefreshChestState();
    EXPECT_FALSE(chest.goChestEpic->ActiveSelf());
    EXPECT_TRUE(chest.goChestFree->ActiveSelf()) << "the free silver chest instead";

    Tap(chest.goRoot.TryGet());
    EXPECT_EQ(ads->NowADType(), ADType::Ads_Shop_FreeChestSilver);
    ASSERT_TRUE(Pay());
    EXPECT_EQ(Save::FreeBigChestCount.Get(), 0);
    EXPECT_EQ(Save::EpicChestCount.Get(), 1) << "the glory open waits for tomorrow's videos";

    ads->RewardCallback = {};
    // The handler is called directly, since the page hides its button in this state; the refusal
    // must therefore lie in the handler as well.
    Shop().FreeEpicChestOnClick();
    EXPECT_FALSE(ads->RewardCallback) << "no glory video without one left today";
    EXPECT_EQ(Save::FreeBigChestCount.Get(), 0);
}

}  // namespace
}  // namespace game
