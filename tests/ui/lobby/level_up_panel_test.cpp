/*
 * Checks what the level-up popup's buttons do: with no record set a tap just closes the panel, and
 * with one it also adds the record's diamonds to the saved balance.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "lobby_world.h"
#include "ui/lobby/level_up_panel.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;

/// The popup with its three buttons, as the fight layout gives it.
LevelUpPanel& MakePanel() {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("LevelUpPanel");
    // The root stays inactive until all three buttons are bound, so the panel turns active
    // complete.
    root->SetActive(false);
    LevelUpPanel& panel = root->AddComponent<LevelUpPanel>();
    for (const char* name : {"AdsBtn", "UnAdsBtn", "FreeBtn"}) {
        engine::Ref<engine::GameObject> button = engine::GameObject::Create(name, &root->Transform());
        panel.Bind(name, *button);
    }
    root->SetActive(true);
    return panel;
}

TEST(LevelUpPanel, WithoutARecordItsButtonsOnlyClose) {
    LobbyWorld lobby;
    GameDataManager::PlayerCurrencyCT.Set(10);
    LevelUpPanel& panel = MakePanel();
    for (auto* button : {&panel.FreeBtn, &panel.UnAdsBtn, &panel.AdsBtn}) {
        // Each tap closes the panel, so it is opened again for the next button.
        panel.GameObject().SetActive(true);
        lobby_test::Tap(button->TryGet());
        EXPECT_FALSE(panel.GameObject().ActiveSelf());
        EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 10);
    }
}

TEST(LevelUpPanel, PaysTheRecordsDiamondsOnce) {
    LobbyWorld lobby;
    GameDataManager::PlayerCurrencyCT.Set(10);
    LevelUpData reached;
    reached.Id = 4;
    reached.RewardDiamond = 25;
    LevelUpPanel& panel = MakePanel();
    // The panel keeps a pointer to this local record, which has to outlive the tap.
    panel._levelDt = &reached;
    lobby_test::Tap(panel.FreeBtn.TryGet());
    // 10 held plus RewardDiamond 25.
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 35);
    EXPECT_FALSE(panel.GameObject().ActiveSelf());
}

}  // namespace
}  // namespace game
