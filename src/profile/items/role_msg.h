#pragma once
/// The saved progress of one owned hero. The saved heroes are an object from hero id to
/// {"Level": int, "ImproveLevel": int}; the common inventory functions read and write it.
#include <string>

namespace game {

struct RoleMsg {
    /// The hero row's id in decimal.
    std::string roleID;
    /// 1 for a new hero.
    int Level = 1;
    /// 0 for a new hero.
    int ImproveLevel = 0;
};

}  // namespace game
