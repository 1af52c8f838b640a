#pragma once
/// Turns real time into steps of exactly 1/60 s.
///
/// Each frame the loop asks how many steps the time since the last frame owes. A slow frame
/// owes several, and they all run (drawing is what gets skipped), but never more than four in a
/// row: beyond that the game would fall further behind with every frame, so the rest of the
/// debt is dropped and game time slips against real time.
///
/// A display's refresh is not exactly 60 Hz and frame times jitter, so a step is also due a
/// little early (`kEarlySeconds`). The clock then runs slightly ahead and takes it back from
/// the next frame; over many frames it keeps real time.
namespace engine {

class StepClock {
public:
    static constexpr double kStepSeconds = 1.0 / 60.0;
    static constexpr int kMostStepsInARow = 4;
    static constexpr double kEarlySeconds = 0.002;

    /// Starts counting from `nowSeconds` (on any monotonic clock) with nothing owed.
    void Reset(double nowSeconds);
    /// The steps owed at `nowSeconds`, 0 to `kMostStepsInARow`; they count as run.
    int Advance(double nowSeconds);
    /// Seconds from `nowSeconds` until a step is due; 0 when one is already.
    double UntilNextStep(double nowSeconds) const;
    /// Whether the last `Advance` dropped time.
    bool Slipped() const { return slipped_; }

private:
    double last_ = 0;
    // Real time not yet turned into steps; may be slightly negative after an early step.
    double owed_ = 0;
    bool started_ = false;
    bool slipped_ = false;
};

}  // namespace engine
