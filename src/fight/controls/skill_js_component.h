#pragma once
/// A skill button's view, with the reuse overlay that empties over the reuse time, and the
/// button's event part. Button panels and scenes may carry them; the hero's button panel
/// silences them.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/events/callback.h"

namespace engine {
class Button;
class GameObject;
class UiImage;
class Transform;
}  // namespace engine

namespace game {

class KRPD_JoyStick;
class PlayerCtrl;
class SkillEntity;
class SkillEventComponent;
struct RefSkill;
struct RefSkillInfo;

/// A skill button view with a reuse overlay that empties over its reuse time.
class SkillJsComponent : public engine::Component {
public:
    void SetReuseTime(float time, Callback<> callback);

    engine::Ref<KRPD_JoyStick> Js;
    engine::Ref<engine::Button> skillButton;
    engine::Ref<SkillEventComponent> skillEventComponent;
    engine::Ref<engine::Transform> slienceShow_Trans;
    engine::Ref<engine::UiImage> skillImage;
    engine::Ref<engine::UiImage> SkillImageBg;
    engine::Ref<engine::UiImage> ReuseIcon;
    engine::Ref<engine::GameObject> Obj_SkillCover;
    engine::Ref<engine::GameObject> Obj_HeroSkillCover;

protected:
    void Awake() override;
    void Update() override;

private:
    float _reuseTime = 0.0f;
    float _reuseRunTime = 0.0f;
    Callback<> _callback;
};

class SkillEventComponent : public engine::Component {
public:
    void Init(SkillJsComponent& js) { skillJs = &js; }
    void SetInCancel(bool /*cancel*/) {}

    engine::Ref<PlayerCtrl> playerCtrl;
    engine::Ref<SkillJsComponent> skillJs;
    const RefSkillInfo* skillInfo = nullptr;
    const RefSkill* refSkill = nullptr;
    SkillEntity* RuneSkill = nullptr;
    engine::Ref<KRPD_JoyStick> joyStick;
    engine::Vec3 searchTargetLastPos{};
    engine::Quat targerQ;
    bool hasDrag = false;
    bool hasDrag_3 = false;
    bool _canRemoveDebuff = false;
    bool inAutoCountDownDelay = false;
    bool _continueSkill = false;
    bool _clickDown = false;
    float _clickTime = 0.0f;

protected:
    void Awake() override;
};

}  // namespace game
