// The main page's handlers of the older offers; no button of the page is bound to them.
#include "foundation/audio/mgr_music.h"
#include "foundation/events/mgr_broad_cast.h"
#include "profile/save/game_data_manager.h"
#include "ui/lobby/dormant/offers/shop_offers.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

void WndNewMain::OnClickBattle2(engine::GameObject* /*go*/) {
    if (MgrMusic* music = MgrMusic::Instance()) music->SoundPlayShot(MgrMusic::Sound_Click, 1);
    const int records = GameDataManager::PlayerRecordsCount.Get();
    if (records <= 0) {
        WndNewTicket::Instance().OnOpen();
        return;
    }
    GameDataManager::PlayerRecordsCount.Set(records - 1);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshBattleRecords);
}

void WndNewMain::OnClickSpeed(engine::GameObject* /*go*/) { WndNewSpeedUp::Instance().OnOpen(); }

}  // namespace game
