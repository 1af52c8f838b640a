/*
 * Turns step numbers, saved counts and text ids into display decisions through functions that keep
 * no state, so the views pass in what they read and apply what comes back.
 */
#include "ui/lobby/dormant/challenge/challenge_rules.h"

namespace game::challenge_rules {

namespace {
constexpr int kFirstStepText = 1084;
constexpr int kFirstRecordedStep = 3;
}  // namespace

ChallengeButton Which(int canBattle, int cleared) {
    if (canBattle <= 0) return ChallengeButton::Video;
    return cleared < kSteps ? ChallengeButton::Battle : ChallengeButton::Disabled;
}

std::optional<int> StepNameText(int step) {
    if (step < 1 || step > kSteps) return std::nullopt;
    return kFirstStepText + step - 1;
}

// With cleared at 2, step 4 is above 3 and locked, step 3 is the current one and keeps its flags
// false, and steps 1 and 2 are cleared. A cleared step without diamonds shows neither get nor
// claimed; otherwise exactly one of the two is set.
StepLook Look(int step, int diamonds, int cleared, int claimedFlag) {
    StepLook look;
    if (step > cleared + 1) {
        look.locked = true;
        return look;
    }
    if (step == cleared + 1) return look;
    look.cleared = true;
    if (diamonds <= 0) return look;
    const bool claimed = RecordsClaim(step) && claimedFlag == 1;
    look.claimed = claimed;
    look.get = !claimed;
    return look;
}

bool RecordsClaim(int step) { return step >= kFirstRecordedStep && step <= kSteps; }

std::optional<std::string> ChanceName(int textId, const std::string& text) {
    switch (textId) {
        case 1002:
            return text + "x4";
        case 1054:
            return text + "x20";
        case 1051:
        case 1052:
        case 1053:
        case 1055:
            return text;
        default:
            return std::nullopt;
    }
}

std::string ChanceValue(int percent) { return std::to_string(percent) + "%"; }

}  // namespace game::challenge_rules
