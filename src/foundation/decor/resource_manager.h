#pragma once
/// Where the packaged read-only assets live on the phone build.
#include <string>

namespace game {

class ResourceManager {
public:
    /// "Android".
    static std::string CurrentBuildTargetStr();
    /// "jar:file://" + the application's data folder + "!/assets/".
    static std::string PathURL();
};

}  // namespace game
