#include "engine/window/step_clock.h"

#include <algorithm>

namespace engine {

void StepClock::Reset(double nowSeconds) {
    last_ = nowSeconds;
    owed_ = 0;
    started_ = true;
    slipped_ = false;
}

int StepClock::Advance(double nowSeconds) {
    if (!started_) Reset(nowSeconds);
    // A clock that steps back (it should not) owes nothing rather than a negative debt.
    owed_ += std::max(0.0, nowSeconds - last_);
    last_ = std::max(last_, nowSeconds);

    int steps = 0;
    while (owed_ >= kStepSeconds - kEarlySeconds && steps < kMostStepsInARow) {
        owed_ -= kStepSeconds;
        ++steps;
    }
    slipped_ = owed_ >= kStepSeconds - kEarlySeconds;
    if (slipped_) owed_ = 0;
    return steps;
}

double StepClock::UntilNextStep(double nowSeconds) const {
    if (!started_) return 0;
    const double owed = owed_ + std::max(0.0, nowSeconds - last_);
    return std::max(0.0, kStepSeconds - owed);
}

}  // namespace engine
