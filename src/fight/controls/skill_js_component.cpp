/*
 * Runs a button's countdown overlay: `SetReuseTime` shows it full, and `Update` empties it by
 * frame time, fires the callback and hides it. The overlay's active state doubles as the running
 * flag, so without a `ReuseIcon` neither the countdown nor the callback runs.
 */
#include "fight/controls/skill_js_component.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "fight/fighter/player_ctrl.h"
#include "foundation/core/debug_game.h"

namespace game {

void SkillJsComponent::Awake() {
    if (engine::Transform* silence = slienceShow_Trans.TryGet()) {
        silence->GameObject().SetActive(false);
    } else {
        DebugGame::LogError("请配置技能按钮沉默图片！");
    }
}

void SkillJsComponent::SetReuseTime(float time, Callback<> callback) {
    _reuseTime = time;
    _reuseRunTime = 0.0f;
    if (engine::UiImage* icon = ReuseIcon.TryGet()) {
        icon->GameObject().SetActive(true);
        icon->SetFillAmount(1.0f);
    }
    // A time of zero or less drops the callback, and the next `Update` hides the overlay.
    _callback = time > 0.0f ? std::move(callback) : Callback<>{};
}

void SkillJsComponent::Update() {
    engine::UiImage* icon = ReuseIcon.TryGet();
    if (!icon || !icon->GameObject().ActiveSelf()) return;
    _reuseRunTime += engine::World::Current().Time().deltaTime;
    // With a reuse time of 4 s and 1 s run, the fill is (4 - 1) / 4 = 0.75.
    const float fill = _reuseTime > 0.0f ? (_reuseTime - _reuseRunTime) / _reuseTime : 0.0f;
    icon->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (fill > 0.0f) return;
    if (_callback) {
        const Callback<> run = _callback;
        _callback = {};
        run();
    }
    icon->GameObject().SetActive(false);
}

void SkillEventComponent::Awake() {
    playerCtrl = GameObject().GetComponent<PlayerCtrl>();
    if (!playerCtrl) DebugGame::LogError("技能组件未获得玩家控制器");
}

}  // namespace game
