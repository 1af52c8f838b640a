/*
 * Runs one fighter, the hero or a monster, from setup to teardown. `Init` turns the record in
 * `ppData` into health, body and bar, and the frame code leaves the bar and the hero's gravity
 * alone until it has finished. During a mission `Update` steps the fighter's parts, and
 * `LateUpdate` then corrects the resulting position against the screen edge and the walls.
 * Passives are kept twice, in the record that gets saved and in the skill component that runs
 * them, so the methods that add or remove one touch both.
 */
#include "fight/fighter/player_ctrl.h"

#include <algorithm>
#include <cmath>

#include "config/monster/ref_monster_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/role/ref_talent_effect_list.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/fight_hud_link.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/fighter_assembly.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/move_component.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/model/model_entity.h"
#include "foundation/core/layer_manager.h"
#include "profile/items/talent_data.h"
#include "profile/save/pref_kinds.h"
#include "profile/snapshot/game_progress_data.h"

namespace game {

namespace {

/// Walls, air walls and the solid obstacles and buildings: what a fighter's body stays out of.
constexpr uint32_t kFighterWallMask = (1u << LayerManager::LAYER_AIRWALL) |
                                      (1u << LayerManager::LAYER_BUILDING) | (1u << LayerManager::LAYER_WALL);
/// How far a fighter buried in a wall steps back at a time along its way, in units.
constexpr float kBuriedStepBack = 0.1f;

/// The hero of the running world.
class LocalPlayerSlot : public engine::Service {
public:
    engine::Ref<PlayerCtrl> hero;
};

}  // namespace

// Null without a world, before a hero's `Init` has filled this world's slot, and once the
// reference no longer yields a hero, so callers must check.
PlayerCtrl* PlayerCtrl::LocalPlayerInstance() {
    if (!engine::World::Exists()) return nullptr;
    auto* slot = engine::World::Current().Find<LocalPlayerSlot>();
    return slot ? slot->hero.TryGet() : nullptr;
}

PlayerCtrl::PlayerCtrl() = default;

void PlayerCtrl::Awake() {
    CharacterBaseCtrl::Awake();
    // Only a starting value: `Init` branches on the type, so a drop or a boss must have its own
    // type by the time `Init` chooses the bar.
    characterType = CharacterType::Player;
    RefreshPlayerStateTo(PlayerState::Normal);
}

// While this flag is set, `PlayerBodyActive` hides the body even when asked to show it.
void PlayerCtrl::Start() { onRebornHide = false; }

void PlayerCtrl::OnDisable() {}

void PlayerCtrl::OnDestroy() {
    _notify.CleanUp();
    CharacterBaseCtrl::OnDestroy();
}

void PlayerCtrl::Init(PlayerPrivateDataPtr data, const MonsterData* monster) {
    // `data` is moved away here, so everything below reads the record through `ppData`.
    CharacterBaseCtrl::Init(std::move(data), monster);

    if (IsHero()) {
        GameObject().GetOrAddComponent<engine::AudioListener>();
        engine::World::Current().Get<LocalPlayerSlot>().hero = this;
        FighterAssembly::InitEquipment(*this);
        // The talent value is a percentage and is kept as a share: 15 becomes 0.15.
        _elementDmgAdd = TalentData::Instance().GetValueFloat(TalentEffectType::ElementDmg) * 0.01f;
    }

    ppData->BaseCtrl = this;
    AiLevel = std::clamp(AiLevel, 1, 5);
    isRobot = ppData->isRobot;
    moveSpeedDefault = ppData->MoveSpeed;

    const BufferAddition& add = _totalAddition.Add();
    // The fixed bonus is added before the percentage applies, and the result is rounded up: a base
    // of 90 with 15 fixed and a share of 0.1 gives 115.5, so 116.
    health = MaxHealth = static_cast<int>(std::ceil(
        (1.0f + add.PlayerHpPer) * static_cast<float>(ppData->playerMaxHealth + add.PlayerHpFixed)));
    if (IsHero()) {
        if (FightHud* hud = FightLinks::Hud()) hud->InitRoleHearts(MaxHealth);
    }

    if (RoomDataManager* room = RoomDataManager::instance()) room->AddPlayer(*this);

    // Must follow the health calculation, because `PlayerBodyActive` hides a fighter whose health
    // is below 1.
    PlayerBodyActive(true, true);
    Transform().SetLocalScale(engine::Vec3::One());
    engine::Vec3 p = Transform().Position();
    // Only the height changes. From here `GroundCheck` sets a monster down on the ground, while
    // the hero moves by the gravity step in `OnFrame`.
    p.y = kSpawnHeight;
    Transform().SetPosition(p);

    // Drops, bosses and fighters without a monster id other than the hero get no bar here, and
    // nobody does when the scene has no bar root. Code that uses `Hp()` therefore tests it for
    // null.
    HpUIRoot* bars = HpUIRoot::Instance();
    if (characterType == CharacterType::Drop) {
        // `KeepOutOfWalls` leaves this layer alone, so a drop is not pushed out of walls.
        GameObject().SetLayer(LayerManager::LAYER_ACTIVESKIN);
    } else if (ppData->MonsterId <= 0) {
        if (IsHero() && bars) {
            HpItem* bar = bars->Get(OwnerID(), false);
            bar->NeedCell = true;
            bar->Init(*this);
            _hp = bar;
        }
    } else if (characterType != CharacterType::Boss && bars) {
        HpItem* bar = bars->Get(OwnerID(), true);
        bar->Init(*this);
        _hp = bar;
    }

    // Set last: until then `OnFrame` neither places the bar nor applies gravity to the hero.
    InitDown = true;
}

void PlayerCtrl::Update() { OnFrame(); }

void PlayerCtrl::OnFrame() {
    CharacterBaseCtrl::OnFrame();
    const ModeState state = FightRunLink::State();
    const bool hero = IsHero();
    if (state == ModeState::MissionStart && hero) {
        RefreshTarget();
        const engine::Vec3 at = Transform().Position() + engine::Vec3{0, 1, 0};
        // The length of this frame travels as text, since the condition's parameters are strings.
        // It is sent on the fighter's own bus in each mission frame, so time-based passives can
        // add up the pieces.
        const std::string delta = engine::ToShortestString(engine::World::Current().Time().deltaTime);
        FightBus<FightMsg::CheckPassive>::Send(
            _notify, ConditionType::TimeCountDown,
            PassiveItemParam(std::vector<std::string>{delta}, OwnerID(), at));
    }
    // A dead fighter's parts stand still, and so do everyone's outside a running mission; the bar
    // and ground handling below still run.
    if (!HasDead && state == ModeState::MissionStart) StepParts();

    // The hit state ends one second after `_beAttackTime`: hit at 10.0, the fighter is back to
    // `Normal` in the first frame at or after 11.0.
    if (_fightState == AIFightState::BeAttack &&
        engine::World::Current().Time().time - _beAttackTime >= 1.0f) {
        _fightState = AIFightState::Normal;
    }

    if (HpItemBase* bar = Hp(); bar && InitDown) {
        engine::Transform* point = &Transform();
        if (hero) {
            // The hero's bar follows its effect point. Others use the bar point of their model, or
            // their own transform when the model is not there or has no such point.
            point = TranFx();
        } else if (ModelEntity* model = modelEntity(); model && model->Transform_HpBar) {
            point = model->Transform_HpBar.TryGet();
        }
        bar->RefreshPos(*point);
    }

    if (hero) {
        // Gravity goes through `Move`, which needs an enabled controller; it pauses during a shove
        // so that the two do not both move the hero.
        if (CanMove() && InitDown && CtrlController && CtrlController->Enabled() &&
            !_playerStateNum.IsOn(PlayerState::Shoving)) {
            Move({0, -Gravity * engine::World::Current().Time().deltaTime, 0});
        }
    } else if (CanMove()) {
        GroundCheck();
        // Tested after `GroundCheck`, so a fighter just set on the ground is judged by its new
        // height.
        if (Transform().Position().y < kFallOutHeight) OnDeath("");
    }
}

void PlayerCtrl::GroundCheck() {
    // Once the ground is found the ray is not cast again until something clears `IsGround`. A miss
    // leaves the flag false, so the next frame tries again.
    if (IsGround) return;
    engine::RaycastHit hit;
    auto& physics = engine::PhysicsWorld::Of(engine::World::Current());
    // Starting 1 above the position lets the ray find ground that is level with the fighter or
    // slightly above it; with a length of 100 it reaches 99 below.
    const engine::Vec3 from = Transform().Position() + engine::Vec3{0, 1, 0};
    if (physics.Raycast(from, engine::Vec3{0, -1, 0}, hit, 100.0f, 1u << LayerManager::LAYER_GROUND)) {
        Transform().SetPosition(hit.point);
        IsGround = true;
    }
}

void PlayerCtrl::LateUpdate() {
    // Runs before the wall check because it moves the hero too: pulled back from the screen edge,
    // the hero could otherwise end the frame inside a wall.
    if (IsHero() && FightRunLink::State() == ModeState::MissionStart) KeepInScreen();
    KeepOutOfWalls();
}

void PlayerCtrl::KeepOutOfWalls() {
    // Only the hero walks through a character controller. Every other move adds to the position
    // (a walk along a path baked for a smaller body, a leap onto the aimed spot, a blink, a shove),
    // so the walls are asked here, once all of the step's moves are done. A fighter dived under
    // the ground passes beneath them, and surfaces out of them.
    const int layer = GameObject().Layer();
    if (HasDead || layer == LayerManager::LAYER_PLAYER_IGNOREWALL ||
        layer == LayerManager::LAYER_ACTIVESKIN) {
        // Forgets the old clear place, so a fighter that surfaces elsewhere is not drawn back to
        // where it dived.
        _stoodClear = false;
        return;
    }
    engine::Vec3 center;
    float radius = 0;
    if (!BodyRound(center, radius)) return;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(engine::World::Current());
    const engine::Vec3 at = _selfTrans->Position();
    // Turns any candidate position into the matching body centre, so places can be tested without
    // moving the fighter.
    const engine::Vec3 offset = center - at;
    bool buried = false;
    const engine::Vec3 push = physics.GroundPushOut(center, radius, kFighterWallMask, &buried);
    if (buried) {
        // Which side of the wall it belongs to is the side it came from: step back along the way
        // to where it last stood clear, to the first place out of the wall, and push the rest of
        // the body out from there. One put down in a wall (a child of a death beside it) steps
        // towards the hero, who is in the field.
        const PlayerCtrl* hero = LocalPlayerInstance();
        // With no clear place remembered and no other fighter to head for, there is no direction
        // to step in, so the position stays as it is.
        if (!_stoodClear && (!hero || hero == this)) return;
        const engine::Vec3 towards = _stoodClear ? _clearPlace : hero->Transform().Position();
        engine::Vec3 back = towards - at;
        // The way back is level; the fighter keeps its present height.
        back.y = 0;
        const float distance = back.Magnitude();
        // The fallback when no step below comes out clear: the last clear place at the present
        // height, or the present position when none is known.
        engine::Vec3 place = _stoodClear ? engine::Vec3{_clearPlace.x, at.y, _clearPlace.z} : at;
        // A distance of 0.35 tries 0.1, 0.2 and 0.3 along the way and takes the first one outside
        // the walls. A distance of zero skips the loop, so the division by `distance` is never
        // reached with zero.
        for (float along = kBuriedStepBack; along < distance; along += kBuriedStepBack) {
            const engine::Vec3 candidate = at + back * (along / distance);
            bool inside = false;
            physics.GroundPushOut(candidate + offset, radius, kFighterWallMask, &inside);
            if (!inside) {
                place = candidate;
                break;
            }
        }
        _selfTrans->SetPosition(place + physics.GroundPushOut(place + offset, radius, kFighterWallMask));
        // Leaves before `_clearPlace` is renewed: only a frame that finds the body unburied may
        // record a place, otherwise the memory of the right side of the wall could be lost.
        return;
    }
    if (push.x != 0 || push.z != 0) _selfTrans->SetPosition(at + push);
    _clearPlace = _selfTrans->Position();
    _stoodClear = true;
}

// Gives the body as a centre and a radius, which is what `GroundPushOut` takes; the height of the
// shape is not read. False for a missing or disabled collider, another shape or a radius of zero,
// and `KeepOutOfWalls` then does nothing.
bool PlayerCtrl::BodyRound(engine::Vec3& center, float& radius) const {
    const engine::Collider* body = CtrlController.TryGet();
    if (!body || !body->Enabled()) return false;
    engine::Vec3 offset;
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(body)) {
        offset = capsule->Center();
        radius = capsule->Radius();
    } else if (const auto* controller = dynamic_cast<const engine::CharacterController*>(body)) {
        offset = controller->Center();
        radius = controller->Radius();
    } else {
        return false;
    }
    center = _selfTrans->Position() + offset;
    return radius > 0;
}

