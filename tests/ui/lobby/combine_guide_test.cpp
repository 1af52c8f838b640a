// The lobby hand guide's combination step: it shows only at its step, lifts what is to be
// touched above its mask and the icons above those, and moves the guide on when it hides.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "lobby_world.h"
#include "profile/save/keys_progress.h"
#include "ui/framework/components/panel_components.h"
#include "ui/lobby/combine_guide_logic.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;

// Builds the smallest tree the logic needs. The members are initialised in the order they are
// declared, so `root` must stay first: the component and the other objects are all made on it or
// under it.
struct Step3Parts {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("MainView");
    CombineGuideLogic& logic = root->AddComponent<CombineGuideLogic>();
    engine::Ref<engine::GameObject> touch = engine::GameObject::Create("Touch", &root->Transform());
    engine::Ref<engine::GameObject> iconA = engine::GameObject::Create("IconA", &root->Transform());
    engine::Ref<engine::GameObject> iconB = engine::GameObject::Create("IconB", &root->Transform());

    Step3Parts() {
        logic.ImageMask = engine::GameObject::Create("Mask", &root->Transform());
        logic.Step3 = engine::GameObject::Create("Step3", &root->Transform());
        logic.ImageMask->SetActive(false);
        logic.Step3->SetActive(false);
        logic.Touchs = {touch};
        // IconOrder reads the depth of a holder's first child, not of the holder, so each icon
        // needs this child.
        engine::GameObject::Create("Item", &iconA->Transform());
        engine::GameObject::Create("Item", &iconB->Transform());
        logic.Icons = {iconA, iconB};
    }
    int IconOrder(engine::GameObject& holder) {
        const auto* depth = holder.Transform().Child(0).GameObject().GetComponent<CustomDepth>();
        // -1 stands for no depth component at all, which keeps that case apart from an order set
        // by the logic.
        return depth ? depth->order : -1;
    }
};

TEST(CombineGuide, ShowsOnlyAtItsStepAndMovesTheGuideOnWhenHidden) {
    for (const int level : {1, 2, 3}) {
        LobbyWorld lobby;
        GameDataManager::HandGuideLevel.Set(level);
        Step3Parts parts;
        parts.logic.Show();
        EXPECT_EQ(parts.logic.show, level == 2) << level;
        EXPECT_EQ(parts.logic.ImageMask->ActiveSelf(), level == 2) << level;
    }

    LobbyWorld lobby;
    GameDataManager::HandGuideLevel.Set(2);
    Step3Parts parts;
    parts.logic.Show();
    ASSERT_NE(parts.touch->GetComponent<CustomDepth>(), nullptr);
    EXPECT_EQ(parts.touch->GetComponent<CustomDepth>()->order, CombineGuideLogic::kTouchOrder);
    // The touch object has its order right after Show, but the icons are checked only after a
    // frame has run.
    lobby.game.World().Step();
    EXPECT_EQ(parts.IconOrder(*parts.iconA), CombineGuideLogic::kIconOrder);

    parts.logic.Hide();
    EXPECT_FALSE(parts.logic.ImageMask->ActiveSelf());
    EXPECT_FALSE(parts.logic.Step3->ActiveSelf());
    // Hiding treats the two kinds differently: the touch object loses its depth component, while
    // the icons keep theirs at the resting order.
    EXPECT_EQ(parts.touch->GetComponent<CustomDepth>(), nullptr);
    EXPECT_EQ(parts.IconOrder(*parts.iconB), CombineGuideLogic::kRestOrder);
    EXPECT_EQ(GameDataManager::HandGuideLevel.Get(), 3);
}

}  // namespace
}  // namespace game
