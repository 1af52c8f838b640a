#pragma once
/// `lab preview`: draws content onto one contact sheet PNG, with captions.
///
/// Sprites are drawn at their own size; models in each state of their animator, a few frames
/// apart; effects at the moments asked for; layouts and scenes as the whole screen. What cannot be loaded
/// is logged, left out of the sheet, and makes the command fail.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "options.h"

namespace lab {

enum class PreviewKind { Sprite, Model, Effect, Layout, Scene };

struct PreviewItem {
    PreviewKind kind = PreviewKind::Sprite;
    /// The resource path, without extension.
    std::string path;
};

/// Turns the command's paths into items. A path is a resource path (`Sprite/UI/Panel`), a
/// file inside the content folder, or a folder there (everything that can be drawn under it,
/// in name order). False with a message naming the path when it is none of these.
bool ResolvePreviewPaths(const std::vector<std::string>& paths, const std::filesystem::path& root,
                         std::vector<PreviewItem>& out, std::string& error);

int RunPreview(const PreviewOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
