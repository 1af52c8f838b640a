/*
 * Copies the state of a running fight into a flat record of numbers and joined strings, and stores
 * that record as one JSON text that can be read back. The fight is reached through two links, one
 * for the snapshot source and one for the learned passives; each setter looks its link up itself
 * and returns early when nothing is connected. List members are built in a local string and moved
 * in at the end, so a repeated fill replaces the old text instead of growing it. Nothing reaches
 * the save before `Save` runs.
 */
#include "profile/snapshot/game_progress_data.h"

#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "config/passive/passive_links.h"
#include "config/passive/ref_passive_list.h"
#include "engine/assets/json_fields.h"
#include "foundation/json/json_value.h"
#include "profile/save/keys_progress.h"
#include "profile/save/saved_json.h"
#include "profile/snapshot/run_snapshot_source.h"

namespace game {
namespace {

// Equipment effects that work on kills (`EquipEffectType`).
constexpr int kKillAndLiftHpPercent = 9;
constexpr int kKillAndLiftAttackPercent = 10;

bool IsEffectiveOnDeath(const SnapshotEquipEffect& effect) {
    return effect.Type == kKillAndLiftHpPercent || effect.Type == kKillAndLiftAttackPercent;
}

const RunSnapshotSource* Fight() { return SnapshotLinks::Current().fight.Get(); }

// Puts the separator before an entry only when the list already holds text: "12" followed by "15"
// gives "12|15".
void Append(std::string& list, std::string_view entry) {
    if (!list.empty()) list += '|';
    list += entry;
}

}  // namespace

void GameProgressData::SaveData() {
    SetBaseData();
    SetPassiveSkill();
    SetLearnSkill();
    SetEquipEffect();
    SetExpAndRewardList();
}

void GameProgressData::SetBaseData() {
    const RunSnapshotSource* fight = Fight();
    if (!fight) return;
    PlayerLevel = fight->levelBackup();
    FightExpPercent = fight->ExpSliderValue();
    Gold = fight->gold();
    if (fight->HasHero()) {
        Health = fight->health();
        MaxHealth = fight->MaxHealth();
    }
    // `LevelId` takes its id from one of two sources, and `GameMode` is set beside it to tell a
    // reader which; in any other mode both keep their values.
    if (fight->Mode() == SnapshotMode::Chapter) {
        LevelId = fight->levelId();
        GameMode = RoomType::BlateSolo;
    } else if (fight->Mode() == SnapshotMode::Endless) {
        LevelId = fight->EndlessConfigId();
        GameMode = RoomType::BlateEndless;
    }
    ReviveCount = fight->ReviveCount();
}

void GameProgressData::SetPassiveSkill() {
    const RunSnapshotSource* fight = Fight();
    if (!fight || !fight->HasHero()) return;
    std::string ids;
    for (const std::string& skillId : fight->PassiveSkillIds()) {
        // Skills without a table row are dropped, and the text holds the row's `Id`, not the skill
        // id that was looked up.
        if (const PassiveData* row = RefPassiveList::Instance().Get(skillId)) Append(ids, row->Id);
    }
    PassiveSkill = std::move(ids);
}

void GameProgressData::SetLearnSkill() {
    const FightPassiveMaps* maps = PassiveLinks::Current().fight.Get();
    if (!maps) return;
    std::string entries;
    for (const auto& [id, count] : maps->LearnDic()) Append(entries, fmt::format("{};{}", id, count));
    LearnSkill = std::move(entries);
}

void GameProgressData::SetEquipEffect() {
    const RunSnapshotSource* fight = Fight();
    if (!fight || !fight->HasHero()) return;
    std::string entries;
    for (const SnapshotEquipEffect& effect : fight->EquipEffectTriggers()) {
        // An effect with equipment type 3, type 9 and trigger count 2 becomes "3;9;2"; one of type
        // 8 is skipped.
        if (!IsEffectiveOnDeath(effect)) continue;
        Append(entries, fmt::format("{};{};{}", effect.EquipType, effect.Type, effect.TriggerCount));
    }
    Equip = std::move(entries);
}

void GameProgressData::SetExpAndRewardList() {
    const RunSnapshotSource* fight = Fight();
    if (!fight) return;
    std::string rewards;
    for (int id : fight->RewardList()) Append(rewards, fmt::format("{}", id));
    SoloRewardStrs = std::move(rewards);
    GameExp = fight->GetGameExp();
    Mats = fight->Mats();
}

void GameProgressData::Save() const { GameDataManager::GameProgressData.Set(engine::WriteJson(*this)); }

std::optional<GameProgressData> GameProgressData::ReadSaved() {
    const std::string_view key = GameDataManager::GameProgressData.key;
    const std::string text = GameDataManager::GameProgressData.Get();
    // Tested before any parsing, so having no saved run is not logged as a broken text.
    if (text.empty()) return std::nullopt;
    // A text that is no JSON at all is logged here, with its key.
    if (!ReadSavedJson(key)) return std::nullopt;
    // One that is JSON but not a snapshot (a member of the wrong kind) is logged by the
    // record's reader, naming the key and the member.
    GameProgressData saved;
    if (!engine::ReadJson(text, saved, key)) return std::nullopt;
    return saved;
}

}  // namespace game
