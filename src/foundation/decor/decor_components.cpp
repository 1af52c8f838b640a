/*
 * Binds component names to C++ types in one pass that runs once per process, however many callers
 * ask for it. Each entry pairs a type from the included decor and mesh headers with the text that
 * authored data uses to name it.
 */
#include "foundation/decor/decor_components.h"

#include <mutex>

#include "engine/scene/component_registry.h"
#include "foundation/decor/delay.h"
#include "foundation/decor/flock_entity.h"
#include "foundation/decor/follow_path_logic.h"
#include "foundation/decor/graphic_mirror.h"
#include "foundation/decor/material_animators.h"
#include "foundation/decor/motion_helpers.h"
#include "foundation/decor/particle_mask.h"
#include "foundation/decor/reflection.h"
#include "foundation/decor/swing_bone.h"
#include "foundation/decor/transform_animators.h"
#include "foundation/mesh/combine_mesh.h"
#include "foundation/mesh/mesh_fan.h"
#include "foundation/mesh/rect_mesh.h"

namespace game {

void RegisterDecorComponents() {
    static std::once_flag once;
    // The flag belongs to the process and not to a world, so starting a new world does not repeat
    // the registration. Callers arriving at the same time wait until the running pass is done. If
    // the pass throws, the flag stays unset and the next call runs the whole list again.
    std::call_once(once, [] {
        using engine::RegisterComponent;
        RegisterComponent<FlockEntity>("FlockEntity");
        RegisterComponent<SwingBone>("SwingBone");
        RegisterComponent<FollowPathLogic>("FollowPathLogic");
        // The text is a key matched by data outside the code, so renaming a type must leave its
        // text as it is, spelling included.
        RegisterComponent<AutoLookAtCamara>("AutoLookAtCamara");
        RegisterComponent<LockRotation>("LockRotation");
        RegisterComponent<FreezeRotation>("FreezeRotation");
        RegisterComponent<KeepPosition>("KeepPosition");
        RegisterComponent<RotateAnimation>("RotateAnimation");
        RegisterComponent<RotateObject>("RotateObject");
        RegisterComponent<RotationSelf>("RotationSelf");
        RegisterComponent<Movement>("Movement");
        RegisterComponent<MoveTweener>("MoveTweener");
        RegisterComponent<Delay>("Delay");
        // A separate type derived from the Delay above, which inside this namespace means
        // game::Delay. The qualified text keeps the two entries apart.
        RegisterComponent<XXX::Delay>("XXX.Delay");
        RegisterComponent<DestroySelf>("DestroySelf");
        RegisterComponent<Reflection>("Reflection");
        RegisterComponent<GraphicMirror>("GraphicMirror");
        RegisterComponent<ParticleMask>("ParticleMask");
        RegisterComponent<MeshFan>("MeshFan");
        RegisterComponent<RectMesh>("RectMesh");
        RegisterComponent<CombineMesh>("CombineMesh");
        RegisterComponent<MeshFade>("MeshFade");
        RegisterComponent<EasyUVAnimation>("EasyUVAnimation");
        RegisterComponent<AniSprite>("AniSprite");
        RegisterComponent<VeskoUvAnimation>("VeskoUvAnimation");
        RegisterComponent<VeskoRandomPosition>("VeskoRandomPosition");
        RegisterComponent<VeskoRotateOverLifetime>("VeskoRotateOverLifetime");
        RegisterComponent<TestRenderQ>("TestRenderQ");
        RegisterComponent<SearchMaterial>("SearchMaterial");
        RegisterComponent<ShadowProjector>("ShadowProjector");
    });
}

}  // namespace game
