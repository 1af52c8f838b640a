/*
 * Builds the paths of the user's data and cache folders from the environment, without creating or
 * checking them.
 */
#include "engine/core/user_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

constexpr const char* kFolderName = "whirlsteel";

// An empty HOME counts as unset. The user database is asked next, and the current folder is the
// last resort when neither gives a home.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

std::string UserDataFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string base = (data && data[0] == '/') ? std::string(data) : HomeFolder() + "/.local/share";
    return base + "/" + kFolderName;
}

std::string UserCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::string base = (cache && cache[0] == '/') ? std::string(cache) : HomeFolder() + "/.cache";
    return base + "/" + kFolderName;
}

}  // namespace engine
