#pragma once
/// Where an installed program finds its content.
///
/// `cmake --install` puts the program in `<prefix>/bin` and its content beside it under
/// `<prefix>/share/whirlsteel/`: the content folder as `data/` and what the build made of it
/// (rendered music, character maps, tables from formulas) as `built/`. The program looks for
/// them relative to its own file, so an installed game runs wherever its prefix lies. A program
/// in a build tree has no such folders and reads the source and build trees' folders that were
/// compiled into `Resources`.
#include <filesystem>
#include <optional>

namespace engine {

/// The two roots of `Resources`.
struct ContentFolders {
    std::filesystem::path root;
    std::filesystem::path builtRoot;
};

/// The folders installed beside the program file `program`, when its `data/` folder exists;
/// nothing otherwise (a program in a build tree, or an empty path).
std::optional<ContentFolders> InstalledContent(const std::filesystem::path& program);

/// The running program's file, its links followed; empty when the system does not say.
std::filesystem::path RunningProgram();

}  // namespace engine
