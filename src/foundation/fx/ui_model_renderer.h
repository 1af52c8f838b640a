#pragma once
/// A 3D model (a hero, a piece of gear) shown inside an interface window, drawn by a camera of
/// its own into a texture that a raw image on the window's node shows.
///
///     UIModelRenderer* preview = UIModelRenderer::Create(node, 512, 384, 2, false);
///     preview->SetBloom(0.7f, 0.75f, 0.25f, 1);
///     preview->SetModel(hero, 5, 1.3f, -0.1f, 5);
///     preview->RandomIdel(1, 6);
///
/// - Each preview builds a small scene of its own, far above the game world: a holder at
///   (x, 2000, 0), each new one 1000 units further along x, with the camera and the model on
///   the interface layer (5), which the camera alone is set to draw.
/// - The camera object is switched on only while some corner of the node lies inside the
///   interface camera's view (the camera on the scene's interface canvas), so a preview that
///   is off screen costs no drawing. Without such a camera it never switches on.
/// - While a model with an animator is shown, it plays random idle variants, never the same
///   one twice in a row.
/// - Destroying the holder releases the render texture.
/// Main thread only.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
class Animator;
class Camera;
class RectTransform;
class Template;
class Texture;
}  // namespace engine

namespace game {

class ModelMono;

/// A record of the interface model cache: the model's template and its view holder.
struct UiModelItem {
    const engine::Template* obj = nullptr;
    ModelMono* mono = nullptr;
};

/// The colour grade of a preview camera: while enabled, the camera on its object draws its
/// target graded by these values (the colour filter); the blur is too slight to draw.
class MobilePostProcessing final : public engine::Component {
public:
    float BlurAmount = 0;
    bool ColorFilter = false;
    float Contrast = 0;
    float Brightness = 0;
    float Saturation = 0;
    float Exposure = 0;
    float Gamma = 0;

    /// Hands the values to the camera; call after changing them.
    void Apply();

    void Fields(engine::FieldVisitor& v) override {
        v("BlurAmount", BlurAmount)("ColorFilter", ColorFilter)("Contrast", Contrast)(
            "Brightness", Brightness)("Saturation", Saturation)("Exposure", Exposure)("Gamma", Gamma);
    }

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override;
};

class UIModelRenderer final : public engine::Component {
public:
    static constexpr int kPreviewLayer = 5;
    static constexpr float kHolderHeight = 2000;
    static constexpr float kHolderSpacing = 1000;

    /// Builds a preview for the interface node `target`: a raw image of width × `imgScale` by
    /// height × `imgScale` on it shows the texture; it takes pointer hits only when `raycast`.
    static UIModelRenderer* Create(engine::GameObject& target, int width, int height, float imgScale,
                                   bool raycast);

    /// Makes the render texture (width × height) and the preview camera, switched off.
    void SetCameraTexture(int width, int height);
    /// Shows `model` (or, when null, switches the camera off and destroys the model shown):
    /// scaled by `scale`, framed `modelHeight` units high, the camera raised by `offsetY` and
    /// standing `offsetZ` in front of it.
    void SetModel(engine::GameObject* model, float modelHeight, float scale, float offsetY, float offsetZ);
    /// Adds the colour grade to the camera once; the arguments are not used.
    void SetBloom(float threshold, float intensity, float blurSize, int blurIterations);
    void SetDefaultClip(std::string_view clip) { m_defaultClip = clip; }
    /// Plays the animation state `clip`, or the default one when `clip` is empty.
    void Play(std::string_view clip = {});
    /// Appends the idle variants `min`..`max` to the choice and plays "Samba Dancing".
    void RandomIdel(int min, int max);
    /// Switches to another idle variant than the one playing.
    void PlayIdel();
    /// True when at least one of the points lies strictly inside the camera's view volume.
    static bool IsVisible(const engine::Camera& camera, const engine::Vec3* worldPositions, size_t count);

    void SetCameraOrthographic(bool value);
    void SetCameraRotation(engine::Vec3 localAngles);
    void SetCameraFieldOfView(float value);
    /// Releases the texture, destroys the model and the holder.
    void Destroy();

    const std::shared_ptr<engine::Texture>& Texture() const { return m_texture; }
    engine::Camera* Camera() const;
    engine::GameObject* Model() const { return m_goModel.TryGet(); }

    engine::Ref<engine::GameObject> m_goCamera;
    engine::Ref<engine::Animator> m_animator;
    std::string m_defaultClip;
    engine::Ref<engine::RectTransform> rectTexture;
    engine::Ref<MobilePostProcessing> bloom;
    std::vector<int> range;
    int curIdel = 0;
    float nextTime = 0;
    std::array<engine::Vec3, 4> corners{};
    engine::Ref<engine::Camera> uiCamera;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine FollowTransition();
    void CheckVisible();
    void ReleaseTexture();

    std::shared_ptr<engine::Texture> m_texture;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> m_goModel;
    engine::Ref<engine::RoutineState> m_follow;
};

/// Where the next preview holder stands; one per world.
struct UIModelRendererStage final : engine::Service {
    float offset = 0;
};

}  // namespace game