void PlayerCtrl::KeepInScreen() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 position = Transform().Position();
    const engine::Vec3 screen = camera->WorldToScreenPoint(position);
    const engine::Rect rect = camera->PixelRect();
    const float width = rect.width;
    const float height = rect.height;
    engine::Vec3 clamped = screen;
    // `std::clamp` requires the upper bound not to be below the lower one. In a window narrower
    // than two margins `width - kScreenMargin` would be, so the bound is raised to the margin; the
    // height is treated the same way.
    clamped.x = std::clamp(screen.x, kScreenMargin, std::max(kScreenMargin, width - kScreenMargin));
    clamped.y = std::clamp(screen.y, kScreenMargin, std::max(kScreenMargin, height - kScreenMargin));
    if (clamped.x == screen.x && clamped.y == screen.y) return;
    // `clamped` still carries the depth of the original screen point, so the target lies at the
    // same depth from the camera.
    const engine::Vec3 target = camera->ScreenToWorldPoint(clamped);
    engine::Vec3 moved = position;
    // Closes a fifth of the gap per frame, so the hero glides back instead of jumping: a gap of 1
    // becomes 0.8, then about 0.64. The height is left alone.
    moved.x += (target.x - position.x) * 0.2f;
    moved.z += (target.z - position.z) * 0.2f;
    Transform().SetPosition(moved);
}

