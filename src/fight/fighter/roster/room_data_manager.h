#pragma once
/// The fight scene's registry of fighters and the one factory of fighter controllers.
///
/// Every fighter registers here when it initialises and is looked up by its id by skills,
/// buffs, AI, steps and the mode. Steps, summoning and division triggers spawn monsters
/// through `CreateMonster`, which applies the level's difficulty to health and attack; the
/// ghost trigger makes ghosts through `CreateGhost`. Those spawns, and the path-finding
/// controller, need the battle flow and the AI above the roster: they go through the slots of
/// `SpawnSlots`, which the fight's setup fills once per process (`RegisterFightComponents`,
/// with the makers of `fight/mode/fighter_spawn.h`). A call of an empty slot logs an error and
/// spawns nothing.
///
/// Lists are walked in registration order. The per-side lists only grow: a fighter stays in
/// its side's list after it leaves the registry. A spawn may return a controller that is
/// already destroyed (a failed spawn): test the result.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/monster/ref_monster_group_list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/fighter/player_private_data.h"
#include "fight/fighter/roster/fighter_grid.h"
#include "fight/records/skill_target.h"

namespace engine {
class Transform;
}

namespace game {

struct MonsterData;
class CharacterBaseCtrl;
class PlayerCtrl;

class RoomDataManager : public engine::Component {
public:
    static constexpr const char* ID_Tick = "ID_";
    static constexpr const char* Partner_Tick = "Partner_";

    /// The live registry, or null.
    static RoomDataManager* instance();

    /// Rows of the arena's rank list; the arena's extension sets it, nothing reads it.
    int RankShowCount = 10;

    // --- Registration -------------------------------------------------------------------

    void AddPlayer(PlayerCtrl& pc);
    void AddGamePlayer(CharacterBaseCtrl& pc);
    /// A fighter other than the hero died (after its death messages).
    void RemoveGamePlayer(CharacterBaseCtrl& gamePlayer);
    void RemovePlayer(const std::string& v_id);

    // --- Look-ups -----------------------------------------------------------------------

    /// The live controller of a registered id longer than one character, else null.
    CharacterBaseCtrl* GetPlayerCtrl(const std::string& playerID) const;
    CharacterBaseCtrl* GetGamePlayer(const std::string& playerOwnerId) const;
    PlayerPrivateData* GetPlayerDataByPlayerId(const std::string& playerId, bool useInitDic) const;
    engine::Transform* GetPlayerTransform(const std::string& playerID) const;

    /// Records by side relative to `teamId`, in `_list`'s order; `All` finds nobody; `Drop` fighters
    /// never count.
    /// Without `ignoreRepeat`, enemies and team-mates that the caster's current attack has
    /// already taken (`SkillTargetDic`) are left out.
    std::vector<PlayerPrivateDataPtr> GetPlayersBySkillTarget(int teamId, const std::string& selfId,
                                                              SkillTargetEnum targetType,
                                                              bool ignoreRepeat) const;
    /// The same, narrowed to the records that may stand within `range` of `centre` on the ground
    /// plane (through the grid of fighters; every one that does, in the same order): callers test
    /// the distance themselves.
    std::vector<PlayerPrivateDataPtr> GetPlayersBySkillTarget(int teamId, const std::string& selfId,
                                                              SkillTargetEnum targetType, bool ignoreRepeat,
                                                              engine::Vec3 centre, float range);
    std::vector<PlayerPrivateDataPtr> GetEnemiesByTeamID(int teamId) const;
    /// The live per-side list (side -1: a new list); it grows while callers walk it.
    std::vector<engine::Ref<PlayerCtrl>>& GetTeamPlayerCtrl(int teamId);
    CharacterBaseCtrl* GetNearSameTeamPlayerTrans(const CharacterBaseCtrl& self, float distance) const;
    std::vector<CharacterBaseCtrl*> GetNearPosPlayers(engine::Vec3 targetPos, float distance) const;
    std::vector<CharacterBaseCtrl*> GetNearPosPlayers(engine::Vec3 targetPos, float distance,
                                                      bool includeBoss, const std::string& safeNames) const;
    const std::vector<PlayerPrivateDataPtr>& GetAllPlayerData() const { return _list; }
    int TrulyPlayerCount();
    int GetRobotCount() const;
    bool IsTeamMate(const std::string& id1, const std::string& id2) const;
    std::string GetLowBloodPlayerID() const;
    engine::Transform* GetNearOtherTeamPlayerTrans(const PlayerCtrl& self) const;
    static std::vector<std::string> getSortedDamegeList(const std::map<std::string, int>& damagelist);
    std::vector<PlayerPrivateDataPtr> getSortedList(
        const std::function<bool(const PlayerPrivateData&, const PlayerPrivateData&)>& judge) const;
    void OnReborn() { onDeath = showDeathMsg = false; }
    void RefreshPPDataSkillID() {}

