#include "fight/mode/events/lottery_model.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_manager.h"
#include "foundation/pool/game_pool.h"
#include "ui/fight/lottery/wnd_lottery_nine.h"
#include "ui/fight/ui_fight_base.h"

namespace game {

namespace {

constexpr uint32_t kGroundMask = 0x40000;  // layer 18

}  // namespace

void LotteryModel::Fields(engine::FieldVisitor& v) { v("Fx", Fx)("Dis", Dis); }

void LotteryModel::Init(float x, float y, float z) {
    Transform().SetLocalScale({kScale, kScale, kScale});
    if (Fx) Fx->SetActive(false);
    _time = 0.0f;
    _check = false;
    _startPos = {x, y, z};
    engine::RaycastHit hit;
    if (engine::PhysicsWorld::Of(engine::World::Current())
            .Raycast(_startPos, engine::Vec3::Down(), hit, kRayLength, kGroundMask))
        _endPos = hit.point;
}

void LotteryModel::ShowFx() {
    _check = true;
    if (Fx) Fx->SetActive(true);
}

void LotteryModel::Update() {
    _time += engine::World::Current().Time().deltaTime;
    if (!_check && _time >= kFallSeconds) ShowFx();
    const float fallen = std::clamp(_time / kFallSeconds, 0.0f, 1.0f);
    Transform().SetPosition(_startPos + (_endPos - _startPos) * fallen);
    if (!_check) return;
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return;
    const engine::Vec3 apart = Transform().Position() - hero->Transform().Position();
    if (engine::Dot(apart, apart) <= Dis * Dis) Reach();
}

void LotteryModel::Reach() {
    _check = false;
    if (GamePool* pool = GamePool::instance()) pool->RecycleGO(GameObject().Name(), &Transform());
    GameModeManager* manager = GameModeManager::Instance();
    UIFightBase* ui = manager ? manager->uiFightBase.TryGet() : nullptr;
    if (WndLotteryNine* lottery = ui ? ui->LotteryPanelNine.TryGet() : nullptr) lottery->OnOpen();
}

}  // namespace game
