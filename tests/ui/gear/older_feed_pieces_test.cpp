/*
 * Drives three older gear views outside a full page: a feed slot for equipment, one for relics,
 * and a result animation. MakeView builds each view over named children, the tests bind the
 * remaining image and label parts by hand, and a slot then goes through ClearInfo with an index,
 * SetData with a piece, and a tap on its remove button that empties it. The animation starts with
 * OnData, which takes a callback, and Ani_ShowResult runs that callback before hiding the view.
 */
#include <gtest/gtest.h>

#include "config/misc/ref_model_list.h"
#include "engine/anim/animator.h"
#include "profile/common/common_upgrade.h"
#include "ui/framework/view_fixture.h"
#include "ui/gear/dormant/up_ani_mono.h"
#include "ui/gear/dormant/wnd_equip_upgrade_item.h"
#include "ui/gear/dormant/wnd_relic_upgrade_item.h"
#include "ui/gear/gear_world.h"

namespace game {
namespace {

constexpr int kRelicId = 1203;  // an hourglass of quality 2

TEST(OlderFeedSlot, ShowsTheFeedValueAndEmptiesByItsRemoveButton) {
    gear_test::GearWorld world;
    WndEquipUpgradeItem& slot = view_fixture::MakeView<WndEquipUpgradeItem>(
        "slot", {"icon_Img", "qualitybar_Img", "upNum", "reduceBtn"});
    // Child indexes follow the order of the names passed to MakeView, so 0 is icon_Img and 2 is
    // upNum; a name inserted earlier in that list would shift them.
    slot.icon_Img =
        engine::Ref<engine::UiImage>(&slot.Transform().Child(0).GameObject().AddComponent<engine::UiImage>());
    slot.upNum =
        engine::Ref<engine::Label>(&slot.Transform().Child(2).GameObject().AddComponent<engine::Label>());
    // ClearInfo also stores the index it is given, and an empty slot hides its remove button.
    slot.ClearInfo(2);
    EXPECT_EQ(slot.itemIndex, 2);
    EXPECT_FALSE(slot.reduceBtn->ActiveSelf());

    const EquipPtr sword = world.GiveEquip(10001, 3);
    slot.SetData(sword);
    EXPECT_EQ(slot.upNumInt, CommonFunction::GetEquipEatExp(*sword));
    EXPECT_EQ(slot.upNum->Text(), "+" + std::to_string(slot.upNumInt));
    EXPECT_TRUE(slot.reduceBtn->ActiveSelf());

    view_fixture::Tap(slot.reduceBtn.TryGet());
    EXPECT_FALSE(slot.equipInfo);
    EXPECT_EQ(slot.upNumInt, 0);
    EXPECT_EQ(slot.upNum->Text(), "");
}

TEST(OlderRelicFeedSlot, ShowsTheRelicsFeedValueAndQualityAndEmptiesByItsRemoveButton) {
    gear_test::GearWorld world;
    WndRelicUpgradeItem& slot = view_fixture::MakeView<WndRelicUpgradeItem>(
        "slot", {"icon_Img", "qualitybar_Img", "upNum", "addBtn", "reduceBtn"});
    auto image = [&](int child) {
        return engine::Ref<engine::UiImage>(
            &slot.Transform().Child(child).GameObject().AddComponent<engine::UiImage>());
    };
    slot.icon_Img = image(0);
    slot.qualitybar_Img = image(1);
    slot.upNum =
        engine::Ref<engine::Label>(&slot.Transform().Child(2).GameObject().AddComponent<engine::Label>());
    slot.ClearInfo(1);
    EXPECT_EQ(slot.itemIndex, 1);
    EXPECT_FALSE(slot.reduceBtn->ActiveSelf());
    EXPECT_FALSE(slot.qualitybar_Img->GameObject().ActiveSelf());
    // The add button is bound but feeds nothing.
    view_fixture::Tap(slot.addBtn.TryGet());
    EXPECT_FALSE(slot.relicInfo);

    const RelicPtr relic = world.GiveRelic(kRelicId);
    ASSERT_TRUE(relic);
    slot.SetData(relic);
    EXPECT_EQ(slot.upNumInt, CommonFunction::GetRelicEatExp(*relic));
    EXPECT_EQ(slot.upNum->Text(), "+" + std::to_string(slot.upNumInt));
    EXPECT_TRUE(slot.reduceBtn->ActiveSelf());
    EXPECT_TRUE(slot.qualitybar_Img->GameObject().ActiveSelf());
    EXPECT_TRUE(slot.icon_Img->Enabled());

    view_fixture::Tap(slot.reduceBtn.TryGet());
    EXPECT_FALSE(slot.relicInfo);
    EXPECT_EQ(slot.upNumInt, 0);
    EXPECT_EQ(slot.upNum->Text(), "");
    // Emptying by the button keeps the index given to ClearInfo above, so the slot still knows its
    // place.
    EXPECT_EQ(slot.itemIndex, 1);
    EXPECT_FALSE(slot.qualitybar_Img->GameObject().ActiveSelf());
}

TEST(UpAni, RunsItsActionOnceAtTheResultAndHides) {
    gear_test::GearWorld world;
    UpAniMono& ani = view_fixture::MakeView<UpAniMono>("ani", {"img_Item_R", "img_Item_L", "objAni"});
    engine::Animator& animator = ani.objAni->AddComponent<engine::Animator>();
    // The view starts hidden, so the active check after OnData shows that OnData itself turns it
    // on.
    ani.GameObject().SetActive(false);
    int done = 0;
    const ModelData& row = *RefModelList::Instance().Rows().begin();

    ani.OnData(row.Id, Callback<>::From([&] { ++done; }));
    EXPECT_TRUE(ani.GameObject().ActiveSelf());
    EXPECT_TRUE(animator.Enabled());

    // The second call must find the work already done: the counter stays at 1 although the view
    // was told twice to show its result.
    ani.Ani_ShowResult();
    ani.Ani_ShowResult();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ani.GameObject().ActiveSelf());
    EXPECT_FALSE(animator.Enabled());
}

}  // namespace
}  // namespace game
