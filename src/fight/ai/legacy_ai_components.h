#pragma once
/// Small components of the fighters' side that scenes and object templates may carry but
/// that the fight's own AI does not use: the aim marker that turns toward the nearest enemy,
/// the wall bounce of a move direction, bind-point visibility, the older navigation AI, and the
/// older skill records of the catalog tables.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/ai/ai_action_base.h"
#include "fight/fighter/i_component.h"
#include "fight/messages/fight_msg.h"
#include "foundation/events/callback.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class PlayerCtrl;
struct RefSkillInfo;

/// Turns an aim marker toward the nearest enemy of its fighter on `SearchEnemy`.
class SearchSystem : public engine::Component {
public:
    void BeginSearch(PlayerCtrl& from, engine::Transform& dir_t2);
    void SearchImmediatly(float dis);
    /// The nearest enemy within the smaller of `dis` and 12 units, or null.
    engine::Transform* GetTarget(float dis) const;

    bool needSearch = false;
    engine::Ref<PlayerCtrl> fromPC;
    std::vector<engine::Ref<PlayerCtrl>> aroundPlayers;
    engine::Ref<engine::Transform> direction_T;
    engine::Ref<engine::Transform> temp_T;
    int frameCounter = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Callback<float> _searchListener;
    bool _listening = false;
};

/// Bounces its fighter's move direction off walls that it touches.
class EffectSystem : public engine::Component {
public:
    engine::Ref<PlayerCtrl> fromPC;
    float spColliderRadius = 0.1f;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Shows or hides its bind points each time it is enabled.
class ModelShowBips : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Bips;
    bool Active = true;

protected:
    void OnEnable() override;
};

/// The older AI: holds its fighter and does nothing each frame.
class BaseAI : public engine::Component {
public:
    void Init(PlayerCtrl& playerCtrl);

    engine::Ref<PlayerCtrl> playerCtrl;
};

class MgrAI {
public:
    void ADDAi(PlayerCtrl& /*playerCtrl*/) {}

    std::vector<engine::Ref<BaseAI>> aiList;
};

class SkillAimShow : public engine::Component {
public:
    void SetShowColor(bool inCancel);

    engine::Ref<PlayerCtrl> fromPC;
    std::vector<engine::Ref<engine::Transform>> needChangeColorImageList;
    Callback<engine::Vec3> onTriggerCollis;

protected:
    void OnDisable() override { SetShowColor(false); }

private:
    bool _isTrigger = false;
};

namespace AI {

enum class SkillState : int32_t { None = 0, Ready = 1, Execute = 2, Finish = 3 };

/// An older skill record of the catalog tables with its cool-down.
class SkillBase {
public:
    void Init(const RefSkillInfo& dt) { _dt = &dt; }
    void GoToCD(int aiLevel);
    bool IsInCD() const;
    void OnUpdate() {}

    const RefSkillInfo* Dt() const { return _dt; }

private:
    SkillState _state = SkillState::None;
    float _nextSkillTime = 0.0f;
    const RefSkillInfo* _dt = nullptr;
};

class SkillComponent : public IComponent {
public:
    void Init(PlayerCtrl& ctrl, const std::vector<int>& /*skillIds*/) { _ctrl = &ctrl; }

protected:
    std::vector<SkillBase> _skills;
    PlayerCtrl* _ctrl = nullptr;
};

}  // namespace AI
}  // namespace game
