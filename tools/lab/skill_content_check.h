#pragma once
/// The skill step of `lab check`: every cast tree written out (not run) on a fighter that
/// casts it, and each name that it gives looked up: effects and sounds among the content's
/// resources, animator states and clip events on the caster's own model (on the clips of the
/// states that the cast plays, when it plays any). A monster casts the skills and passives of
/// its table row; the hero casts the rest.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lab {

/// Appends one line per name that the content lacks, naming the caster, the skill and the
/// name. `resources` holds every resource path of the content folder ("Audio/1").
void CheckSkillContent(const std::filesystem::path& dataDir, const std::set<std::string>& resources,
                       std::vector<std::string>& faults);

}  // namespace lab
