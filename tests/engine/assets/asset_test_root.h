#pragma once
// The folder of sample content that the asset tests load from.
#include <filesystem>

#include "support/source_path.h"

namespace test {

inline std::filesystem::path AssetTestRoot() { return SourcePath("tests/engine/assets/data"); }

}  // namespace test
