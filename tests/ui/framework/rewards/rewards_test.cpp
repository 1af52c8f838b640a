/*
 * Checks how reward cells show counts, names, qualities and glows, and how the reward popup lists,
 * claims and closes. The first tests run on small tables written into the test world, so that each
 * expected text can be traced to a row. The popup tests add a hand-built view to that fixture,
 * with one cell from which the list grows. The last tests use the shipped tables, layout and
 * effects instead. In all of them a fill comes first, and the test then reads the cell's fields or
 * taps a button.
 */
#include <gtest/gtest.h>

#include <functional>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/render/model_image.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_setup.h"
#include "foundation/foundation_components.h"
#include "support/game_world.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/dialogs/dialog_windows.h"
#include "ui/framework/rewards/reward_links.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/rewards/wnd_reward_info.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/view_fixture.h"

namespace game {
namespace {

using namespace view_fixture;

// The English column holds the strings that the tests compare with. The {0} in 2009 is replaced by
// a number, and 30 is the chest's own text, which reward row 9 refers to by its Name.
constexpr const char* kTexts = R"([
    {"ItemId": 2045, "Name": "体力", "English": "Energy"},
    {"ItemId": 2013, "Name": "金币", "English": "Gold"},
    {"ItemId": 2046, "Name": "银钥匙", "English": "Silver key"},
    {"ItemId": 1016, "Name": "领取", "English": "Claim"},
    {"ItemId": 1019, "Name": "双倍", "English": "Claim x2"},
    {"ItemId": 2118, "Name": "奖励", "English": "Rewards"},
    {"ItemId": 2009, "Name": "剩余{0}", "English": "Left: {0}"},
    {"ItemId": 2179, "Name": "额外", "English": "Bonus"},
    {"ItemId": 30, "Name": "宝箱", "English": "Big chest"}
])";

// A world with a few rows of each table the cell reads.
class Rewards : public ::testing::Test {
protected:
    void SetUp() override {
        // Lists clone their first cell: the cell's kinds must be known by name.
        engine::RegisterUiComponents();
        RegisterDialogComponents();
        // The texts and tables are written before the Init calls at the end, since a list can only
        // load rows that are already there.
        WriteTexts(game, kTexts);
        game.Write("RefData/Equip.json", R"([
            {"Id": 3001, "TypeString": "Material", "IconName": "Item_Whetstone", "Quality": 2,
             "Name": "磨刀石", "Name_enUS": "Whetstone", "Desc_enUS": "Upgrades weapons."},
            {"Id": 10017, "TypeString": "Weapon", "IconName": "Sword", "Quality": 4,
             "Name": "剑", "Name_enUS": "Sword", "Desc_enUS": "A blade."}])");
        game.Write("RefData/Relic.json", R"([
            {"Id": 1101, "Name": "花", "Name_enUS": "Bloom", "Quality": 1, "Type": 2, "Icon": "RelicBloom"}])");
        // The form of RewardParam depends on the type: a plain amount for rows 1, 2 and 8, an id
        // for equipment, relics and passives, id_count for rows 3, 4 and 9, and id_low_high for
        // row 10. Row 6 names equipment 99999 on purpose, an id that Equip.json lacks.
        game.Write("RefData/Reward.json", R"([
            {"ID": 1, "RewardType": 1, "RewardParam": "12345678"},
            {"ID": 2, "RewardType": 0, "RewardParam": "1"},
            {"ID": 3, "RewardType": 8, "RewardParam": "3001_3"},
            {"ID": 4, "RewardType": 8, "RewardParam": "3001_1"},
            {"ID": 5, "RewardType": 5, "RewardParam": "10017"},
            {"ID": 6, "RewardType": 5, "RewardParam": "99999"},
            {"ID": 7, "RewardType": 10, "RewardParam": "1101"},
            {"ID": 8, "RewardType": 3, "RewardParam": "2"},
            {"ID": 9, "RewardType": 7, "RewardParam": "3001_1", "Name": 30},
            {"ID": 10, "RewardType": 9, "RewardParam": "3001_3_8"},
            {"ID": 11, "RewardType": 6, "RewardParam": "100030"},
            {"ID": 12, "RewardType": 6, "RewardParam": "100031"}])");
        // Only 100030 has a value and a placeholder in its name. 100031 has neither and serves as
        // the counterpart whose name must stay unchanged.
        game.Write("RefData/Passive.json", R"([
            {"Id": "100030", "Name": "铁心 +{0}%", "English": "Iron Heart +{0}%", "ShowNameType": 2,
             "Type": 16, "Quality": 2, "Value": 0.1, "Icon_Id": "Passive_100030", "MaxCount": 99},
            {"Id": "100031", "Name": "利刃", "English": "Keen Edge", "Type": 4, "Quality": 1,
             "Icon_Id": "Passive_100031", "MaxCount": 99}])");
        RefEquipList::Instance().Init();
        RefRelicList::Instance().Init();
        RefRewardList::Instance().Init();
        RefPassiveList::Instance().Init();
    }

    // The id must be one of the rows written in SetUp, as the result is dereferenced unchecked.
    // The row is shared and not copied, so an amount drawn for it during one fill is seen by the
    // next cell.
    static RewardData& Row(int id) { return *RefRewardList::Instance().Get(id); }

    // A cell with every part, under `parent`.
    static WndItemRewardMono& MakeCell(engine::Transform* parent, const char* name = "cell") {
        // The children are named after the fields that the tests read from the attached component.
        // A null parent makes a cell that stands alone, while the popup fixture passes its list.
        engine::Ref<engine::GameObject> cell = engine::GameObject::Create(name, parent);
        for (const char* image : {"imgQuality", "imgIcon", "imgType"})
            engine::GameObject::Create(image, &cell->Transform())->AddComponent<engine::UiImage>();
        for (const char* label : {"txtName", "txtNum", "txtDesc", "txtLv"})
            engine::GameObject::Create(label, &cell->Transform())->AddComponent<engine::Label>();
        return WndItemRewardMono::AttachTo(*cell);
    }

    test::GameWorld game;
};

