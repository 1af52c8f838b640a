// Every foundation component can be placed from a template by its name.
#include "foundation/foundation_components.h"

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "foundation/pool/pool_world.h"

namespace {

// Builds one template with a child per component, places it and looks the components up again by
// name. A component that is missing from the registration, or registered under another name, fails
// at its own child.
TEST(FoundationComponents, EveryOneIsPlacedFromATemplateByName) {
    test::PoolWorld game;
    game::RegisterFoundationComponents();  // a second call changes nothing
    // The list is kept by hand: a newly registered component is covered only once its name is
    // added here.
    const char* names[] = {"GamePool",
                           "MgrMusic",
                           "SoundDuration",
                           "PlaySound",
                           "UIModelRenderer",
                           "MobilePostProcessing",
                           "FxDuration",
                           "FxScaleChange",
                           "ScaleTween",
                           "BoxFxColliderChange",
                           "SphereFxColliderChange",
                           "FxMoveShadow",
                           "FxProperty",
                           "EventNotify",
                           "TimerSystem",
                           "TimerDriver",
                           "TimeScaleAnim",
                           "MeshFan"};
    std::string children;
    for (const char* name : names) {
        if (!children.empty()) children += ",";
        // For "GamePool" this appends {"name": "GamePool", "components": [{"type": "GamePool"}]}.
        // Child and component share the name, so one string serves both lookups below.
        children +=
            std::string(R"({"name": ")") + name + R"(", "components": [{"type": ")" + name + R"("}]})";
    }
    // The root is inactive, so the components are placed without being enabled and need no further
    // setup.
    game.Write("Templates/Everything.json", R"({"active": false, "children": [)" + children + "]}");
    const auto* everything = engine::Resources::Current().Load<engine::Template>("Templates/Everything");
    ASSERT_TRUE(everything);
    engine::Ref<engine::GameObject> root = everything->Instantiate();
    ASSERT_TRUE(root);
    for (const char* name : names) {
        engine::Transform* child = root->Transform().Find(name);
        // Stops before the null child would be dereferenced, and names the component concerned.
        ASSERT_TRUE(child) << name;
        EXPECT_TRUE(child->GameObject().GetComponent(name)) << name;
    }
}

}  // namespace
