/*
 * Draws a 3D model into a render texture that a raw image in the interface shows. Create builds
 * the holder, has SetCameraTexture make the texture and its camera, then links both to the target
 * node; SetModel later places a model under the holder, frames it and enables the camera. From
 * then on Update drives two separate things: the countdown in nextTime that picks the next idle
 * variant, and the visibility test that switches the camera object. The texture is shared between
 * the camera, this component and the raw image, so ReleaseTexture has to clear all three.
 */
#include "foundation/fx/ui_model_renderer.h"

#include "engine/anim/animator.h"
#include "engine/gfx/texture.h"
#include "engine/platform/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/random_tool.h"

namespace game {
namespace {

constexpr const char* kHolderName = "UIModelRenderer";
constexpr const char* kCameraName = "Camera";
constexpr int32_t kPreviewMask = 1 << UIModelRenderer::kPreviewLayer;
constexpr float kNearPlane = 0.3f;
constexpr float kFarPlane = 1000;
constexpr float kCameraDepth = -2;
constexpr const char* kDanceState = "Samba Dancing";
constexpr const char* kIdleTrigger = "RandomTrigger";
constexpr const char* kIdleVariant = "RandomIlde";
// How long a variant lasts when there is no animator to say.
constexpr float kIdleSeconds = 8;

// The grade that every preview gets, whatever it is asked for.
constexpr float kBlurAmount = 0.001f;
constexpr float kContrast = 0.33f;
constexpr float kBrightness = -0.04f;
constexpr float kSaturation = 0.09f;
constexpr float kExposure = -0.05f;
constexpr float kGamma = 0.04f;

// The interface camera: a camera on the first top canvas of the loaded scenes.
engine::Camera* FindInterfaceCamera() {
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    std::vector<engine::Canvas*> canvases;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (const auto& root : scenes.SceneAt(i).Roots()) {
            canvases.clear();
            root->GetComponentsInChildren(canvases);
            for (engine::Canvas* canvas : canvases) {
                // Nested canvases are passed over. The first active top canvas ends the search
                // even if it carries no camera; CheckVisible then searches again on the next
                // frame.
                if (!canvas->IsActiveAndEnabled() || canvas->ParentCanvas()) continue;
                return canvas->GetComponent<engine::Camera>();
            }
        }
    }
    return nullptr;
}

}  // namespace

UIModelRenderer* UIModelRenderer::Create(engine::GameObject& target, int width, int height, float imgScale,
                                         bool raycast) {
    float& offset = engine::World::Current().Get<UIModelRendererStage>().offset;
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create(kHolderName);
    holder->Transform().SetRotation(engine::Quat::Euler({0, 180, 0}));
    // The offset starts at 0, so holders stand at x = 0, 1000, 2000 and so on. The distance keeps
    // previews out of each other's pictures, as their models share one layer.
    holder->Transform().SetPosition({offset, kHolderHeight, 0});
    offset += kHolderSpacing;

    UIModelRenderer& preview = holder->GetOrAddComponent<UIModelRenderer>();
    // Must come before the image is given its texture below, because this call makes that texture.
    preview.SetCameraTexture(width, height);

    preview.rectTexture = target.GetComponent<engine::RectTransform>();
    engine::RawImage& image = target.GetOrAddComponent<engine::RawImage>();
    image.SetRaycastTarget(raycast);
    if (preview.rectTexture) {
        preview.rectTexture->SetSize(
            {static_cast<float>(width) * imgScale, static_cast<float>(height) * imgScale});
    }
    target.Transform().SetLocalScale(engine::Vec3::One());
    image.SetTexture(preview.m_texture);
    return &preview;
}

// Has to run before SetModel, which frames and enables the camera made here. An earlier texture
// and camera object are dropped first.
void UIModelRenderer::SetCameraTexture(int width, int height) {
    ReleaseTexture();
    m_texture = std::make_shared<engine::Texture>(engine::Texture::RenderTarget(width, height));
    m_texture->filter = engine::TextureFilter::Linear;

    if (m_goCamera) engine::Destroy(*m_goCamera);
    m_goCamera = engine::GameObject::Create(kCameraName, &Transform());
    // Two switches must both be on before the camera draws: this object, which CheckVisible turns
    // on and off, and the camera component, which SetModel enables. Both start off.
    m_goCamera->SetActive(false);
    m_goCamera->SetLayer(kPreviewLayer);
    // The holder faces away from its model's front; the camera looks back at it.
    m_goCamera->Transform().SetLocalRotation(engine::Quat::Euler({0, 180, 0}));
    m_goCamera->Transform().SetLocalPosition({});

    engine::Camera& camera = m_goCamera->AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClear::SolidColor;
    camera.backgroundColor = engine::Color::Clear();
    camera.cullingMask = kPreviewMask;
    camera.nearClipPlane = kNearPlane;
    camera.farClipPlane = kFarPlane;
    camera.depth = kCameraDepth;
    camera.orthographic = true;
    camera.allowMsaa = true;
    camera.targetTexture = m_texture;
    camera.SetEnabled(false);
    m_camera = &camera;
}

