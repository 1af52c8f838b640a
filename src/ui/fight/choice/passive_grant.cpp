/*
 * Turns a confirmed passive into copies for the hero and entries in the run's book, and reads
 * levels back from that book.
 */
#include "ui/fight/choice/passive_grant.h"

#include "config/passive/ref_passive_list.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/player_private_data.h"
#include "fight/mode/game_mode_play.h"
#include "ui/fight/ui_fight_base.h"

namespace game {

void GrantPassive(const PassiveData& dt, int baseCopies) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // Worn equipment adds its copies once, on top of the base: a doubled take with one extra gives
    // 2 + 1 = 3.
    const int copies = baseCopies + (hero && hero->ppData ? hero->ppData->GetEquipPassiveSkill(dt.Id) : 0);
    UIFightBase* root = GameModePlay::Ui();
    for (int i = 0; i < copies; ++i) {
        if (hero) hero->RPC_SetPassiveSkillIdList(dt.Id);
        if (root) root->AddDic(dt, 1);
    }
}

int PassiveLevel(const std::string& passiveId) {
    UIFightBase* root = GameModePlay::Ui();
    const int* copies = root ? root->LearnDic.Find(passiveId) : nullptr;
    return copies ? *copies : 0;
}

// Previews without granting: two copies in the book and one owed give 2 + 1 + 1 = 4.
int PassiveLevelOnTake(const PassiveData& dt) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const int owed = hero && hero->ppData ? hero->ppData->EquipPassiveSkillCount(dt.Id) : 0;
    return PassiveLevel(dt.Id) + 1 + owed;
}

}  // namespace game
