// Components that rewrite a graphic's triangles before the canvas draws them.
#include "engine/ui/mesh_modifier.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;

namespace {

// Keeps the first triangle only, and moves it by `shift` in the rectangle's own space.
class KeepFirst final : public Component, public UiMeshModifier {
public:
    Vec2 shift;
    int calls = 0;
    void ModifyMesh(const Graphic&, std::vector<UiVertex>& triangles) override {
        ++calls;
        triangles.resize(3);
        for (UiVertex& v : triangles) v.position += shift;
    }
};

TEST(UiMeshModifier, RewritesTheTrianglesInTheRectanglesSpaceBeforeTheCanvasTransform) {
    test::UiWorld ui;
    auto& rect = ui.Panel("Image", {100, 0}, {200, 100});
    auto& modifier = rect.GameObject().AddComponent<KeepFirst>();
    modifier.shift = {0, 1000};
    ui.Step();
    const DrawList& list = ui.canvas->DrawUi();
    ASSERT_EQ(list.indices.size(), 3u);
    EXPECT_GE(modifier.calls, 1);
    // The rectangle's bottom left (-100, -50) lies at the screen centre + (0, -50), moved up.
    EXPECT_EQ(list.vertices[list.indices[0]].position, (Vec2{540, 910 + 1000}));

    modifier.SetEnabled(false);
    rect.GameObject().GetComponent<UiImage>()->SetDirty();
    ui.Step();
    EXPECT_EQ(ui.canvas->DrawUi().indices.size(), 6u) << "a disabled modifier leaves the quad";
}

}  // namespace