TEST_F(Rewards, CountsAndNamesFollowTheKindAndTheList) {
    WndItemRewardMono& cell = MakeCell(nullptr);
    // 12345678 is 12.345678 million and is cut, not rounded, to 12.34. Currencies show a count
    // even at one, but a single piece of an item shows none. Where getName is null, the name is
    // expected to equal the title.
    const struct {
        const char* name;
        int row;
        bool unlockList;
        const char* count;
        const char* title;
        // `GetName` names a chest by its item row, not by the row's own text.
        const char* getName = nullptr;
    } cases[] = {
        {"gold in a reward list, short", 1, false, "x12.34M", "Gold"},
        {"gold in the result's unlock list, plain", 1, true, "x12345678", "Gold"},
        {"energy of one", 2, false, "x1", "Energy"},
        {"three pieces", 3, false, "x3", "Whetstone"},
        {"one piece shows no count", 4, false, "", "Whetstone"},
        {"equipment", 5, false, "", "Sword"},
        {"relic", 7, false, "", "Bloom"},
        {"key", 8, false, "x2", "Silver key"},
        {"chest named by its text", 9, false, "", "Big chest", "Whetstone"},
    };
    // One cell serves all the cases, so each fill must also clear what the last one left: the x3
    // of the three pieces has to be gone when the single piece follows.
    for (const auto& c : cases) {
        if (c.unlockList)
            cell.SetDataResultUnLock(Row(c.row), true, 0);
        else
            cell.SetData(Row(c.row), true, 0);
        EXPECT_EQ(cell.txtNum->Text(), c.count) << c.name;
        EXPECT_EQ(cell.txtName->Text(), c.title) << c.name;
        EXPECT_EQ(WndItemRewardMono::GetName(Row(c.row)), c.getName ? c.getName : c.title) << c.name;
    }
    EXPECT_TRUE(cell.HasData);
}

// A random fragment row that no chest froze used to show its never-drawn 0, so no count at
// all: the first showing draws it, and every later showing and the grant keep that amount.
TEST_F(Rewards, ARandomFragmentIsDrawnAtItsFirstShowingAndKeptAfterwards) {
    WndItemRewardMono& first = MakeCell(nullptr, "first");
    WndItemRewardMono& second = MakeCell(nullptr, "second");
    // Both cells are filled from this same row, which is where the drawn amount has to be kept for
    // them to agree.
    const RewardData& row = Row(10);
    first.SetData(row, true, 0);
    // The param 3001_3_8 includes its lower bound and excludes its upper one, so the amount is
    // between 3 and 7.
    EXPECT_GE(first.Num(), 3);
    EXPECT_LT(first.Num(), 8);
    EXPECT_EQ(first.txtNum->Text(), "x" + std::to_string(first.Num()));
    // The second cell uses the other form, which shows that the amount depends neither on the cell
    // nor on the form.
    second.SetData(row, false, 0);
    EXPECT_EQ(second.Num(), first.Num()) << "shown again, not drawn again";
    EXPECT_EQ(row.FragmentCount(), first.Num()) << "the grant pays what was shown";
}

