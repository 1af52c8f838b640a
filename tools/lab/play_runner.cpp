/*
 * Drives a hosted game world at a fixed step and checks what it shows. A play opens with `Begin`,
 * which starts the host and makes the bot; after that the script's steps go through `Do`, while
 * `RunBot` and `RunInput` loop on their own. Whatever needs game time to pass ends in `Advance`,
 * the one place that steps the world, moves the injected clock and looks for logged errors. Input
 * is pushed first and takes effect in the steps that follow, so presses and key changes are paired
 * with an `Advance`. Failures come back as false with a reason string.
 */
#include "play_runner.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <variant>

#include "bot.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "fight/fighter/player_ctrl.h"
#include "ui_probe.h"

namespace lab {
namespace {

// The pointer that scripts press with: one finger.
constexpr int kScriptPointer = 0;
constexpr double kStepSeconds = 1.0 / PlayRunner::kStepsPerSecond;

// Rounds to the nearest step, so 0.5 s is 30 steps and 0.01 s (0.6 of a step) is 1, but 0.005 s
// (0.3) is 0. Callers that need at least one step clamp the result themselves.
int StepsIn(double seconds) { return int(std::lround(seconds * PlayRunner::kStepsPerSecond)); }

// True only when the whole text is one number: "12a" stops at the "a" and fails, as do an empty
// text, a leading "+" or a space, and a value too large for `long long`.
bool ReadInt(std::string_view text, long long& out) {
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && fault == std::errc() && end == text.data() + text.size();
}

// FILE with each `{size}` replaced by WxH.
std::string ShotPath(std::string path, const ShotSize& size) {
    constexpr std::string_view kSize = "{size}";
    const std::string wxh = fmt::format("{}x{}", size.width, size.height);
    // The search goes on behind the text just put in, so a replacement is not scanned again.
    // "a_{size}.png" at 540 by 960 becomes "a_540x960.png".
    for (size_t at = path.find(kSize); at != std::string::npos; at = path.find(kSize, at + wxh.size()))
        path.replace(at, kSize.size(), wxh);
    return path;
}

// The address comparison settles the node itself, so the answer for it does not depend on how
// `IsChildOf` treats a transform and itself.
bool IsDescendantOrSelf(const engine::GameObject& object, const engine::GameObject& ancestor) {
    return &object == &ancestor || object.Transform().IsChildOf(ancestor.Transform());
}

}  // namespace

PlayRunner::PlayRunner(PlayHost& host, PlayEnvironment environment, std::string scriptName, std::ostream& out,
                       ScreenshotFunction screenshot)
    : host_(host),
      environment_(std::move(environment)),
      scriptName_(std::move(scriptName)),
      out_(out),
      screenshot_(std::move(screenshot)) {}

bool PlayRunner::Run(const PlayScript& script, std::string& error) {
    if (!Begin(error)) {
        error = scriptName_ + ": " + error;
        return false;
    }
    std::string reason;
    for (const PlayStep& step : script.steps) {
        // The second check catches errors logged by steps that advance no time, such as a
        // preference change. When `Do` fails, its own reason is kept and the log is not asked.
        if (!Do(step, reason) || !NoLoggedErrors(reason)) {
            error = fmt::format("{}:{}: {}: {}", scriptName_, step.line, step.source, reason);
            return false;
        }
    }
    return true;
}

bool PlayRunner::RunBot(double seconds, const std::function<void(engine::World&, double)>& watch,
                        std::string& error) {
    if (!Begin(error)) return false;
    std::string reason;
    // These hands belong to this run alone; `BotStep` uses the member `hands_` instead, since its
    // key state must last from one call to the next.
    BotHands hands;
    const int steps = StepsIn(seconds);
    for (int i = 0; i < steps; ++i) {
        const BotAction action = bot_->Decide(LookAtWorld(host_.World(), kBotButtons));
        hands.Act(host_.World(), action);
        if (!Advance(1, reason)) {
            // The moment is the end of the failing step: with `i` at 29 the message says 0.50 s.
            error = fmt::format("{:.2f} s: {}", (i + 1) * kStepSeconds, reason);
            return false;
        }
        if (watch) watch(host_.World(), (i + 1) * kStepSeconds);
    }
    // One more step after the release lets the world take in the keys going up. `watch` is not
    // called for it, so a run of 1 s calls `watch` 60 times and steps the world 61 times.
    hands.Release(host_.World());
    return Advance(1, error);
}

bool PlayRunner::RunInput(double seconds, const std::function<void(engine::World&)>& act,
                          std::string& error) {
    if (!Begin(error)) return false;
    std::string reason;
    const int steps = StepsIn(seconds);
    for (int i = 0; i < steps; ++i) {
        // Called before the step, so input pushed here is already queued when the world advances.
        act(host_.World());
        if (!Advance(1, reason)) {
            error = fmt::format("{:.2f} s: {}", (i + 1) * kStepSeconds, reason);
            return false;
        }
    }
    return true;
}

bool PlayRunner::NoLoggedErrors(std::string& reason) {
    // Only the first error is quoted, as later ones often follow from it; three errors give the
    // first and "(and 2 more)".
    std::vector<std::string> errors = capture_.Take();
    if (errors.empty()) return true;
    reason = fmt::format("an error was logged: {}", errors.front());
    if (errors.size() > 1) reason += fmt::format(" (and {} more)", errors.size() - 1);
    return false;
}

bool PlayRunner::Advance(int steps, std::string& reason) {
    for (int i = 0; i < steps; ++i) {
        // The order matters to observers: `afterStep` sees the world already stepped and the clock
        // already moved. Its own reason wins over a logged error from the same step, because the
        // log is looked at last. With zero steps nothing runs and the log is not checked.
        host_.World().Step();
        ++steps_;
        environment_.clock->Advance(kStepSeconds);
        if (environment_.afterStep && !environment_.afterStep(host_.World(), reason)) return false;
        if (!NoLoggedErrors(reason)) return false;
    }
    return true;
}

bool PlayRunner::AdvanceSeconds(double seconds, std::string& reason) {
    return Advance(StepsIn(seconds), reason);
}

// A missing node and a hidden one both count as not shown, so waiting for a node to hide also ends
// when it is gone.
bool PlayRunner::Shown(std::string_view name) {
    const engine::GameObject* node = host_.Find(name);
    return node && node->ActiveInHierarchy();
}

bool PlayRunner::Do(const PlayStep& step, std::string& reason) {
    switch (step.kind) {
        case StepKind::Wait:
            return AdvanceSeconds(step.seconds, reason);
        case StepKind::UntilVisible:
            return Until(step, true, reason);
        case StepKind::UntilHidden:
            return Until(step, false, reason);
        case StepKind::Tap:
            return Tap(step, reason);
        case StepKind::Drag:
            return Drag(step, reason);
        case StepKind::Key: {
            engine::Input& input = host_.World().Get<engine::Input>();
            input.PushKeyDown(step.name);
            // The key stays down for at least one step even at 0 seconds; otherwise down and up
            // would reach the world in the same step. At 0.5 s it is held for 30 steps, and one
            // more step handles the release.
            if (!Advance(std::max(1, StepsIn(step.seconds)), reason)) return false;
            // The input is looked up again rather than through `input`, so nothing here relies on
            // that reference outliving the steps in between.
            host_.World().Get<engine::Input>().PushKeyUp(step.name);
            return Advance(1, reason);
        }
        case StepKind::BotUntilVisible:
        case StepKind::BotFor:
            return BotUntil(step, reason);
        case StepKind::ExpectVisible:
        case StepKind::ExpectHidden: {
            const bool want = step.kind == StepKind::ExpectVisible;
            // A missing node fails only when it should be visible; `expect hidden` accepts it as
            // hidden.
            if (!host_.Find(step.name) && want) {
                reason = fmt::format("nothing is named {}", step.name);
                return false;
            }
            if (Shown(step.name) == want) return true;
            reason = fmt::format("{} is {}", step.name, want ? "hidden" : "visible");
            return false;
        }
        case StepKind::ExpectText: {
            const engine::GameObject* node = host_.Find(step.name);
            if (!node) {
                reason = fmt::format("nothing is named {}", step.name);
                return false;
            }
            const std::optional<std::string> shown = ShownText(*node);
            if (!shown) {
                reason = fmt::format("{} shows no text", step.name);
                return false;
            }
            // The match is exact, case and inner spaces included. The parser trims the expected
            // text, so a parsed step cannot match a node whose text begins or ends with a space.
            if (*shown == step.text) return true;
            reason = fmt::format("{} shows \"{}\"", step.name, *shown);
            return false;
        }
        case StepKind::ExpectPref:
            return ExpectPref(step, reason);
        case StepKind::SetPref: {
            engine::PreferenceStore& store = *environment_.store;
            if (step.integer) {
                long long value = 0;
                ReadInt(step.text, value);
                // The parser has already made sure that the text is a whole number, but not that
                // it fits 32 bits. Reading it into a wider type first lets 2147483648 be refused
                // here instead of wrapping in the cast below.
                if (value < INT32_MIN || value > INT32_MAX) {
                    reason = "the value does not fit a preference int";
                    return false;
                }
                store.SetInt(step.name, int32_t(value));
            } else {
                store.SetString(step.name, step.text);
            }
            return true;
        }
        case StepKind::Clock:
            // The wall clock only, as a player changing the date does; game time goes on.
            environment_.clock->Jump(step.seconds);
            return true;
        case StepKind::Restart:
            if (host_.Restart()) return true;
            reason = "the program did not start again";
            return false;
        case StepKind::Screenshot:
            return Screenshot(step, reason);
        case StepKind::Tree:
            out_ << VisibleTree(host_.World());
            return true;
        case StepKind::LaunchEndless:
            if (host_.LaunchEndless()) return true;
            reason = "no run launcher took the endless run";
            return false;
        case StepKind::KillHero:
            return KillHero(reason);
        case StepKind::ExpectHero: {
            const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
            if (!hero) {
                reason = "no hero is in a fight";
                return false;
            }
            const bool alive = !hero->HasDead && hero->Health() > 0;
            // For this step `integer` carries the wanted state: true for alive, false for dead.
            if (alive == step.integer) return true;
            reason =
                alive ? fmt::format("the hero stands with {} health", hero->Health()) : "the hero is dead";
            return false;
        }
        case StepKind::ExpectHeroHealth: {
            const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
            if (!hero) {
                reason = "no hero is in a fight";
                return false;
            }
            long long want = 0;
            ReadInt(step.text, want);
            // The comparison is with the hero's maximum health, not with what is left of it after
            // damage.
            const long long have = hero->MaxHealth;
            const bool holds = step.comparison == Comparison::Equal  ? have == want
                               : step.comparison == Comparison::Less ? have < want
                                                                     : have > want;
            if (holds) return true;
            reason = fmt::format("the hero's most health is {}", have);
            return false;
        }
    }
    reason = "unknown step";
    return false;
}

bool PlayRunner::Until(const PlayStep& step, bool visible, std::string& reason) {
    const int limit = StepsIn(step.seconds);
    // The node is looked at before each step and once more after the last, so 1 s means 61 looks
    // and 60 steps. With 0 seconds it is a single look and no time passes.
    for (int i = 0; i <= limit; ++i) {
        if (Shown(step.name) == visible) return true;
        if (i < limit && !Advance(1, reason)) return false;
    }
    reason = fmt::format("still {} after {:g} s", visible ? "not visible" : "visible", step.seconds);
    return false;
}

bool PlayRunner::BotUntil(const PlayStep& step, std::string& reason) {
    if (!bot_) bot_ = std::make_unique<Bot>(environment_.seed);
    BotHands hands;
    const int limit = StepsIn(step.seconds);
    // `bot for` plays its whole time; `bot until` stops as soon as the node shows.
    const bool untilShown = step.kind == StepKind::BotUntilVisible;
    for (int i = 0; i <= limit; ++i) {
        // `bot for` ends only at `i == limit`, so it always leaves the loop here and never reaches
        // the timeout below. `bot until` gets a last look at the limit before the loop breaks.
        // Both let the keys go and step once, so the next script step begins without the bot's
        // input.
        if (untilShown ? Shown(step.name) : i == limit) {
            hands.Release(host_.World());
            return Advance(1, reason);
        }
        if (i == limit) break;
        const BotAction action = bot_->Decide(LookAtWorld(host_.World(), kBotButtons));
        hands.Act(host_.World(), action);
        if (!Advance(1, reason)) return false;
    }
    hands.Release(host_.World());
    reason = fmt::format("still not visible after {:g} s of the bot's play", step.seconds);
    return false;
}

bool PlayRunner::Tap(const PlayStep& step, std::string& reason) {
    const std::optional<engine::Vec2> centre = Reachable(step.name, reason);
    return centre && Press(*centre, reason);
}

// Gives the centre of the node only if every test passes, from cheapest to most specific: it
// exists, is active, has a place on the interface, lies within the screen, and is what a press
// there would meet. `why` is written only on failure.
std::optional<engine::Vec2> PlayRunner::Reachable(std::string_view name, std::string& why) {
    engine::GameObject* node = host_.Find(name);
    if (!node) {
        why = fmt::format("nothing is named {}", name);
        return std::nullopt;
    }
    if (!node->ActiveInHierarchy()) {
        why = fmt::format("{} is hidden", name);
        return std::nullopt;
    }
    const std::optional<engine::Vec2> centre = ScreenCentre(*node);
    if (!centre) {
        why = fmt::format("{} is not on the interface", name);
        return std::nullopt;
    }
    // A node scrolled out of view (a page of the pager beside the shown one) cannot be touched.
    if (centre->x < 0 || centre->y < 0 || centre->x > float(engine::kScreenWidth) ||
        centre->y > float(engine::kScreenHeight)) {
        why = fmt::format("{} lies off the screen at ({:g}, {:g})", name, centre->x, centre->y);
        return std::nullopt;
    }
    // What a player's finger would meet there, before pressing.
    const engine::GameObject* hit = HitAt(host_.World(), *centre);
    if (!hit) {
        why = fmt::format("nothing takes a press at ({:g}, {:g})", centre->x, centre->y);
        return std::nullopt;
    }
    // A hit on a child counts, such as a label drawn on its button. A hit on a parent or on an
    // unrelated node does not, since the press would then go elsewhere.
    if (!IsDescendantOrSelf(*hit, *node)) {
        why = fmt::format("{} lies over it at ({:g}, {:g})", hit->Transform().Path(), centre->x, centre->y);
        return std::nullopt;
    }
    return centre;
}

bool PlayRunner::Press(engine::Vec2 centre, std::string& reason) {
    host_.World().Get<engine::Input>().PushPointerDown(kScriptPointer, centre);
    // The step between down and up makes them two separate moments for the world. The step after
    // the release lets its effect happen before the caller looks at the result.
    if (!Advance(1, reason)) return false;
    host_.World().Get<engine::Input>().PushPointerUp(kScriptPointer, centre);
    return Advance(1, reason);
}

bool PlayRunner::Begin(std::string& error) {
    std::string reason;
    const bool started = host_.Start(environment_);
    // What went wrong was logged: say it, whether or not the host noticed.
    if (!NoLoggedErrors(reason) || !started) {
        error = fmt::format("the program did not start{}", reason.empty() ? "" : ": " + reason);
        return false;
    }
    // A bot that `UseBot` has already set up is kept, together with its profile.
    if (!bot_) bot_ = std::make_unique<Bot>(environment_.seed);
    return true;
}

bool PlayRunner::BotStep(std::string& reason) {
    if (!bot_) bot_ = std::make_unique<Bot>(environment_.seed);
    hands_.Act(host_.World(), bot_->Decide(LookAtWorld(host_.World(), kBotButtons)));
    return Advance(1, reason);
}

void PlayRunner::ReleaseBot() { hands_.Release(host_.World()); }

bool PlayRunner::Wait(double seconds, std::string& reason) { return AdvanceSeconds(seconds, reason); }

// An unreachable node is no failure here: the result is true with `tapped` false. False comes only
// from the steps of the press itself, and `tapped` is then already true. `why`, if given, is
// emptied when the node was reachable.
bool PlayRunner::TapIfReachable(std::string_view name, bool& tapped, std::string& reason, std::string* why) {
    std::string unreached;
    const std::optional<engine::Vec2> centre = Reachable(name, unreached);
    if (why) *why = unreached;
    tapped = centre.has_value();
    return !centre || Press(*centre, reason);
}

void PlayRunner::JumpClock(double seconds) { environment_.clock->Jump(seconds); }

bool PlayRunner::Drag(const PlayStep& step, std::string& reason) {
    const engine::Vec2 from{step.x1, step.y1}, to{step.x2, step.y2};
    host_.World().Get<engine::Input>().PushPointerDown(kScriptPointer, from);
    if (!Advance(1, reason)) return false;
    // At least one move is made, so a drag of 0 seconds jumps straight to the end.
    const int moves = std::max(1, StepsIn(step.seconds));
    for (int i = 1; i <= moves; ++i) {
        // `t` runs from 1/moves to 1, since the pointer already went down at the start. A drag
        // from x 100 to x 400 in 0.1 s makes 6 moves, to 150, 200 and so on up to 400. Unlike a
        // tap, a drag goes by raw coordinates and does not check what lies under them.
        const float t = float(i) / float(moves);
        host_.World().Get<engine::Input>().PushPointerMove(kScriptPointer, from + (to - from) * t);
        if (!Advance(1, reason)) return false;
    }
    host_.World().Get<engine::Input>().PushPointerUp(kScriptPointer, to);
    return Advance(1, reason);
}

bool PlayRunner::KillHero(std::string& reason) {
    game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
    if (!hero || hero->HasDead) {
        reason = "no hero stands in a fight";
        return false;
    }
    // Far beyond what any defence takes off.
    hero->OnDamage(std::max(1, hero->MaxHealth) * 1000, "", {}, 0, nullptr, 0.0f);
    // The blow goes through the hero's ordinary damage path, which may still refuse or reduce it,
    // so the result is checked. The step that follows lets the world react to the death.
    if (hero->Health() >= 1) {
        reason = fmt::format("the hero took the blow and stands with {} health", hero->Health());
        return false;
    }
    return Advance(1, reason);
}

bool PlayRunner::ExpectPref(const PlayStep& step, std::string& reason) {
    const engine::StoreValue* value = environment_.store->Find(step.name);
    if (!value) {
        reason = fmt::format("no preference {}", step.name);
        return false;
    }
    const int32_t* number = std::get_if<int32_t>(value);
    long long want = 0;
    const bool wantInt = ReadInt(step.text, want);
    // Numbers are compared as numbers only when both sides are whole: a stored 7 equals "007"
    // here. Otherwise the held value is turned into text, and only `==` has a meaning for that.
    if (number && wantInt) {
        const long long have = *number;
        const bool holds = step.comparison == Comparison::Equal  ? have == want
                           : step.comparison == Comparison::Less ? have < want
                                                                 : have > want;
        if (holds) return true;
        reason = fmt::format("{} is {}", step.name, have);
        return false;
    }
    const std::string have = std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
    if (step.comparison != Comparison::Equal) {
        reason = fmt::format("{} is \"{}\", which is not a whole number", step.name, have);
        return false;
    }
    if (have == step.text) return true;
    reason = fmt::format("{} is \"{}\"", step.name, have);
    return false;
}

bool PlayRunner::Screenshot(const PlayStep& step, std::string& reason) {
    static const std::vector<ShotSize> kGameSize = {{engine::kScreenWidth, engine::kScreenHeight}};
    // Both choices are existing const vectors, so the loop runs over one of them without a copy.
    // Several sizes need `{size}` in the file name, or each picture is given the same path. The
    // first failure ends the loop, leaving the files already written.
    for (const ShotSize& size : step.sizes.empty() ? kGameSize : step.sizes) {
        engine::Image picture;
        if (!screenshot_ || !screenshot_(host_.World(), size.width, size.height, picture, reason))
            return false;
        if (!engine::SavePng(picture, ShotPath(step.name, size), reason)) return false;
    }
    return true;
}

bool PlayRunner::SaveScreenshot(const std::string& path, std::string& reason) {
    // Goes through the script's own step with no sizes, so the picture has the game's screen size
    // and a `{size}` in `path` is replaced here too.
    PlayStep step;
    step.kind = StepKind::Screenshot;
    step.name = path;
    return Screenshot(step, reason);
}

}  // namespace lab
