#pragma once
/// The reward chest: it drops from high above onto the ground, bursts open and throws its
/// rewards out as icons that arc onto the ground round it, and after a while sends them to the
/// head-up display, gold to the run's counter. Nothing in the game places a chest yet; a level
/// or a mode that wants one calls `Init`.
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ChestLogic : public engine::Component {
public:
    /// One reward thrown out of the chest.
    struct ChestItem {
        /// Gold that the icon pays when it reaches the counter; 0 for the others.
        int AddGold = 0;
        /// The reward's equipment or relic id; 0 for a gold icon.
        int RewardId = 0;
        bool IsRelic = false;
        /// The arc's height over the throw, from 0 to 1 of its time.
        engine::AnimationCurve Curve;
        engine::Ref<engine::GameObject> Chest;
        engine::Ref<engine::Transform> Trans;
        float FlyTotalTime = 1.0f;
        engine::Vec3 StartPos{};
        engine::Vec3 EndPos{};
        /// The arc's height in units.
        float MaxHigh = 10.0f;
        float Delay = 0.0f;
        float FlyTime = 0.0f;
        /// Handed to the display (true once sent back).
        bool _back = false;
        engine::Vec3 _pos{};
        /// Where the icon is sent back from.
        engine::Vec3 BackPos{};
        /// Landed.
        bool _stop = false;

        /// Moves the icon `dt` seconds along its throw.
        void Fly(float dt);
    };

    static constexpr float kDropHeight = 20.0f;
    static constexpr float kRayLength = 50.0f;
    static constexpr float kYaw = -90.0f;
    /// The smoke shows this long before the landing.
    static constexpr float kSmokeLead = 0.05f;
    static constexpr float kShakePower = 1.0f;
    static constexpr float kShakeSeconds = 0.3f;
    /// Each throw takes a random time between these.
    static constexpr float kFlyShortest = 0.8f;
    static constexpr float kFlyLongest = 1.2f;

    void Fields(engine::FieldVisitor& v) override;

    /// Drops the chest above `pos` with equipment (or reward) ids `rewards`, relic ids `relics`
    /// and `addGold` gold carried by the first reward.
    void Init(engine::Vec3 pos, std::vector<int> rewards, std::vector<int> relics, int addGold);
    /// It has burst open.
    bool Opened() const { return _spawn; }
    const std::vector<ChestItem>& Items() const { return _list; }

    engine::Ref<engine::GameObject> Fx;
    engine::Ref<engine::GameObject> Smoke;
    /// The icons' arc: up from the chest and down onto the ground.
    engine::AnimationCurve Curve{
        {{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}}};
    /// Seconds the icons lie out before they go to the display.
    float TotalTime = 1.5f;

protected:
    void Update() override;

private:
    void Open();
    /// Throws one icon; `index` of `count` of its kind sets its arc's height.
    void Throw(const char* icon, int rewardId, bool relic, int gold, int index, int count);
    void SendBack();

    std::vector<ChestItem> _list;
    float _time = 0.0f;
    engine::Ref<engine::Transform> _selfTrans;
    std::vector<int> _rewards;
    std::vector<int> _relics;
    bool _spawn = false;
    bool _started = false;
    bool _sentBack = false;
    engine::Vec3 _startPos{};
    engine::Vec3 _endPos{};
    float _dropTotalTime = 0.25f;
    int _addGold = 0;
    float _openDelay = 0.3f;
};

}  // namespace game