void PlayerCtrl::RefreshPPData() {
    const BufferAddition& add = _totalAddition.Add();
    // Rounded down and held to at least 1, so no reduction can bring the maximum to zero.
    const int newMax = std::max(
        1, static_cast<int>(std::floor((1.0f + add.PlayerHpPer) *
                                       static_cast<float>(ppData->playerMaxHealth + add.PlayerHpFixed))));
    const int oldMax = MaxHealth;
    // Stored before `Base_AddBlood` is called, so that call already works against the new maximum.
    MaxHealth = newMax;
    // A raised maximum brings its gain as health: from 100 to 120 asks for 20 more. A lowered one
    // takes only the excess: from 100 to 80, health 90 loses 10 and health 60 loses nothing.
    if (newMax > oldMax) {
        Base_AddBlood(newMax - oldMax, true);
    } else if (health > newMax) {
        Base_AddBlood(newMax - health, true);
    }
    _scale = 1.0f;
}

void PlayerCtrl::Base_RefreshState(bool /*isAttack*/) {
    ModelEntity* model = modelEntity();
    if (!model) return;
    // The states are ranked: vacuum or freeze stops the animation even during a skill, a running
    // skill plays at full speed even while slowed, and only then does the slowdown count.
    if (_playerStateNum.IsOn(PlayerState::Vacuum) || _playerStateNum.IsOn(PlayerState::Freeze)) {
        model->SetAnimatorSpeed(0.0f);
        return;
    }
    const bool casting = Skills() && !Skills()->RunningList().empty();
    if (casting || !_playerStateNum.IsOn(PlayerState::EffectSeftDeceleration)) {
        model->SetAnimatorSpeed(1.0f);
    } else {
        model->SetAnimatorSpeed(0.6f);
    }
}