engine::Camera* UIModelRenderer::Camera() const { return m_camera.TryGet(); }

void UIModelRenderer::SetModel(engine::GameObject* model, float modelHeight, float scale, float offsetY,
                               float offsetZ) {
    if (!model) {
        if (m_camera) m_camera->SetEnabled(false);
        if (m_goModel) engine::Destroy(*m_goModel);
        m_goModel = nullptr;
        m_animator = nullptr;
        return;
    }
    // Passing the model already shown keeps it and just places and frames it again; a different
    // one replaces and destroys it.
    if (m_goModel && m_goModel.TryGet() != model) engine::Destroy(*m_goModel);
    engine::Transform& placed = model->Transform();
    placed.SetParent(&Transform(), false);
    placed.SetLocalScale(engine::Vec3::One() * scale);
    placed.SetLocalPosition({});
    placed.SetLocalRotation(engine::Quat::Identity());
    m_goModel = model;
    m_animator = model->GetComponent<engine::Animator>();
    // The camera's mask holds the preview layer alone, so a child left on another layer would be
    // absent from the picture.
    model->SetLayerRecursively(kPreviewLayer);

    if (!m_camera) return;
    // The model stands at the holder's origin, so half its height centres the view on it. A height
    // of 5 with offsetY -0.1 and offsetZ 5 puts the camera at (0, 2.4, 5); the orthographic size
    // is a half height, here 2.5.
    m_camera->Transform().SetLocalPosition({0, modelHeight / 2 + offsetY, offsetZ});
    m_camera->orthographicSize = modelHeight / 2;
    m_camera->SetEnabled(true);
}

void UIModelRenderer::SetBloom(float /*threshold*/, float /*intensity*/, float /*blurSize*/,
                               int /*blurIterations*/) {
    // The grade lives on the camera object, so this has no effect before SetCameraTexture has made
    // one. Later calls reuse the component and write the same constants.
    if (!m_goCamera) return;
    if (!bloom) bloom = &m_goCamera->GetOrAddComponent<MobilePostProcessing>();
    bloom->BlurAmount = kBlurAmount;
    bloom->ColorFilter = true;
    bloom->Contrast = kContrast;
    bloom->Brightness = kBrightness;
    bloom->Saturation = kSaturation;
    bloom->Exposure = kExposure;
    bloom->Gamma = kGamma;
    bloom->Apply();
}

void MobilePostProcessing::Apply() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    // On an inactive camera object this stores a disabled grade. That is enough for SetBloom on a
    // hidden preview, because OnEnable applies the values again once CheckVisible switches the
    // object on.
    camera->colorGrade = {.enabled = ColorFilter && IsActiveAndEnabled(),
                          .contrast = Contrast,
                          .brightness = Brightness,
                          .saturation = Saturation,
                          .exposure = Exposure,
                          .gamma = Gamma};
}

void MobilePostProcessing::OnDisable() {
    if (auto* camera = GetComponent<engine::Camera>()) camera->colorGrade.enabled = false;
}

void UIModelRenderer::Play(std::string_view clip) {
    if (!m_animator) return;
    m_animator->Play(clip.empty() ? std::string_view(m_defaultClip) : clip);
}

void UIModelRenderer::RandomIdel(int min, int max) {
    // Both ends are included, and repeated calls add to the list: 1 to 3 followed by 3 to 4 holds
    // 3 twice, which doubles its chance of being drawn.
    for (int i = min; i <= max; ++i) range.push_back(i);
    Play(kDanceState);
}

