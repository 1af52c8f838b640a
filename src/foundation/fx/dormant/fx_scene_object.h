#pragma once
/// Plain-object effect wrappers: an effect made for a name, shown after a delay, moved by hand,
/// and finished after a distance travelled or a life lived. Nothing in the game makes them.
///
///     auto shot = std::make_unique<FxSceneObject_Distance>("Fx_Arrow", 0.2f, 12);
///     shot->CreateFx(&muzzle, muzzle.Position(), false, Callback<>::Bind<&Bow::OnArrowDone>(bow));
///     shot->Execute();   // shows it 200 ms later, on the wall clock
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "foundation/events/callback.h"

namespace game {

/// What the family needs of the skill engine: the effect object for a name at a place. The
/// skill layer connects it to its `SkillTools.CreateFx`; unconnected, nothing is made.
class FxSceneObjectMaker final : public engine::Service {
public:
    using CreateFx = std::function<engine::Ref<engine::GameObject>(
        std::string_view fxName, engine::Transform* trans, engine::Vec3 pos, bool isFollow)>;
    static void Connect(CreateFx create);
    static engine::Ref<engine::GameObject> Make(std::string_view fxName, engine::Transform* trans,
                                                engine::Vec3 pos, bool isFollow);

private:
    CreateFx create_;
};

class FxSceneObject : public engine::Tracked {
public:
    FxSceneObject(std::string name, float startTime);
    ~FxSceneObject() override = default;

    /// Makes the effect object through the skill engine and keeps the finish callback.
    void CreateFx(engine::Transform* transform, engine::Vec3 pos, bool isFollow, Callback<> callFinish);
    /// Shows the effect after `StartTime` seconds of wall-clock time, rounded up to a millisecond.
    void Execute();
    /// Moves the effect by `movement` in world space.
    virtual void Move(engine::Vec3 movement);
    virtual void Show();
    virtual void Hide();

    bool Running() const { return _running; }
    float StartTime() const { return _startTime; }
    const std::string& FxName() const { return _fxName; }

    engine::Ref<engine::GameObject> FxObj;

protected:
    std::string _fxName;
    float _startTime = 0;
    Callback<> _callFinish;
    bool _running = false;
};

/// Finishes once the squared lengths of its moves add up to the square of its distance.
class FxSceneObject_Distance : public FxSceneObject {
public:
    FxSceneObject_Distance(std::string name, float startTime, float distance);

    void Move(engine::Vec3 movement) override;
    void Show() override;
    float MaxDistance() const { return _maxDistance; }

protected:
    float _maxDistance = -1;
    float _curDis = 0;
};

/// Finishes `LifeTime` seconds of wall-clock time after it is shown; it stays shown until then
/// and hides as it finishes.
class FxSceneObject_Timer : public FxSceneObject {
public:
    FxSceneObject_Timer(std::string name, float startTime, float lifeTime);

    void Show() override;
    float LifeTime() const { return _lifeTime; }

protected:
    float _lifeTime = -1;

private:
    void Finish();
};

}  // namespace game
