#include "engine/render/model_image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/model/model.h"
#include "engine/model/model_renderer.h"
#include "engine/platform/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Models in the interface are built at the menus' detail.
constexpr float kMenuDetail = 3.0f;
// A live model's stage hangs this far below its widget, out of every arena camera's sight;
// widgets lie in screen pixels, so stages of different widgets stand far apart too.
constexpr Vec3 kStageOffset{0, -10000, 0};
constexpr float kPreviewDistance = 30.0f;
constexpr const char* kStageName = "ModelStage";
// Render targets are never smaller than this on a side.
constexpr int kLeastTargetPixels = 16;

std::string IconKey(const std::string& model, const std::string& state, float time, float roll,
                    const IconView& view) {
    return fmt::format("{}|{}|{:g}|{:g}|{:g}|{:g}|{:g}", model, state, time, roll, view.yawDegrees,
                       view.pitchDegrees, view.margin);
}

// The model's own object on a stage, turned by `euler` degrees.
ModelRenderer& AddModel(GameObject& stage, const std::string& path, Vec3 euler) {
    Ref<GameObject> object = GameObject::Create("Model", &stage.Transform());
    object->SetLayer(ModelImage::kPreviewLayer);
    object->Transform().SetLocalEulerAngles(euler);
    ModelRenderer& renderer = object->AddComponent<ModelRenderer>();
    renderer.SetDetail(kMenuDetail);
    renderer.SetModelPath(path);
    return renderer;
}

}  // namespace

void ModelImage::SetModelPath(std::string path) {
    modelPath_ = std::move(path);
    if (awake_) Show();
}

void ModelImage::SetState(std::string state) {
    state_ = std::move(state);
    if (awake_) Show();
}

void ModelImage::SetTime(float seconds) {
    time_ = seconds;
    if (awake_) Show();
}

engine::Camera* ModelImage::PreviewCamera() const {
    if (!stage_) return nullptr;
    return stage_->GetComponentInChildren<engine::Camera>();
}

void ModelImage::Awake() {
    awake_ = true;
    Show();
}

void ModelImage::OnDestroy() { EndStage(); }

void ModelImage::EndStage() {
    // A clone of this object copies the stage too; it is nobody's, so it goes with ours.
    for (engine::Transform* child : Transform().Children())
        if (child->GameObject().Name() == kStageName) Destroy(child->GameObject());
    stage_ = nullptr;
}

void ModelImage::Show() {
    EndStage();
    icon_ = nullptr;
    if (modelPath_.empty()) return;
    if (!Resources::Current().Load<engine::Model>(modelPath_)) {
        log::Error("{}: ModelImage: no model \"{}\"", Transform().Path(), modelPath_);
        return;
    }
    if (live_)
        ShowLive();
    else
        ShowIcon();
}

void ModelImage::ShowIcon() {
    IconAtlas& atlas = World::Current().Get<IconAtlas>();
    const std::string key = IconKey(modelPath_, state_, time_, roll_, view_);
    std::shared_ptr<Sprite> sprite = atlas.Find(key);
    if (!sprite) {
        // The model is posed on a stage that lives only for this call: the atlas copies what
        // it needs, and the stage leaves the draw registry before anything is drawn.
        Ref<engine::GameObject> stage = engine::GameObject::Create(kStageName, &Transform());
        stage->Transform().SetLocalPosition(kStageOffset);
        ModelRenderer& model = AddModel(*stage, modelPath_, {0, 0, roll_});
        if (Animator* animator = model.GetComponent<Animator>(); animator && !state_.empty()) {
            animator->Play(state_);
            animator->Advance(time_);
        }
        sprite = atlas.Icon(key, model, view_);
        stage->SetActive(false);
        Destroy(*stage);
    }
    icon_ = sprite.get();
    UiImage* image = GetComponent<UiImage>();
    if (!image) {
        image = &GameObject().AddComponent<UiImage>();
        image->SetRaycastTarget(false);
    }
    image->SetSprite(icon_);
    image->SetPreserveAspect(true);
}

void ModelImage::ShowLive() {
    stage_ = engine::GameObject::Create(kStageName, &Transform());
    stage_->Transform().SetLocalPosition(kStageOffset);
    ModelRenderer& model = AddModel(*stage_, modelPath_, {0, view_.yawDegrees, roll_});
    if (Animator* animator = model.GetComponent<Animator>(); animator && !state_.empty())
        animator->Play(state_);

    Ref<engine::GameObject> eye = engine::GameObject::Create("Camera", &stage_->Transform());
    engine::Camera& camera = eye->AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.cullingMask = int32_t(1u << kPreviewLayer);
    camera.backgroundColor = Color::Clear();
    camera.farClipPlane = 2 * kPreviewDistance;
    if (!GetComponent<RawImage>()) GameObject().AddComponent<RawImage>().SetRaycastTarget(false);
    OnRectSizeChanged();
}

void ModelImage::OnRectSizeChanged() {
    engine::Camera* camera = PreviewCamera();
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!camera || !rect) return;
    const engine::Rect area = rect->Rect();
    const int width = std::max(kLeastTargetPixels, int(std::ceil(area.width)));
    const int height = std::max(kLeastTargetPixels, int(std::ceil(area.height)));
    if (!camera->targetTexture || camera->targetTexture->Width() != width ||
        camera->targetTexture->Height() != height) {
        camera->targetTexture = std::make_shared<Texture>(Texture::RenderTarget(width, height));
        GetComponent<RawImage>()->SetTexture(camera->targetTexture);
    }

    // Frame the model at rest as the camera sees it, from the front and a little above.
    engine::Transform& eye = camera->Transform();
    eye.SetLocalEulerAngles({view_.pitchDegrees, 180, 0});
    eye.SetLocalPosition({});
    const ModelRenderer* model = stage_->GetComponentInChildren<ModelRenderer>();
    const Mesh* mesh = model ? model->DrawMesh() : nullptr;
    if (!mesh) return;
    const Mat4 modelToWorld = model->Transform().LocalToWorld();
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f, nearest = 1e9f;
    for (const MeshVertex& vertex : mesh->vertices) {
        const Vec3 seen = eye.InverseTransformPoint(modelToWorld.MultiplyPoint(vertex.position));
        left = std::min(left, seen.x), right = std::max(right, seen.x);
        bottom = std::min(bottom, seen.y), top = std::max(top, seen.y);
        nearest = std::min(nearest, seen.z);
    }
    if (left > right) return;
    const float aspect = float(width) / float(height);
    const float half = std::max((top - bottom) * 0.5f, (right - left) * 0.5f / aspect) /
                       std::max(1.0f - 2.0f * view_.margin, 0.1f);
    camera->orthographicSize = std::max(half, 0.01f);
    eye.SetPosition(eye.Position() + eye.Right() * ((left + right) * 0.5f) +
                    eye.Up() * ((bottom + top) * 0.5f) + eye.Forward() * (nearest - kPreviewDistance));
}

void RegisterRenderComponents() { RegisterComponent<ModelImage>("ModelImage"); }

}  // namespace engine
