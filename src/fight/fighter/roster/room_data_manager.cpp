/*
 * Registers the fighters of the running fight, finds them by id, side, distance or skill target,
 * and passes spawning on to functions held in slots. A record is reachable four ways: `_list` in
 * the order of registration, an index by owner id, the grid by position, and `allPlayer_Dic` by
 * id; `AddPlayer` also files the controller by side. `List` and `Unlist` keep the first three in
 * step, while the id map is written and erased separately. A record can outlive its controller, so
 * look-ups go through `BaseCtrl.TryGet()` and test for null.
 */
#include "fight/fighter/roster/room_data_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "config/monster/ref_ai_action_list.h"
#include "config/monster/ref_ai_config_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/model_entity.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/singleton.h"
#include "profile/room/drelm_network.h"
#include "services/report/event_report_manager.h"

namespace game {

namespace {

/// The registry of the running world; the newest one to wake.
class RoomDataSlot : public engine::Service {
public:
    engine::Ref<RoomDataManager> room;
};

/// "ReportType_Init_Combat": 888 until the first fight has been reported.
inline constexpr Pref<int> ReportType_Init_Combat{"ReportType_Init_Combat", 888};

// Height is left out: from (0, 0, 0) to (3, 9, 4) it gives 5.
float GroundDistance(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Null counts as not living, so callers need no null test of their own before it.
bool Living(const CharacterBaseCtrl* ctrl) { return ctrl && !ctrl->HasDead; }

// A record of `_list` itself, or as the grid hands it.
const PlayerPrivateDataPtr& Deref(const PlayerPrivateDataPtr& record) { return record; }
const PlayerPrivateDataPtr& Deref(const PlayerPrivateDataPtr* record) { return *record; }

// A spawn slot is empty only when the fight's setup has not run: a fault of the program, not
// of the spawn, which then makes nothing.
bool Filled(bool filled, const char* name) {
    if (filled) return true;
    engine::log::Error("RoomDataManager: the spawn slot {} is empty", name);
    return false;
}

}  // namespace

// `Find` makes no slot where `Awake` has not put one, so asking too early, or without a world,
// gives null instead of creating anything.
RoomDataManager* RoomDataManager::instance() {
    if (!engine::World::Exists()) return nullptr;
    auto* slot = engine::World::Current().Find<RoomDataSlot>();
    return slot ? slot->room.TryGet() : nullptr;
}

void RoomDataManager::Awake() { engine::World::Current().Get<RoomDataSlot>().room = this; }

void RoomDataManager::Start() {
    RefAIConfigList::Instance().ResetAIConfig();
    for (const auto& [key, value] : Drelm::Net::DrelmNetwork::CurrentRoom().CustomProperties) {
        if (!key.starts_with(ID_Tick) || value.empty()) continue;
        // A default record: its side is 0 and its `PlayerID` empty. The property's value only
        // decides whether the entry is made; nothing is copied from it.
        allInitPlayer_Dic[key] = std::make_shared<PlayerPrivateData>();
    }
    InitDown = true;
    // The 1 stored below makes later starts skip this block.
    if (ReportType_Init_Combat.Get() == 888) {
        if (EventReportManager* report = EventReportManager::Ins())
            report->Report(ReportType::Init_Combat, "Game");
        ReportType_Init_Combat.Set(1);
    }
}

// --- Registration -----------------------------------------------------------------------

void RoomDataManager::AddPlayer(PlayerCtrl& pc) {
    // The controller must already hold its record and id, since the steps below file it under
    // both.
    const PlayerPrivateDataPtr& record = pc.ppData;
    List(record);
    // Assignment, not insertion: a fighter that registers under an id already present replaces the
    // record held there.
    allPlayer_Dic[pc.OwnerID()] = record;
    std::vector<engine::Ref<PlayerCtrl>>& side = OneTeamPlayer_Dic[pc.SideID()];
    // Registering the same controller twice leaves one entry in its side. The side is the one it
    // has at this moment.
    const bool listed = std::any_of(side.begin(), side.end(), [&](const auto& c) { return c == &pc; });
    if (!listed) side.emplace_back(&pc);
}

// Leaves the side map alone, so a fighter registered only this way is not seen by
// `GetNearSameTeamPlayerTrans`.
void RoomDataManager::AddGamePlayer(CharacterBaseCtrl& pc) {
    const PlayerPrivateDataPtr& record = pc.ppData;
    List(record);
    allPlayer_Dic[pc.OwnerID()] = record;
}

// The controller's entry in `OneTeamPlayer_Dic` stays behind. `GetNearSameTeamPlayerTrans` allows
// for this by asking the id map again.
void RoomDataManager::RemoveGamePlayer(CharacterBaseCtrl& gamePlayer) {
    Unlist(gamePlayer.ppData);
    RemovePlayer(gamePlayer.OwnerID());
}

// A record already listed is ignored, which also keeps the index free of doubles. A null record
// takes a place in `_list` but enters neither index nor grid, so walks over the list must test for
// null.
void RoomDataManager::List(const PlayerPrivateDataPtr& record) {
    if (std::find(_list.begin(), _list.end(), record) != _list.end()) return;
    _list.push_back(record);
    if (!record) return;
    // The index holds bare pointers that rely on `_list` to keep the record alive; a record must
    // therefore leave both in `Unlist`. The key is the id at this moment and does not follow later
    // changes.
    _listByOwner[record->PlayerID].push_back(record.get());
    _grid.Add(record);
}

// `record` must not be an element of `_list` itself: the erase shifts the elements, and the
// reference would then name another record for the steps that follow.
void RoomDataManager::Unlist(const PlayerPrivateDataPtr& record) {
    auto it = std::find(_list.begin(), _list.end(), record);
    if (it == _list.end()) return;
    _list.erase(it);
    if (!record) return;
    _grid.Remove(*record);
    auto unlistFrom = [&](auto owner) {
        auto& records = owner->second;
        auto found = std::find(records.begin(), records.end(), record.get());
        if (found == records.end()) return false;
        records.erase(found);
        // This ends `owner` and `records`. The true returned next makes the loop below leave
        // before it advances the dead iterator.
        if (records.empty()) _listByOwner.erase(owner);
        return true;
    };
    if (auto owner = _listByOwner.find(record->PlayerID); owner != _listByOwner.end() && unlistFrom(owner))
        return;
    // Else under the id it was listed with, which has changed since.
    for (auto owner = _listByOwner.begin(); owner != _listByOwner.end(); ++owner)
        if (unlistFrom(owner)) return;
}

void RoomDataManager::RemovePlayer(const std::string& v_id) { allPlayer_Dic.erase(v_id); }

// --- Look-ups ---------------------------------------------------------------------------

CharacterBaseCtrl* RoomDataManager::GetPlayerCtrl(const std::string& playerID) const {
    // Ids of one character or none are taken as nobody; the "0" that `GetLowBloodPlayerID` gives
    // when it finds no one ends here.
    if (playerID.size() <= 1) return nullptr;
    auto it = allPlayer_Dic.find(playerID);
    if (it == allPlayer_Dic.end() || !it->second) return nullptr;
    return it->second->BaseCtrl.TryGet();
}

// Reads the listed records, not `allPlayer_Dic`, and accepts short ids, unlike `GetPlayerCtrl`. An
// id that belongs to nobody costs a walk over the whole list.
CharacterBaseCtrl* RoomDataManager::GetGamePlayer(const std::string& playerOwnerId) const {
    if (auto owner = _listByOwner.find(playerOwnerId); owner != _listByOwner.end()) {
        for (const PlayerPrivateData* record : owner->second) {
            CharacterBaseCtrl* ctrl = record->BaseCtrl.TryGet();
            // The index may still have the record under an older id, so the controller's present
            // id decides.
            if (ctrl && ctrl->OwnerID() == playerOwnerId) return ctrl;
        }
    }
    // An id given to a listed record afterwards is not in the index: walk them all.
    for (const PlayerPrivateDataPtr& record : _list) {
        CharacterBaseCtrl* ctrl = record ? record->BaseCtrl.TryGet() : nullptr;
        if (ctrl && ctrl->OwnerID() == playerOwnerId) return ctrl;
    }
    return nullptr;
}

PlayerPrivateData* RoomDataManager::GetPlayerDataByPlayerId(const std::string& playerId,
                                                            bool useInitDic) const {
    // An entry found here ends the search even when it holds null; the initial records are tried
    // only when the id is absent.
    if (auto it = allPlayer_Dic.find(playerId); it != allPlayer_Dic.end()) return it->second.get();
    if (!useInitDic) return nullptr;
    if (auto it = allInitPlayer_Dic.find(playerId); it != allInitPlayer_Dic.end()) {
        engine::log::Debug("常用字典未查到数据，返回初始化的房间数据");
        return it->second.get();
    }
    return nullptr;
}

engine::Transform* RoomDataManager::GetPlayerTransform(const std::string& playerID) const {
    CharacterBaseCtrl* ctrl = GetPlayerCtrl(playerID);
    return ctrl ? &ctrl->Transform() : nullptr;
}

std::vector<PlayerPrivateDataPtr> RoomDataManager::GetPlayersBySkillTarget(int teamId,
                                                                           const std::string& selfId,
                                                                           SkillTargetEnum targetType,
                                                                           bool ignoreRepeat) const {
    return SelectBySkillTarget(_list, teamId, selfId, targetType, ignoreRepeat);
}

std::vector<PlayerPrivateDataPtr> RoomDataManager::GetPlayersBySkillTarget(int teamId,
                                                                           const std::string& selfId,
                                                                           SkillTargetEnum targetType,
                                                                           bool ignoreRepeat,
                                                                           engine::Vec3 centre, float range) {
    // Asking for the caster needs no search by place, and a wide range is no cheaper through the
    // grid. With cells of 2 and a slack of 0.1, a range of 5 may span floor(10.2 / 2) + 2 = 7
    // cells across, so the grid serves it from 49 records on.
    if (targetType == SkillTargetEnum::Self || !_grid.Narrows(centre, range))
        return GetPlayersBySkillTarget(teamId, selfId, targetType, ignoreRepeat);
    // Enemies are of every other side; team-mates, with or without the caster, of its own.
    _grid.Near(centre, range, teamId, targetType != SkillTargetEnum::Enemy, _nearScratch);
    // The scratch points into the grid and is valid only until the grid changes, so the result
    // takes shared pointers of its own. It may hold fighters just outside `range`; the caller
    // still has to test the distance.
    return SelectBySkillTarget(_nearScratch, teamId, selfId, targetType, ignoreRepeat);
}

// One selection for both sources, the whole list and the grid's pointers. Both come in the order
// of registration, so the result keeps that order too.
template <class Records>
std::vector<PlayerPrivateDataPtr> RoomDataManager::SelectBySkillTarget(const Records& records, int teamId,
                                                                       const std::string& selfId,
                                                                       SkillTargetEnum targetType,
                                                                       bool ignoreRepeat) const {
    CharacterBaseCtrl* caster = GetGamePlayer(selfId);
    const FighterSkills* skills = caster ? caster->Skills() : nullptr;
    // With `ignoreRepeat` false, fighters that the caster's skills have already taken are left
    // out. If the caster is unknown or has no skill component, nobody counts as taken.
    auto struck = [&](const PlayerPrivateData& record) {
        return !ignoreRepeat && skills && skills->HasTakenTarget(record.PlayerID);
    };
    std::vector<PlayerPrivateDataPtr> found;
    switch (targetType) {
        case SkillTargetEnum::Enemy:
            for (const auto& listed : records) {
                const PlayerPrivateDataPtr& record = Deref(listed);
                if (record && record->TeamID != teamId && !struck(*record)) found.push_back(record);
            }
            break;
        case SkillTargetEnum::Self:
            // Neither `records` nor the repeat test matters here: the caster comes from the id
            // look-up, and an unknown id gives an empty result.
            if (caster) found.push_back(caster->ppData);
            break;
        case SkillTargetEnum::Teammate:
            for (const auto& listed : records) {
                const PlayerPrivateDataPtr& record = Deref(listed);
                // The caster is left out by id, since it shares the side.
                if (record && record->TeamID == teamId && record->PlayerID != selfId && !struck(*record)) {
                    found.push_back(record);
                }
            }
            break;
        case SkillTargetEnum::SeldAndTeammate:
            for (const auto& listed : records) {
                const PlayerPrivateDataPtr& record = Deref(listed);
                // Includes the caster and, unlike the two cases above, keeps targets already taken
                // whatever `ignoreRepeat` says.
                if (record && record->TeamID == teamId) found.push_back(record);
            }
            break;
        default:
            break;
    }
    // Drops are on a side like other fighters but are no skill targets. A record whose controller
    // is gone stays in the result, so callers must test `BaseCtrl`. The filter reads through the
    // pointers, so no case above may add a null.
    std::erase_if(found, [](const PlayerPrivateDataPtr& record) {
        const CharacterBaseCtrl* ctrl = record->BaseCtrl.TryGet();
        return ctrl && ctrl->characterType == CharacterType::Drop;
    });
    return found;
}

// Tests only side and kind: a dead fighter still listed, or a record without a controller, is
// returned as well.
std::vector<PlayerPrivateDataPtr> RoomDataManager::GetEnemiesByTeamID(int teamId) const {
    std::vector<PlayerPrivateDataPtr> found;
    for (const PlayerPrivateDataPtr& record : _list) {
        if (!record || record->TeamID == teamId) continue;
        const CharacterBaseCtrl* ctrl = record->BaseCtrl.TryGet();
        if (ctrl && ctrl->characterType == CharacterType::Drop) continue;
        found.push_back(record);
    }
    return found;
}

// Gives a reference, not a copy: for a known side it is the registry's own list, so a change to it
// changes the registry. Entries may refer to controllers that have ended.
std::vector<engine::Ref<PlayerCtrl>>& RoomDataManager::GetTeamPlayerCtrl(int teamId) {
    if (teamId == -1) {
        // The scratch list is shared with the unknown-side case below, so the next such call
        // overwrites what this one returned.
        _scratchTeam.clear();
        for (const auto& [id, record] : allPlayer_Dic) {
            auto* ctrl = record ? dynamic_cast<PlayerCtrl*>(record->BaseCtrl.TryGet()) : nullptr;
            if (ctrl && ctrl->SideID() == -1) _scratchTeam.emplace_back(ctrl);
        }
        return _scratchTeam;
    }
    auto it = OneTeamPlayer_Dic.find(teamId);
    if (it != OneTeamPlayer_Dic.end()) return it->second;
    engine::log::Error("不该出现，检查初始化！");
    _scratchTeam.clear();
    return _scratchTeam;
}

CharacterBaseCtrl* RoomDataManager::GetNearSameTeamPlayerTrans(const CharacterBaseCtrl& self,
                                                               float distance) const {
    CharacterBaseCtrl* best = nullptr;
    // Also an upper limit: a team-mate 10000 units away or more is not chosen, however large
    // `distance` is.
    float bestDistance = 10000.0f;
    auto it = OneTeamPlayer_Dic.find(self.SideID());
    if (it == OneTeamPlayer_Dic.end()) return nullptr;
    const engine::Vec3 from = self.SelfTrans().Position();
    for (const engine::Ref<PlayerCtrl>& ref : it->second) {
        PlayerCtrl* ctrl = ref.TryGet();
        // The side list keeps fighters that have been removed, so one counts only while its id
        // still leads to a controller in `allPlayer_Dic`.
        if (!Living(ctrl) || ctrl == &self || !GetPlayerCtrl(ctrl->OwnerID())) continue;
        const float d = GroundDistance(from, ctrl->SelfTrans().Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = ctrl;
        }
    }
    // The range is tested on the nearest one only, and its edge counts: with team-mates at 6 and
    // 9, a `distance` of 6 gives the first and 5 gives null.
    return best && bestDistance <= distance ? best : nullptr;
}

std::vector<CharacterBaseCtrl*> RoomDataManager::GetNearPosPlayers(engine::Vec3 targetPos,
                                                                   float distance) const {
    std::vector<CharacterBaseCtrl*> found;
    for (const PlayerPrivateDataPtr& record : _list) {
        CharacterBaseCtrl* ctrl = record ? record->BaseCtrl.TryGet() : nullptr;
        if (!ctrl || ctrl->IsHero()) continue;
        // The fighter's own radius widens the range: with a radius of 0.5 and a `distance` of 3 it
        // is found below 3.5. Side and death are not tested.
        if (GroundDistance(ctrl->SelfTrans().Position(), targetPos) < record->BaseRadius + distance) {
            found.push_back(ctrl);
        }
    }
    return found;
}

std::vector<CharacterBaseCtrl*> RoomDataManager::GetNearPosPlayers(engine::Vec3 targetPos, float distance,
                                                                   bool includeBoss,
                                                                   const std::string& safeNames) const {
    std::vector<CharacterBaseCtrl*> found;
    for (const PlayerPrivateDataPtr& record : _list) {
        CharacterBaseCtrl* ctrl = record ? record->BaseCtrl.TryGet() : nullptr;
        if (!ctrl) continue;
        // Chests, drops, ghosts and the other kinds never pass, and bosses only on request. The
        // hero is not excluded here, as it is in the shorter overload.
        const bool kind = ctrl->characterType == CharacterType::Player ||
                          (includeBoss && ctrl->characterType == CharacterType::Boss);
        if (!kind) continue;
        const engine::Vec3 p = ctrl->SelfTrans().Position();
        // Taking the fighter's own height makes this a distance on the ground. The body radius is
        // not added, and a fighter exactly at `distance` is out.
        const engine::Vec3 level{targetPos.x, p.y, targetPos.z};
        if ((p - level).Magnitude() >= distance) continue;
        // `safeNames` is searched as text: a fighter whose id occurs anywhere in it is passed
        // over.
        if (safeNames.find(ctrl->OwnerID()) != std::string::npos) continue;
        found.push_back(ctrl);
    }
    return found;
}

int RoomDataManager::TrulyPlayerCount() {
    // 0 stands for not counted yet. Once above 0 the count is kept, whoever joins or leaves later;
    // while it is 0, another call counts again.
    if (RoomTrulyPlayerCount != 0) return RoomTrulyPlayerCount;
    for (const auto& [id, record] : allPlayer_Dic) {
        if (record && !record->isRobot) ++RoomTrulyPlayerCount;
    }
    return RoomTrulyPlayerCount;
}

int RoomDataManager::GetRobotCount() const {
    return static_cast<int>(
        std::count_if(_list.begin(), _list.end(), [](const auto& r) { return r && r->isRobot; }));
}

// Compares the sides in the records made at the start of the room, not those of the registered
// fighters. An id missing there gives false.
bool RoomDataManager::IsTeamMate(const std::string& id1, const std::string& id2) const {
    auto a = allInitPlayer_Dic.find(id1);
    auto b = allInitPlayer_Dic.find(id2);
    if (a == allInitPlayer_Dic.end() || b == allInitPlayer_Dic.end()) {
        engine::log::Debug("判断是否为队友时，初始化数据里没有目标玩家！！");
        return false;
    }
    return a->second->TeamID == b->second->TeamID;
}

std::string RoomDataManager::GetLowBloodPlayerID() const {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return "0";
    // Returned when no one qualifies; callers get this text rather than an empty one.
    std::string best = "0";
    int lowest = 9999999;
    const engine::Vec3 at = hero->SelfTrans().Position();
    for (const PlayerPrivateDataPtr& record : _list) {
        CharacterBaseCtrl* ctrl = record ? record->BaseCtrl.TryGet() : nullptr;
        if (!Living(ctrl) || ctrl == hero || ctrl->SideID() != hero->SideID()) continue;
        // Height counts in this distance, unlike in `GroundDistance`, and a team-mate at exactly
        // 10 is still in reach.
        if ((ctrl->SelfTrans().Position() - at).Magnitude() > 10.0f) continue;
        // The strict test keeps the earlier listed on a tie: of healths 40, 25 and 25 the first 25
        // wins.
        if (ctrl->Health() > 0 && ctrl->Health() < lowest) {
            lowest = ctrl->Health();
            best = ctrl->OwnerID();
        }
    }
    return best;
}

engine::Transform* RoomDataManager::GetNearOtherTeamPlayerTrans(const PlayerCtrl& self) const {
    engine::Transform* best = nullptr;
    // Compared with squared distances below, so it limits the search to enemies less than 100
    // units away, height included.
    float bestDistance = 10000.0f;
    const engine::Vec3 from = self.SelfTrans().Position();
    for (const PlayerPrivateDataPtr& record : _list) {
        CharacterBaseCtrl* ctrl = record ? record->BaseCtrl.TryGet() : nullptr;
        if (!Living(ctrl) || ctrl->SideID() == self.SideID()) continue;
        const float d = (ctrl->SelfTrans().Position() - from).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = &ctrl->SelfTrans();
        }
    }
    return best;
}

std::vector<std::string> RoomDataManager::getSortedDamegeList(const std::map<std::string, int>& damagelist) {
    std::vector<std::pair<std::string, int>> entries(damagelist.begin(), damagelist.end());
    // Highest value first. Equal values keep the map's key order: a=5, b=9, c=5 gives b, a, c.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& [key, value] : entries) keys.push_back(key);
    return keys;
}

// Sorts by insertion: `judge` returns true when its first record belongs before its second.
// Records without a living `PlayerCtrl` object are left out.
std::vector<PlayerPrivateDataPtr> RoomDataManager::getSortedList(
    const std::function<bool(const PlayerPrivateData&, const PlayerPrivateData&)>& judge) const {
    std::vector<PlayerPrivateDataPtr> sorted;
    for (const auto& [id, record] : allPlayer_Dic) {
        if (!record || !dynamic_cast<PlayerCtrl*>(record->BaseCtrl.TryGet())) continue;
        const PlayerPrivateData& one = *record;
        auto at = std::find_if(sorted.begin(), sorted.end(),
                               [&](const auto& listed) { return judge(one, *listed); });
        // Goes in before the first record it beats, or at the end when it beats none. With a judge
        // of more kills first, 3, 5 and 3 become 5, 3, 3, the two equal ones in the order of the
        // id map.
        sorted.insert(at, record);
    }
    return sorted;
}

// --- Spawning ---------------------------------------------------------------------------

engine::Ref<PlayerCtrl> RoomDataManager::CreateCtrl(const std::string& name) {
    // Makes only the object, its layer and its controller; calling `Init` with a record is left to
    // the caller.
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
    go->SetLayer(LayerManager::LAYER_PLAYER_MONSTER);
    return &go->AddComponent<PlayerCtrl>();
}

bool RoomDataManager::HasPathfinderLogic(const std::string& ais) {
    if (ais.empty()) return false;
    for (std::string_view id : engine::Split(ais, '|')) {
        int value = 0;
        // Parts that are not numbers, and numbers without a row in the table, are skipped instead
        // of ending the search: in "7|x|12" both 7 and 12 are still looked up.
        if (!engine::TryParse(id, value)) continue;
        const AIActionData* row = RefAIActionList::Instance().Get(value);
        if (row && (row->ActionType == 18 || row->ActionType == 19)) return true;
    }
    return false;
}

void RoomDataManager::FailSpawn(const engine::Ref<PlayerCtrl>& ctrl, const char* what) {
    engine::log::Error("{}", what);
    PlayerCtrl* pc = ctrl.TryGet();
    if (!pc) return;
    // The half-built fighter must not stay among the registered enemies.
    Unlist(pc->ppData);
    // The id may by now belong to another fighter, whose entry must stay; only an entry holding
    // this very record is erased.
    if (auto found = allPlayer_Dic.find(pc->OwnerID());
        found != allPlayer_Dic.end() && found->second == pc->ppData) {
        allPlayer_Dic.erase(found);
    }
    // The model has an object of its own and is reached through the controller, so it has to go
    // before the controller does.
    if (ModelEntity* model = pc->modelEntity()) engine::DestroyImmediate(model->GameObject());
    engine::DestroyImmediate(pc->GameObject());
}

RoomDataManager::Spawner& RoomDataManager::SpawnSlots() {
    // One set for the whole program, made at the first call, so setup code may fill it before a
    // registry exists. Every registry shares it.
    static Spawner slots;
    return slots;
}

engine::Ref<PlayerCtrl> RoomDataManager::CreatePathfinderCtrl(const std::string& name) {
    const Spawner::PathfinderSlot slot = SpawnSlots().createPathfinderCtrl;
    // An empty slot is logged and gives null, here and in the two methods below, so callers must
    // test the result.
    if (!Filled(slot != nullptr, "createPathfinderCtrl")) return nullptr;
    return slot(name);
}

engine::Ref<PlayerCtrl> RoomDataManager::CreateMonster(const MonsterData& data, engine::Vec3 spawnPoint,
                                                       engine::Vec3 eulerAngles, int hp, bool calculateHp,
                                                       MonsterGroupType groupType) {
    const Spawner::MonsterSlot slot = SpawnSlots().createMonster;
    if (!Filled(slot != nullptr, "createMonster")) return nullptr;
    // The slot receives this registry as its first argument, so it need not look one up through
    // `instance()`.
    return slot(*this, data, spawnPoint, eulerAngles, hp, calculateHp, groupType);
}

engine::Ref<PlayerCtrl> RoomDataManager::CreateGhost(int sideId, const MonsterData& data,
                                                     engine::Vec3 spawnPoint, engine::Vec3 eulerAngles) {
    const Spawner::GhostSlot slot = SpawnSlots().createGhost;
    if (!Filled(slot != nullptr, "createGhost")) return nullptr;
    return slot(*this, sideId, data, spawnPoint, eulerAngles);
}

}  // namespace game
