/*
 * Shows rewards as icons that burst out of a spot, and in the main forms lie for a while and then
 * fly into the hero. The public functions look up the reward, take a pooled icon, scale it, choose
 * a landing point and start a DropFlight. The flight is kept alive only by the callbacks of its
 * tweens and timer, which lead from jump to lying to pull. A watch component on the icon tells it
 * when the icon is taken away early, so that it never moves an icon that the pool has lent to
 * someone else.
 */
#include "fight/fighter/fight_drop_visuals.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "engine/core/log.h"
#include "engine/fx/world_sprite.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/damage_links.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "foundation/core/random_tool.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "profile/save/keys_profile.h"

namespace game::CommonFunction {

namespace {

/// Layers 13 (buildings) and 16 (walls).
constexpr uint32_t kDropBlockMask = 73728;
constexpr float kJumpPower = 5.0f;
constexpr float kJumpSeconds = 1.0f;
constexpr int kLieMilliseconds = 1500;
// The item of the drop that jumps away and back into the pool.
constexpr int kJumpAwayRewardId = 24001;
// From burst to hero a drop takes 1.0 + 1.5 + 0.45 = 2.95 s.
constexpr float kPullSeconds = 0.45f;

// Gives a null Ref when there is no room or no such player; DropFlight treats that like a hero who
// has left.
engine::Ref<CharacterBaseCtrl> Hero() {
    RoomDataManager* room = RoomDataManager::instance();
    if (!room) return nullptr;
    return engine::Ref<CharacterBaseCtrl>(room->GetPlayerCtrl(GameDataManager::PlayerID.Get()));
}

struct DropFlight;

/// Rides on an icon while its drop is on the way. Whoever returns the icon to the pool
/// deactivates it, and whatever destroys it ends it: either way the drop learns that the icon
/// is no longer its own, even when the pool lends it out again in the same frame.
class DropFlightWatch final : public engine::Component {
public:
    // Weak, so that an icon resting in the pool cannot keep a finished flight alive.
    std::weak_ptr<DropFlight> flight;

protected:
    void OnDisable() override;
    // Destruction after a deactivation is harmless: the first call has cleared `flight`, so the
    // second finds nothing.
    void OnDestroy() override { OnDisable(); }
};

/// One drop on its way: the icon it holds and the hero it flies to. Every step first asks
/// whether both are still there; when the hero is gone it gives the icon back, and when the
/// icon has left it (returned by the end of the run, destroyed) it stops without touching it.
struct DropFlight : std::enable_shared_from_this<DropFlight> {
    engine::Ref<engine::GameObject> icon;
    engine::Ref<DropFlightWatch> watch;
    engine::Ref<CharacterBaseCtrl> hero;
    /// The equipment form drops the icon's glow before the icon goes back.
    bool dropGlow = false;
    // Set by whichever ending comes first, Lost or GiveBack, so that the other does nothing and
    // the icon is returned at most once.
    bool over = false;

    /// The icon has left this drop: stop here, leave the icon to whoever has it now.
    void Lost() {
        if (over) return;
        over = true;
        // The tween has to stop here, or it would go on moving the icon for its next user.
        if (icon) engine::tween::Kill(icon->Transform());
        ForgetWatch();
    }

    void ForgetWatch() {
        if (DropFlightWatch* w = watch.TryGet()) {
            // The link is cut before the component is destroyed, because its destruction runs
            // OnDisable, which would otherwise report the icon as lost. The component must not
            // stay behind either, as the next drop adds its own.
            w->flight.reset();
            engine::Destroy(*w);
        }
        watch = nullptr;
    }

    /// The end of the drop: the icon, if still this drop's, goes back to the pool.
    void GiveBack() {
        if (over) return;
        over = true;
        // The watch goes before RecycleGO: recycling deactivates the icon, and the watch would
        // take that for a loss.
        ForgetWatch();
        if (!icon) return;
        // A pull may still be running when the hero disappears, so the tween is ended before the
        // icon is returned.
        engine::tween::Kill(icon->Transform());
        if (dropGlow) {
            // Works on a copy of the child list, since destroying children changes the original.
            // Every child goes, not only the glow.
            const std::vector<engine::Transform*> children = icon->Transform().Children();
            for (engine::Transform* child : children) engine::Destroy(child->GameObject());
        }
        if (GamePool* pool = GamePool::instance()) pool->RecycleGO(icon->Name(), &icon->Transform());
    }

