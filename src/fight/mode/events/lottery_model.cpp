/*
 * Drops a pickup from its start point to the ground below, arms it on landing and opens the
 * lottery panel on touch. `Init` must run first, since `Update` moves the model between the two
 * points set there.
 */
#include "fight/mode/events/lottery_model.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/mode/fight_panels.h"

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
    // At 0.25 s of the 0.5 s fall this is 0.5, halfway down; the clamp holds the model at its end
    // point afterwards.
    const float fallen = std::clamp(_time / kFallSeconds, 0.0f, 1.0f);
    Transform().SetPosition(_startPos + (_endPos - _startPos) * fallen);
    if (_check && HeroWithin(Dis)) Reach();
}

void LotteryModel::Reach() {
    // Disarming comes first, so a later `Update` cannot open the panel again for this placement.
    Release();
    FightInterface* ui = FightPanels::Ui();
    if (FightLotteryNine* lottery = ui ? ui->LotteryNine() : nullptr) lottery->OnOpen();
}

}  // namespace game
