#include "fight/support/arena.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "config/level/ref_level_list.h"
#include "config/mgr_ref_data.h"
#include "config/monster/ref_monster_list.h"
#include "config/role/ref_role_list.h"
#include "config/table_keys.h"
#include "engine/core/text.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/camera.h"
#include "engine/scene/transform.h"
#include "engine/setup/engine_setup.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/records/rune_skill_data.h"
#include "fight/setup/fight_components.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "foundation/core/layer_manager.h"
#include "foundation/foundation_components.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "profile/save/keys_profile.h"

namespace test {

namespace {

/// The basic mode with the fighter ids of the playable modes: the first spawn gets "101"
/// (the registry never looks up ids of one character).
class ArenaMode : public game::GameModeBasic {
public:
    void Init() override {
        _playerIndex = 100;
        GameModeBasic::Init();
    }
};

}  // namespace

Arena::Arena(uint64_t seed, std::function<void()> activeSkills, std::function<void()> passives)
    : game_(seed) {
    engine::PrepareWorld(game_.World());
    game_.UseShippedContent();
    game::RegisterFoundationComponents();
    game::RegisterFightComponents();
    // The level, role and monster lookups further down read these tables, so they are loaded
    // before anything is built.
    for (game::RefBase* table : game::MgrRefData::RecordTables()) table->Init();

    // SpawnHero reads the selected role back from this save and gives its record the same player
    // id, so the two must agree.
    game::GameDataManager::PlayerID.Set(kHeroId);
    game::GameDataManager::PlayerCurrencyGD.Set(kGold);
    game::GameDataManager::PlayerCurrentRole.Set(kHeroRole);
    game::gameDataRoomType.Set(0);

    scene_ = engine::GameObject::Create("Fight");
    ground_ = engine::GameObject::Create("Ground", &scene_->Transform());
    ground_->SetLayer(game::LayerManager::LAYER_GROUND);
    // The box is 1 high and centred at -0.5, which puts its top at y = 0.
    ground_->Transform().SetPosition({0, -0.5f, 0});
    ground_->AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});

    engine::Ref<engine::GameObject> poolObject = engine::GameObject::Create("GamePool", &scene_->Transform());
    engine::Ref<engine::GameObject> stay =
        engine::GameObject::Create("PoolObjStay", &poolObject->Transform());
    pool_ = &poolObject->AddComponent<game::GamePool>();
    // Both fields are set before the world step below, so the pool has them in its first frame.
    pool_->PoolObjStay = &stay->Transform();
    pool_->PreLoad = false;

    // The result is dropped: the call is there to have the timer service in place before the first
    // frame.
    game::TimerSystem::Inst();
    room_ = &engine::GameObject::Create("RoomDataManager", &scene_->Transform())
                 ->AddComponent<game::RoomDataManager>();
    bars_ = &engine::GameObject::Create("HpUIRoot", &scene_->Transform())->AddComponent<game::HpUIRoot>();

    engine::Ref<engine::GameObject> missionObject =
        engine::GameObject::Create("MissionManager", &scene_->Transform());
    mission_ = &missionObject->AddComponent<game::MissionManager>();
    const game::LevelData* level = game::RefLevelList::Instance().Get(kLevelId);
    // Leaves the constructor, so no test runs against a fight whose monsters have no level to
    // scale with.
    if (!level) throw std::runtime_error("the shipped level table has no level 1");
    mission_->SetLevel(*level);

    // SetContent takes the passives first, the reverse of this constructor's order. With neither
    // given, the registry's content is left alone.
    if (activeSkills || passives)
        game::SkillTrigger::ParseSkillTxt::Instance().SetContent(std::move(passives),
                                                                 std::move(activeSkills));
    modeManager_ = &engine::GameObject::Create("GameModeManager")->AddComponent<game::GameModeManager>();
    modeManager_->SetGameMode(std::make_unique<ArenaMode>());
    // The manager builds its mode when it starts, and with it the registry: run that frame.
    game_.World().Step();
    // The shipped tables name passives whose configurations are content of their own: those
    // that every spawn adds and the registry lacks stand in as passives that no event fires.
    QuietPassive("100003");
    for (const game::RoleData& role : game::RefRoleList::Instance().Rows()) {
        // One cell can list several ids split by "|"; empty pieces are skipped, so no passive is
        // registered under an empty id.
        for (std::string_view id : engine::Split(role.PassiveSkill_IDs, '|')) {
            if (!id.empty()) QuietPassive(std::string(id));
        }
    }
    // Comes last: the mode exists only after the frame above, and the mission must be attached
    // before the mode enters MissionStart.
    modeManager_->CurMission = mission_;
    modeManager_->GameMode()->SetModeState(game::ModeState::MissionStart);
}

// Members go in reverse order of declaration, so the object references are released before
// `game_`, whose world holds the objects.
Arena::~Arena() = default;

// Configuration and record are checked separately, and each is added only where it is absent.
// Shipped entries are never overwritten, and a repeated call for one id changes nothing. It writes
// to the shared registry, so the arena must have been built first.
void Arena::QuietPassive(const std::string& id) {
    auto& registry = game::SkillTrigger::ParseSkillTxt::Instance();
    if (!registry.PassiveSkillConfig.Dic.contains(id)) {
        game::SkillTrigger::PassiveSkillConfig::PassiveConfigItem item;
        item.SkillId = id;
        registry.PassiveSkillConfig.Dic[id] = item;
    }
    // The record names its skill: an owned entity reads its id from it.
    if (!registry.RuneSkillDic.contains(id))
        registry.RuneSkillDic[id] = std::make_shared<game::RuneSkillData>(
            id, std::make_shared<game::BuffRuneData>(), game::FunctionType::Function, game::DamageType::Fixed,
            0.0f, 0.0f, std::make_shared<game::PointerDt>(), std::make_shared<game::RuneFxData>(),
            game::Element::None);
}

