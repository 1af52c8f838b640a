/*
 * Gives an effect a timed end and an optional fade. Start makes the end timer from DestroyTime and
 * OnEnable restarts it on later uses, so OnEnable has to cope with a timer that does not exist
 * yet. BindCallBack ties the timer to Hide or Destroy, while Fade runs beside it as a routine that
 * hands SetAlphas a growing share.
 */
#include "foundation/fx/fx_duration.h"

#include <algorithm>

#include "engine/core/rounding.h"
#include "engine/fx/particle_effect.h"
#include "engine/model/model_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/pool/game_pool.h"

namespace game {

void FxDuration::Fields(engine::FieldVisitor& v) {
    v("DestroyTime", DestroyTime)("IsHide", IsHide)("DestroyObj", DestroyObj)(
        "trailRenderers", trailRenderers)("FadeOutTime", FadeOutTime)("DelayFadeTime", DelayFadeTime)(
        "Materials", Materials)("InitMatAlphas", InitMatAlphas)("EndMatAlphas", EndMatAlphas)(
        "UseSelfRotation", UseSelfRotation)("Euler", Euler);
}

int FxDuration::LifeMilliseconds() const {
    // Scaled in double precision: 1.2345 s is 1235 ms, not the 1234.5 that a float product
    // would round to the even 1234.
    return engine::RoundToInt(static_cast<double>(DestroyTime) * 1000.0);
}

void FxDuration::BindCallBack() {
    if (!_timer) return;
    _timer->callback =
        IsHide ? Callback<>::Bind<&FxDuration::Hide>(*this) : Callback<>::Bind<&FxDuration::Destroy>(*this);
}

void FxDuration::Start() {
    if (DestroyTime <= 0) return;
    _timer = std::make_shared<TimerSystem::Timer_Scale>();
    _timer->lifeTime = LifeMilliseconds();
    BindCallBack();
    TimerSystem::Inst().AddModeTimer(_timer);
}

void FxDuration::OnEnable() {
    ClearTrailRenderPoint();
    if (DestroyTime > 0 && _timer) {
        // The same timer may still be listed from the last use: restarting it and adding it
        // again lists it once, so the effect lives its whole time.
        _timer->Reset();
        // Bound afresh on each reuse, so a change of IsHide since the last use takes effect.
        BindCallBack();
        TimerSystem::Inst().AddModeTimer(_timer);
    }
    if (Materials.empty()) return;
    // Share 0 puts the starting alphas back, since the last use may have left the materials faded.
    SetAlphas(0);
    if (FadeOutTime > 0) StartRoutine(Fade());
}

void FxDuration::SetAlphas(float share) {
    // The shortest list sets the count, so lists of unequal length are not read past their end.
    // From 1 to 0, a share of 0.25 gives 0.75.
    const size_t count = std::min({Materials.size(), InitMatAlphas.size(), EndMatAlphas.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!Materials[i]) continue;
        Materials[i]->Material().alpha = InitMatAlphas[i] + (EndMatAlphas[i] - InitMatAlphas[i]) * share;
    }
}

engine::Routine FxDuration::Fade() {
    if (DelayFadeTime > 0) co_await engine::WaitSeconds{DelayFadeTime};
    float t = 0;
    // The frame's time is added after the test, so the last pass goes beyond FadeOutTime and the
    // clamp ends the fade on exactly 1: a fade of 1 s with frames of 0.5 s gives shares 0.5, 1 and
    // 1.
    while (t <= FadeOutTime) {
        co_await engine::WaitFrame{};
        t += engine::World::Current().Time().deltaTime;
        SetAlphas(std::min(1.0f, t / FadeOutTime));
    }
}

void FxDuration::Update() {
    if (UseSelfRotation) Transform().SetRotation(engine::Quat::Euler(Euler));
}

void FxDuration::ClearTrailRenderPoint() {
    for (const auto& trail : trailRenderers)
        if (trail) trail->ClearTrails();
}

void FxDuration::Hide() {
    if (_timer) _timer->Reset();
    GameObject().SetActive(false);
}

void FxDuration::Destroy() {
    if (_timer) _timer->Reset();
    if (DestroyObj) {
        engine::Destroy(GameObject());
        return;
    }
    if (GamePool* pool = GamePool::instance()) pool->RecycleGO(GameObject().Name(), &Transform());
}

}  // namespace game
