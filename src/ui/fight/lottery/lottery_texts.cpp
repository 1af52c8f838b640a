/*
 * Finds the first VIP row that would give the player more plays and puts it into words, keeping no
 * state between calls.
 */
#include "ui/fight/lottery/lottery_texts.h"

#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "profile/save/game_data_manager.h"

namespace game::lottery {

namespace {

std::string Yellow(int number) { return "<color=yellow>" + std::to_string(number) + "</color>"; }

}  // namespace

std::string NextVipBonusText(int textId) {
    const int vipLevel = GameDataManager::VIP_Level.Get();
    const VIPData* current = RefVIPList::Instance().Get(vipLevel);
    const int bonus = current ? current->FightBonus : 0;
    int position = 0;
    for (const VIPData& row : RefVIPList::Instance().Rows()) {
        // The counter moves on for each row reached, so rows are skipped by position, not by Id:
        // at level 2 the search starts at the third row.
        if (position++ < vipLevel || row.FightBonus <= bonus) continue;
        return RefLanguageList::Instance().GetNewLanguage(textId, Yellow(row.Id), Yellow(row.FightBonus));
    }
    return {};
}

}  // namespace game::lottery