void PlayerCtrl::Base_RPC_ChangeTargetState(const std::string& /*target*/,
                                            const std::vector<std::array<int, 2>>& pairs) {
    RPC_ChangeTargetState(pairs);
}

// `show` governs the model and the bar, `buffActive` the effect objects, so effects can stay on
// while the body is hidden.
void PlayerCtrl::PlayerBodyActive(bool show, bool buffActive) {
    if (health < 1 || onRebornHide) show = false;
    // Returns before anything is touched: while the skin is hidden, a request to show changes
    // neither the effects nor the bar.
    if (show && _playerStateNum.IsOn(PlayerState::HideSkin)) return;
    if (ModelEntity* model = modelEntity(); model && model->IsActive() != show) model->SetIsActive(show);
    SetBuffObjActive(buffActive);
    if (HpItemBase* bar = Hp()) bar->Active(show);
}

void PlayerCtrl::SetBuffObjActive(bool active) {
    auto apply = [active](engine::Transform* parent) {
        if (!parent) return;
        // The loop walks its own list, so a child that joins or leaves the parent while being
        // switched does not upset the iteration.
        const std::vector<engine::Transform*> children = parent->Children();
        for (engine::Transform* child : children) {
            if (child->GameObject().ActiveSelf() != active) child->GameObject().SetActive(active);
        }
    };
    ModelEntity* model = modelEntity();
    if (!model) return;
    apply(model->Transform_FXParent.TryGet());
    apply(model->Transform_SurroundFXStay.TryGet());
}

