#pragma once
/// Play scripts: the steps that `lab play` feeds the real game, one a line.
///
///     wait SECONDS                      until visible|hidden NAME [SECONDS]
///     tap NAME                          drag X1 Y1 X2 Y2 SECONDS
///     key NAME SECONDS                  bot until visible NAME [SECONDS]
///     expect visible|hidden NAME        expect text NAME TEXT
///     expect pref KEY ==|<|> VALUE      set-pref KEY int|text VALUE
///     clock SECONDS                     restart
///     screenshot FILE [WxH...]          tree
///     launch endless                    kill hero
///     bot for SECONDS                   expect hero alive|dead
///     expect hero health ==|<|> VALUE
///
/// A NAME is a view's field (`WndNewMain.btnBattle`) or an object's path. Blank lines and
/// lines starting with `#` are skipped. TEXT and VALUE run to the end of the line, so they
/// may hold spaces. Drag coordinates are logical screen pixels. `launch endless` starts an
/// endless run through the run launcher, as the lobby's endless entries do. `bot for` lets the
/// bot play for the seconds. `kill hero` strikes the hero in the fight with a blow beyond its
/// health, for the paths that follow a death. `expect hero health` compares the fighting hero's
/// most health, as its levels, talents and gear made it, with a whole number. `screenshot` with
/// several sizes takes one picture of each, the same moment; `{size}` in FILE becomes its WxH,
/// so that `shots/{size}/lobby.png 400x711 1080x1920` writes two files.
#include <string>
#include <string_view>
#include <vector>

namespace lab {

enum class StepKind {
    Wait,
    UntilVisible,
    UntilHidden,
    Tap,
    Drag,
    Key,
    BotUntilVisible,
    BotFor,
    ExpectVisible,
    ExpectHidden,
    ExpectText,
    ExpectPref,
    SetPref,
    Clock,
    Restart,
    Screenshot,
    Tree,
    LaunchEndless,
    KillHero,
    ExpectHero,
    ExpectHeroHealth,
};

enum class Comparison { Equal, Less, Greater };

struct ShotSize {
    int width = 0, height = 0;
};

struct PlayStep {
    StepKind kind = StepKind::Wait;
    /// The line in the script, from 1.
    int line = 0;
    /// The step as written, for messages.
    std::string source;
    /// NAME, KEY, or FILE.
    std::string name;
    /// TEXT, VALUE.
    std::string text;
    /// Waiting time, key hold, drag duration, clock jump; the time-out of `until`.
    double seconds = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Comparison comparison = Comparison::Equal;
    /// `set-pref`: true for "int", false for "text"; `expect hero`: true for "alive".
    bool integer = false;
    /// `screenshot`: one picture for each size; none keeps the game's.
    std::vector<ShotSize> sizes;
};

/// How long `until` waits when the script gives no time.
inline constexpr double kDefaultUntilSeconds = 10.0;

struct PlayScript {
    std::vector<PlayStep> steps;
};

/// Parses a script. False with "SOURCE:LINE: reason" in `error` at the first bad line;
/// `source` names the script in that message.
bool ParsePlayScript(std::string_view text, std::string_view source, PlayScript& out, std::string& error);

}  // namespace lab
