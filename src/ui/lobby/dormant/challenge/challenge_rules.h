#pragma once
/// What the older daily challenge and drop-chance table decide, apart from their views: which
/// of the challenge's three buttons shows, how a step's cell looks, what a step pays and which
/// steps record their claim, and the authored rows of both windows.
#include <array>
#include <optional>
#include <string>

namespace game::challenge_rules {

inline constexpr int kSteps = 5;
/// A step's number and its diamonds, as the challenge's view holds them.
struct StepRow {
    int step;
    int diamonds;
};
inline constexpr std::array<StepRow, kSteps> kStepRows{{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}}};

/// A drop-chance row: its text id and percentage, as the table's view holds them.
struct ChanceRow {
    int textId;
    int percent;
};
inline constexpr std::array<ChanceRow, 6> kChanceRows{
    {{1002, 40}, {1051, 25}, {1052, 15}, {1053, 10}, {1054, 5}, {1055, 5}}};

enum class ChallengeButton { Video, Battle, Disabled };
/// Video while no battle is allowed, battle while fewer than five steps are cleared, else the
/// disabled button.
ChallengeButton Which(int canBattle, int cleared);

/// The name text of step 1 to 5 (1084 to 1088); none for another step.
std::optional<int> StepNameText(int step);

/// How a step's cell shows after `cleared` steps.
struct StepLook {
    bool locked = false;
    bool cleared = false;
    bool get = false;
    bool claimed = false;
};
/// `claimedFlag` is the step's saved claim (1 claimed); steps 1 and 2 keep none, so theirs
/// is ignored and they always offer the claim.
StepLook Look(int step, int diamonds, int cleared, int claimedFlag);
/// Steps 3 to 5 record their claim; 1 and 2 do not.
bool RecordsClaim(int step);

/// A drop-chance row's name: the text with "x4" after 1002, "x20" after 1054; the text alone
/// for 1051 to 1053 and 1055; none (the name stays) for any other id.
std::optional<std::string> ChanceName(int textId, const std::string& text);
/// `percent` followed by "%".
std::string ChanceValue(int percent);

}  // namespace game::challenge_rules