TEST_F(Rewards, QualitiesColoursAndLevelsOfItemsAndRelics) {
    WndItemRewardMono& cell = MakeCell(nullptr);
    // The second argument chooses the form: with false the equipment's level is shown, with true
    // the label is emptied, as the next fill of the same row checks.
    cell.SetData(Row(5), false, 0);
    EXPECT_EQ(cell.m_quality, 4);
    EXPECT_EQ(cell.txtLv->Text(), "Lv.1") << "the plain form shows the level";
    EXPECT_EQ(cell.txtDesc->Text(), "A blade.");
    cell.SetData(Row(5), true, 0);
    EXPECT_EQ(cell.txtLv->Text(), "");
    cell.SetData(Row(7), true, 0);
    // Bloom has quality 1 in the table and the cell stores 1 + 1 = 2. The name's colour below is
    // still looked up with the table's own 1.
    EXPECT_EQ(cell.m_quality, 2) << "relics count one quality higher";
    EXPECT_EQ(cell.txtName->Color(), CommonFunction::GetRelicQualityColor(1));
    cell.SetData(Row(8), true, 0);
    EXPECT_EQ(cell.m_quality, 0);
    EXPECT_EQ(cell.imgIcon->Transform().LocalPosition(), engine::Vec3(0, 0, 0)) << "keys are not raised";
    // Energy is the contrast to the key: its icon is moved to the raised position, while the key's
    // stays at zero.
    cell.SetData(Row(2), true, 0);
    EXPECT_EQ(cell.imgIcon->Transform().LocalPosition(), WndItemRewardMono::kRaisedIcon);
}

// A passive whose name shows its value used to show the bare "+{0}%" in the result's list of
// unlocked passives: both forms of the cell put the value in, as the passive's own name does.
TEST_F(Rewards, APassiveRewardShowsItsNameWithItsValue) {
    WndItemRewardMono& cell = MakeCell(nullptr);
    // The value 0.1 is shown as a percentage, 0.1 * 100 = 10, which turns "Iron Heart +{0}%" into
    // "Iron Heart +10%". Both ways of filling the cell must agree on it.
    for (const bool unlockList : {true, false}) {
        if (unlockList)
            cell.SetDataResultUnLock(Row(11), true, 0);
        else
            cell.SetData(Row(11), true, 0);
        EXPECT_EQ(cell.txtName->Text(), "Iron Heart +10%") << "unlock list: " << unlockList;
    }
    cell.SetDataResultUnLock(Row(12), true, 0);
    EXPECT_EQ(cell.txtName->Text(), "Keen Edge") << "a name without a value stays as it is";
}

TEST_F(Rewards, AnEquipmentRewardWithoutItsRowHidesTheCell) {
    WndItemRewardMono& cell = MakeCell(nullptr);
    // The valid fill comes first so that the cell holds a name. The failed fill then has something
    // it could wrongly overwrite.
    cell.SetData(Row(5), true, 0);
    cell.SetData(Row(6), true, 0);
    EXPECT_FALSE(cell.GameObject().ActiveSelf());
    EXPECT_EQ(cell.txtName->Text(), "Sword") << "nothing else changes";
}

