#pragma once
// Paths of the source tree for tests that read its files: below $WS_SOURCE_DIR, which the test
// runner sets, or below the working folder when it is unset.
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace test {

inline std::filesystem::path SourcePath(std::string_view relative) {
    const char* source = std::getenv("WS_SOURCE_DIR");
    const std::filesystem::path base = source ? source : ".";
    return base / relative;
}

}  // namespace test
