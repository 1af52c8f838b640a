#include "profile/common/common_vip.h"

#include "config/vip/ref_vip_list.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_scene.h"
#include "profile/links/lobby_windows.h"
#include "profile/save/game_data_manager.h"

namespace game::CommonFunction {

void CheckVipUpgrade() {
    RefVIPList& table = RefVIPList::Instance();
    const int level = GameDataManager::VIP_Level.Get();
    if (level >= table.MaxLevel() || !InLobbyScene()) return;
    const VIPData* next = table.Get(level + 1);
    if (!next) return;
    // In this order and no further than needed: reading the login days counts today.
    if (GameDataManager::VIP_AdsCount.Get() < next->AdsLimit) return;
    if (GameDataManager::VIP_DailyLogin.Get() < next->DailyLimit) return;
    if (GameDataManager::VIP_TaskTotalNum.Get() < next->TaskPointLimit) return;
    GameDataManager::VIP_Level.Set(level + 1);
    if (LobbyWindows* windows = ProfileLinks::Current().windows.Get()) windows->OpenVipUpgrade(level + 1);
    Messenger::Broadcast(MessengerEvent::RefreshVIP);
}

}  // namespace game::CommonFunction
