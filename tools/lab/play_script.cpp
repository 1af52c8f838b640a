/*
 * Turns the text of a play script into a list of steps, one for each line that is neither blank
 * nor a comment. `ParsePlayScript` cuts and numbers the lines, and `ParseStep` reads the verb and
 * then takes words off the front of what remains, filling the fields that the verb uses. Parsing
 * stops at the first bad line with its number and the expected form. Checks here concern only the
 * shape of a line; whether a node exists or a value fits a preference is found out when the step
 * runs.
 */
#include "play_script.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace lab {
namespace {

// Splits off the first word of `rest`, skipping leading spaces.
std::string_view NextWord(std::string_view& rest) {
    // The returned word is a view into the same text, and `rest` keeps the separator after it:
    // from "  tap  Play" comes "tap", leaving "  Play". An empty result means that no word is
    // left, which callers treat as a missing argument.
    const size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    return word;
}

// Carriage returns are dropped as well, so scripts with Windows line ends read the same. Spaces
// inside the text stay.
std::string_view Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

bool ReadNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be used up, so "1.5s" fails. `from_chars` accepts "inf" and "nan", which
    // the finite check turns away before they can become a step count.
    return fault == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

bool ReadSeconds(std::string_view word, double& out) { return ReadNumber(word, out) && out >= 0; }

bool ReadSize(std::string_view word, int& width, int& height) {
    const size_t x = word.find('x');
    if (x == std::string_view::npos) return false;
    const auto w = word.substr(0, x), h = word.substr(x + 1);
    const auto [we, wf] = std::from_chars(w.data(), w.data() + w.size(), width);
    const auto [he, hf] = std::from_chars(h.data(), h.data() + h.size(), height);
    // Each side must be a number to its end, so "540x960" passes while "540x", "0x960" and
    // "540x960x2" fail. The outputs may have been written even when the result is false.
    return wf == std::errc() && hf == std::errc() && we == w.data() + w.size() && he == h.data() + h.size() &&
           width > 0 && height > 0;
}

// Parses one non-empty line; returns the reason it is bad, or empty.
std::string ParseStep(std::string_view rest, PlayStep& step) {
    // Each read shortens `rest`, so the order of the calls in the conditions below is the order of
    // the words on the line. `done` holds `rest` by reference and therefore sees what is left at
    // that point. A failed parse can leave `step` partly filled; the caller then drops it.
    const std::string_view verb = NextWord(rest);
    auto done = [&rest]() { return Trimmed(rest).empty(); };

    if (verb == "wait") {
        step.kind = StepKind::Wait;
        if (!ReadSeconds(NextWord(rest), step.seconds) || !done()) return "expected: wait SECONDS";
        return {};
    }
    if (verb == "until" || verb == "bot") {
        const bool bot = verb == "bot";
        // Plain `until` has no second keyword, so it is filled in here and both forms share the
        // code below. "bot until visible Shop 5" and "until visible Shop 5" differ only in the
        // kind they get.
        const std::string_view how = bot ? NextWord(rest) : "until";
        if (how == "for") {
            step.kind = StepKind::BotFor;
            if (!ReadSeconds(NextWord(rest), step.seconds) || !done()) return "expected: bot for SECONDS";
            return {};
        }
        if (how != "until") return "expected: bot until visible NAME [SECONDS]";
        const std::string_view which = NextWord(rest);
        if (which == "visible") {
            step.kind = bot ? StepKind::BotUntilVisible : StepKind::UntilVisible;
        } else if (which == "hidden" && !bot) {
            step.kind = StepKind::UntilHidden;
        } else {
            return bot ? "expected: bot until visible NAME [SECONDS]"
                       : "expected: until visible|hidden NAME [SECONDS]";
        }
        step.name = std::string(NextWord(rest));
        if (step.name.empty()) return "a NAME is missing";
        // The default is set first and stays when the line gives no seconds.
        step.seconds = kDefaultUntilSeconds;
        const std::string_view seconds = NextWord(rest);
        if (!seconds.empty() && !ReadSeconds(seconds, step.seconds))
            return "SECONDS must be a number of seconds";
        if (!done()) return "too many words";
        return {};
    }
    if (verb == "tap") {
        step.kind = StepKind::Tap;
        step.name = std::string(NextWord(rest));
        if (step.name.empty() || !done()) return "expected: tap NAME";
        return {};
    }
    if (verb == "drag") {
        step.kind = StepKind::Drag;
        double v[5];
        // A missing word reads as empty and fails like a bad number. Coordinates may be negative;
        // only the duration is held to zero or more, below.
        for (double& value : v)
            if (!ReadNumber(NextWord(rest), value)) return "expected: drag X1 Y1 X2 Y2 SECONDS";
        if (v[4] < 0 || !done()) return "expected: drag X1 Y1 X2 Y2 SECONDS";
        step.x1 = float(v[0]), step.y1 = float(v[1]), step.x2 = float(v[2]), step.y2 = float(v[3]);
        step.seconds = v[4];
        return {};
    }
    if (verb == "key") {
        step.kind = StepKind::Key;
        step.name = std::string(NextWord(rest));
        if (step.name.empty() || !ReadSeconds(NextWord(rest), step.seconds) || !done())
            return "expected: key NAME SECONDS";
        return {};
    }
    if (verb == "expect") {
        const std::string_view what = NextWord(rest);
        if (what == "visible" || what == "hidden") {
            step.kind = what == "visible" ? StepKind::ExpectVisible : StepKind::ExpectHidden;
            step.name = std::string(NextWord(rest));
            if (step.name.empty() || !done()) return "expected: expect visible|hidden NAME";
            return {};
        }
        if (what == "text") {
            step.kind = StepKind::ExpectText;
            step.name = std::string(NextWord(rest));
            // The text is everything after the name, with inner spaces kept, so it needs no
            // quotes. It may be empty: `expect text Title` asks for a node that shows an empty
            // text.
            step.text = std::string(Trimmed(rest));
            if (step.name.empty()) return "expected: expect text NAME TEXT";
            return {};
        }
        if (what == "pref") {
            step.kind = StepKind::ExpectPref;
            step.name = std::string(NextWord(rest));
            const std::string_view op = NextWord(rest);
            if (op == "==")
                step.comparison = Comparison::Equal;
            else if (op == "<")
                step.comparison = Comparison::Less;
            else if (op == ">")
                step.comparison = Comparison::Greater;
            else
                return "expected: expect pref KEY ==|<|> VALUE";
            // Any text is accepted as the value, an empty one too. Whether it is compared as a
            // number is decided when the step runs, from what the store then holds.
            step.text = std::string(Trimmed(rest));
            if (step.name.empty()) return "expected: expect pref KEY ==|<|> VALUE";
            return {};
        }
        if (what == "hero") {
            step.kind = StepKind::ExpectHero;
            const std::string_view state = NextWord(rest);
            if (state == "health") {
                step.kind = StepKind::ExpectHeroHealth;
                const std::string_view op = NextWord(rest);
                // An unknown operator becomes `Equal` for the moment; the condition below tests
                // `op` itself and refuses the line.
                step.comparison = op == "<"   ? Comparison::Less
                                  : op == ">" ? Comparison::Greater
                                              : Comparison::Equal;
                step.text = std::string(NextWord(rest));
                int value = 0;
                // The number is only checked here, and must fit an `int`; the step keeps the text,
                // which the runner reads again.
                const auto [end, fault] =
                    std::from_chars(step.text.data(), step.text.data() + step.text.size(), value);
                const bool whole =
                    !step.text.empty() && fault == std::errc() && end == step.text.data() + step.text.size();
                if ((op != "==" && op != "<" && op != ">") || !whole || !done())
                    return "expected: expect hero health ==|<|> VALUE";
                return {};
            }
            if ((state != "alive" && state != "dead") || !done()) return "expected: expect hero alive|dead";
            // The flag stands for the wanted state, true for alive.
            step.integer = state == "alive";
            return {};
        }
        return "expected: expect visible|hidden|text|pref|hero ...";
    }
    if (verb == "set-pref") {
        step.kind = StepKind::SetPref;
        step.name = std::string(NextWord(rest));
        const std::string_view type = NextWord(rest);
        if (step.name.empty() || (type != "int" && type != "text"))
            return "expected: set-pref KEY int|text VALUE";
        step.integer = type == "int";
        step.text = std::string(Trimmed(rest));
        if (step.integer) {
            // The value read is thrown away, as the step carries the text. Its range is wider than
            // a preference's: 3000000000 passes here and is refused when the step runs.
            long long value = 0;
            const auto [end, fault] =
                std::from_chars(step.text.data(), step.text.data() + step.text.size(), value);
            if (fault != std::errc() || end != step.text.data() + step.text.size() || step.text.empty())
                return "VALUE must be a whole number";
        }
        return {};
    }
    if (verb == "clock") {
        step.kind = StepKind::Clock;
        // Read as a plain number rather than as seconds to wait, so a negative value is allowed
        // and asks for a jump backwards.
        if (!ReadNumber(NextWord(rest), step.seconds) || !done()) return "expected: clock SECONDS";
        return {};
    }
    if (verb == "restart" || verb == "tree") {
        step.kind = verb == "restart" ? StepKind::Restart : StepKind::Tree;
        if (!done()) return fmt::format("expected: {}", verb);
        return {};
    }
    if (verb == "launch") {
        step.kind = StepKind::LaunchEndless;
        if (NextWord(rest) != "endless" || !done()) return "expected: launch endless";
        return {};
    }
    if (verb == "kill") {
        step.kind = StepKind::KillHero;
        if (NextWord(rest) != "hero" || !done()) return "expected: kill hero";
        return {};
    }
    if (verb == "screenshot") {
        step.kind = StepKind::Screenshot;
        step.name = std::string(NextWord(rest));
        if (step.name.empty()) return "expected: screenshot FILE [WxH...]";
        // An empty word ends the list. With no sizes the list stays empty, which the runner takes
        // as the game's own screen size.
        for (std::string_view size = NextWord(rest); !size.empty(); size = NextWord(rest)) {
            ShotSize& shot = step.sizes.emplace_back();
            if (!ReadSize(size, shot.width, shot.height)) return "the size must be WxH, e.g. 540x960";
        }
        return {};
    }
    return fmt::format("unknown step '{}'", verb);
}

}  // namespace

bool ParsePlayScript(std::string_view text, std::string_view source, PlayScript& out, std::string& error) {
    // Earlier content is discarded. After a failure `out` holds the steps before the bad line, so
    // callers must go by the result.
    out.steps.clear();
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // A last line without a newline takes all that remains, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        const std::string_view line = Trimmed(raw);
        // `#` marks a comment only as the first character after the indent; later in a line it is
        // part of a name or text.
        if (line.empty() || line.front() == '#') continue;
        PlayStep step;
        step.line = number;
        // The trimmed line is kept for the runner, which quotes it when the step fails.
        step.source = std::string(line);
        if (std::string reason = ParseStep(line, step); !reason.empty()) {
            error = fmt::format("{}:{}: {}: {}", source, number, reason, line);
            return false;
        }
        out.steps.push_back(std::move(step));
    }
    return true;
}

}  // namespace lab