void PlayerCtrl::RPC_SetPassiveSkillIdList(const std::string& id) {
    // Duplicates are kept on purpose of the list's meaning: an id learned twice stands twice, and
    // `RPC_RemovePassiveSkillById` takes off one copy at a time.
    ppData->PassiveSkillList.push_back(id);
    if (FighterSkills* skills = Skills()) skills->AddPassive(id);
    engine::log::Debug("被动个数 = {}", ppData->PassiveSkillList.size());
}

void PlayerCtrl::RPC_RemovePassiveSkillById(const std::string& id) {
    // The record loses the copy too: the run snapshot saves the record's list, and a resumed
    // run must not bring back what was taken away.
    std::vector<std::string>& learned = ppData->PassiveSkillList;
    if (auto copy = std::find(learned.begin(), learned.end(), id); copy != learned.end()) learned.erase(copy);
    if (FighterSkills* skills = Skills()) skills->RemovePassive(id);
}

void PlayerCtrl::ResumeOfflineData(const GameProgressData& data, RoomType roomType) {
    // A snapshot without its health entries (they read 0) keeps the maximum that the hero was
    // built with and brings the hero back whole: a live run never saves a dead hero.
    if (data.MaxHealth > 0) MaxHealth = data.MaxHealth;
    // Set before the passives below are added, so that they act on the saved health rather than on
    // the value from `Init`.
    health = data.Health > 0 ? data.Health : MaxHealth;
    FightHud* hud = FightLinks::Hud();
    if (hud) hud->ResumeRun(data.PlayerLevel, data.FightExpPercent, data.Gold);
    if (roomType == RoomType::BlateSolo) {
        // Listed in the record as well, so that the next level's snapshot saves them again.
        for (std::string_view id : engine::Split(data.PassiveSkill, '|')) {
            if (id.empty()) continue;
            ppData->PassiveSkillList.emplace_back(id);
            if (FighterSkills* skills = Skills()) skills->AddPassive(std::string(id));
        }
        // Entries are an id and a count, as in "101;2|205;1". One without a readable count, or
        // whose id has no config row, is skipped and the rest still load.
        for (std::string_view entry : engine::Split(data.LearnSkill, '|')) {
            if (entry.empty()) continue;
            const std::vector<std::string_view> parts = engine::Split(entry, ';');
            int count = 0;
            if (parts.size() < 2 || !engine::TryParse(parts[1], count)) continue;
            const PassiveData* row = RefPassiveList::Instance().Get(parts[0]);
            if (row && hud) hud->AddPassiveToBook(*row, count);
        }
    }
    // Maximum-health passives added just now may have cut or healed the saved health: it
    // holds again, within the maximum.
    health = data.Health > 0 ? std::min(data.Health, MaxHealth) : MaxHealth;
    // Told last, when the value is settled: a saved 80 under a maximum cut to 70 shows as 70.
    if (hud) hud->SetRoleHp(health);
}

void PlayerCtrl::RemoveAIComponents() {
    if (_moveComponent) {
        // `Clear` detaches the component from the fighter's bus, so it has to run before the reset
        // destroys the object; the same goes for the skills below.
        _moveComponent->Clear();
        _moveComponent.reset();
    }
    if (FighterSkills* skills = Skills()) {
        skills->Clear();
        _skillComponent.reset();
    }
    ClearAI();
}

bool PlayerCtrl::NoUsingSkill() const {
    const FighterSkills* skills = Skills();
    // A fighter without a skill component, as after `RemoveAIComponents`, counts as not using a
    // skill.
    return !skills || !skills->RunsActiveSubSkill();
}

}  // namespace game
