#include "ui/fight/choice/passive_grant.h"

#include "config/passive/ref_passive_list.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/player_private_data.h"
#include "fight/mode/game_mode_manager.h"
#include "ui/fight/ui_fight_base.h"

namespace game {

void GrantPassive(const PassiveData& dt, int baseCopies) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const int copies = baseCopies + (hero && hero->ppData ? hero->ppData->GetEquipPassiveSkill(dt.Id) : 0);
    GameModeManager* manager = GameModeManager::Instance();
    UIFightBase* root = manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
    for (int i = 0; i < copies; ++i) {
        if (hero) hero->RPC_SetPassiveSkillIdList(dt.Id);
        if (root) root->AddDic(dt, 1);
    }
}

}  // namespace game