    bool IconHeld() const { return !over && icon; }

    void Start(engine::Vec3 landing) {
        // shared_from_this needs a flight made with make_shared. The captured pointer is what
        // keeps the flight alive during the jump.
        auto self = shared_from_this();
        watch = &icon->AddComponent<DropFlightWatch>();
        watch->flight = self;
        engine::tween::Jump(icon->Transform(), landing, kJumpPower, 1, kJumpSeconds).OnComplete([self] {
            self->Lie();
        });
    }

    void Lie() {
        if (!IconHeld()) return;
        auto self = shared_from_this();
        // The timer is not cancelled when the icon is lost; it still fires, and Pull then stops at
        // its IconHeld test.
        TimerSystem::Inst().AddTimer(kLieMilliseconds, Callback<>::From([self] { self->Pull(); }), false);
    }

    void Pull() {
        if (!IconHeld()) return;
        // The hero was looked up when the drop started, 2.5 s earlier. A dead hero collects
        // nothing, and the icon goes straight back.
        if (!hero || hero->HasDead) {
            GiveBack();
            return;
        }
        // As a child of the hero the icon moves to local zero, so it reaches the hero even if the
        // hero keeps running.
        icon->Transform().SetParent(&hero->Transform());
        auto self = shared_from_this();
        engine::tween::LocalMove(icon->Transform(), engine::Vec3{0.0f, 0.0f, 0.0f}, kPullSeconds)
            .OnUpdate([self] {
                if (self->IconHeld() && !self->hero) self->GiveBack();
            })
            .OnComplete([self] { self->GiveBack(); });
    }
};

void DropFlightWatch::OnDisable() {
    if (std::shared_ptr<DropFlight> f = flight.lock()) {
        // Cleared before Lost is called, because Lost destroys this component and OnDisable may
        // then run again.
        flight.reset();
        f->Lost();
    }
}

void Fly(const engine::Ref<engine::GameObject>& icon, engine::Vec3 landing, bool dropGlow) {
    auto flight = std::make_shared<DropFlight>();
    flight->icon = icon;
    flight->hero = Hero();
    flight->dropGlow = dropGlow;
    flight->Start(landing);
}

engine::Ref<engine::GameObject> TakeIcon(const std::string& iconName, engine::Vec3 centerPos,
                                         engine::Vec3 euler) {
    GamePool* pool = GamePool::instance();
    if (!pool) return nullptr;
    engine::Ref<engine::GameObject> icon = pool->GetGO(iconName, true, PoolType::Icon);
    if (!icon) return nullptr;
    icon->Transform().SetEulerAngles(euler);
    icon->Transform().SetPosition(centerPos);
    return icon;
}

void AttachGlow(engine::GameObject& icon, const std::string& fxName, engine::Vec3 localScale,
                engine::Vec3 localPos) {
    GamePool* pool = GamePool::instance();
    engine::Ref<engine::GameObject> glow = pool ? pool->GetGO(fxName, true, PoolType::Effect) : nullptr;
    if (!glow) return;
    // A pooled glow may carry the transform of its last use, so scale, rotation and position are
    // all set anew.
    glow->Transform().SetParent(&icon.Transform(), false);
    glow->Transform().SetLocalScale(localScale);
    glow->Transform().SetLocalRotation(engine::Quat::Identity());
    glow->Transform().SetLocalPosition(localPos);
}

void SortOnTop(engine::GameObject& icon) {
    if (auto* sprite = icon.GetComponent<engine::WorldSprite>()) sprite->sortOrder = 999;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

/// Scales the icon of the two-argument forms and gives its landing point.
engine::Vec3 PrepareItemIcon(engine::GameObject& icon, const EquipData& row, bool equipGlow) {
    engine::Transform& trans = icon.Transform();
    const std::string& name = row.IconName;
    if (name == "Icon_Gold") {
        trans.SetLocalScale(engine::Vec3::One() * 0.0035f);
        return GetSavePointOfDrop(trans.Position(), 4);
    }
    // Tested before "Item", so a name that holds both words is sized as equipment.
    if (Contains(name, "Equip") || Contains(name, "Weapon")) {
        trans.SetLocalScale(engine::Vec3::One() * 0.008f);
        const engine::Vec3 landing = GetSavePointOfDrop(trans.Position(), 4);
        // The forms that use this leave the glow on the icon when it returns to the pool. An icon
        // that already has a child therefore gets no second glow. Quality 3 asks for "109061_3".
        if (equipGlow && trans.ChildCount() == 0) {
            AttachGlow(icon, "109061_" + std::to_string(row.Quality), {1.0f, 0.8f, 1.0f},
                       {0.0f, -150.0f, 90.0f});
        }
        return landing;
    }
    if (Contains(name, "Item")) {
        trans.SetLocalScale(engine::Vec3::One() * 0.004f);
        return GetSavePointOfDrop(trans.Position(), 4);
    }
    // An unknown kind keeps its scale and jumps on the spot.
    return trans.Position();
}

// The reward's row; null, and logged, for an id that the table lacks.
const EquipData* RewardRow(int rewardID) {
    const EquipData* row = RefEquipList::Instance().Get(rewardID);
    if (!row) engine::log::Error("使用空ID:{}", rewardID);
    return row;
}

}  // namespace

// Tries up to 20 random points in a square around the centre and takes the first over which a
// sphere of radius 0.5 falls 20 units without touching a building or wall. Because it is a square,
// radius 4 allows about 5.7 units towards a corner. The point lies 1 unit above the centre's
// height.
engine::Vec3 GetSavePointOfDrop(engine::Vec3 centerPos, float dropRadius) {
    const float height = centerPos.y + 1.0f;
    float dx = 0.0f;
    float dz = 0.0f;
    int blocked = 0;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(engine::World::Current());
    for (int i = 0; i < 20; ++i) {
        dx = RandomTool::Range(-dropRadius, dropRadius);
        dz = RandomTool::Range(-dropRadius, dropRadius);
        engine::RaycastHit hit;
        const engine::Vec3 origin{centerPos.x + dx, height + 20.0f, centerPos.z + dz};
        if (!physics.SphereCast(origin, 0.5f, engine::Vec3{0.0f, -1.0f, 0.0f}, hit, 20.0f, kDropBlockMask))
            break;
        ++blocked;
        // Reached only when all 20 tries were blocked; the last point is then used all the same,
        // so a drop always gets a landing.
        if (blocked >= 20) {
            engine::log::Error("有异常请检查，取点达到{}次", blocked);
            break;
        }
    }
    return {centerPos.x + dx, height, centerPos.z + dz};
}

void FightSceneRewardTweener(engine::Vec3 centerPos, int rewardID) {
    const EquipData* row = RewardRow(rewardID);
    if (!row) return;
    engine::Ref<engine::GameObject> icon = TakeIcon(row->IconName, centerPos, {45.0f, 90.0f, 0.0f});
    if (!icon) return;
    engine::Vec3 landing = PrepareItemIcon(*icon, *row, true);
    // Gear has had its glow from PrepareItemIcon. Items get theirs here, with the same one
    // whatever the row's quality, and again only if the icon has none left from an earlier use.
    if (Contains(row->IconName, "Item") &&
        !(Contains(row->IconName, "Equip") || Contains(row->IconName, "Weapon")) &&
        icon->Transform().ChildCount() == 0) {
        AttachGlow(*icon, "109061_1", {0.8f, 0.64f, 0.8f}, {0.0f, -284.0f, 224.0f});
    }
    SortOnTop(*icon);
    Fly(icon, landing, false);
}

void FightSceneRewardTweenerItem(engine::Vec3 centerPos, engine::Transform* /*endTrans*/, int itemid) {
    std::string iconName;
    int grade = 0;
    // Relics are asked first, so an id found in both tables counts as a relic. Relic quality
    // starts one lower: relic quality 2 and equipment quality 3 both give grade 3, the blue glow.
    // Grades outside 2 to 5 stay white.
    if (const RelicData* relic = RefRelicList::Instance().Get(itemid)) {
        iconName = relic->Icon;
        grade = relic->Quality + 1;
    } else if (const EquipData* equip = RefEquipList::Instance().Get(itemid)) {
        iconName = equip->IconName;
        grade = equip->Quality;
    } else {
        engine::log::Error("掉落物品使用空ID:{}", itemid);
        return;
    }
    engine::Ref<engine::GameObject> icon = TakeIcon(iconName, centerPos, {45.0f, 90.0f, 0.0f});
    if (!icon) return;
    icon->Transform().SetLocalScale(engine::Vec3::One() * 0.008f);
    const engine::Vec3 landing = GetSavePointOfDrop(icon->Transform().Position(), 4);
    const char* glow = "E_White";
    switch (grade) {
        case 2:
            glow = "E_Green";
            break;
        case 3:
            glow = "E_Blue";
            break;
        case 4:
            glow = "E_Purple";
            break;
        case 5:
            glow = "E_Orange";
            break;
        default:
            break;
    }
    AttachGlow(*icon, glow, engine::Vec3::One(), {0.0f, -60.0f, 60.0f});
    SortOnTop(*icon);
    // The glow is destroyed at the end of this flight, since the pooled icon may need another
    // colour next time.
    Fly(icon, landing, true);
}

void FightSceneRewardTweener(engine::Vec3 centerPos) {
    const EquipData* row = RewardRow(kJumpAwayRewardId);
    if (!row) return;
    engine::Ref<engine::GameObject> icon = TakeIcon(row->IconName, centerPos, {-45.0f, -90.0f, 0.0f});
    if (!icon) return;
    engine::Transform& trans = icon->Transform();
    const std::string& name = row->IconName;
    engine::Vec3 landing = trans.Position();
    // Gold and items fly 4 or more units in any direction around the spot; gear flies 8 units
    // within 60 degrees to either side of the icon's forward direction. Other names land where
    // they started.
    if (name == "Icon_Gold" || Contains(name, "Item")) {
        trans.SetLocalScale(engine::Vec3::One() * (name == "Icon_Gold" ? 0.0035f : 0.005f));
        const float distance = static_cast<float>(RandomTool::Range(4, 7));
        const float yaw = static_cast<float>(RandomTool::Range(0, 360));
        landing = trans.Position() + engine::Quat::Euler({0.0f, yaw, 0.0f}) * trans.Forward() * distance;
    } else if (Contains(name, "Equip") || Contains(name, "Weapon")) {
        trans.SetLocalScale(engine::Vec3::One() * 0.008f);
        AttachGlow(*icon, "109061_" + std::to_string(row->Quality), {300.0f, 100.0f, 300.0f},
                   {0.0f, -207.0f, 90.0f});
        const float yaw = static_cast<float>(RandomTool::Range(-60, 60));
        landing = trans.Position() + engine::Quat::Euler({0.0f, yaw, 0.0f}) * trans.Forward() * 8.0f;
    }
    // Built by hand instead of through Fly, because this drop has no hero: it skips the lying and
    // the pull and returns its icon on landing.
    auto flight = std::make_shared<DropFlight>();
    flight->icon = icon;
    flight->watch = &icon->AddComponent<DropFlightWatch>();
    flight->watch->flight = flight;
    engine::tween::Jump(trans, landing, kJumpPower, 1, kJumpSeconds).OnComplete([flight] {
        flight->GiveBack();
    });
}

void FightSceneRewardTweener(engine::Vec3 centerPos, engine::Transform* /*endTrans*/, int rewardID) {
    const EquipData* row = RewardRow(rewardID);
    if (!row) return;
    engine::Ref<engine::GameObject> icon = TakeIcon(row->IconName, centerPos, {45.0f, 90.0f, 0.0f});
    if (!icon) return;
    const engine::Vec3 landing = PrepareItemIcon(*icon, *row, true);
    SortOnTop(*icon);
    // No DropFlight here: the icon stays where it lands and is handed, with its id, to the run's
    // drop list.
    engine::tween::Jump(icon->Transform(), landing, kJumpPower, 1, kJumpSeconds);
    if (FightDropRolls* mission = FightDamageLinks::Current().drops.Get())
        mission->AddDropToList(rewardID, icon);
}

}  // namespace game::CommonFunction