    // --- Spawning -----------------------------------------------------------------------

    /// The makers of the spawns that live above the roster.
    struct Spawner {
        using PathfinderSlot = engine::Ref<PlayerCtrl> (*)(const std::string& name);
        using MonsterSlot = engine::Ref<PlayerCtrl> (*)(RoomDataManager& room, const MonsterData& data,
                                                        engine::Vec3 spawnPoint, engine::Vec3 eulerAngles,
                                                        int hp, bool calculateHp, MonsterGroupType groupType);
        using GhostSlot = engine::Ref<PlayerCtrl> (*)(RoomDataManager& room, int sideId,
                                                      const MonsterData& data, engine::Vec3 spawnPoint,
                                                      engine::Vec3 eulerAngles);

        PathfinderSlot createPathfinderCtrl = nullptr;
        MonsterSlot createMonster = nullptr;
        GhostSlot createGhost = nullptr;
    };
    /// The process's slots.
    static Spawner& SpawnSlots();

    engine::Ref<PlayerCtrl> CreateCtrl(const std::string& name);
    engine::Ref<PlayerCtrl> CreatePathfinderCtrl(const std::string& name);
    /// Whether one of the '|'-separated AI ids names a path-finding follow action (18, 19).
    static bool HasPathfinderLogic(const std::string& ais);
    /// A failed spawn is logged, destroyed and unregistered; the result then reads null.
    engine::Ref<PlayerCtrl> CreateMonster(const MonsterData& data, engine::Vec3 spawnPoint,
                                          engine::Vec3 eulerAngles, int hp, bool calculateHp,
                                          MonsterGroupType groupType);
    engine::Ref<PlayerCtrl> CreateGhost(int sideId, const MonsterData& data, engine::Vec3 spawnPoint,
                                        engine::Vec3 eulerAngles);
    /// Ends a spawn that failed: logs `what`, then removes the half-built fighter (its
    /// registration, its model, then its object), so that the spawn's result reads null.
    void FailSpawn(const engine::Ref<PlayerCtrl>& ctrl, const char* what);

    /// Start-up has finished.
    bool InitDown = false;
    int RoomTrulyPlayerCount = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    /// Adds `record` to `_list` and to `_listByOwner` unless it is listed already.
    void List(const PlayerPrivateDataPtr& record);
    /// Takes `record` out of both.
    void Unlist(const PlayerPrivateDataPtr& record);
    /// `GetPlayersBySkillTarget` over `records`, a part of `_list` in its order (records or
    /// pointers to them).
    template <class Records>
    std::vector<PlayerPrivateDataPtr> SelectBySkillTarget(const Records& records, int teamId,
                                                          const std::string& selfId,
                                                          SkillTargetEnum targetType,
                                                          bool ignoreRepeat) const;

    std::map<std::string, PlayerPrivateDataPtr> allPlayer_Dic;
    std::map<int, std::vector<engine::Ref<PlayerCtrl>>> OneTeamPlayer_Dic;
    std::map<std::string, PlayerPrivateDataPtr> allInitPlayer_Dic;
    std::vector<PlayerPrivateDataPtr> _list;
    // `_list` by the id that each record had when it was listed, in `_list`'s order: a fighter
    // is found by its id without walking every fighter. A miss walks `_list`, for ids changed
    // after listing.
    std::unordered_map<std::string, std::vector<const PlayerPrivateData*>> _listByOwner;
    // `_list`'s records by where their fighters stand, for searches within a range.
    FighterGrid _grid;
    std::vector<const PlayerPrivateDataPtr*> _nearScratch;
    bool onDeath = false;
    bool showDeathMsg = false;
    // The list handed out for side -1 and for a side never registered.
    std::vector<engine::Ref<PlayerCtrl>> _scratchTeam;
};

}  // namespace game
