#pragma once
/// A model shown among the widgets, in its object's rectangle.
///
/// By default it shows the model's icon: a picture drawn once into the `IconAtlas` and shared
/// by every image of the same model, pose and view, which is cheap enough for item slots and
/// cards. A layout asks for it by component:
///
///     {"name": "icon", "size": [170, 170],
///      "components": [{"type": "ModelImage", "model": "Models/Sword"}]}
///
/// `yaw` turns the model about its up axis (positive shows more of its left side), `pitch` looks
/// down on it, `roll` tilts it in the picture (a blade laid diagonally), all in degrees; `margin`
/// is the share of the rectangle left empty on each side. `state` and `time` pose the picture in a motion
/// state (seconds into it) instead of the rest pose. `live` shows the model itself, animated in its state: a
/// preview camera draws it into a render target of the rectangle's size, shown through a `RawImage`. Each
/// live model stands on its own stage far from the arena, on `kPreviewLayer`, which its camera alone draws.
#include <memory>
#include <string>

#include "engine/render/icon_atlas.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Sprite;

class ModelImage final : public Component {
public:
    /// The layer of live models and the only one their cameras draw.
    static constexpr int kPreviewLayer = 30;

    const std::string& ModelPath() const { return modelPath_; }
    /// Shows this model (`Models/...`); an unknown path logs an error naming the object.
    void SetModelPath(std::string path);
    /// The motion state posed or played; empty for the rest pose (live: the default state).
    const std::string& State() const { return state_; }
    void SetState(std::string state);
    /// Seconds into the state that the icon shows.
    float Time() const { return time_; }
    void SetTime(float seconds);
    bool Live() const { return live_; }

    /// The picture shown now, when it is an icon; null before waking, when live, or when the
    /// model could not be loaded.
    const Sprite* IconSprite() const { return icon_; }
    /// The preview's camera when live, else null.
    engine::Camera* PreviewCamera() const;

    void Fields(FieldVisitor& v) override {
        v("model", modelPath_)("state", state_)("time", time_)("live", live_)("yaw", view_.yawDegrees)(
            "pitch", view_.pitchDegrees)("margin", view_.margin)("roll", roll_);
    }

protected:
    void Awake() override;
    void OnRectSizeChanged() override;
    void OnDestroy() override;

private:
    void Show();
    void ShowIcon();
    void ShowLive();
    void EndStage();

    std::string modelPath_;
    std::string state_;
    float time_ = 0;
    float roll_ = 0;
    bool live_ = false;
    IconView view_;
    bool awake_ = false;
    const Sprite* icon_ = nullptr;
    Ref<engine::GameObject> stage_;
};

/// Registers `ModelImage` by name, for layouts and templates.
void RegisterRenderComponents();

}  // namespace engine
