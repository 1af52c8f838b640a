#pragma once
/// The hero's controls in a fight: the movement stick, the super button with its energy bar
/// and the hero-skill button with its cool-down. It sits on the "SimpleJoyStick" layout;
/// casting goes through the hero's bus (`UseSkillNoCondition`).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "fight/fighter/fighter_parts.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
class RectTransform;
class UiImage;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;
class KRPD_JoyStick;
class PlayerCtrl;
class SkillJsComponent;

class PlayerButtonEventReg : public engine::Component, public HeroControls {
public:
    static constexpr float superSkillEnergyMax = 200;
    static constexpr float attackTimeMax = 10.0f;
    /// The opacity of a spent button, super or hero skill.
    static constexpr float kSpentAlpha = 0.5f;
    /// The resource that holds the controls.
    static constexpr const char* kResource = "UI/Layouts/SimpleJoyStick";

    /// The controls of the running fight, or null.
    static PlayerButtonEventReg* instance();
    /// The hero of the controls, or null.
    static PlayerCtrl* myPlayerCtrl();
    /// The super skill's active window is on.
    static bool isOut();
    static void SetIsOut(bool value);
    /// Builds the controls from their layout under `parent` (or as a top object).
    static engine::Ref<engine::GameObject> Create(engine::Transform* parent = nullptr);

    engine::Ref<engine::RectTransform> UIObj;
    engine::Ref<KRPD_JoyStick> playerMoveJS;
    bool inSkillCancel = false;
    bool inSilence = false;
    std::function<void(bool)> setSkillCancel;
    /// The skill buttons; the resource may leave the list empty.
    std::vector<engine::Ref<SkillJsComponent>> allSkillButtonJoystick;
    engine::Ref<engine::GameObject> extraBtn;
    engine::Ref<engine::GameObject> extraBtn_Effect;
    engine::Ref<engine::UiImage> extraBtn_MainIcon;
    engine::Ref<engine::UiImage> extraBtn_Main_AttackBar;
    engine::Ref<engine::UiImage> extraBtn_Main_EnergyBar;
    engine::Ref<engine::Label> extarBtn_CD_Txt;
    engine::Ref<engine::CanvasGroup> extraBtn_CG;
    float attackTime = 0;
    float superSkillEnergy = superSkillEnergyMax;
    float superEnergyAdd = 1;
    engine::Ref<engine::CanvasGroup> masterCG;
    engine::Ref<engine::GameObject> masterSkillBtn;
    engine::Ref<engine::UiImage> masterSkillBtn_Bar;
    engine::Ref<engine::GameObject> masterSkillBtn_Icon;
    engine::Ref<engine::Label> masterSkillBtn_CD_Txt;
    std::string masterSkillID;
    float masterSkillCDMax = 20;
    float masterSkillRunningCD = 0;
    engine::Ref<engine::CanvasGroup> allCG;
    float _addPower = 0;
    int SkillButtonPosIndex = 0;

    bool superSkillReady() const;
    bool masterSkillReady() const { return masterSkillRunningCD <= 0; }

    void Init(PlayerCtrl& hero);
    void OnExtraBtnClick(engine::GameObject* clicked = nullptr);
    void OnMasterBtnClick(engine::GameObject* clicked = nullptr);
    /// Casts at the hero's facing, aimed at the nearest enemy within 200 when there is one.
    void UseSkill(const std::string& skillId);
    void RefreshSuperSkill();
    void SuperMax();
    void ClearCD();
    void SetActive(bool value) override;
    void SilenceAllSkill(bool isSilence, int ignoreSkillID);
    void SilenceAllRuneSkill(bool isSilence, const std::string& ignoreSkillID);
    /// Destroys the skill buttons; nothing calls it.
    void InitSkillButtonByRune();
    void SkillCancelPointEnter();
    void SkillCancelPointExit();
    void AddMasterSkill(const std::string& /*skillId*/) {}
    void SetBtnActive(bool /*value*/) {}
    void SetBtnUI(bool /*value*/) {}

    static void AddWeapon1();
    static void AddWeapon2();
    static void AddSpeed();
    static void RemoveWeapon1();
    static void RemoveWeapon2();
    static void RemoveSpeed();

    void MonsterDie(engine::Vec3 position, int score);
    void SuperSkillUpdate();
    void MasterSkillUpdate();

    /// Insets `UIObj` so that the buttons stay in a centred 2:1 area of a wider parent.
    void FitScreen();

    void Fields(engine::FieldVisitor& v) override;
    /// The control set's method that a layout's "click" names; empty for another name.
    engine::Delegate<void()> ClickMethod(std::string_view method);

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// Where the controls are kept: one set per world.
struct PlayerButtonEventRegSlot final : engine::Service {
    engine::Ref<PlayerButtonEventReg> controls;
    engine::Ref<PlayerCtrl> hero;
    bool isOut = false;
    /// Testing switches that nothing sets.
    bool InfiniteSuperSkill = false;
    bool noCD = false;
};

}  // namespace game
