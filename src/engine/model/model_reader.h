#pragma once
/// Reads model files: JSON with comments, one model per file.
///
///     {
///         "base": "Models/Gloop",            // inherit that file, then override it
///         "bones": {"armL": [0.36, 0.88, 0]},  // name: pivot; "body" (at 0) always exists
///         "bindPoints": {"t_fxRoot": [0, 0.5, 0], "Hand": {"bone": "armR", "position": [0.6, 0.5, 0]}},
///         "lean": 32, "scale": 1.15, "detail": 1.6,
///         "motion": "Motions/Biped",
///         "events": {"Attack": [[0.3, "StartAttack"], [0.55, "EndAttack"]]},
///         "parts": [
///             {"shape": "ball", "id": "head", "position": [0, 1.4, 0], "size": [0.6, 0.53, 0.56],
///              "color": "#ffe0bd", "colorBottom": "#ffc59b", "bone": "head", "glow": 0.45},
///             {"shape": "eye", "on": "head", "direction": [25, -7], "size": [0.145, 0.18],
///              "color": "#2a8cf0", "cut": [0.9, 0.16], "mirror": true}
///         ],
///         "recolor": {"#ff86d0": "#86d0ff"}    // swaps colours of every part
///     }
///
/// With a base, objects merge member by member (the file's value winning), parts merge by
/// `id` (a part without one, or with a new one, is appended), and every other value replaces
/// the base's. So a recolour is three lines. Any unknown member or ill-typed value is a fault
/// that names the file and the entry.
#include <functional>
#include <string>
#include <string_view>

#include "engine/model/model_description.h"

namespace engine {

/// Gives the merged text of a base model by resource path, or null (having logged why) when it
/// cannot be loaded.
using ModelBaseSource = std::function<const std::string*(const std::string& basePath)>;

/// Reads a model file's text. On success fills `out` and `mergedText` (this file merged over
/// its base, for files that inherit it); on failure logs every fault as
/// `<source>: <entry>: <reason>` and returns false.
[[nodiscard]] bool ReadModelText(std::string_view text, std::string_view source, const ModelBaseSource& bases,
                                 ModelDescription& out, std::string& mergedText);

/// The bone that a mirrored part rides on: a trailing L and R (or Left and Right) swapped;
/// names without one mirror to themselves.
std::string MirrorBoneName(std::string_view bone);

}  // namespace engine
