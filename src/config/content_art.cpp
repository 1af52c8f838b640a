/*
 * Answers whether named art exists by trying a name under a fixed folder with each extension that
 * its resource type accepts. The public functions differ only in folder and extension list.
 */
#include "config/content_art.h"

#include <filesystem>
#include <span>
#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/gfx/sprite.h"
#include "engine/model/model.h"

namespace game::ContentArt {

namespace {

// The folder and name are joined as they are, so the folder must end in a slash. The first
// extension with a regular file decides.
bool FileExists(std::string_view folder, std::string_view name,
                std::span<const std::string_view> extensions) {
    if (name.empty()) return false;
    const std::string path = std::string(folder) + std::string(name);
    std::string reason;
    if (!engine::Resources::CheckPath(path, reason)) return false;
    const std::filesystem::path base = engine::Resources::Current().Root() / path;
    for (std::string_view extension : extensions) {
        std::error_code error;
        // Appended rather than replaced, so a name that contains a dot stays whole.
        std::filesystem::path file = base;
        file += extension;
        // With an error code the test does not throw; a file that cannot be examined counts as
        // absent.
        if (std::filesystem::is_regular_file(file, error)) return true;
    }
    return false;
}

}  // namespace

bool SpriteExists(std::string_view name) {
    return FileExists("Sprite/", name, engine::Sprite::kResourceExtensions);
}

bool ModelExists(std::string_view name) {
    return FileExists("Models/", name, engine::Model::kResourceExtensions);
}

bool IconExists(std::string_view name) { return SpriteExists(name) || ModelExists(name); }

bool WorldIconExists(std::string_view name) {
    return FileExists("Sprite/", name, engine::Template::kResourceExtensions);
}

}  // namespace game::ContentArt
