#pragma once
/// Plays a parsed script against a host, step by step, through real input events.
///
/// The world advances in steps of 1/60 s and the injected clock with it. Every action goes
/// through `Input`, so taps meet the interface's hit test as a player's would. A failed step,
/// or any error logged while the script runs, ends the play with the line that was running.
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "bot.h"
#include "engine/gfx/image.h"
#include "log_capture.h"
#include "play_host.h"
#include "play_script.h"

namespace lab {

/// Draws the world offscreen at `width` x `height`; false with the reason when it cannot.
using ScreenshotFunction =
    std::function<bool(engine::World& world, int width, int height, engine::Image& out, std::string& error)>;

class PlayRunner {
public:
    /// `scriptName` names the script in messages; `tree` output goes to `out`.
    PlayRunner(PlayHost& host, PlayEnvironment environment, std::string scriptName, std::ostream& out,
               ScreenshotFunction screenshot);

    /// Starts the host, then runs the steps in order. False at the first failure, with
    /// "SCRIPT:LINE: STEP: reason" in `error`.
    bool Run(const PlayScript& script, std::string& error);

    /// Starts the host and lets the bot play for `seconds` of game time, calling `watch` after
    /// every step. False at the first logged error, with the moment in `error`.
    bool RunBot(double seconds, const std::function<void(engine::World&, double)>& watch, std::string& error);

    /// Starts the host and calls `act` before each step for `seconds` of game time, to push
    /// input of its own. False at the first logged error, with the moment in `error`.
    bool RunInput(double seconds, const std::function<void(engine::World&)>& act, std::string& error);

    /// Steps of the world per second of a script's time.
    static constexpr int kStepsPerSecond = 60;

    // For a driver that mixes the bot's play with taps of its own (`lab campaign`). Each returns
    // false only for a logged error (or a host that did not start), with the reason.
    /// Starts the host.
    bool Begin(std::string& error);
    /// Runs one step as a script does; false when it fails or an error was logged, with the
    /// reason.
    bool Step(const PlayStep& step, std::string& reason) {
        return Do(step, reason) && NoLoggedErrors(reason);
    }
    /// Whether a script's `tap` of the node would reach it; otherwise false with the reason.
    bool CanTap(std::string_view name, std::string& why) { return Reachable(name, why).has_value(); }
    /// The bot plays as `profile` says from here on (before its first step).
    void UseBot(const BotProfile& profile) { bot_ = std::make_unique<Bot>(environment_.seed, profile); }
    /// One step of the bot's play.
    bool BotStep(std::string& reason);
    /// The share of the bot's steps on the field that it walked.
    double BotWalkedShare() const { return bot_ ? bot_->WalkedShare() : 0; }
    /// Lets the bot's keys go, as when the fight it played is over.
    void ReleaseBot();
    /// Steps the world without input.
    bool Wait(double seconds, std::string& reason);
    /// Taps the node as a script's `tap` does when a player could press it there, and sets
    /// `tapped`; otherwise presses nothing and, when asked, says why in `why`.
    bool TapIfReachable(std::string_view name, bool& tapped, std::string& reason, std::string* why = nullptr);
    /// Whether the node is there and shown.
    bool IsShown(std::string_view name) { return Shown(name); }
    /// Moves the wall clock on, as a player changing the date does; game time goes on.
    void JumpClock(double seconds);
    PlayHost& Host() { return host_; }
    /// A PNG of the screen at `path`; false with the reason when it cannot be drawn or written.
    bool SaveScreenshot(const std::string& path, std::string& reason);
    /// Seconds of game time that the world has stepped since the host started.
    double Seconds() const { return double(steps_) / kStepsPerSecond; }

private:
    bool Do(const PlayStep& step, std::string& reason);
    bool Advance(int steps, std::string& reason);
    bool AdvanceSeconds(double seconds, std::string& reason);
    bool Tap(const PlayStep& step, std::string& reason);
    // Where a press on the node lands, when a player could press it; otherwise the reason.
    std::optional<engine::Vec2> Reachable(std::string_view name, std::string& why);
    bool Press(engine::Vec2 centre, std::string& reason);
    bool Drag(const PlayStep& step, std::string& reason);
    bool Until(const PlayStep& step, bool visible, std::string& reason);
    // Lets the bot play until the node shows, or fails when the seconds run out; for `bot for`,
    // lets it play the seconds.
    bool BotUntil(const PlayStep& step, std::string& reason);
    bool ExpectPref(const PlayStep& step, std::string& reason);
    bool KillHero(std::string& reason);
    bool Screenshot(const PlayStep& step, std::string& reason);
    bool Shown(std::string_view name);
    // Fails when an error was logged since the last look.
    bool NoLoggedErrors(std::string& reason);

    PlayHost& host_;
    PlayEnvironment environment_;
    std::string scriptName_;
    std::ostream& out_;
    ScreenshotFunction screenshot_;
    LogCapture capture_{false};
    // One bot for the whole play, so its seeded choices run on from one step to the next.
    std::unique_ptr<Bot> bot_;
    BotHands hands_;
    long long steps_ = 0;
};

}  // namespace lab
