#pragma once
/// Shows a symmetric picture from one half (or quarter) of it: squeezes the graphic's mesh into
/// the first half of the element's rectangle and adds mirrored copies for the rest. Simple,
/// sliced (nine-patch) and tiled images each have their own way; filled images pass unchanged.
///
///     {"type": "GraphicMirror", "m_MirrorType": 2}
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/mesh_modifier.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine

namespace game {

class GraphicMirror final : public engine::Component, public engine::UiMeshModifier {
public:
    enum class MirrorType : int32_t {
        /// Left half drawn, right half mirrored.
        Horizontal = 0,
        /// Bottom half drawn, top half mirrored.
        Vertical = 1,
        /// Bottom-left quarter drawn, the three others mirrored.
        Quarter = 2,
    };

    MirrorType mirrorType() const { return m_MirrorType; }
    /// A different mode asks the graphic to rebuild its mesh.
    void SetMirrorType(MirrorType type);
    /// The element's rectangle transform, looked up once.
    engine::RectTransform* rectTransform();

    /// Sizes the element for the mirrored picture: twice the sprite's size along each mirrored
    /// axis, anchors collapsed to their minimum.
    void SetNativeSize();

    void ModifyMesh(const engine::Graphic& graphic, std::vector<engine::UiVertex>& triangles) override;

    /// (max + min) / 2 of three points.
    static engine::Vec2 GetCenter(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
    static engine::Vec2 GetOverturnUV(engine::Vec2 uv, float start, float end, bool isHorizontal);

    void Fields(engine::FieldVisitor& v) override { v("m_MirrorType", m_MirrorType); }

private:
    bool Horizontal() const { return m_MirrorType != MirrorType::Vertical; }
    bool Vertical() const { return m_MirrorType != MirrorType::Horizontal; }
    void DrawSimple(const engine::Rect& r, size_t count);
    void DrawSliced(const engine::UiImage& image, const engine::Rect& r, size_t count);
    void DrawTiled(const engine::UiImage& image, const engine::Rect& r, size_t count);
    void Mirror(const engine::Rect& r, size_t count);
    size_t DropDegenerate(size_t count);

    MirrorType m_MirrorType = MirrorType::Horizontal;
    engine::Ref<engine::RectTransform> m_RectTransform;
    // Working list, reused by every rebuild and emptied after it.
    std::vector<engine::UiVertex> output;
};

}  // namespace game