// Draws from the variants that differ from the current one: with 1 to 6 in range and 3 playing,
// the choice is 1, 2, 4, 5 or 6. curIdel starts at 0, so the first draw from that range has all
// six.
void UIModelRenderer::PlayIdel() {
    std::vector<int> candidates;
    for (int variant : range)
        if (variant != curIdel) candidates.push_back(variant);
    // With no other variant the one playing goes on.
    if (candidates.empty()) return;
    const int drawn = RandomTool::Range(0, static_cast<int>(candidates.size()));
    curIdel = candidates[static_cast<size_t>(drawn)];
    nextTime = kIdleSeconds;
    if (!m_animator) return;
    m_animator->SetTrigger(kIdleTrigger);
    m_animator->SetInteger(kIdleVariant, curIdel);
    // A provisional time, taken from the state that is current right after the trigger is set.
    // FollowTransition replaces it once the animator reports a transition.
    nextTime = m_animator->CurrentStateInfo().length;
    // An older routine still waiting would also write nextTime, so just one may run.
    if (m_follow) StopRoutine(m_follow);
    m_follow = StartRoutine(FollowTransition());
}

engine::Routine UIModelRenderer::FollowTransition() {
    while (m_animator && !m_animator->IsInTransition()) co_await engine::WaitFrame{};
    // The loop above ends for two reasons; this sorts out the case where the animator went away
    // during the wait.
    if (!m_animator) co_return;
    nextTime = m_animator->NextStateInfo().length - m_animator->TransitionInfo().normalizedTime;
}

void UIModelRenderer::Update() {
    if (!range.empty()) {
        // Tested before the frame's time is taken off, so a new variant's countdown already
        // includes this frame. As nextTime starts at 0, the first variant is drawn on the first
        // update after range is filled.
        if (nextTime <= 0) PlayIdel();
        nextTime -= engine::World::Current().Time().deltaTime;
    }
    CheckVisible();
}

void UIModelRenderer::CheckVisible() {
    if (!rectTexture) return;
    // The camera is looked up once and kept; while the reference is empty, the search repeats each
    // frame and the preview's camera object stays as it is.
    if (!uiCamera) {
        uiCamera = FindInterfaceCamera();
        return;
    }
    engine::Vec3 found[4];
    rectTexture->GetWorldCorners(found);
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = found[i];
    // The camera object is switched and not the holder, whose Update has to keep running to notice
    // the node coming back into view.
    if (m_goCamera) m_goCamera->SetActive(IsVisible(*uiCamera, corners.data(), corners.size()));
}

bool UIModelRenderer::IsVisible(const engine::Camera& camera, const engine::Vec3* worldPositions,
                                size_t count) {
    const engine::Mat4 culling = camera.CullingMatrix();
    for (size_t i = 0; i < count; ++i) {
        const engine::Vec3& p = worldPositions[i];
        const engine::Vec4 c = culling * engine::Vec4{p.x, p.y, p.z, 1};
        // Clip space test without dividing by w. With w = 2 a coordinate must lie between -2 and
        // 2, and exactly 2 counts as outside. With w zero or negative no value can pass, which
        // rejects points behind a perspective camera.
        if (-c.w < c.x && c.x < c.w && -c.w < c.y && c.y < c.w && -c.w < c.z && c.z < c.w) return true;
    }
    return false;
}

void UIModelRenderer::SetCameraOrthographic(bool value) {
    if (m_camera) m_camera->orthographic = value;
}

// Replaces the half turn given in SetCameraTexture, so the angles must include it: (0, 180, 0)
// keeps the camera facing the model.
void UIModelRenderer::SetCameraRotation(engine::Vec3 localAngles) {
    if (m_goCamera) m_goCamera->Transform().SetLocalEulerAngles(localAngles);
}

// Shows an effect only after SetCameraOrthographic(false), as an orthographic camera is sized by
// orthographicSize.
void UIModelRenderer::SetCameraFieldOfView(float value) {
    if (m_camera) m_camera->fieldOfView = value;
}

// Can be called repeatedly: Destroy runs it, and OnDestroy runs it again when the holder goes.
void UIModelRenderer::ReleaseTexture() {
    if (m_camera) m_camera->targetTexture = nullptr;
    m_texture.reset();
    // The raw image that showed it shares it; let go of that too.
    if (rectTexture) {
        if (auto* image = rectTexture->GetComponent<engine::RawImage>()) image->SetTexture(nullptr);
    }
}

void UIModelRenderer::Destroy() {
    ReleaseTexture();
    m_animator = nullptr;
    if (m_goModel) engine::Destroy(*m_goModel);
    engine::Destroy(GameObject());
}

void UIModelRenderer::OnDestroy() {
    // Windows never call Destroy: the texture goes with the holder.
    ReleaseTexture();
}

}  // namespace game
