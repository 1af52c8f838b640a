#pragma once
// The folder of sample content that the asset tests load from.
#include <cstdlib>
#include <filesystem>

namespace test {

inline std::filesystem::path AssetTestRoot() {
    const char* source = std::getenv("WS_SOURCE_DIR");
    const std::filesystem::path base = source ? source : ".";
    return base / "tests/engine/assets/data";
}

}  // namespace test
