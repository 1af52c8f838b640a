#pragma once
/// The groups of lobby windows that live outside `src/ui/lobby/`: each puts in its rows of the
/// binding table, its components, its popups and, for the shop and the timed tasks, its page of
/// the pager. `lobby_windows.cpp` calls them in this order; popups built later draw above.
#include <string_view>

namespace engine {
class Transform;
}

namespace game {

class BaseMono;
class WndNewMono;

/// Builds a pager page's view under `parent` and holds it as `viewField`; null when it cannot.
using LobbyPageBuilder = BaseMono* (*)(std::string_view layout, engine::Transform& parent,
                                       std::string_view viewField, WndNewMono& root);

// What the profile layer asks of the lobby's windows (`LobbyWindows`), each answered by the
// group that owns the window.
/// The VIP level-up popup for a level just reached (vip).
void ShowVipUpgrade(int level);
/// The shop's glory chest shows its VIP hint anew (store).
void RefreshShopEpicChestVipHint();
/// The energy purchase window (chest).
void ShowAddEnergy();
/// The chest window's single view with one high-pool drop (chest).
void ShowChest(int chestType, int cost, int count, bool banAgain);
/// The chest window with `count` drops at once (chest).
void ShowChestCustom(int chestType, int count, int chestLevel);

// The shop page, its chest widgets, the mini shop and the lobby's free-chest button
// (src/ui/shop/store/).
void BindStoreWindows();
void RegisterStoreComponents();
BaseMono* BuildShopPage(std::string_view layout, engine::Transform& parent, std::string_view viewField,
                        WndNewMono& root);
void BuildStorePopups(WndNewMono& root);

// The season pass and the diamond packs (src/ui/shop/pass/).
void BindPassWindows();
void RegisterPassComponents();
void BuildPassPopups(WndNewMono& root);

// VIP with its level-up popup, the safe box and the sign-in bonus (src/ui/shop/vip/).
void BindVipWindows();
void RegisterVipComponents();
void BuildVipPopups(WndNewMono& root);

// Daily tasks, achievements, the chapter-clear track and the wheel's slot record
// (src/ui/shop/tasks/).
void BindTaskWindows();
void RegisterTaskComponents();
void BuildTaskPopups(WndNewMono& root);

// Timed tasks, the idle and return rewards and quick sweeps (src/ui/shop/idle/).
void BindIdleWindows();
void RegisterIdleComponents();
BaseMono* BuildTimerTaskPage(std::string_view layout, engine::Transform& parent, std::string_view viewField,
                             WndNewMono& root);
void BuildIdlePopups(WndNewMono& root);

// Chest opening, the daily shop's dialog, energy purchase and currency exchange
// (src/ui/shop/chest/): above every window that opens a chest or asks for gold.
void BindChestWindows();
void RegisterChestComponents();
void BuildChestPopups(WndNewMono& root);

// The lobby tutorial's window, above everything it points at (src/ui/lobby/).
void BindTutorialWindows();
void RegisterTutorialComponents();
void BuildTutorialPopups(WndNewMono& root);

}  // namespace game
