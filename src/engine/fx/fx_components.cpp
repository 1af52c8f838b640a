/*
 * Enters both effect component types in the component registry under the names that text files
 * use.
 */
#include "engine/fx/fx_components.h"

#include "engine/fx/particle_effect.h"
#include "engine/fx/world_sprite.h"
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterFxComponents() {
    RegisterComponent<ParticleEffect>("ParticleEffect");
    RegisterComponent<WorldSprite>("WorldSprite");
}

}  // namespace engine
