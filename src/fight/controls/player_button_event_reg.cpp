/*
 * Runs the fight's on-screen controls: the super skill with its energy, the master skill with its
 * cooldown, and the silencing of the skill buttons. `Create` builds the set from its layout,
 * `Awake` records it in a slot of the current world, and `Init` then ties the stick and the slot
 * to a hero. Clicks and kills change the energy and timers, the two update methods run the timers
 * down, and skills and state changes go out as messages on the hero's bus. The slot also holds the
 * flags that the static methods share, so they work without a pointer to the set.
 */
#include "fight/controls/player_button_event_reg.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "config/role/ref_talent_effect_list.h"
#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/controls/player_move_component.h"
#include "fight/controls/skill_js_component.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/entity/skill_entity.h"
#include "profile/items/talent_data.h"

namespace game {

namespace {

PlayerButtonEventRegSlot& Slot() { return engine::World::Current().Get<PlayerButtonEventRegSlot>(); }

// Unlike `Slot()`, this may be called when there is no world and gives null then. The static
// getters use it and answer null or false.
PlayerButtonEventRegSlot* FindSlot() {
    if (!engine::World::Exists()) return nullptr;
    return engine::World::Current().Find<PlayerButtonEventRegSlot>();
}

/// Hands the layout's clicks to the control set, once the set is on the built tree.
class ControlsBinder final : public engine::LayoutBinder {
public:
    engine::Delegate<void()> ClickMethod(std::string_view method) override {
        // A throwaway set serves only to learn whether the name is known; an unknown name gets an
        // empty delegate. The real set does not exist yet while the layout is being built.
        PlayerButtonEventReg probe;
        if (!probe.ClickMethod(method)) return {};
        const std::string name(method);
        // Holds the shared reference and not the set, because the reference is filled only after
        // the tree is built. It is looked up at each click, and an empty one makes the click do
        // nothing.
        return engine::Delegate<void()>::From([controls = controls, name] {
            if (*controls) (*controls)->ClickMethod(name)();
        });
    }
    /// Shared with the wired clicks, which outlive the binder.
    std::shared_ptr<engine::Ref<PlayerButtonEventReg>> controls =
        std::make_shared<engine::Ref<PlayerButtonEventReg>>();
};

void SetBar(const engine::Ref<engine::UiImage>& bar, float fill) {
    if (bar) bar->SetFillAmount(fill);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Replaces the hero's buff shortcut of that kind; `value` < 0 only removes it.
void SetShortcutBuff(SkillEffectType type, float value, DamageType damageType) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return;
    // The id depends only on the owner and the kind, so a later call finds the buff that an
    // earlier one added. Adding twice therefore leaves one buff with the newer value.
    const std::string id = hero->OwnerID() + "Special_" + std::to_string(static_cast<int>(type));
    hero->buffManager().RemoveBuffById(id);
    if (value < 0) return;
    auto effect = std::make_shared<SkillEffect>();
    effect->shoterID = hero->OwnerID();
    effect->effectType = type;
    effect->effectValue = value;
    effect->effectInterval = -1;
    effect->effectTime = -1;
    effect->buffTarget = SkillEffect::BuffTargetType::Atker;
    effect->damageType = damageType;
    effect->buffProbability = 100;
    effect->SuperpositionMax = 999;
    hero->RPC_BuffAdd(id, effect);
}

}  // namespace

PlayerButtonEventReg* PlayerButtonEventReg::instance() {
    PlayerButtonEventRegSlot* slot = FindSlot();
    return slot ? slot->controls.TryGet() : nullptr;
}

PlayerCtrl* PlayerButtonEventReg::myPlayerCtrl() {
    PlayerButtonEventRegSlot* slot = FindSlot();
    return slot ? slot->hero.TryGet() : nullptr;
}

bool PlayerButtonEventReg::isOut() {
    PlayerButtonEventRegSlot* slot = FindSlot();
    return slot && slot->isOut;
}

void PlayerButtonEventReg::SetIsOut(bool value) { Slot().isOut = value; }

// Gives an empty reference when the layout cannot be loaded or built. The binder must be joined to
// the set after `Instantiate`, since the component is found on the finished tree.
engine::Ref<engine::GameObject> PlayerButtonEventReg::Create(engine::Transform* parent) {
    const auto* layout = engine::World::Current().Get<engine::Resources>().Load<engine::Layout>(kResource);
    if (!layout) return {};
    ControlsBinder binder;
    engine::Ref<engine::GameObject> root = layout->Instantiate(parent, &binder);
    if (!root) return {};
    *binder.controls = engine::Ref<PlayerButtonEventReg>(root->GetComponent<PlayerButtonEventReg>());
    return root;
}

void PlayerButtonEventReg::Fields(engine::FieldVisitor& v) {
    v("UIObj", UIObj)("playerMoveJS", playerMoveJS)("extraBtn", extraBtn)("extraBtn_Effect", extraBtn_Effect)(
        "extraBtn_MainIcon", extraBtn_MainIcon)("extraBtn_Main_AttackBar", extraBtn_Main_AttackBar)(
        "extraBtn_Main_EnergyBar", extraBtn_Main_EnergyBar)("extarBtn_CD_Txt", extarBtn_CD_Txt)(
        "extraBtn_CG", extraBtn_CG)("superSkillEnergy", superSkillEnergy)("masterCG", masterCG)(
        "masterSkillBtn", masterSkillBtn)("masterSkillBtn_Bar", masterSkillBtn_Bar)(
        "masterSkillBtn_Icon", masterSkillBtn_Icon)("masterSkillBtn_CD_Txt", masterSkillBtn_CD_Txt)(
        "masterSkillID", masterSkillID)("masterSkillCDMax", masterSkillCDMax)("allCG", allCG);
}

engine::Delegate<void()> PlayerButtonEventReg::ClickMethod(std::string_view method) {
    if (method == "OnExtraBtnClick") return engine::Delegate<void()>::From([this] { OnExtraBtnClick(); });
    if (method == "OnMasterBtnClick") return engine::Delegate<void()>::From([this] { OnMasterBtnClick(); });
    return {};
}

void PlayerButtonEventReg::Awake() {
    Slot().controls = engine::Ref<PlayerButtonEventReg>(this);
    // Lets code that knows only the link reach this set; the slot above serves `instance()`.
    engine::World::Current().Get<HeroControlsLink>().controls.Connect(*this);
    FitScreen();
}

void PlayerButtonEventReg::FitScreen() {
    if (!UIObj) return;
    engine::RectTransform* parent = UIObj->ParentRectTransform();
    if (!parent) return;
    const engine::Vec2 size = parent->Size();
    // Only screens wider than two to one are inset. A parent of 2400 by 1000 gives (2400 - 2000) /
    // 2, so 200 on each side; the height test also guards the division.
    if (size.y <= 0 || size.x / size.y <= 2) return;
    const float inset = (size.x - 2 * size.y) / 2;
    UIObj->SetOffsetMin({inset, UIObj->OffsetMin().y});
    UIObj->SetOffsetMax({-inset, UIObj->OffsetMax().y});
}

void PlayerButtonEventReg::OnDestroy() {
    // The callback is bound to this object, so it must leave the bus before the object goes. With
    // no bus there is nothing to leave.
    if (FightNotify* bus = FightRunLink::Bus())
        FightBus<ModeMsg::EnergyAdd>::Release(
            *bus, Callback<engine::Vec3, int>::Bind<&PlayerButtonEventReg::MonsterDie>(*this));
}

bool PlayerButtonEventReg::superSkillReady() const {
    PlayerButtonEventRegSlot* slot = FindSlot();
    // The slot's `InfiniteSuperSkill` makes the skill ready whatever the energy is.
    return superSkillEnergy >= superSkillEnergyMax || (slot && slot->InfiniteSuperSkill);
}

// May be called again for another hero: the slot and the stick's handlers are replaced, and the
// bars, the text and the energy gain are set anew. Handlers not assigned again below,
// `onTouchStart` and `OnUpdate`, end up empty.
void PlayerButtonEventReg::Init(PlayerCtrl& hero) {
    Slot().hero = engine::Ref<PlayerCtrl>(&hero);
    if (KRPD_JoyStick* stick = playerMoveJS.TryGet()) {
        stick->onMoveStart = nullptr;
        stick->onTouchEnd = nullptr;
        stick->onMove = nullptr;
        stick->onTouchStart = nullptr;
        stick->OnUpdate = nullptr;
        {
            // Each handler tests this reference when it runs, so input that arrives after the hero
            // is gone does nothing. A movement component of another class is passed over by the
            // cast.
            engine::Ref<PlayerCtrl> owner(&hero);
            // The movement component lives as long as the hero: reach it through the hero.
            stick->onMoveStart = [owner] {
                if (!owner) return;
                if (auto* m = dynamic_cast<PlayerMoveComponent*>(owner->moveComponent()))
                    m->JoyStickMoveStart();
            };
            stick->onTouchEnd = [owner](bool empty) {
                if (!owner) return;
                if (auto* m = dynamic_cast<PlayerMoveComponent*>(owner->moveComponent()))
                    m->JoyStickMoveEnd(empty);
            };
            stick->onMove = [owner](engine::Vec2 direction) {
                if (!owner) return;
                if (auto* m = dynamic_cast<PlayerMoveComponent*>(owner->moveComponent()))
                    m->JoyStickControlMove(direction);
            };
        }
        // From now on a press brings the background and thumb under the finger.
        stick->_isVantryAxis = true;
    }
    if (extarBtn_CD_Txt) extarBtn_CD_Txt->SetText("");
    SetBar(extraBtn_Main_AttackBar, 0);
    SetBar(extraBtn_Main_EnergyBar, 0);
    // The talent's value is a percentage on top of a base gain of 1 for each kill: 20 gives 1.2.
    superEnergyAdd = 1 + TalentData::Instance().GetValueFloat(TalentEffectType::SuperSkillEnergy) * 0.01f;
}

void PlayerButtonEventReg::OnExtraBtnClick(engine::GameObject* /*clicked*/) {
    if (!superSkillReady()) return;
    // The fight interface's fire screen effect is shown by the interface layer.
    SetIsOut(true);
    // Starts the time window that `SuperSkillUpdate` runs down; its end sends the opposite
    // joystick state to the one sent below.
    attackTime = attackTimeMax;
    if (extraBtn_CG) extraBtn_CG->SetBlocksRaycasts(false);
    superSkillEnergy = 0;
    // Must follow the zeroing, so the button shows as spent. With `InfiniteSuperSkill` it is still
    // ready, and this turns its raycasts back on at once.
    RefreshSuperSkill();
    PlayerCtrl* hero = myPlayerCtrl();
    if (!hero) return;
    FightNotify& bus = hero->Notify();
    // The passives that depend on a moving stick are cancelled before those for a stopped stick
    // are checked.
    FightBus<FightMsg::JoystickStateChange>::Send(bus, false);
    FightBus<FightMsg::CancelPassive>::Send(bus, ConditionType::JoyStickMove, false);
    FightBus<FightMsg::CheckPassive>::Send(
        bus, ConditionType::JoyStickStop,
        PassiveItemParam(std::nullopt, hero->OwnerID(), hero->SelfTrans().Position()));
}

void PlayerButtonEventReg::RefreshSuperSkill() {
    const bool ready = superSkillReady();
    // Readiness is tested first, so the bar is full under `InfiniteSuperSkill` even at low energy.
    // Otherwise it shows the share reached: 30 of 100 fills 0.3.
    SetBar(extraBtn_Main_EnergyBar, ready ? 1.0f : superSkillEnergy / superSkillEnergyMax);
    SetShown(extraBtn_Effect, ready);
    if (extraBtn_CG) extraBtn_CG->SetBlocksRaycasts(ready);
    // Spent, the button dims and its text object, which carries the button's face and greyed
    // blades, stands for the icon, as the spent hero-skill button does.
    if (extraBtn_MainIcon) extraBtn_MainIcon->GameObject().SetActive(ready);
    if (extarBtn_CD_Txt) extarBtn_CD_Txt->GameObject().SetActive(!ready);
    if (extraBtn_CG) extraBtn_CG->SetAlpha(ready ? 1.0f : kSpentAlpha);
}

void PlayerButtonEventReg::OnMasterBtnClick(engine::GameObject* /*clicked*/) {
    if (!masterSkillReady()) return;
    PlayerButtonEventRegSlot* slot = FindSlot();
    // With `noCD` set the cooldown never starts, so the button keeps its look and can be pressed
    // again at once.
    if (!(slot && slot->noCD)) {
        masterSkillRunningCD = masterSkillCDMax;
        SetShown(masterSkillBtn_Icon, false);
        if (masterSkillBtn_CD_Txt) masterSkillBtn_CD_Txt->GameObject().SetActive(true);
        if (masterCG) masterCG->SetAlpha(kSpentAlpha);
    }
    UseSkill(masterSkillID);
}

// Sends the skill out without its usual conditions, as the message's name has it, aimed at the
// nearest enemy within 200 units. With none in reach, `TargerPos` keeps what the constructor gave
// it and the hero's turn about the y axis is still passed. Without a hero nothing is sent.
void PlayerButtonEventReg::UseSkill(const std::string& skillId) {
    PlayerCtrl* hero = myPlayerCtrl();
    if (!hero) return;
    auto target =
        std::make_shared<SkillTarget>(engine::Vec3{0, hero->SelfTrans().EulerAngles().y, 0},
                                      engine::Vec3::Zero(), hero->OwnerID(), SkillTargetEnum::Enemy, true);
    target->SkillId = skillId;
    constexpr float kAimReach = 200.0f;
    if (CharacterBaseCtrl* nearest =
            SkillTools::GetSkillTarget_MinDis(*hero, SkillTargetEnum::Enemy, true, kAimReach, false))
        target->TargerPos = nearest->SelfTrans().Position();
    FightBus<FightMsg::UseSkillNoCondition>::Send(hero->Notify(), skillId, target, 1);
}

void PlayerButtonEventReg::SuperMax() {
    superSkillEnergy = superSkillEnergyMax;
    RefreshSuperSkill();
}

// Undoes the look that a press gave the master button. It serves both an early clearing and the
// normal end of the cooldown in `MasterSkillUpdate`.
void PlayerButtonEventReg::ClearCD() {
    masterSkillRunningCD = 0;
    if (masterCG) masterCG->SetAlpha(1);
    SetShown(masterSkillBtn_Icon, true);
    if (masterSkillBtn_CD_Txt) masterSkillBtn_CD_Txt->GameObject().SetActive(false);
}

// Works through the sticks' silence, so false silences and true restores. Buttons without a stick
// are left alone, and `inSilence` does not change.
void PlayerButtonEventReg::SetActive(bool value) {
    for (const auto& button : allSkillButtonJoystick)
        if (button && button->Js) button->Js->SetSlient(!value);
}

namespace {

void SilenceButton(SkillJsComponent& button, bool isSilence) {
    if (button.slienceShow_Trans) button.slienceShow_Trans->GameObject().SetActive(isSilence);
    // A button with a stick is silenced through it, which also resets a drag in progress; a plain
    // button only stops taking clicks.
    if (button.Js)
        button.Js->SetSlient(isSilence);
    else if (button.skillButton)
        button.skillButton->SetInteractable(!isSilence);
}

// Compares ids and not pointers; a missing hero or local player counts as not controlled.
bool HeroIsControlled() {
    PlayerCtrl* hero = PlayerButtonEventReg::myPlayerCtrl();
    PlayerCtrl* local = PlayerCtrl::LocalPlayerInstance();
    return hero && local && hero->OwnerID() == local->OwnerID();
}

}  // namespace

void PlayerButtonEventReg::SilenceAllSkill(bool isSilence, int ignoreSkillID) {
    // Recorded before the test below, so the flag follows the request even when no button is
    // touched.
    inSilence = isSilence;
    if (!HeroIsControlled()) return;
    // The legacy skill info is never set on a button, so none has the ignored id.
    (void)ignoreSkillID;
    for (const auto& button : allSkillButtonJoystick)
        if (button) SilenceButton(*button, isSilence);
}

void PlayerButtonEventReg::SilenceAllRuneSkill(bool isSilence, const std::string& ignoreSkillID) {
    inSilence = isSilence;
    if (!HeroIsControlled()) return;
    for (const auto& button : allSkillButtonJoystick) {
        if (!button) continue;
        const SkillEventComponent* events = button->skillEventComponent.TryGet();
        // The skipped button keeps the state it had, both when silencing and when lifting the
        // silence. A button without rune skill data cannot match and is treated like the rest.
        if (events && events->RuneSkill && events->RuneSkill->SkillId() == ignoreSkillID) continue;
        SilenceButton(*button, isSilence);
    }
}

void PlayerButtonEventReg::InitSkillButtonByRune() {
    // The objects must be destroyed while the list still refers to them. Afterwards the list is
    // empty and positions count from 0 again.
    for (const auto& button : allSkillButtonJoystick)
        if (button) engine::Destroy(button->GameObject());
    allSkillButtonJoystick.clear();
    SkillButtonPosIndex = 0;
}

void PlayerButtonEventReg::SkillCancelPointEnter() {
    // Set before the handler runs, so a handler that reads the flag sees the new state.
    inSkillCancel = true;
    if (setSkillCancel) setSkillCancel(true);
}

void PlayerButtonEventReg::SkillCancelPointExit() {
    inSkillCancel = false;
    if (setSkillCancel) setSkillCancel(false);
}

void PlayerButtonEventReg::AddWeapon1() {
    SetShortcutBuff(SkillEffectType::AddWeapon_1, 10, DamageType::Fixed);
}
void PlayerButtonEventReg::AddWeapon2() {
    SetShortcutBuff(SkillEffectType::AddWeapon_2, 10, DamageType::Fixed);
}
void PlayerButtonEventReg::AddSpeed() {
    SetShortcutBuff(SkillEffectType::AddAroundSpeed, 0.4f, DamageType::Fixed);
}
// A negative value makes `SetShortcutBuff` stop after the removal. The kind must be the one used
// for adding, since the id is built from it.
void PlayerButtonEventReg::RemoveWeapon1() {
    SetShortcutBuff(SkillEffectType::AddWeapon_1, -1, DamageType::Fixed);
}
void PlayerButtonEventReg::RemoveWeapon2() {
    SetShortcutBuff(SkillEffectType::AddWeapon_2, -1, DamageType::Fixed);
}
void PlayerButtonEventReg::RemoveSpeed() {
    SetShortcutBuff(SkillEffectType::AddAroundSpeed, -1, DamageType::Fixed);
}

void PlayerButtonEventReg::MonsterDie(engine::Vec3 /*position*/, int /*score*/) {
    float gain = superEnergyAdd;
    // Kills made during the super skill's own window charge the next one more slowly: a gain of
    // 1.2 becomes 0.36.
    if (isOut() && attackTime > 0) gain *= 0.3f;
    _addPower = gain;
    superSkillEnergy = std::clamp(superSkillEnergy + gain, 0.0f, superSkillEnergyMax);
    RefreshSuperSkill();
}

void PlayerButtonEventReg::SuperSkillUpdate() {
    if (attackTime > 0) {
        attackTime -= engine::World::Current().Time().deltaTime;
        // The window also closes early if `isOut` was cleared elsewhere while time was left.
        // Either way the bar empties and the joystick state is sent as true, once, because
        // `attackTime` is then 0.
        if (attackTime > 0 && isOut()) {
            SetBar(extraBtn_Main_AttackBar, attackTime / attackTimeMax);
        } else {
            SetBar(extraBtn_Main_AttackBar, 0);
            attackTime = 0;
            SetIsOut(false);
            if (PlayerCtrl* hero = myPlayerCtrl())
                FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), true);
        }
    } else {
        // With no window running the flag is lowered on every call, so `isOut` cannot outlast
        // `attackTime`.
        SetIsOut(false);
    }
}

void PlayerButtonEventReg::MasterSkillUpdate() {
    if (masterSkillRunningCD <= 0) return;
    masterSkillRunningCD -= engine::World::Current().Time().deltaTime;
    // The step that reaches zero restores the button instead of writing a text, so no zero or
    // negative time is written from here. Before that, 3.27 seconds left reads as 3.3.
    if (masterSkillRunningCD <= 0) {
        ClearCD();
    } else if (masterSkillBtn_CD_Txt) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", masterSkillRunningCD);
        masterSkillBtn_CD_Txt->SetText(text);
    }
}

}  // namespace game
