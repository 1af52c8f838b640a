#pragma once
/// Registers the interface's component types by name, so that templates and layouts can
/// create them ("Image", "Label", "Button"...) and clones can copy them.
namespace engine {

void RegisterUiComponents();

}  // namespace engine