TEST_F(Rewards, AFreshCellGlowsInTheCurrencyGlow) {
    // This is the only glow written into the world, so a lookup for another quality finds nothing.
    game.Write("Effect/UI/Quality_glow_Currency.json", R"({"name": "Quality_glow_Currency"})");
    WndItemRewardMono& cell = MakeCell(nullptr);
    // -1 means that the cell was never filled. AttachFx must cope with it and falls back to the
    // currency glow.
    EXPECT_EQ(cell.m_quality, -1);
    cell.AttachFx(0);
    ASSERT_TRUE(cell.m_goFx);
    EXPECT_EQ(cell.m_goFx->Name(), "Quality_glow_Currency");
    EXPECT_EQ(cell.m_goFx->Transform().SiblingIndex(), 0) << "behind the cell's content";
    cell.SetData(Row(5), true, 0);
    EXPECT_FALSE(cell.m_goFx) << "a fill drops the glow";
    cell.AttachFx(0);
    // The sword's quality 4 asks for the purple glow, which was not written, and the reference
    // simply stays empty.
    EXPECT_FALSE(cell.m_goFx) << "no purple glow in this game: no glow, no error";
}

// Stands in for the video player. It plays nothing and keeps the success callback, so the test
// decides when, and how often, the video ends. A placement of -1 means that no video was
// requested, and the failure callback is dropped.
struct VideoRecorder : engine::Tracked, RewardVideo {
    int placement = -1;
    Callback<> success;
    void ShowRewardVideo(int p, Callback<> onSuccess, Callback<> /*failure*/) override {
        placement = p;
        success = std::move(onSuccess);
    }
};

// Adds the popup to the small tables of Rewards. The view is assembled by name, without a layout
// file.
class RewardPopup : public Rewards {
protected:
    void SetUp() override {
        // The base set-up goes first, because the cell made below needs its registered components
        // and later fills need its tables.
        Rewards::SetUp();
        view = &MakeView<WndRewardInfoMono>(
            "RewardInfo", {"txtTitle", "btnClose", "txtTip", "goBtn", "btnAdRecv", "txtAdRecv", "btnRecv",
                           "txtRecv", "goSpace", "Rewards"});
        engine::Transform& list = view->Transform().Find("Rewards")->GameObject().Transform();
        // The view needs its cell before OnInit runs, since the popup builds its list from this
        // one.
        view->wndItemReward = engine::Ref<WndItemRewardMono>(MakeCell(&list));
        popup = &WndRewardInfo::Instance();
        popup->OnInit(view);
    }
    // Cells follow the order of the ids in the reward string, so index 0 is the first id.
    WndItemRewardMono& Cell(int i) const { return *popup->lstReward.at(i); }

    WndRewardInfoMono* view = nullptr;
    WndRewardInfo* popup = nullptr;
};

TEST_F(RewardPopup, ADoubledClaimScalesCountsAboveOne) {
    std::vector<float> claims;
    // Row 2 is one energy and row 3 is three pieces. With a multiplier of 2 the pieces become 3 *
    // 2 = 6, while the single energy stays at 1.
    popup->ShowTimerTaskReward("2|3", 2, Callback<float>::From([&](float m) { claims.push_back(m); }));
    EXPECT_EQ(Cell(0).txtNum->Text(), "x1") << "counts of one are not multiplied";
    EXPECT_EQ(Cell(1).txtNum->Text(), "x6");
    EXPECT_EQ(view->txtTitle->Text(), "Rewards");
    EXPECT_EQ(view->txtAdRecv->Text(), "Claim x2");
    EXPECT_EQ(view->txtRecv->Text(), "Claim");
    EXPECT_TRUE(view->goBtn->ActiveSelf());
    EXPECT_FALSE(view->goSpace->ActiveSelf());

    Tap(view->btnClose.Get());
    EXPECT_TRUE(claims.empty()) << "the close button claims nothing";

    VideoRecorder video;
    RewardLinks::Current().video.Connect(video);
    // The popup is opened again without a new fill, so the rewards and the claim callback must
    // have survived the close button.
    popup->OnOpen();
    Tap(view->btnAdRecv.Get());
    EXPECT_EQ(video.placement, WndRewardInfo::Ads_TimerTask_DoubleReward);
    EXPECT_TRUE(popup->isOpen) << "nothing is claimed before the video ends";
    // The end of the video both closes the popup and passes on the multiplier, so the callback
    // receives 2.
    video.success();
    EXPECT_FALSE(popup->isOpen);
    EXPECT_EQ(claims, std::vector<float>{2});
    // A repeated success must not pay a second time, so the list of claims stays at one entry.
    video.success();
    EXPECT_EQ(claims.size(), 1u) << "a claim runs once";
}

