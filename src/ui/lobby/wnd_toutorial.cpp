#include "ui/lobby/wnd_toutorial.h"

#include "config/table_keys.h"
#include "profile/launch/launch_manager.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "ui/lobby/wnd_return_game.h"

namespace game {

namespace {

constexpr int kTutorialOver = 6;
constexpr int kNewEquipStep = 8;
constexpr int kUpgradeStep = 9;
constexpr int kRelicStep = 10;

int Step() { return HandGuideLevel.Get(); }

void DropSavedRun() {
    if (MgrNewMain* lobby = MgrNewMain::instance()) {
        lobby->ClearProgressData();
    } else {
        MgrNewMain::ClearSavedRun(false);
    }
}

}  // namespace

bool WndToutorial::FristLogin() { return Step() < kTutorialOver; }
bool WndToutorial::CombatGuideOver() { return Step() == kTutorialOver; }
bool WndToutorial::ChestIsUnLock() { return Step() == kTutorialOver; }
bool WndToutorial::GetNewEquip() { return Step() == kNewEquipStep; }
bool WndToutorial::GetUpgradeWpon() { return Step() == kUpgradeStep; }
bool WndToutorial::GetNewRelic() { return Step() == kRelicStep; }

void WndToutorial::CheckStep() {
    for (;;) {
        if (FristLogin()) {
            if (LaunchManager* launcher = LaunchManager::Instance())
                launcher->GameStartButton(RoomType::BlateSolo, true);
            return;
        }
        if (!MgrNewMain::GameProgressData()) break;
        if (GameDataManager::DieWaitForAds.Get() != 1) {
            WndReturnGame::Instance().OnOpen();
            return;
        }
        GameDataManager::DieWaitForAds.Set(0);
        DropSavedRun();
    }
    // The due lobby guide (chest, equipment, upgrade, relic, endless, talent, extra weapon) opens
    // here once the guides exist.
}

}  // namespace game
