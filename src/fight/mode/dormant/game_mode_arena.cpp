/*
 * Runs the arena modes' once-a-second step: the base countdown first, then the room master's clock
 * sync and the launcher's time display, with the ranked mode trying its boss spawn in between.
 */
#include "fight/mode/dormant/game_mode_arena.h"

#include "fight/mode/dormant/my_game_manager.h"
#include "profile/launch/launch_manager.h"
#include "profile/room/drelm_network.h"

namespace game {

using Drelm::Net::DrelmNetwork;

void GameMode_Normal::Init() {
    GameModeBasic::Init();
    SetModeState(ModeState::Start);
}

void GameMode_Normal::Clear() { _notify.CleanUp(); }

void GameMode_Normal::GameCountDownEverySec(int now) {
    GameModeBasic::GameCountDownEverySec(now);
    SyncAndShowTime(now);
}

void GameMode_Normal::SyncAndShowTime(int now) {
    if (now > 0 && now % kSyncPeriod == kSyncPhase && DrelmNetwork::IsMasterClient)
        if (MyGameManager* manager = MyGameManager::Instance()) manager->SyncGameTime();
    if (LaunchManager* launcher = LaunchManager::Instance()) launcher->ShowTime();
}

void GameMode_SoloRank::GameCountDownEverySec(int now) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the base step; the sync below is this mode's own
    GameModeBasic::GameCountDownEverySec(now);
    Drelm::Net::Room& room = DrelmNetwork::CurrentRoom();
    // A room whose boss count is already above zero takes the ordinary path. Returning early loses
    // no clock sync, since 120 % 30 is 0 and not 2; only the time display is repeated here.
    if (now == kBossSecond && DrelmNetwork::IsMasterClient && room.BossCreatedTimes <= 0) {
        DrelmNetwork::InstantiateSceneObject(kBossResource, kBossPosition, engine::Quat{});
        if (LaunchManager* launcher = LaunchManager::Instance()) launcher->ShowTime();
        return;
    }
    SyncAndShowTime(now);
}

}  // namespace game
