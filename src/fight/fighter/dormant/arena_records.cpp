/*
 * Fills one match result row from a fighter's private data and works out the number that rows are
 * sorted by.
 */
#include "fight/fighter/dormant/arena_records.h"

#include <utility>

#include "fight/fighter/player_private_data.h"

namespace game {

int BattleResultInfo::PlaceBonus(int rank) {
    switch (rank) {
        case 1:
            return kFirstPlaceBonus;
        case 2:
            return kSecondPlaceBonus;
        case 3:
            return kThirdPlaceBonus;
        default:
            return 0;
    }
}

BattleResultInfo::BattleResultInfo(int rank, std::shared_ptr<PlayerPrivateData> ppData)
    : battleRank(rank), _ppData(std::move(ppData)) {
    // Without data the row keeps its rank alone, and sortNum stays 0 even for a podium place.
    if (!_ppData) return;
    const PlayerPrivateData& data = *_ppData;
    userId = data.PlayerID;
    roleName = data.NickName;
    // Fewer than three ids fill no slot at all, and the fourth slot needs exactly four.
    if (data.SkillIDList.size() > 2) {
        skill1Id = data.SkillIDList[0];
        skill2Id = data.SkillIDList[1];
        skill3Id = data.SkillIDList[2];
        if (data.SkillIDList.size() == 4) skillTfId = data.SkillIDList[3];
    }
    if (data.RuneSkillIDList.size() > 2) {
        runeSkill1 = data.RuneSkillIDList[0];
        runeSkill2 = data.RuneSkillIDList[1];
        runeSkill3 = data.RuneSkillIDList[2];
    }
    battleScore = data.PlayerScore;
    battleKillNum = data.ScoreArray[0];
    battleBeKillNum = data.ScoreArray[1];
    battleAssistNum = data.ScoreArray[2];
    // Second place with score 120, 5 kills, 4 assists and 3 deaths gives 126 + 2,000,000 =
    // 2,000,126.
    sortNum = battleScore + battleKillNum + battleAssistNum - battleBeKillNum + PlaceBonus(rank);
}

}  // namespace game
