#pragma once
/// Registers the effect components (`ParticleEffect`, `WorldSprite`) by name, so that
/// templates and scene files written as text can place them. The program calls it once.
namespace engine {

void RegisterFxComponents();

}  // namespace engine
