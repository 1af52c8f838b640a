#include "engine/assets/installed_content.h"

#include <system_error>

namespace engine {

namespace {

// The content's folder relative to the program's ("../share/whirlsteel"), given by the
// install rules that lay them out.
const char* const kInstalledContentDir = WS_INSTALLED_CONTENT_DIR;

}  // namespace

std::optional<ContentFolders> InstalledContent(const std::filesystem::path& program) {
    if (program.empty()) return std::nullopt;
    const std::filesystem::path folder = (program.parent_path() / kInstalledContentDir).lexically_normal();
    ContentFolders installed{folder / "data", folder / "built"};
    std::error_code error;
    if (!std::filesystem::is_directory(installed.root, error)) return std::nullopt;
    return installed;
}

std::filesystem::path RunningProgram() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program;
}

}  // namespace engine
