#pragma once
/// Shows a model on its object: loads it by resource path, makes a child object per bone (and
/// the bind points that the model declares), gives the object's animator the model's motion,
/// and hands the renderer the mesh posed by the bone objects.
///
///     auto& model = hero.AddComponent<engine::ModelRenderer>();
///     model.SetModelPath("Models/Squire");   // before or after waking
///     model.Material().flash = 0.4f;          // hit flash
///
/// Bones are children named as in the model file: "body" directly under this object, the
/// others under "body". Existing children of those names (from a template or a clone) are
/// used as they are. Animation moves the bone objects; drawing reads their world matrices. A
/// bind point that carries parts is drawn as one more bone, after the model's own; a bone
/// object that is hidden hides its parts.
#include <string>
#include <vector>

#include "engine/gfx/drawables.h"
#include "engine/model/model.h"
#include "engine/scene/component.h"

namespace engine {

class ModelRenderer final : public Component, public MeshDrawable {
public:
    const std::string& ModelPath() const { return modelPath_; }
    /// Loads the model now when awake (else at wake); an unknown path is an error, logged.
    void SetModelPath(std::string path);
    /// The mesh detail: crowd 1, hero 1.6, menus 3; 0 takes the model's own.
    float Detail() const { return detail_; }
    void SetDetail(float detail);
    /// Null until a model has loaded.
    const engine::Model* Model() const { return model_; }

    MaterialParams& Material() { return material_; }
    const MaterialParams& Material() const { return material_; }
    /// Part of the still scenery, which the renderer may draw once into its backdrop.
    bool Static() const { return static_; }
    void SetStatic(bool isStatic) { static_ = isStatic; }

    /// The object of bone i (0 is "body"), or null.
    engine::Transform* Bone(int index) const;
    int BoneCount() const { return static_cast<int>(bones_.size()); }

    int DrawLayer() const override;
    const Mesh* DrawMesh() const override { return mesh_; }
    int DrawBones(Mat4 (&out)[kMaxBones]) const override;
    /// A model that leans (an actor) is drawn leant back from the camera, not from its own
    /// facing, and turned towards the camera: see `TurnToViewer`.
    int DrawBonesSeenFrom(Mat4 (&out)[kMaxBones], Vec3 viewForward) const override;
    const MaterialParams& DrawMaterial() const override { return material_; }
    bool DrawStatic() const override { return static_; }
    /// The nearest object at or above this one with a `SceneryCarrier`, for a still model.
    const engine::Transform* DrawCarrier() const override;

    void Fields(FieldVisitor& v) override {
        v("model", modelPath_)("detail", detail_)("static", static_)("tint", material_.tint)(
            "outline", material_.outline)("shadow", material_.shadow)("shadowRadius", material_.shadowRadius)(
            "sortOrder", material_.sortOrder)("xray", material_.xray);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Load();
    engine::Transform& ChildNamed(engine::Transform& parent, const std::string& name, Vec3 position);

    std::string modelPath_;
    float detail_ = 0;
    bool static_ = false;
    bool awake_ = false;
    DrawRegistration<MeshDrawable> registration_;
    MaterialParams material_;
    const engine::Model* model_ = nullptr;
    const Mesh* mesh_ = nullptr;
    std::vector<Ref<engine::Transform>> bones_;
    std::vector<Vec3> pivots_;
};

/// How a leaning model is turned, about its own origin in world space, when drawn for a camera
/// looking along `viewForward`. Its mesh leans back `leanDegrees` from its own front, which
/// shows the face only while it faces the camera: facing away, the lean tips the top of the
/// head towards the camera. The turn puts the lean back against the camera whatever the
/// facing, and shows the front: the drawn model turns from the camera by at most
/// `kMostTurnFromViewerDegrees`, by the sine of its true turn, so that its left or right stays
/// as the facing has it and a model facing away is drawn facing the camera. Identity for a
/// model that does not lean, that faces the camera, or for a camera looking straight down.
Quat TurnToViewer(Quat rotation, float leanDegrees, Vec3 viewForward);
inline constexpr float kMostTurnFromViewerDegrees = 50;

/// The controller of a model by its resource path ("Models/Squire"), for the world's animator
/// system to find animators' controllers by name; null when there is no such model or motion.
std::shared_ptr<const AnimatorController> FindModelController(std::string_view name);

/// Registers the model component by name, for scenes, templates and clones.
void RegisterModelComponents();

}  // namespace engine
