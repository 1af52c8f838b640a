/*
 * Keeps a material's named properties in plain lists searched front to back, and hands out one
 * shared material per path. A setter overwrites the entry of that name or appends one, then raises
 * the version, so a reader that remembers the last version can tell that something was set. The
 * library loads a path on first use, copies the result and returns that same copy afterwards.
 */
#include "engine/gfx/shader_material.h"

#include "engine/assets/resources.h"

namespace engine {

namespace {

template <class List>
auto* FindProperty(List& list, std::string_view property) {
    for (auto& entry : list)
        if (entry.name == property) return &entry;
    // Both returns must have one type for `auto*` to deduce. `decltype` does not evaluate
    // `list[0]`, so an empty list is fine.
    return static_cast<decltype(&list[0])>(nullptr);
}

}  // namespace

float Material::GetFloat(std::string_view property) const {
    const auto* found = FindProperty(floats_, property);
    return found ? found->value : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto* found = FindProperty(floats_, property))
        found->value = value;
    else
        floats_.push_back({std::string(property), value});
    // Raised even when the value set equals the old one.
    ++version_;
}

bool Material::HasFloat(std::string_view property) const {
    return FindProperty(floats_, property) != nullptr;
}

Vec4 Material::GetVector(std::string_view property) const {
    const auto* found = FindProperty(vectors_, property);
    return found ? found->value : Vec4{};
}

void Material::SetVector(std::string_view property, Vec4 value) {
    if (auto* found = FindProperty(vectors_, property))
        found->value = value;
    else
        vectors_.push_back({std::string(property), value});
    ++version_;
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
    // The getter returns a reference, so the null it gives for an unknown name must outlive the
    // call.
    static const std::shared_ptr<Texture> kNone;
    const auto* found = FindProperty(textures_, property);
    return found ? found->texture : kNone;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (auto* found = FindProperty(textures_, property))
        found->texture = std::move(texture);
    else
        textures_.push_back({std::string(property), std::move(texture)});
    ++version_;
}

MaterialLibrary& MaterialLibrary::Current() { return World::Current().Get<MaterialLibrary>(); }

std::shared_ptr<Material> MaterialLibrary::Shared(std::string_view path) {
    for (const auto& [loadedPath, material] : loaded_)
        if (loadedPath == path) return material;
    const Material* file = World::Current().Get<Resources>().Load<Material>(path);
    // A failure is not remembered: the next request for the path tries to load it again.
    if (!file) return nullptr;
    // A copy, so that changes made through the shared material leave the loaded asset as it was.
    auto material = std::make_shared<Material>(*file);
    loaded_.emplace_back(std::string(path), material);
    return material;
}

}  // namespace engine
