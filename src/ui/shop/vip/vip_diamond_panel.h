#pragma once
/// The safe box's flourish after a chapter reached for the first time: the diamonds it now holds
/// count up from one chapter's worth less, diamonds fall through it, and after a moment a hint
/// says it can be tapped away.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace game {

class VIPDiamondPanel : public engine::Component {
public:
    static constexpr int kDesText = 2326;
    static constexpr int kCloseText = 2327;
    /// From the panel's creation: the count starts, the hint shows and taps close it, the
    /// routine ends.
    static constexpr float kCountDelay = 0.5f;
    static constexpr float kHintDelay = 1.5f;
    static constexpr float kEnd = 2.5f;

    /// The panel's close area.
    engine::Ref<engine::UiImage> exitImage;
    engine::Ref<engine::Label> txtNum;
    engine::Ref<engine::Label> txtDes;
    engine::Ref<engine::Label> txtClose;

    int targetNum = 0;
    int nowNum = 0;
    float lerpF = 0;
    bool beginNumAni = false;

    /// One frame of the count: `nowNum` moves towards `targetNum` by `lerpF`, rounded up and
    /// never past either end; it is there once `lerpF` reaches 1.
    static int CountStep(int now, int target, float lerp);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnClickExit(engine::GameObject* go);

    float elapsed_ = 0;
    bool running_ = false;
};

/// A falling diamond: a push straight down when it appears, then a steady pull. The interface has
/// no physics world, so the diamond carries its own body: a mass and a velocity in pixels.
class VipBankDiamondEffect : public engine::Component {
public:
    static constexpr float kImpulse = 20000;
    static constexpr float kForce = 4000;

    float mass = 100;
    engine::Vec2 velocity{};

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
