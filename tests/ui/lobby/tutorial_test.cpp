/*
 * Walks the lobby's tutorial layer through its guides by tapping what it highlights, and checks
 * what is lifted, what is saved and when the layer closes. HandGuideLevel carries the main chain:
 * 6 for the chest, 8 for the new weapon, 9 for the upgrade, 10 for the relic and 11 once that is
 * done, while the talent, endless and extra weapon guides keep flags of their own. A test sets
 * this saved state first, then opens the layer and calls a guide's first step directly, because
 * the lobby's tabs are not there to lead to it. The windows and the saved data are shared
 * instances, so every test and every case in a loop builds a fresh world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets.h"
#include "profile/common/common_inventory.h"
#include "profile/items/talent_data.h"
#include "profile/save/keys_gear.h"
#include "profile/save/keys_progress.h"
#include "profile/save/keys_shop.h"
#include "ui/framework/view_builder.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/gear_world.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/gear/upgrade/feed_model.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/lobby/scroll_panel.h"
#include "ui/lobby/wnd_challenge.h"
#include "ui/lobby/wnd_toutorial.h"

namespace game {
namespace {

namespace GDM = GameDataManager;
using Guide = WndToutorial::GuideType;

/// A click as the pointer routing delivers it: to every click handler of the first object at
/// or above `object` that has one.
void Tap(engine::GameObject* object) {
    engine::GameObject* target = engine::FindHandler<engine::PointerClickHandler>(object);
    // The message copes with a null object, which has no name to print. As in any helper, the
    // failed assertion ends only this function and not the test that called it.
    ASSERT_NE(target, nullptr) << (object ? object->Name() : "null") << " takes no click";
    engine::PointerEventData data;
    engine::ExecuteOn<engine::PointerClickHandler>(
        target, [&](engine::PointerClickHandler& h) { h.OnPointerClick(data); });
}

/// The tutorial's layer and the hero panel on their shipped layouts, in the shipped lobby.
class TutorialWorld {
public:
    // The gear world is a member and so stands complete before this body runs. The layer is
    // initialised here but not opened, which lets a test set its progress first.
    TutorialWorld() {
        layer = BuildView<WndToutorialMono>("UI/Layouts/Lobby/WndToutorial", nullptr);
        Tutorial().OnInit(layer);
        panel = gear.OpenRelicPanel();
    }

    static WndToutorial& Tutorial() { return WndToutorial::Instance(); }
    // Turns seconds into steps at 60 a second. The product is cut to a whole number and one is
    // added, so the count always exceeds the time asked for: 0.5 gives 31 steps and 2.5 gives 151.
    void Step(float seconds) { gear.lobby.game.World().Run(static_cast<int>(seconds * 60) + 1); }
    /// Opens the layer as a guide would, without its tab step.
    void OpenLayer() {
        Tutorial().OnOpen();
        ASSERT_TRUE(Tutorial().isOpen);
    }
    /// Taps what the current highlight takes its press on.
    void Press() {
        // The object that takes the press is asked for separately from the lifted copy, whose name
        // Copied reports.
        engine::GameObject* press = Tutorial().CurrentPress();
        ASSERT_NE(press, nullptr) << "no highlight is up";
        Tap(press);
    }
    // An empty string stands for no copy, so a test can compare names without checking for null.
    std::string Copied() const {
        engine::GameObject* copy = WndToutorial::Instance().CurrentCopy();
        return copy ? copy->Name() : std::string();
    }
    float BoxY() const {
        return layer->newWndRoot->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    }
    bool BoxShown() const { return layer->newWndRoot->ActiveSelf(); }
    // Dereferences without a check; it relies on the relic panel that the constructor opened.
    WndEquipUpgrade& Upgrade() const { return *WndRelicPanel::Instance().EquipUpgrade(); }

    gear_test::GearWorld gear;
    WndToutorialMono* layer = nullptr;
    WndRelicPanelMono* panel = nullptr;
};

// Sets the saved tutorial step and the player's current level. The guides read both, so this comes
// before anything that asks for or starts one.
void Progress(int step, int level) {
    HandGuideLevel.Set(step);
    GDM::CurrentLevel.Set(level);
}

// The rows fix the order of precedence: the chain's steps come first, then the endless guide, the
// talent and last the extra weapon. At step 11 and level 40 with nothing done the endless guide is
// due; with that done it is the talent; with both done it is the extra weapon, but only on page 1
// and from VIP 2.
TEST(LobbyTutorial, TheDueGuideFollowsTheStepTheFlagsAndTheLevels) {
    const struct {
        const char* name;
        int step;
        int level;
        int endlessDone;
        int talentDone;
        int page;
        int vip;
        std::optional<Guide> due;
    } cases[] = {
        {"after the fight tutorial: the chest", 6, 1, 0, 0, 2, 0, Guide::OpenChest},
        {"after the chest: the new weapon", 8, 1, 0, 0, 2, 0, Guide::UseNewEqiup},
        {"the upgrade", 9, 1, 0, 0, 2, 0, Guide::UpgradeWeapon},
        {"the relic", 10, 1, 0, 0, 2, 0, Guide::UseNewRelic},
        {"the chain before the talent, whatever the level", 9, 99, 0, 0, 1, 5, Guide::UpgradeWeapon},
        // 7 is never written; the talent's unlock level is missing here and counts as 0.
        {"step 7 leaves only the talent", 7, 1, 0, 0, 2, 0, Guide::LearnTalent},
        {"the endless guide once the level reaches its unlock", 11, 40, 0, 0, 2, 0,
         Guide::FirstEndlessBattle},
        {"below the endless unlock the talent comes next", 11, 39, 0, 0, 2, 0, Guide::LearnTalent},
        {"the endless guide done", 11, 40, 1, 0, 2, 0, Guide::LearnTalent},
        {"the extra weapon on page 1 at VIP 2", 11, 40, 1, 1, 1, 2, Guide::UseExtraWeapon},
        {"not at VIP 1", 11, 40, 1, 1, 1, 1, std::nullopt},
        {"not on another page", 11, 40, 1, 1, 2, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lobby_test::LobbyWorld world;
        Progress(c.step, c.level);
        WndToutorial::FirstEndlessGuide.Set(c.endlessDone);
        GDM::TalentFirst.Set(c.talentDone);
        GDM::VIP_Level.Set(c.vip);
        ScrollPanel::nowScrollIndex() = c.page;
        EXPECT_EQ(WndToutorial::DueGuide(), c.due);
    }
    {
        // Relies on a new world starting from unset flags: the last row above left TalentFirst at
        // 1, which would hide the talent guide expected here.
        lobby_test::LobbyWorld world;
        // Level 39 is one short of the endless unlock, so the talent is the only guide that can be
        // due.
        Progress(11, 39);
        TalentData::Instance().Unlock(1);
        EXPECT_EQ(WndToutorial::DueGuide(), Guide::LearnTalent) << "an unlocked talent is not a learned one";
        TalentData::Instance().Upgrade(1);
        EXPECT_EQ(WndToutorial::DueGuide(), std::nullopt)
            << "the free first talent is not offered once a talent was bought";
    }
    {
        lobby_test::LobbyWorld world;
        Progress(11, 40);
        // With the talent marked as done, nothing stands behind the endless guide, and its going
        // away shows as no guide at all.
        GDM::TalentFirst.Set(1);
        ASSERT_EQ(WndToutorial::DueGuide(), Guide::FirstEndlessBattle);
        // The stored time alone withdraws the guide; FirstEndlessGuide has not been set.
        GDM::EndlessTime.Set(1'800'000'000);
        EXPECT_EQ(WndToutorial::DueGuide(), std::nullopt)
            << "the first endless run is not offered once the endless page started one";
    }
    lobby_test::LobbyWorld world;
    Progress(11, 40);
    WndToutorial::FirstEndlessGuide.Set(1);
    GDM::TalentFirst.Set(1);
    GDM::VIP_Level.Set(2);
    // The other values match the row where the extra weapon is due, so this flag alone makes the
    // difference.
    GDM::UseExtraWeaponFirst.Set(1);
    ScrollPanel::nowScrollIndex() = 1;
    EXPECT_EQ(WndToutorial::DueGuide(), std::nullopt) << "the extra weapon guide is done for good";
}

TEST(LobbyTutorial, TheLayerShutsTheLobbyOffAsPlainlyAsAPopupsBackdrop) {
    // A guide can open as a chest's window closes, while the player goes on to something else:
    // the lobby under the layer must look as inactive as it is, not merely tinted.
    TutorialWorld world;
    engine::Transform* blocker = world.layer->Transform().Find("Blocker");
    ASSERT_NE(blocker, nullptr);
    auto* dim = blocker->GameObject().GetComponent<engine::Graphic>();
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->RaycastTarget()) << "presses outside the lifted copy stay off the lobby";
    // The expected colour is read from the theme and not written out here, so a change of the
    // popups' dim must reach the layer as well.
    const engine::Theme* theme = engine::Resources::Current().Load<engine::Theme>("UI/Theme");
    ASSERT_NE(theme, nullptr);
    const engine::Color popupDim = theme->ColorNamed("dim").value_or(engine::Color{});
    EXPECT_FLOAT_EQ(dim->Color().a, popupDim.a);
    EXPECT_TRUE(dim->Color() == popupDim) << "the popups' violet";
}

// This world has the gear panel but no lobby tabs, so the guide that CheckStep picks for step 6
// cannot go to its page. The step must stay at 6, or the player would lose the chest guide without
// having seen it.
TEST(LobbyTutorial, AGuideWhoseTabIsMissingClosesAndStaysDue) {
    TutorialWorld world;
    Progress(6, 10);
    WndToutorial::CheckStep();
    EXPECT_FALSE(WndToutorial::Instance().isOpen);
    EXPECT_EQ(HandGuideLevel.Get(), 6);
    EXPECT_EQ(WndToutorial::DueGuide(), Guide::OpenChest);
}

TEST(LobbyTutorial, TheNewWeaponIsWornAndTheChainGoesOnThroughTheUpgradeToTheRelic) {
    TutorialWorld world;
    Progress(8, 10);
    // The weapon has to be owned before the panel's list is refreshed, since the chooser opened
    // later needs a row to offer.
    const EquipPtr dirk = world.gear.GiveEquip(WndToutorial::FristWeaponId);
    WndRelicPanel::Instance().RefreshEquipData();
    world.OpenLayer();
    WndToutorial& tutorial = world.Tutorial();

    // The argument picks the way on from the slot: with true the next highlight is the change
    // button, with false, as in the upgrade tests, it is the quick fill.
    tutorial.WeaponSlotStep(true);
    EXPECT_EQ(world.Copied(), "equipItem_SubWeapon_1");
    EXPECT_FLOAT_EQ(world.BoxY(), -300);
    world.Press();
    ASSERT_TRUE(world.Upgrade().IsShown());
    EXPECT_EQ(world.Copied(), "changeBtn");
    // The change button opens the chooser. The text box hides while the guide waits for the list,
    // and half a second is enough for the first row's button to be lifted.
    world.Press();
    EXPECT_FALSE(world.BoxShown());
    world.Step(0.5f);
    ASSERT_EQ(world.Copied(), "equipBtn") << "the chooser's first row";
    // The step is not saved until the equip button is pressed, so a player who leaves at the
    // chooser still has this guide due.
    EXPECT_EQ(HandGuideLevel.Get(), 8);
    world.Press();
    EXPECT_EQ(HandGuideLevel.Get(), 9);
    EXPECT_EQ(WndRelicPanel::Instance().GetEquipItem("SubWeapon_1")->_selfEquipInfo->UniID, dirk->UniID);
    ASSERT_TRUE(world.Upgrade().IsShown()) << "the upgrade panel stays on the weapon just worn";
    EXPECT_EQ(world.Upgrade().equipInfo->UniID, dirk->UniID);

    EXPECT_EQ(world.Copied(), "fastPutBtn");
    world.Press();
    // Nothing else is owned to feed: the guide goes straight on to the close.
    EXPECT_EQ(world.Copied(), "closeBtn");
    // With no feed done, it is the press on the close button that moves the step from 9 to 10.
    world.Press();
    EXPECT_EQ(HandGuideLevel.Get(), 10);
    EXPECT_FALSE(world.Upgrade().IsShown());
    EXPECT_EQ(world.Copied(), "relicItem_1");
    EXPECT_TRUE(tutorial.isOpen) << "the chain runs on without closing the layer";
}

TEST(LobbyTutorial, TheGuidedUpgradeFeedsWhatTheQuickFillPutIn) {
    // A player who left the first fight holds no whetstone: the material upgrade is greyed,
    // and the guide's upgrade is the feed of the pieces that the quick fill put in.
    TutorialWorld world;
    Progress(9, 1);
    // Three copies of one weapon: the first is worn and the other two are left as food. UniID
    // tells the copies apart in the checks below.
    const EquipPtr worn = world.gear.GiveEquip(WndToutorial::FristWeaponId);
    CommonFunction::UseEquip("SubWeapon_1", worn->Id);
    world.gear.GiveEquip(WndToutorial::FristWeaponId);
    world.gear.GiveEquip(WndToutorial::FristWeaponId);
    WndRelicPanel::Instance().RefreshEquipData();
    world.OpenLayer();
    world.Tutorial().WeaponSlotStep(false);
    world.Press();
    WndEquipUpgrade& upgrade = world.Upgrade();
    ASSERT_TRUE(upgrade.IsShown());
    ASSERT_TRUE(upgrade.equipInfo);
    ASSERT_EQ(upgrade.equipInfo->UniID, worn->UniID);
    // Level, experience and the number of pieces are noted now because the feed changes them in
    // place.
    const int levelBefore = upgrade.equipInfo->Level;
    const int expBefore = upgrade.equipInfo->Exp;
    const size_t ownedBefore = WndRelicPanel::Instance().equipInfos.size();
    ASSERT_EQ(world.Copied(), "fastPutBtn");
    world.Press();
    ASSERT_EQ(world.Copied(), "feedBtn") << "the hand points at a button that acts";
    EXPECT_TRUE(upgrade.FeedCanAct());
    EXPECT_EQ(world.layer->txtWndDes->Text(), "Now tap Feed!");
    world.Press();
    EXPECT_EQ(world.Copied(), "") << "no close while the bar runs";
    // Gives the bar time to run out; only then does the guide offer the close button.
    world.Step(3.0f);
    ASSERT_EQ(world.Copied(), "closeBtn");
    // Here the feed itself has moved the step on, before the close button is pressed.
    EXPECT_EQ(HandGuideLevel.Get(), 10);
    EXPECT_EQ(upgrade.equipInfo->UniID, worn->UniID);
    // Either gain counts, because a piece that rises a level may be left with less experience than
    // before.
    EXPECT_TRUE(upgrade.equipInfo->Level > levelBefore || upgrade.equipInfo->Exp > expBefore);
    // The panel keeps its own list, which has to be refreshed before its size can show the loss.
    WndRelicPanel::Instance().RefreshEquipData();
    EXPECT_LT(WndRelicPanel::Instance().equipInfos.size(), ownedBefore) << "the fed pieces were eaten";
}

TEST(LobbyTutorial, TheGuidedUpgradeIsSkippedWhenNothingIsFed) {
    TutorialWorld world;
    Progress(9, 1);
    const EquipPtr worn = world.gear.GiveEquip(WndToutorial::FristWeaponId);
    CommonFunction::UseEquip("SubWeapon_1", worn->Id);
    WndRelicPanel::Instance().RefreshEquipData();
    world.OpenLayer();
    world.Tutorial().WeaponSlotStep(false);
    world.Press();
    ASSERT_TRUE(world.Upgrade().IsShown());
    ASSERT_FALSE(feed::AnyFilled(world.Upgrade().Slots()));
    // Called directly, with the slots checked to be empty, to reach the step that would point at
    // the feed button. It must fall through to the close button and leave the step at 9, as no
    // upgrade took place.
    world.Tutorial().UpgradeStep();
    EXPECT_FALSE(world.Upgrade().FeedCanAct());
    EXPECT_EQ(world.Copied(), "closeBtn") << "no hand on a feed button with nothing to feed";
    EXPECT_EQ(HandGuideLevel.Get(), 9);
}

TEST(LobbyTutorial, AHiddenUpgradeButtonSkipsToTheRelic) {
    TutorialWorld world;
    Progress(9, 10);
    world.OpenLayer();
    world.Tutorial().WeaponSlotStep(false);
    world.Press();
    ASSERT_TRUE(world.Upgrade().IsShown());
    // Hidden before the step runs, so there is nothing to lift. The guide counts the upgrade as
    // done, 9 to 10, and goes on to the relic slot, so the chain cannot get stuck here.
    world.Upgrade().fastPutBtn->SetActive(false);
    world.Tutorial().FastPutStep();
    EXPECT_EQ(HandGuideLevel.Get(), 10);
    EXPECT_EQ(world.Copied(), "relicItem_1");
}

TEST(LobbyTutorial, AnEmptyChooserIsGivenUpAfterThreeSecondsAndTheChainMovesOn) {
    const struct {
        const char* name;
        bool relic;
        int from;
        int to;
    } cases[] = {{"the equipment chooser", false, 8, 9}, {"the relic chooser", true, 10, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialWorld world;
        Progress(c.from, 10);
        // Nothing to list: every weapon is worn, and the free relic went out before.
        WndToutorial::AddRelicOnce.Set(1);
        world.OpenLayer();
        WndRelicPanel& panel = WndRelicPanel::Instance();
        if (c.relic) {
            // The chooser is opened by hand and the waiting step is started after it, in place of
            // the taps that would lead here.
            panel.RelicChosenList()->OnOpen(RelicType::Flower);
        } else {
            panel.EquipChosenList()->OnOpen(EquipType::SubWeapon, "SubWeapon_1");
        }
        c.relic ? world.Tutorial().WaittingRelicList() : world.Tutorial().WaittingEquipList();
        // The two waits sit on either side of the limit: 151 steps are about 2.5 seconds and still
        // waiting, and 61 more make about 3.5, by which time the layer and the chooser are closed
        // and the step has moved on.
        world.Step(2.5f);
        EXPECT_TRUE(world.Tutorial().isOpen) << "still waiting";
        EXPECT_EQ(HandGuideLevel.Get(), c.from);
        world.Step(1.0f);
        EXPECT_FALSE(world.Tutorial().isOpen);
        EXPECT_EQ(HandGuideLevel.Get(), c.to);
        EXPECT_FALSE(c.relic ? panel.RelicChosenList()->IsShown() : panel.EquipChosenList()->IsShown());
    }
}

TEST(LobbyTutorial, TheFreeRelicIsGivenOnceAndWornFromTheChooser) {
    TutorialWorld world;
    Progress(10, 10);
    world.OpenLayer();
    // Reads the panel's own list at each call, so RefreshRelicInfo has to run before every count
    // that follows a gift.
    auto owned = [] { return WndRelicPanel::Instance().relicInfos.size(); };
    const size_t before = owned();
    world.Tutorial().RelicSlotStep();
    world.gear.lobby.game.World().Step();
    WndRelicPanel::Instance().RefreshRelicInfo();
    EXPECT_EQ(owned(), before + 1);
    // This saved flag is what keeps the second RelicSlotStep from giving another relic. The empty
    // chooser test sets it beforehand for the same reason.
    EXPECT_EQ(WndToutorial::AddRelicOnce.Get(), 1);
    // The guide starting again gives nothing more.
    world.Tutorial().RelicSlotStep();
    WndRelicPanel::Instance().RefreshRelicInfo();
    EXPECT_EQ(owned(), before + 1);

    world.Press();
    world.Step(0.5f);
    ASSERT_EQ(world.Copied(), "equipBtn");
    world.Press();
    // The relic is the chain's last step: the step goes from 10 to 11 and, unlike after the
    // weapon, the layer closes.
    EXPECT_EQ(HandGuideLevel.Get(), 11);
    EXPECT_FALSE(world.Tutorial().isOpen);
    EXPECT_FALSE(WndRelicPanel::Instance().RelicChosenList()->IsShown());
    EXPECT_NE(GDM::PlayerRelicData.Get(), "{}") << "the relic is worn";
}

TEST(LobbyTutorial, AHandBelowItsCopyPointsFromNoFurtherThanTheCopysLowerEdge) {
    // Both steps put the hand further below than their slot reaches (the relic slot's by about
    // a hand's length): it is lifted until its fingertip meets the slot's lower edge.
    for (const bool relic : {true, false}) {
        SCOPED_TRACE(relic ? "relic slot" : "weapon slot");
        TutorialWorld world;
        Progress(relic ? 10 : 8, 10);
        world.gear.GiveEquip(WndToutorial::FristWeaponId);
        WndRelicPanel::Instance().RefreshEquipData();
        world.OpenLayer();
        if (relic) {
            world.Tutorial().RelicSlotStep();
        } else {
            world.Tutorial().WeaponSlotStep(true);
        }
        const engine::Rect copy =
            world.Tutorial().CurrentCopy()->GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Rect hand = world.layer->rectPoint->WorldRect();
        // A world rectangle's y is its lower edge, so adding the height gives the hand's upper
        // edge, where the fingertip is. It must meet the lower edge of the copy to within half a
        // unit.
        const float tip = hand.y + hand.height;
        EXPECT_NEAR(tip, copy.y, 0.5f);
    }
}

TEST(LobbyTutorial, TheGuidedTalentLevelIsFreeAndPaidOnceForADoubleTap) {
    TutorialWorld world;
    Progress(11, 10);
    // The talent page must be bound and open before the guide starts, as the guide lifts the
    // upgrade button from one of its rows.
    auto* page = world.gear.Bind<WndTrain, WndTrainMono>("UI/Layouts/Lobby/WndTrain");
    ASSERT_NE(page, nullptr);
    WndTrain::Instance().OnOpen();
    world.OpenLayer();
    const int gold = GDM::PlayerCurrencyGD.Get();
    const int id = WndTrain::Instance().lstTrains.front()->Data()->ID;
    const int level = TalentData::Instance().GetInfo(id)->Level;

    world.Tutorial().TalentRowStep();
    engine::GameObject* press = world.Tutorial().CurrentPress();
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(world.Copied(), "btnUpgrade");
    // The second tap of a double tap reaches the button before anything redraws.
    auto* button = press->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // No world step runs between the two clicks, so both reach the same button. The first takes
    // the free level; the second must neither add a level nor spend gold, hence exactly one level
    // more and the same gold.
    button->Click();
    button->Click();
    EXPECT_EQ(TalentData::Instance().GetInfo(id)->Level, level + 1);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), gold);
    EXPECT_EQ(GDM::TalentFirst.Get(), 1);
    EXPECT_FALSE(world.Tutorial().isOpen);
}

TEST(LobbyTutorial, TheEndlessEntryIsTheFirstUncoveredOneAndItsRunIsFree) {
    const struct {
        const char* name;
        int open;  // the entry left uncovered, or -1 for none
        int chosen;
        float boxY;
    } cases[] = {
        {"every entry covered: the first", -1, 0, -400},
        {"a low entry has the box above it", 3, 3, 600},
        {"the second entry", 1, 1, -400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialWorld world;
        Progress(11, 40);
        auto* page = world.gear.Bind<WndChallenge, WndChallengeMono>("UI/Layouts/Lobby/WndChallenge");
        ASSERT_NE(page, nullptr);
        WndChallenge::Instance().OnOpen();
        // Covers every entry except the open one. With open at -1 no index matches, so all four or
        // however many entries are covered and the guide falls back on the first.
        for (size_t i = 0; i < page->ChallengeItems.size(); ++i)
            page->ChallengeItems[i]->UnUseMask->SetActive(static_cast<int>(i) != c.open);
        world.OpenLayer();
        world.Tutorial().EndlessEntryStep();
        EXPECT_EQ(world.Copied(), "ChallengeItem" + std::to_string(c.chosen));
        EXPECT_FLOAT_EQ(world.BoxY(), c.boxY);
        // On every row the hand stands under the copied fight button, its fingertip at the
        // button's lower edge.
        engine::Transform* fight = world.Tutorial().CurrentCopy()->Transform().Find("Btn_Fight");
        ASSERT_NE(fight, nullptr);
        const engine::Rect button = fight->GameObject().GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Rect hand = world.layer->rectPoint->WorldRect();
        EXPECT_NEAR(hand.y + hand.height, button.y, 0.5f);
        // Matters most when every entry is covered: the copy is taken from a covered entry, yet
        // its own mask must be off.
        engine::Transform* mask = world.Tutorial().CurrentCopy()->Transform().Find("UnUseMask");
        ASSERT_NE(mask, nullptr);
        EXPECT_FALSE(mask->GameObject().ActiveSelf()) << "the copy shows uncovered";

        world.Press();
        // One tap has to start the endless room, mark the guide as done, ask for no energy and
        // close the layer.
        EXPECT_EQ(world.gear.lobby.Started(), RoomType::BlateEndless);
        EXPECT_EQ(WndToutorial::FirstEndlessGuide.Get(), 1);
        EXPECT_EQ(world.gear.lobby.energy.asked.size(), 0u) << "no energy";
        EXPECT_FALSE(world.Tutorial().isOpen);
    }
}

TEST(LobbyTutorial, TheExtraWeaponGuideOpensTheInsideSlotAndIsDoneForGood) {
    // VIP 3 grants an extra weapon; at VIP 2 the slot stays shut (its toast), and the guide is
    // done all the same.
    for (const int vip : {3, 2}) {
        SCOPED_TRACE(vip);
        TutorialWorld world;
        Progress(11, 10);
        GDM::VIP_Level.Set(vip);
        // The VIP level is set first because the panel works out its weapon slots from it;
        // refreshed earlier, it would still hold the old count.
        WndRelicPanel::Instance().RefreshWeaponMaxCount();
        world.Step(1.1f);
        world.OpenLayer();
        world.Tutorial().ExtraWeaponStep();
        EXPECT_EQ(world.Copied(), "adsAddEquipBtn_2");
        world.Press();
        // The date is written only when the slot really opens, so it is above 0 at VIP 3 and stays
        // at 0 at VIP 2.
        EXPECT_EQ(GDM::PlayerExtWeapon_Inside_UseDate.Get() > 0, vip == 3);
        EXPECT_EQ(GDM::UseExtraWeaponFirst.Get(), 1);
        EXPECT_FALSE(world.Tutorial().isOpen);
    }
}

// Unlike the hidden upgrade button, which lets the chain move on, a missing button here ends the
// guide without setting its flag, so it can be offered again.
TEST(LobbyTutorial, AHiddenButtonToLiftClosesTheLayerAndTheGuideStaysDue) {
    TutorialWorld world;
    Progress(11, 10);
    GDM::VIP_Level.Set(3);
    world.OpenLayer();
    world.panel->adsAddEquipBtn_2->SetActive(false);
    world.Tutorial().ExtraWeaponStep();
    EXPECT_EQ(world.Tutorial().CurrentCopy(), nullptr);
    EXPECT_FALSE(world.Tutorial().isOpen);
    EXPECT_EQ(GDM::UseExtraWeaponFirst.Get(), 0);
}

}  // namespace
}  // namespace game
