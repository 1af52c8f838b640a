/*
 * Counts passives granted by equipment in a map made on first use, and prints the record. Without
 * the map, the counts read as 0.
 */
#include "fight/fighter/player_private_data.h"

#include <fmt/format.h>

namespace game {

PlayerPrivateData::PlayerPrivateData(const JsonValue& /*node*/) {}

void PlayerPrivateData::AddEquipPassiveSkill(const std::string& skillId) {
    if (!dicEquipEffect) dicEquipEffect.emplace();
    ++(*dicEquipEffect)[skillId];
}

int PlayerPrivateData::GetEquipPassiveSkill(const std::string& skillId) {
    const int count = EquipPassiveSkillCount(skillId);
    // Handed out once: after two `AddEquipPassiveSkill` calls for one id, this returns 2 and the
    // next call 0.
    if (dicEquipEffect) dicEquipEffect->erase(skillId);
    return count;
}

int PlayerPrivateData::EquipPassiveSkillCount(const std::string& skillId) const {
    if (!dicEquipEffect) return 0;
    const auto entry = dicEquipEffect->find(skillId);
    return entry == dicEquipEffect->end() ? 0 : entry->second;
}

std::string PlayerPrivateData::ToString() const {
    return fmt::format("{}\t\t击杀:{}\t死亡:{}\t助攻:{}", NickName, ScoreArray[0], ScoreArray[1],
                       ScoreArray[2]);
}

}  // namespace game
