#pragma once
/// A material as content names it: a colour, a render queue, the main texture's placement and
/// named shader properties ("_Offset", "_ClipRect", "_RefTexture"), read by whatever draws with it.
///
/// A material file, `data/Materials/<Name>.json`, is loaded as a settings asset; renderers that
/// name the same file share one `Material` per world (`MaterialLibrary`), so a change through the
/// shared material shows on every renderer that uses it, and a renderer's own copy does not.
///
///     {"name": "Water", "color": [0.4, 0.7, 1, 1], "renderQueue": 3000,
///      "floats": [{"name": "_Offset", "value": 0}]}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

class Texture;

struct MaterialFloat {
    std::string name;
    float value = 0;
    void Fields(FieldVisitor& v) { v("name", name)("value", value); }
};

struct MaterialVector {
    std::string name;
    Vec4 value;
    void Fields(FieldVisitor& v) { v("name", name)("value", value); }
};

class Material {
public:
    /// Materials are told apart by name (merging meshes groups parts by it).
    std::string name;
    Color color = Color::White();
    /// Draw order of see-through surfaces: higher draws later.
    int renderQueue = 2000;
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};

    /// 0 for a property never set.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    bool HasFloat(std::string_view property) const;
    /// Zero for a property never set.
    Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value);
    /// Null for a property never set. The material shares the texture's ownership.
    const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

    /// Moves on with every change made through the setters above.
    uint64_t Version() const { return version_; }

    void Fields(FieldVisitor& v) {
        v("name", name)("color", color)("renderQueue", renderQueue)("mainTextureOffset", mainTextureOffset)(
            "mainTextureScale", mainTextureScale)("floats", floats_)("vectors", vectors_);
    }

private:
    struct TextureProperty {
        std::string name;
        std::shared_ptr<Texture> texture;
    };
    std::vector<MaterialFloat> floats_;
    std::vector<MaterialVector> vectors_;
    std::vector<TextureProperty> textures_;
    uint64_t version_ = 1;
};

/// The shared materials of a world, one per material file.
class MaterialLibrary final : public Service {
public:
    static MaterialLibrary& Current();
    /// The shared material of `Materials/...`; null (logged by the loader) when it cannot load.
    std::shared_ptr<Material> Shared(std::string_view path);

private:
    std::vector<std::pair<std::string, std::shared_ptr<Material>>> loaded_;
};

}  // namespace engine
