#include "fight/mode/events/lottery_model.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/mode/game_mode_manager.h"
#include "ui/fight/lottery/wnd_lottery_nine.h"
#include "ui/fight/ui_fight_base.h"

namespace game {

void LotteryModel::Fields(engine::FieldVisitor& v) {
    EventProp::Fields(v);
    v("Dis", Dis);
}

void LotteryModel::Init(float x, float y, float z) {
    Transform().SetLocalScale({kScale, kScale, kScale});
    if (Fx) Fx->SetActive(false);
    Rearm();
    _startPos = {x, y, z};
    GroundBelow(_startPos, kRayLength, _endPos);
}

void LotteryModel::ShowFx() {
    _check = true;
    if (Fx) Fx->SetActive(true);
}

void LotteryModel::Update() {
    Tick();
    if (!_check && _time >= kFallSeconds) ShowFx();
    const float fallen = std::clamp(_time / kFallSeconds, 0.0f, 1.0f);
    Transform().SetPosition(_startPos + (_endPos - _startPos) * fallen);
    if (_check && HeroWithin(Dis)) Reach();
}

void LotteryModel::Reach() {
    Release();
    GameModeManager* manager = GameModeManager::Instance();
    UIFightBase* ui = manager ? manager->uiFightBase.TryGet() : nullptr;
    if (WndLotteryNine* lottery = ui ? ui->LotteryPanelNine.TryGet() : nullptr) lottery->OnOpen();
}

}  // namespace game