game::SkillTrigger::SkillTriggerManager& Arena::Triggers() const {
    // Instance() is null once the manager is gone, so this may be called only while the fight's
    // manager lives.
    return *game::SkillTrigger::SkillTriggerManager::Instance();
}

game::PlayerCtrl* Arena::Hero() const { return game::PlayerCtrl::LocalPlayerInstance(); }

// Fills a player record as the save describes it, then builds the fighter through the registry.
// The order matters: the position is set before Init because the height at that moment becomes the
// spawn height, and the controls and the AI are attached to a fighter that already has its record.
game::PlayerCtrl& Arena::SpawnHero(engine::Vec3 pos, bool withStick) {
    auto record = std::make_shared<game::PlayerPrivateData>();
    record->PlayerID = kHeroId;
    record->NickName = game::GameDataManager::PlayerNickname.Get();
    record->TeamID = 1;
    record->RoleId = game::GameDataManager::PlayerCurrentRole.Get();
    record->playerMaxHealth = game::PlayerPrivateData::BaseHealth;
    record->BaseRadius = 1.0f;
    record->ModelRadius = 1.0f;
    record->MoveSpeed = 3.9f;
    record->AutoSkillAI = true;
    engine::Ref<game::PlayerCtrl> hero = room_->CreateCtrl("Player_" + std::string(kHeroId));
    hero->Transform().SetPosition(pos);
    hero->Init(record, nullptr);
    if (withStick) hero->BindJoyStick();
    hero->InitPlayerAI();
    return *hero;
}

// Blanks the AI rules in the table row itself for the length of one spawn, then puts them back,
// because later spawns of the same monster read the same row.
engine::Ref<game::PlayerCtrl> Arena::SpawnMonsterWithoutRules(int monsterId, engine::Vec3 pos) {
    game::MonsterData* row = game::RefMonsterList::Instance().Get(monsterId);
    // An unknown id is passed on so that SpawnMonster reports it with its own error.
    if (!row) return SpawnMonster(monsterId, pos);
    const std::string rules = row->AIIds;
    row->AIIds = "";
    engine::Ref<game::PlayerCtrl> monster = SpawnMonster(monsterId, pos);
    row->AIIds = rules;
    return monster;
}

engine::Ref<game::PlayerCtrl> Arena::SpawnMonster(int monsterId, engine::Vec3 pos,
                                                  game::MonsterGroupType group) {
    const game::MonsterData* row = game::RefMonsterList::Instance().Get(monsterId);
    // An unknown id is a mistake in the test and throws, whereas a spawn that fails later gives a
    // null reference.
    if (!row)
        throw std::runtime_error("the shipped monster table has no monster " + std::to_string(monsterId));
    return room_->CreateMonster(*row, pos, {0, 0, 0}, 0, true, group);
}

engine::Ref<engine::GameObject> Arena::LookFromAbove(float halfHeight) {
    engine::Ref<engine::GameObject> eye = engine::GameObject::Create("TopCamera");
    eye->SetTag("MainCamera");
    auto& camera = eye->AddComponent<engine::Camera>();
    camera.orthographic = true;
    // Half the visible height: 15 shows 30 units from top to bottom. The projection is
    // orthographic, so the camera's height of 40 does not change that.
    camera.orthographicSize = halfHeight;
    eye->Transform().SetPosition({0, 40, 0});
    // A pitch of 90 degrees turns the view straight down.
    eye->Transform().SetEulerAngles({90, 0, 0});
    return eye;
}

std::vector<engine::Ref<engine::GameObject>> Arena::CloseRoom(float halfWidth) {
    constexpr float kHeight = 3.0f;
    constexpr float kThickness = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> walls;
    // The extra thickness closes the corners. With `halfWidth` 10 each wall is 21 long and spans
    // -10.5 to 10.5, out to the outer faces of its neighbours; the inner faces stand at 9.5.
    const float length = 2.0f * halfWidth + kThickness;
    for (const auto& [at, size] :
         {std::pair{engine::Vec3{halfWidth, 1.5f, 0}, engine::Vec3{kThickness, kHeight, length}},
          std::pair{engine::Vec3{-halfWidth, 1.5f, 0}, engine::Vec3{kThickness, kHeight, length}},
          std::pair{engine::Vec3{0, 1.5f, halfWidth}, engine::Vec3{length, kHeight, kThickness}},
          std::pair{engine::Vec3{0, 1.5f, -halfWidth}, engine::Vec3{length, kHeight, kThickness}}}) {
        engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall", &scene_->Transform());
        wall->SetLayer(game::LayerManager::LAYER_WALL);
        wall->Transform().SetPosition(at);
        wall->AddComponent<engine::BoxCollider>().SetSize(size);
        walls.push_back(std::move(wall));
    }
    // No frame is run here, unlike in the Wall helper of the trigger tests, so step the arena
    // before relying on the walls in physics.
    return walls;
}

void Arena::Step(float seconds) {
    // 1.0 gives 60 frames; 0.02 gives 1.2, rounded to 1. Zero or a tiny span still runs one frame,
    // so a call always moves the world.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
    game_.World().Run(frames);
}

}  // namespace test