TEST_F(RewardPopup, TheListOfCellsOnlyGrowsAndShorterFillsHideTheRest) {
    popup->ShowTimerTaskReward("1|2|3|4|5", 1, {});
    ASSERT_EQ(popup->lstReward.size(), 5u);
    // Three ids use cells 0 to 2. Cells 3 and 4 stay in the list but are switched off, so the size
    // is still five.
    popup->ShowTimerTaskReward("1|2|3", 1, {});
    EXPECT_EQ(popup->lstReward.size(), 5u);
    EXPECT_TRUE(Cell(2).GameObject().ActiveSelf());
    EXPECT_FALSE(Cell(3).GameObject().ActiveSelf());
    EXPECT_FALSE(Cell(4).GameObject().ActiveSelf());
    // Six ids reuse the five cells and add one. The hidden cells must be switched on again, and
    // the repeated id 2 gets a cell of its own.
    popup->ShowTimerTaskReward("1|2|3|4|5|2", 1, {});
    EXPECT_EQ(popup->lstReward.size(), 6u);
    EXPECT_TRUE(Cell(3).GameObject().ActiveSelf());
    EXPECT_TRUE(Cell(4).GameObject().ActiveSelf());
}

TEST_F(RewardPopup, APreviewMovesTheNameIntoTheTitleAndAnExtraRewardRunsItsCloseOnce) {
    // A preview has nothing to claim, so the buttons give way to the spacer, the reverse of what
    // the timer reward shows.
    popup->Show(5, 0);
    EXPECT_EQ(view->txtTitle->Text(), "Sword");
    EXPECT_EQ(Cell(0).txtName->Text(), "");
    EXPECT_FALSE(view->goBtn->ActiveSelf());
    EXPECT_TRUE(view->goSpace->ActiveSelf());

    int closes = 0;
    // Row 3 would show "Whetstone", but an extra reward leaves the cell's name empty under its own
    // title. The claim callback is empty, as only closing matters here.
    popup->ShowExtraReward("3", 1, {}, Callback<>::From([&] { ++closes; }));
    EXPECT_EQ(view->txtTip->Text(), "Left: 0");
    EXPECT_EQ(view->txtTitle->Text(), "Bonus");
    EXPECT_EQ(Cell(0).txtName->Text(), "");
    EXPECT_FALSE(view->btnRecv->ActiveSelf());
    popup->OnClose();
    // The second close must find the callback already used up, or whatever it does would happen
    // twice.
    popup->OnClose();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The shipped content and the tables that reward cells read, in English.
class ShippedRewardLayout : public ::testing::Test {
protected:
    // Like the passive tests, this registers the component kinds before any layout is built and
    // loads the tables before any fill. Both tests below build the popup's view themselves.
    void SetUp() override {
        game.UseShippedContent();
        engine::RegisterUiComponents();
        engine::RegisterRenderComponents();
        RegisterFoundationComponents();
        RegisterDialogComponents();
        RefLanguageList::Instance().Init();
        RefEquipList::Instance().Init();
        RefRelicList::Instance().Init();
        RefRewardList::Instance().Init();
        SystemLanguage.Set("English");
    }

    test::GameWorld game;
};

TEST_F(ShippedRewardLayout, ThePopupFindsItsCellsAndFillsShippedRewards) {
    auto* view = BuildView<WndRewardInfoMono>("UI/Layouts/WndRewardInfo", nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->wndItemReward && view->goBtn && view->btnRecv && view->txtTitle);
    WndRewardInfo& popup = WndRewardInfo::Instance();
    popup.OnInit(view);
    // The layout brings two cells, so a third id forces the list to clone one. The repeated 5001
    // also shows that equal ids are not merged.
    popup.ShowTimerTaskReward("5001|5023|5001", 1, {});
    ASSERT_EQ(popup.lstReward.size(), 3u) << "two authored cells and one clone";
    EXPECT_EQ(popup.lstReward[0]->txtName->Text(), "Gold");
    EXPECT_EQ(popup.lstReward[1]->txtName->Text(), "Energy");
    EXPECT_TRUE(popup.lstReward[0]->imgQuality->Enabled()) << "the gold frame is a shipped sprite";
    EXPECT_TRUE(popup.lstReward[0]->imgIcon->Enabled()) << "the coin is a shipped model";
}

// Every kind of cell glows from the shipped glow of its quality, placed behind the frame,
// the icon and the labels, so that the count and the name stay on top and clicks still reach
// the cell.
TEST_F(ShippedRewardLayout, EachKindOfCellGlowsFromItsShippedTemplate) {
    auto* view = BuildView<WndRewardInfoMono>("UI/Layouts/WndRewardInfo", nullptr);
    ASSERT_TRUE(view && view->wndItemReward);
    // The same cell goes through all the kinds, so each fill has to replace the quality and glow
    // of the one before.
    WndItemRewardMono& cell = *view->wndItemReward;
    const auto reward = [&](int id) { cell.SetData(*RefRewardList::Instance().Get(id), true, 0); };
    // Fills straight from an equipment row, without a reward row in between. The purple and orange
    // cases take this way.
    const auto equip = [&](int id) { cell.SetEquipData(*RefEquipList::Instance().Get(id), true); };
    const struct {
        const char* name;
        std::function<void()> fill;
        const char* glow;
    } cases[] = {
        {"gold", [&] { reward(5001); }, "Quality_glow_Currency"},
        {"energy", [&] { reward(5023); }, "Quality_glow_Currency"},
        {"a key", [&] { reward(5026); }, "Quality_glow_Currency"},
        {"an item", [&] { reward(5029); }, "Quality_glow_Currency"},
        {"hero experience", [&] { reward(5101); }, "Quality_glow_Currency"},
        {"grey equipment", [&] { reward(5041); }, "Quality_glow_Gray"},
        {"green equipment", [&] { reward(5043); }, "Quality_glow_Green"},
        {"blue equipment", [&] { reward(5022); }, "Quality_glow_Blue"},
        {"purple equipment", [&] { equip(10049); }, "Quality_glow_Purple"},
        {"orange equipment", [&] { equip(10065); }, "Quality_glow_Orange"},
        {"a relic of the lowest quality", [&] { reward(5066); }, "Quality_glow_Gray"},
        {"a relic, one quality up", [&] { reward(5021); }, "Quality_glow_Blue"},
    };
    for (const auto& c : cases) {
        c.fill();
        cell.AttachFx(1);
        cell.AttachFx(1);     // a second glow replaces the first
        game.World().Step();  // objects destroyed go at the end of the step
        ASSERT_TRUE(cell.m_goFx) << c.name;
        const engine::Transform& glow = cell.m_goFx->Transform();
        EXPECT_EQ(cell.m_goFx->Name(), c.glow) << c.name;
        // Counts by name prefix among the cell's children, because m_goFx only points at the
        // latest glow and would not reveal an older one left behind.
        int glows = 0;
        for (const engine::Transform* child : cell.Transform().Children())
            glows += child->GameObject().Name().starts_with("Quality_glow_");
        EXPECT_EQ(glows, 1) << c.name;
        EXPECT_EQ(glow.SiblingIndex(), 0) << c.name << ": behind the frame, the icon and the labels";
        EXPECT_LT(glow.SiblingIndex(), cell.imgQuality->Transform().SiblingIndex()) << c.name;
        // The glow has to sit exactly on the cell at its natural size, whatever offset or scale
        // its template carries.
        EXPECT_EQ(glow.Position(), cell.Transform().Position()) << c.name;
        EXPECT_EQ(glow.LocalScale(), engine::Vec3::One()) << c.name;
        std::vector<engine::UiImage*> images;
        cell.m_goFx->GetComponentsInChildren<engine::UiImage>(images, true);
        EXPECT_FALSE(images.empty()) << c.name;
        for (const engine::UiImage* image : images) {
            EXPECT_TRUE(image->Sprite()) << c.name << ": " << image->SpritePath();
            EXPECT_FALSE(image->RaycastTarget()) << c.name << ": the glow must not take the cell's clicks";
        }
    }

    // The rays of the highest quality turn slowly.
    equip(10065);
    cell.AttachFx(1);
    engine::Transform* rays = cell.m_goFx->Transform().Find("rays");
    ASSERT_TRUE(rays);
    // Taken by value, so it keeps the old angles while the world steps on. The test asks only that
    // the angles differ after ten steps, not by how much.
    const engine::Vec3 before = rays->EulerAngles();
    for (int step = 0; step < 10; ++step) game.World().Step();
    EXPECT_FALSE(rays->EulerAngles() == before);
}

}  // namespace
}  // namespace game
