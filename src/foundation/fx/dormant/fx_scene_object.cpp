/*
 * Runs an effect object through delay, show, movement and finish. CreateFx comes first, as it
 * supplies both the object and the finish callback; Execute then sets a timer that leads to Show.
 * From there the distance variant finishes inside Move, the timer variant through a second timer.
 * Without an object the timing and the callback still run, because only the steps that touch it
 * are skipped.
 */
#include "foundation/fx/dormant/fx_scene_object.h"

#include <utility>

#include "engine/core/rounding.h"
#include "engine/scene/transform.h"
#include "foundation/timers/timer_system.h"

namespace game {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

void FxSceneObjectMaker::Connect(CreateFx create) {
    engine::World::Current().Get<FxSceneObjectMaker>().create_ = std::move(create);
}

engine::Ref<engine::GameObject> FxSceneObjectMaker::Make(std::string_view fxName, engine::Transform* trans,
                                                         engine::Vec3 pos, bool isFollow) {
    const auto& create = engine::World::Current().Get<FxSceneObjectMaker>().create_;
    return create ? create(fxName, trans, pos, isFollow) : nullptr;
}

FxSceneObject::FxSceneObject(std::string name, float startTime)
    : _fxName(std::move(name)), _startTime(startTime) {}

void FxSceneObject::CreateFx(engine::Transform* transform, engine::Vec3 pos, bool isFollow,
                             Callback<> callFinish) {
    FxObj = FxSceneObjectMaker::Make(_fxName, transform, pos, isFollow);
    _callFinish = std::move(callFinish);
}

// The bound Show is virtual, so the timer reaches the derived version, which starts the distance
// count or the life timer. A delay of 0.0125 s gives 12.5 ms and waits 13.
void FxSceneObject::Execute() {
    TimerSystem::Inst().AddTimer(engine::CeilToInt(_startTime * kMillisecondsPerSecond),
                                 Callback<>::Bind<&FxSceneObject::Show>(*this), false);
}

void FxSceneObject::Move(engine::Vec3 movement) {
    if (FxObj) FxObj->Transform().SetPosition(FxObj->Transform().Position() + movement);
}

void FxSceneObject::Show() {
    _running = true;
    if (FxObj) FxObj->SetActive(true);
}

void FxSceneObject::Hide() {
    _running = false;
    if (FxObj) FxObj->SetActive(false);
}

FxSceneObject_Distance::FxSceneObject_Distance(std::string name, float startTime, float distance)
    : FxSceneObject(std::move(name), startTime), _maxDistance(distance) {}

void FxSceneObject_Distance::Show() {
    FxSceneObject::Show();
    _curDis = 0;
}

void FxSceneObject_Distance::Move(engine::Vec3 movement) {
    FxSceneObject::Move(movement);
    // Comparing squares needs no root. With a distance of 12 the limit is 144: moves of length 3
    // add 9 each, so the sixteenth finishes the effect.
    _curDis += movement.SqrMagnitude();
    if (_curDis < _maxDistance * _maxDistance) return;
    // The callback runs before Hide, so it still finds the effect running and shown, and this
    // object must outlive it.
    _callFinish();
    Hide();
}

FxSceneObject_Timer::FxSceneObject_Timer(std::string name, float startTime, float lifeTime)
    : FxSceneObject(std::move(name), startTime), _lifeTime(lifeTime) {}

void FxSceneObject_Timer::Show() {
    FxSceneObject::Show();
    TimerSystem::Inst().AddTimer(engine::CeilToInt(_lifeTime * kMillisecondsPerSecond),
                                 Callback<>::Bind<&FxSceneObject_Timer::Finish>(*this), false);
}

void FxSceneObject_Timer::Finish() {
    _callFinish();
    Hide();
}

}  // namespace game
