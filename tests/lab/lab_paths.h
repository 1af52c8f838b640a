#pragma once
// Where the lab's test fixtures are: tests/lab/ in the source tree.
#include <cstdlib>
#include <filesystem>

namespace lab::test_paths {

inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("WS_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

inline std::filesystem::path Fixtures() { return SourceDir() / "tests" / "lab"; }

}  // namespace lab::test_paths
