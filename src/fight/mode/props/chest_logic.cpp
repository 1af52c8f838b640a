/*
 * Runs a chest through drop, burst and send-back on a single clock, `_time`, which Init resets and
 * Update advances. Open fills the item list through Throw, Update then moves each item along its
 * arc, and SendBack pays the rewards out and returns the icons to the pool. The flags `_started`,
 * `_spawn` and `_sentBack` keep the stages in order and let each of them happen once per Init.
 */
#include "fight/mode/props/chest_logic.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/camera/game_camera.h"
#include "fight/mode/fight_panels.h"
#include "foundation/pool/game_pool.h"

namespace game {

namespace {

constexpr uint32_t kGroundMask = 0x40000;  // layer 18
constexpr const char* kGoldIcon = "Icon_Gold";
// Icons lie this many whole units from the chest.
constexpr int kNearest = 4;
constexpr int kFarthest = 6;
// The highest arc, and how much lower the last of a kind flies.
constexpr float kHighest = 10.0f;
constexpr float kHighestDrop = 5.0f;
// Icons fly one unit over their line at both ends.
constexpr float kLift = 1.0f;
// The HUD's coin size for the gold's fly-in.
constexpr float kCoinSize = 20.0f;

}  // namespace

// Moves along the straight line from start to end and adds the arc's height to y. Halfway, with
// the default curve at 1 and `MaxHigh` 10, the icon is 11 above the line. The clamp makes the last
// step end exactly over `EndPos`, however long the frame.
void ChestLogic::ChestItem::Fly(float dt) {
    if (_stop || !Trans) return;
    FlyTime += dt;
    const float t = std::clamp(FlyTime / FlyTotalTime, 0.0f, 1.0f);
    _pos = StartPos + (EndPos - StartPos) * t;
    _pos.y += MaxHigh * Curve.Evaluate(t) + kLift;
    Trans->SetPosition(_pos);
    if (t >= 1.0f) _stop = true;
}

void ChestLogic::Fields(engine::FieldVisitor& v) {
    v("Fx", Fx)("Smoke", Smoke)("Curve", Curve)("TotalTime", TotalTime);
}

// Resets the clock, flags and items, so a chest can be dropped again. The ray starts at height 20
// and reaches 50 down, to -30; if it meets no ground the chest lands at `pos` itself.
void ChestLogic::Init(engine::Vec3 pos, std::vector<int> rewards, std::vector<int> relics, int addGold) {
    if (Fx) Fx->SetActive(false);
    if (Smoke) Smoke->SetActive(false);
    _selfTrans = &Transform();
    _rewards = std::move(rewards);
    _relics = std::move(relics);
    _addGold = addGold;
    _list.clear();
    _time = 0.0f;
    _spawn = false;
    _sentBack = false;
    _started = true;
    _startPos = {pos.x, kDropHeight, pos.z};
    _endPos = {pos.x, pos.y, pos.z};
    engine::RaycastHit hit;
    if (engine::PhysicsWorld::Of(engine::World::Current())
            .Raycast(_startPos, engine::Vec3::Down(), hit, kRayLength, kGroundMask))
        _endPos = hit.point;
    Transform().SetPosition(_startPos);
    Transform().SetEulerAngles({0.0f, kYaw, 0.0f});
}

void ChestLogic::Update() {
    if (!_started) return;
    const float dt = engine::World::Current().Time().deltaTime;
    // Taken before the clock advances: comparing both sides of the step finds the one frame of
    // landing, so the animation starts once.
    const bool landed = _time >= _dropTotalTime;
    _time += dt;
    const float fallen = std::clamp(_time / _dropTotalTime, 0.0f, 1.0f);
    Transform().SetPosition(_startPos + (_endPos - _startPos) * fallen);
    if (Smoke && !Smoke->ActiveSelf() && _time >= _dropTotalTime - kSmokeLead) Smoke->SetActive(true);
    if (!landed && _time >= _dropTotalTime) {
        if (auto* animator = GameObject().GetComponentInChildren<engine::Animator>()) animator->Play("Open");
    }
    if (!_spawn && _time >= _dropTotalTime + _openDelay) Open();
    for (ChestItem& item : _list) item.Fly(dt);
    // The longest flight, 1.2 s, is shorter than the default `TotalTime` of 1.5, so the icons have
    // landed by now. With a `TotalTime` below the flight time, icons would go back to the pool
    // while Fly still moves them.
    if (_spawn && !_sentBack && _time >= _dropTotalTime + _openDelay + TotalTime) SendBack();
}

void ChestLogic::Open() {
    _spawn = true;
    if (GameCamera* camera = GameCamera::instance()) camera->ShakeCamera(kShakePower, kShakeSeconds);
    if (Fx) Fx->SetActive(true);
    const int rewards = static_cast<int>(_rewards.size());
    for (int i = 0; i < rewards; ++i) {
        const int id = _rewards[static_cast<size_t>(i)];
        const EquipData* row = RefEquipList::Instance().Get(id);
        // An id that is not in the equipment table becomes a gold icon with id 0. The gold amount
        // travels with reward 0 alone, and that reward can be equipment and pay gold as well.
        Throw(row ? row->IconName.c_str() : kGoldIcon, row ? id : 0, false, i == 0 ? _addGold : 0, i,
              rewards);
    }
    const int relics = static_cast<int>(_relics.size());
    for (int i = 0; i < relics; ++i) {
        const int id = _relics[static_cast<size_t>(i)];
        const RelicData* row = RefRelicList::Instance().Get(id);
        // An unknown relic is skipped, but it still counts in `relics`, so the arcs of the others
        // do not change.
        if (!row) continue;
        Throw(row->Icon.c_str(), id, true, 0, i, relics);
    }
}

void ChestLogic::Throw(const char* icon, int rewardId, bool relic, int gold, int index, int count) {
    GamePool* pool = GamePool::instance();
    engine::Ref<engine::GameObject> object = pool ? pool->GetGO(icon, true, PoolType::Icon) : nullptr;
    if (!object) return;
    engine::Random& random = engine::World::Current().Random();
    ChestItem item;
    item.AddGold = gold;
    item.RewardId = rewardId;
    item.IsRelic = relic;
    item.Curve = Curve;
    item.Chest = object;
    item.Trans = &object->Transform();
    item.FlyTotalTime = random.Range(kFlyShortest, kFlyLongest);
    item.StartPos = Transform().Position();
    // The integer range leaves out its upper bound, so the + 1 makes 6 a possible distance.
    const int distance = random.Range(kNearest, kFarthest + 1);
    const int degrees = random.Range(0, 360);
    const float radians = static_cast<float>(degrees) * engine::kDeg2Rad;
    item.EndPos = item.StartPos +
                  engine::Vec3{std::cos(radians), 0.0f, std::sin(radians)} * static_cast<float>(distance);
    // Spreads the arcs so that icons of one kind fly at different heights: for 3 icons the drops
    // 0, 1.67 and 3.33 are floored, giving 10, 9 and 7.
    item.MaxHigh =
        kHighest - std::floor(kHighestDrop * static_cast<float>(index) / static_cast<float>(count));
    item.Trans->SetPosition(item.StartPos);
    _list.push_back(std::move(item));
}

// The position is read before the icon is recycled, because the display needs it as the start of
// its fly-in. Without a display nothing is paid out, yet the icons still return to the pool.
void ChestLogic::SendBack() {
    _sentBack = true;
    if (Fx) Fx->SetActive(false);
    GamePool* pool = GamePool::instance();
    FightConsole* hud = FightPanels::Console();
    // The display's own fly-in carries each reward from where its icon lies.
    for (ChestItem& item : _list) {
        item._back = true;
        if (!item.Trans) continue;
        item.BackPos = item.Trans->Position();
        if (hud && item.AddGold > 0) hud->AddGold(RewardType::Gold, item.BackPos, item.AddGold, kCoinSize);
        if (hud && item.RewardId > 0 && item.IsRelic) hud->AddRelic(item.BackPos, item.RewardId);
        if (hud && item.RewardId > 0 && !item.IsRelic) hud->AddEquip(item.BackPos, item.RewardId);
        if (pool && item.Chest) pool->RecycleGO(item.Chest->Name(), item.Trans.TryGet());
    }
}

}  // namespace game
