#pragma once
/// Shared animation for a family of models (biped, blob, flyer, four legs), read from a motion
/// set file under `data/Motions/` and made into an animator controller when a model loads.
///
///     {
///         "bones": ["head", "armL", "armR"],          // besides "body", which always exists
///         "parameters": {"Attack": "trigger", "Speed": "int"},
///         "clips": {
///             "Idle": {"length": 1.2, "loop": true,
///                      "keys": {"body.scaleY": [0, 1, 0.6, 1.03, 1.2, 1]}},   // time, value, ...
///             "Attack": {"length": 0.7, "keys": {"armR.rotX": [0, 0, 0.3, -100, 0.42, 60, 0.7, 0]},
///                        "events": [[0.3, "Swing"]]}
///         },
///         "states": {"Run": {"clip": "Walk", "speed": 1.6}},  // every clip is also a state
///         // a walk: one pass per 0.96 units of the ground speed in "WalkSpeed", when above 0
///         // "states": {"Run": {"clip": "Walk", "stride": 0.96, "strideParameter": "WalkSpeed"}},
///         "transitions": [
///             {"from": "Idle", "to": "Run", "when": ["Speed > 0"], "blend": 0.1},
///             {"to": "Die", "when": ["Death"]},                // from any state
///             {"from": "Attack", "to": "Idle", "exit": 1}
///         ],
///         "default": "Idle"
///     }
///
/// Channels are `bone.` + posX|posY|posZ|rotX|rotY|rotZ|scaleX|scaleY|scaleZ, or `scale` for all
/// three at once; rotations in degrees, keys smoothed. Conditions: `Name` (a set trigger or true
/// bool), `!Name`, `Name > 0.5`, `Name < 1`, `Name == 2`, `Name != 2`. A model adds its own
/// clips, states, transitions (which go first) and parameters in the same form, and event marks
/// by clip: `"events": {"Attack": [[0.3, "StartAttack"]]}`.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/controller.h"

namespace engine {

class Resources;
struct ResourceFile;
struct ModelDescription;

class MotionSet {
public:
    MotionSet(AnimatorController controller, std::vector<std::string> bones);

    /// The set alone, named after its file.
    const AnimatorController& Base() const { return base_; }
    /// The bones that its clips move, "body" included.
    const std::vector<std::string>& Bones() const { return bones_; }

    /// The set with a model's additions, named after the model; null, each fault logged with
    /// `source` and its entry, when they do not fit.
    std::shared_ptr<const AnimatorController> ControllerFor(const ModelDescription& model,
                                                            std::string_view source) const;

    static constexpr std::string_view kResourceKind = "motion set";
    static constexpr std::array<std::string_view, 1> kResourceExtensions = {".json"};
    static std::unique_ptr<MotionSet> ReadResource(const ResourceFile& file, Resources& resources);

private:
    AnimatorController base_;
    std::vector<std::string> bones_;
};

/// Reads motion set text into a controller (adding to what it holds: clips and states of the
/// same name are replaced, transitions put first). False, every fault logged, when it is wrong.
[[nodiscard]] bool ReadMotionText(std::string_view text, std::string_view source,
                                  AnimatorController& controller, std::vector<std::string>* bones);

}  // namespace engine
