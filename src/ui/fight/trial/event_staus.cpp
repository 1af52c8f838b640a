/*
 * Tracks one loan from Init until its levels are used up, then has the hero's equipment component
 * take it back. Level completions drive the count, while Update only moves the bar along with the
 * hero. Visibility matters to the logic too: completions are ignored while the status is hidden.
 */
#include "ui/fight/trial/event_staus.h"

#include "engine/core/format.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/model/screen_anchor.h"

namespace game {

void EventStaus::Awake() { FightDamageLinks::Current().trialBar.Connect(*this); }

void EventStaus::OnDestroy() {
    FightDamageLinks& links = FightDamageLinks::Current();
    // Disconnects only if the link still points here, so a bar connected later is not cut off.
    if (links.trialBar.Get() == this) links.trialBar.Disconnect();
}

void EventStaus::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "slider") slider = object.GetComponent<engine::UiImage>();
    if (name == "text") text = object.GetComponent<engine::Label>();
}

void EventStaus::Init(const EquipData& equip, int count) {
    TrialEquip = equip;
    // Clearing the other kind of loan leaves one record set, so GiveBack returns just that one.
    _roleInfo.reset();
    Start(count);
}

void EventStaus::Init(const RoleInfo& info, int count) {
    _roleInfo = info;
    TrialEquip.reset();
    Start(count);
}

void EventStaus::Start(int count) {
    TrialCount = count;
    Current = count;
    _ctrl = PlayerCtrl::LocalPlayerInstance();
    Active(true);
    UpdateValue();
    // The level in which the loan began does not count.
    _waitLevelEnd = true;
}

// With a count of 2, the first call only clears the wait flag, the second shows 1/2, and the third
// reaches 0, hides the bar and returns the loan.
void EventStaus::UpdateOnLevelCompelted() {
    if (!IsShown()) return;
    if (_waitLevelEnd) {
        _waitLevelEnd = false;
        return;
    }
    --Current;
    if (Current > 0) {
        UpdateValue();
        return;
    }
    Active(false);
    GiveBack();
}

void EventStaus::GiveBack() {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    EquipComponent* equip = hero ? hero->WponComponent() : nullptr;
    if (!equip) return;
    if (TrialEquip) equip->UnwieldTrialEquip(&*TrialEquip);
    if (_roleInfo) equip->UnwieldTrialRole(&*_roleInfo);
}

void EventStaus::CheckOnReborn() {
    if (Current > 0) Active(true);
}

void EventStaus::Active(bool active) {
    if (GameObject().ActiveSelf() != active) GameObject().SetActive(active);
}

bool EventStaus::IsShown() const { return GameObject().ActiveSelf(); }

void EventStaus::UpdateValue() {
    // A count of 0 would divide by zero, so it gives an empty bar; 2 of 3 levels fills about 0.67.
    const float share = TrialCount > 0 ? static_cast<float>(Current) / static_cast<float>(TrialCount) : 0.0f;
    if (slider) slider->SetFillAmount(share);
    if (text) text->SetText(engine::Format("{0}/{1}", Current, TrialCount));
}

void EventStaus::Update() {
    if (!_ctrl || !UpdatePos) return;
    engine::Transform* anchor = _ctrl->TranFx();
    // Falls back to the hero's own position when there is no effect point.
    RefreshPos(anchor ? anchor->Position() : _ctrl->Transform().Position());
}

void EventStaus::RefreshPos(engine::Vec3 position) {
    engine::Camera* camera = engine::Camera::Main();
    // A status hidden here by the hero's death comes back through CheckOnReborn if levels remain.
    if (!_ctrl || _ctrl->HasDead || !camera) {
        Active(false);
        return;
    }
    PlaceOverWorldPoint(Transform(), *camera, position + engine::Vec3{0.0f, kHeightOverHero, 0.0f});
}

}  // namespace game
