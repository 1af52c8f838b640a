/*
 * Sets up a path-finding fighter in a single pass. The record goes into ppData first, since the
 * capsule radius, the layer choice, the model and the stats are all read from it. The capsule and
 * the path follower are added next, then the model is picked and loaded, and health is worked out
 * from the record and the total bonuses. Only after that does the fighter join the room's list and
 * move to its spawn height.
 */
#include "fight/ai/pathfinder_ctrl.h"

#include <algorithm>
#include <cmath>

#include "config/monster/ref_monster_list.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/ai/ai_path_component.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/save/game_data_manager.h"

namespace game {

namespace {

// Compares whole entries between the bars, so "101|103" matches while "1103|20" does not.
bool ListsAi103(const std::string& aiIds) {
    for (const std::string& id : ValueParseTool::ToStrs(aiIds, '|')) {
        if (id == "103") return true;
    }
    return false;
}

}  // namespace

std::string PathfinderCtrl::ModelName(const PlayerPrivateData& ppData, const MonsterData* monster,
                                      CharacterType characterType, std::string& deadFx) {
    // Without a monster id the table is not consulted: a ghost takes the model of the row passed
    // in, or a fixed fallback when that row is null, and any other type takes the role model.
    if (ppData.MonsterId <= 0) {
        if (characterType == CharacterType::Ghost) return monster ? monster->Model : std::string("Monster_5");
        return GameDataManager::GetRoleModeName(false);
    }
    const MonsterData* row = RefMonsterList::Instance().Get(ppData.MonsterId);
    // An id without a table row gives an empty name.
    if (!row) return {};
    // The draw happens only for monster 1, so two calls for it can return different models. deadFx
    // is written only on this branch, which lets Init tell by a non-empty string that the variant
    // was chosen.
    if (ppData.MonsterId == 1 && RandomTool::Range(0, 100) >= 50) {
        deadFx = "109022_7";
        return "Zombie2";
    }
    return row->Model;
}

void PathfinderCtrl::Init(PlayerPrivateDataPtr data, const MonsterData* monster) {
    // 1. The record and the fighter's bus.
    ppData = std::move(data);
    monsterData = monster;
    FightBus<FightMsg::BeAttackState>::Listen(_notify,
                                              Callback<AIFightState>::Bind<&CharacterBaseCtrl::SetFightState>(
                                                  static_cast<CharacterBaseCtrl&>(*this)));
    FightBus<ModeMsg::GameModeStateChange>::Listen(
        _notify,
        Callback<ModeState>::Bind<&CharacterBaseCtrl::SetModeState>(static_cast<CharacterBaseCtrl&>(*this)));
    HasDead = false;

    // 2. A trigger capsule is the fighter's collider.
    auto& capsule = GameObject().AddComponent<engine::CapsuleCollider>();
    capsule.SetCenter({0.0f, 1.0f, 0.0f});
    // A BaseRadius of 0.5 gives a boss 0.4 and any other fighter 0.2.
    capsule.SetRadius(ppData->BaseRadius * (characterType == CharacterType::Boss ? 0.8f : 0.4f));
    capsule.SetHeight(2.0f);
    capsule.SetIsTrigger(true);
    CtrlController = &capsule;

    // 3. The path follower, with local avoidance and smoothed paths.
    auto& follower = GameObject().AddComponent<AIPathComponent>();
    follower.avoidanceEnabled = true;
    follower.endReachedDistance = 0.0f;
    follower.rotationSpeed = 1080.0f;
    follower.Init(*this);
    follower.maxAcceleration = 9999.0f;

    // 5. The model.
    std::string deadFx;
    if (ppData->MonsterId > 0) {
        if (const MonsterData* row = RefMonsterList::Instance().Get(ppData->MonsterId);
            row && ListsAi103(row->AIIds)) {
            GameObject().SetLayer(19);
        }
    }
    const std::string model = ModelName(*ppData, monster, characterType, deadFx);
    // The record keeps its own death effect unless the variant model was drawn.
    if (!deadFx.empty()) ppData->DeadFx = deadFx;

    // 6, 7. Loaded with its material queue at 2500; the mode's counter still advances twice.
    FightRunLink::AdvanceRenderQueue();
    LoadModel(model);
    FightRunLink::AdvanceRenderQueue();

    // 8. Stats.
    ppData->BaseCtrl = this;
    AiLevel = std::clamp(AiLevel, 1, 5);
    isRobot = ppData->isRobot;
    moveSpeedDefault = ppData->MoveSpeed;
    const float healthPer = TotalAddition().Add().PlayerHpPer;
    const float healthFixed = static_cast<float>(TotalAddition().Add().PlayerHpFixed);
    // The fixed bonus is added before the percentage applies, and the result is rounded up: 101
    // base, 20 fixed and 0.25 give 1.25 * 121 = 151.25, so 152.
    MaxHealth = static_cast<int>(
        std::ceil((1.0f + healthPer) * (static_cast<float>(ppData->playerMaxHealth) + healthFixed)));
    health = MaxHealth;

    // 10. Registered, scaled and placed at the spawn height.
    if (RoomDataManager* room = RoomDataManager::instance()) room->AddPlayer(*this);
    engine::Transform& t = Transform();
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Vec3 p = t.Position();
    t.SetPosition({p.x, kSpawnHeight, p.z});

    // 11. Hidden drops; the overhead bar belongs to the fight interface.
    if (characterType == CharacterType::Drop) GameObject().SetLayer(17);
    InitDown = true;
}

}  // namespace game
