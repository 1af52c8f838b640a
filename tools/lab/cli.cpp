/*
 * Turns the arguments into one options struct per command and hands the chosen one to that
 * command's run function, whose result becomes the exit code. `RunLab` first declares the commands
 * with CLI11, which keeps references to the fields and local strings and writes through them while
 * parsing, so these must live until the dispatch at the end. Sizes, times and dates stay text
 * while CLI11 parses: a validator tries them with the same parser that converts them afterwards,
 * which is why the second call's result is not looked at. Rules that span two options are checked
 * after the parse, just before the command runs.
 */
#include "cli.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "campaign.h"
#include "content_check.h"
#include "crash.h"
#include "damage.h"
#include "fight.h"
#include "monkey.h"
#include "options.h"
#include "play.h"
#include "preview.h"
#include "soak.h"

namespace lab {
namespace {

constexpr const char* kHelpHint = "Run 'lab --help' for the commands and their options.";
// Bounds of the campaign's counts: far more chapters than a table holds; the item qualities.
constexpr int kMostChapters = 1000;
constexpr int kHighestQuality = 5;

// CLI11 checks an option's text before the command runs, so that a bad value is a usage error
// that names the option.
CLI::Validator SizeValidator() {
    // A CLI11 validator answers with an empty string when the text is good and with the error
    // message otherwise. The numbers parsed here are dropped; `RunLab` parses the text again into
    // the options once the whole command line has passed.
    return CLI::Validator(
        [](std::string& text) {
            int width = 0, height = 0;
            return ParseSize(text, width, height) ? std::string()
                                                  : "expected WxH, e.g. 540x960, got '" + text + "'";
        },
        "WxH");
}

// Guards `--times` of both `preview` and `fight`, so a change in what it accepts reaches both
// commands.
CLI::Validator TimesValidator() {
    return CLI::Validator(
        [](std::string& text) {
            std::vector<double> times;
            return ParseTimes(text, times)
                       ? std::string()
                       : "expected seconds separated by commas, e.g. 0.1,0.5,1, got '" + text + "'";
        },
        "T1,T2,...");
}

// What a `--save` that also takes a kind of fresh save accepts.
constexpr const char* kNamedSaveHelp =
    "new (a new temporary save, the default), strong (past the tutorial, raised high) or a preference "
    "store's file";

// Shared by each `--date`. `StartMicros` relies on this check having passed, so a new date option
// needs it too.
CLI::Validator DateValidator() {
    return CLI::Validator(
        [](std::string& text) {
            int64_t micros = 0;
            return ParseDate(text, micros)
                       ? std::string()
                       : "expected a date and time like 2027-01-04T10:00, got '" + text + "'";
        },
        "YYYY-MM-DDTHH:MM");
}

// The options with which every command that plays the game starts: its seed, its clock and its
// content.
void AddRunOptions(CLI::App& command, uint64_t& seed, const std::string& seedHelp, std::string& date,
                   std::string& dataDir) {
    // The three arguments are bound by reference and filled only when `RunLab` parses, after this
    // function has returned. Callers must pass variables that are still alive then, never
    // temporaries.
    command.add_option("--seed", seed, seedHelp);
    // The check runs only on text that was given, so without `--date` the string stays empty,
    // which `StartMicros` reads as unset.
    command.add_option("--date", date, "The clock's start, UTC")->check(DateValidator());
    command.add_option("--data", dataDir, "Content folder");
}

// The start of a command's clock from its `--date` (checked by `DateValidator`); unset when
// none was given.
std::optional<int64_t> StartMicros(const std::string& date) {
    // The optional keeps "no date given" apart from every number that a date could parse to, so
    // the command can tell the two cases apart.
    if (date.empty()) return std::nullopt;
    int64_t micros = 0;
    // The result can be ignored only because the validator has accepted this same text through the
    // same function.
    ParseDate(date, micros);
    return micros;
}

}  // namespace

// Works in four steps: declare the commands, catch a stray first word, parse, then dispatch.
// Nothing is loaded or played before the parse has succeeded, so a usage error costs no work and
// leaves no output but its message.
int RunLab(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app{"The content lab: checks, previews and plays the game's content."};
    app.name("lab");
    // Exactly one command must be named. `lab` with no arguments therefore fails in the parse and
    // exits with `kExitUsage`, and the dispatch below can count on one command being set.
    app.require_subcommand(1);

    // Each command has its own struct, filled in place. An option that is not given leaves its
    // field untouched, so the defaults are those the struct is built with.
    CheckOptions check;
    CLI::App* checkCommand = app.add_subcommand("check", "Load and cross-check all content");
    checkCommand->add_option("--data", check.dataDir, "Content folder (default: the source tree's data/)");

    PreviewOptions preview;
    // Held as text until the parse is over; empty afterwards means that the option was not given.
    std::string previewSize, previewTimes;
    CLI::App* previewCommand =
        app.add_subcommand("preview", "Draw models, effects, layouts or sprites on one contact sheet");
    // A name without dashes makes this positional: the words after `preview` are the paths, and at
    // least one is needed.
    previewCommand->add_option("paths", preview.paths, "Resource paths or files under the content folder")
        ->required();
    previewCommand->add_option("-o,--output", preview.output, "The contact sheet, a PNG file")->required();
    previewCommand->add_option("--size", previewSize, "Size of each drawing, WxH")->check(SizeValidator());
    previewCommand->add_option("--times", previewTimes, "Seconds into each effect, T1,T2,...")
        ->check(TimesValidator());
    previewCommand->add_option("--floor", preview.floor,
                               "Arena floor under the effects, e.g. Crypt (Arenas/)");
    previewCommand->add_option("--data", preview.dataDir, "Content folder");

    PlayOptions play;
    std::string playDate;
    CLI::App* playCommand = app.add_subcommand("play", "Play a script against the engine, headless");
    playCommand->add_option("script", play.script, "The script, or - for standard input")->required();
    playCommand->add_option("--save", play.savePath, "Preference store (default: a temporary file)");
    playCommand->add_option("--seed", play.seed, "Seed of the random generator");
    playCommand->add_option("--date", playDate, "The clock's start, UTC")->check(DateValidator());
    playCommand->add_option("--scene", play.scene, "Scene file to play, by resource path");
    playCommand->add_option("--layout", play.layout, "Layout to play on its own, by resource path");
    playCommand->add_flag("--game", play.game, "Play the real game from its lobby");
    playCommand->add_flag("--dev", play.dev, "With the developer tools (with --game)");
    playCommand->add_option("--wav", play.wavPath, "Writes the mix of the play to this WAV file");
    playCommand->add_option("--data", play.dataDir, "Content folder");

    FightOptions fight;
    std::string fightSize, fightTimes;
    CLI::App* fightCommand =
        app.add_subcommand("fight", "Run a fight headless: the hero from the save against table monsters");
    // The defaults named in these help texts are written by hand and set nothing. Whoever changes
    // a default in the options struct has to change the text here as well.
    fightCommand->add_option("--level", fight.level, "Level row whose scene is loaded (default 1)");
    fightCommand->add_option("--seconds", fight.seconds, "Seconds of game time to run (default 5)")
        ->check(CLI::PositiveNumber);
    // The delimiter splits one word into several values, so `--monsters 3,3,4` gives three
    // entries, the repeated row included.
    fightCommand->add_option("--monsters", fight.monsters, "Monster rows to spawn, one per spawn point")
        ->delimiter(',');
    // No delimiter is set here, unlike for `--monsters`: the commas separate the parts of one
    // drag, and splitting at them would turn a single drag into six values. The same holds for
    // `--key`, `--strike` and `--chain`.
    fightCommand->add_option("--drag", fight.drags, "A drag: T,X1,Y1,X2,Y2,SECONDS in screen pixels");
    fightCommand->add_option("--key", fight.keys, "A held key: T,KEY,SECONDS");
    fightCommand->add_option("--strike", fight.strikes,
                             "A blow of the hero at monsters within a radius: T,RADIUS");
    // Both ends of a CLI11 range are allowed, so 0 and 12 blades pass.
    fightCommand->add_option("--ring", fight.ringBlades, "Blades of a stand-in ring round the hero")
        ->check(CLI::Range(0, 12));
    fightCommand->add_option("--ring-kind", fight.ringKind, "The stand-in ring's kind")
        ->check(CLI::IsMember({"plain", "fly", "volley", "long"}));
    fightCommand->add_option("--chain", fight.chains,
                             "A chain link from the hero with a number of strikes: T,HITS");
    fightCommand->add_option("--passive", fight.passives, "Passive ids attached to the hero");
    fightCommand->add_flag("--bot", fight.bot, "The bot steers the hero");
    fightCommand->add_flag("--until-clear", fight.untilClear,
                           "Stop once every monster of --monsters is dead");
    fightCommand->add_option("--screenshot", fight.screenshot, "A PNG of the screen at each of --times");
    fightCommand->add_option("--times", fightTimes, "Seconds at which to take the screenshot, T1,T2,...")
        ->check(TimesValidator());
    fightCommand->add_option("--size", fightSize, "Size of the screenshot, WxH (default 540x960)")
        ->check(SizeValidator());
    fightCommand->add_option(
        "--save", fight.savePath,
        "Preference store (default: a temporary one, past the tutorial, so the hero takes damage)");
    fightCommand->add_option("--seed", fight.seed, "Seed of the random generator");
    fightCommand->add_option("--data", fight.dataDir, "Content folder");

    CampaignOptions campaign;
    std::string campaignDate;
    CLI::App* campaignCommand =
        app.add_subcommand("campaign", "The bot plays from a new save and prints its progress");
    campaignCommand
        ->add_option("--minutes", campaign.minutes, "Most minutes of game time to play (default 1440)")
        ->check(CLI::PositiveNumber);
    // Zero passes here, while `weapons` asks for at least one chapter.
    campaignCommand->add_option("--chapters", campaign.chapters, "Chapters to clear (default: all)")
        ->check(CLI::Range(0, kMostChapters));
    campaignCommand->add_flag("--no-upgrade", campaign.noUpgrade, "Never spend in the lobby");
    campaignCommand->add_flag("--newcomer", campaign.newcomer,
                              "Fight as a newcomer: walk most of the time, react late, dodge nothing");
    // Only the lower bound can be checked at this point: the content is not loaded yet, so whether
    // the row exists is not known here.
    campaignCommand->add_option("--weapon", campaign.weapon, "Past the guides, wear this weapon row")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    campaignCommand->add_flag("--endless", campaign.endless, "Then play the day's endless run");
    campaignCommand->add_flag("--trace", campaign.traceTaps,
                              "Print every press in the lobby, each level's time and how each fall came");
    campaignCommand->add_option("--shots", campaign.shotsDir,
                                "Folder for a screenshot of a long level each minute past three");
    // Starting with `new` makes a missing `--save` and an explicit `--save new` take the same path
    // after the parse.
    std::string campaignSave = "new";
    campaignCommand->add_option("--save", campaignSave, kNamedSaveHelp);
    campaignCommand->add_option("--csv", campaign.csvPath, "Writes the table per chapter as CSV");
    AddRunOptions(*campaignCommand, campaign.seed, "Seed of the random generator and of the bot",
                  campaignDate, campaign.dataDir);

    WeaponsOptions weapons;
    std::string weaponsDate;
    CLI::App* weaponsCommand = app.add_subcommand(
        "weapons", "One campaign per weapon or sub-weapon row of a quality, worn and nothing spent");
    weaponsCommand->add_option("--quality", weapons.quality, "The weapons' quality (default 2)")
        ->check(CLI::Range(1, kHighestQuality));
    weaponsCommand->add_option("--chapters", weapons.chapters, "Chapters each campaign clears (default 1)")
        ->check(CLI::Range(1, kMostChapters));
    weaponsCommand->add_option("--csv", weapons.csvPath, "Writes a line per weapon as CSV");
    AddRunOptions(*weaponsCommand, weapons.seed, "Seed of the random generator and of the bot", weaponsDate,
                  weapons.dataDir);

    MonkeyOptions monkey;
    std::string monkeyDate;
    CLI::App* monkeyCommand = app.add_subcommand(
        "monkey",
        "Random taps, drags, keys, restarts and clock jumps to the real game; fails on a logged error, a "
        "negative balance, a lost item or a screen without a way on");
    monkeyCommand->add_option("--seconds", monkey.seconds, "Seconds of game time to play (default 60)")
        ->check(CLI::PositiveNumber);
    std::string monkeySave = "new";
    monkeyCommand->add_option("--save", monkeySave, kNamedSaveHelp);
    monkeyCommand->add_option("--script", monkey.scriptPath,
                              "Writes the play script of what it did there (default: on a fault only, "
                              "to monkey-SEED.play)");
    AddRunOptions(*monkeyCommand, monkey.seed, "Seed of the random input and of the game", monkeyDate,
                  monkey.dataDir);

    SoakOptions soak;
    std::string soakDate;
    CLI::App* soakCommand = app.add_subcommand(
        "soak", "Runs of the first chapter in a row; fails when memory or a count keeps growing");
    // Two is the least that works: the baseline is at least 1 and must lie below the number of
    // runs.
    soakCommand->add_option("--runs", soak.runs, "Runs to play (default 50)")->check(CLI::Range(2, 100000));
    // A validator sees only its own option, so the comparison with `--runs` waits until both
    // values are known.
    soakCommand->add_option("--baseline", soak.baseline, "The run after which nothing may grow (default 5)")
        ->check(CLI::PositiveNumber);
    soakCommand
        ->add_option("--memory-slack", soak.memorySlackKiB,
                     "KiB by which the memory may end above the baseline (default 8192)")
        ->check(CLI::NonNegativeNumber);
    soakCommand->add_option("--csv", soak.csvPath, "Writes a line per run as CSV");
    AddRunOptions(*soakCommand, soak.seed, "Seed of the random generator and of the bot", soakDate,
                  soak.dataDir);

    CrashOptions crash;
    std::string crashDate;
    CLI::App* crashCommand = app.add_subcommand(
        "crash", "Kill the game at random moments of the bot's play and check what it saved");
    crashCommand->add_option("--kills", crash.kills, "Kills in all (default 1000)")
        ->check(CLI::PositiveNumber);
    crashCommand
        ->add_option("--most-seconds", crash.mostSeconds, "Longest wall time before a kill (default 3)")
        ->check(CLI::Range(0.1, 600.0));
    crashCommand->add_option("--save", crash.savePath, "Preference store (default: a new temporary one)");
    // This command's `--save` takes the text as a file as it stands, with no special words, so the
    // strong start needs a flag of its own. `crash --save strong` names a file called strong.
    crashCommand->add_flag("--strong", crash.strong,
                           "Start from a new save with money to spend, as campaign's");
    AddRunOptions(*crashCommand, crash.seed, "Seed of the kill times, the bot and the game", crashDate,
                  crash.dataDir);

    DamageOptions damage;
    std::string damageDate;
    // Zero stands for "not given". The check on `--case` refuses zero, so the user cannot ask for
    // it and the two meanings never meet.
    int damageOnly = 0;
    CLI::App* damageCommand = app.add_subcommand(
        "damage", "Damage a played save at random, case after case, and start the game on each");
    damageCommand->add_option("--cases", damage.cases, "Cases in all (default 500)")
        ->check(CLI::PositiveNumber);
    damageCommand->add_option("--case", damageOnly, "Runs only this case of the seed's sequence")
        ->check(CLI::PositiveNumber);
    AddRunOptions(*damageCommand, damage.seed, "Seed of the damage, the monkey and the game", damageDate,
                  damage.dataDir);

    // CLI11 takes a stray word for a missing command; name it instead.
    constexpr std::string_view kCommands[] = {"check",   "preview", "play",  "fight",  "campaign",
                                              "weapons", "monkey",  "crash", "damage", "soak"};
    // A command added above must also be added to `kCommands`, or it is refused here before CLI11
    // sees it. Words that begin with a dash pass on, so `lab --help` still reaches the parser. The
    // test for empty arguments comes first because `front()` needs an element.
    if (!args.empty() && !args.front().starts_with('-') &&
        std::find(std::begin(kCommands), std::end(kCommands), args.front()) == std::end(kCommands)) {
        err << "lab: unknown command '" << args.front() << "'\n" << kHelpHint << "\n";
        return kExitUsage;
    }
    // CLI11 takes a vector of arguments back to front and consumes it from the end: `play a.play
    // --game` has to arrive as `--game`, `a.play`, `play`. In the natural order the last word
    // would be read first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // Fills the structs and strings bound above, or throws. `CallForHelp` is itself a
        // `ParseError`, so its handler has to stand first; otherwise a request for help would be
        // reported as an error with exit code 2.
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Once a command has been recognised, CLI11 gives that command's help, so `lab play
        // --help` lists the options of `play`.
        out << app.help();
        return kExitOk;
    } catch (const CLI::ParseError& error) {
        err << "lab: " << error.what() << "\n" << kHelpHint << "\n";
        return kExitUsage;
    }

    // An `App` is true once it has been parsed. Since exactly one command is set, the order of
    // these blocks does not matter, except that `play` has no test and must stay last.
    if (*checkCommand) return RunCheck(check, out, err);
    if (*previewCommand) {
        // Empty text is skipped so that the cell size and times of the struct stand when the
        // options are absent.
        if (!previewSize.empty()) ParseSize(previewSize, preview.cellWidth, preview.cellHeight);
        if (!previewTimes.empty()) ParseTimes(previewTimes, preview.times);
        return RunPreview(preview, out, err);
    }
    if (*fightCommand) {
        if (!fightSize.empty()) ParseSize(fightSize, fight.width, fight.height);
        if (!fightTimes.empty()) ParseTimes(fightTimes, fight.times);
        return RunFight(fight, out, err);
    }
    if (*campaignCommand) {
        campaign.startUtcMicros = StartMicros(campaignDate);
        // The one word is split into a flag and a path. `new` leaves both alone, `strong` sets
        // only the flag, and anything else is a file. A store that is really called strong can
        // still be reached as `./strong`, since only the bare word is special.
        campaign.strong = campaignSave == "strong";
        if (campaignSave != "new" && campaignSave != "strong") campaign.savePath = campaignSave;
        return RunCampaign(campaign, out, err);
    }
    if (*weaponsCommand) {
        weapons.startUtcMicros = StartMicros(weaponsDate);
        return RunWeapons(weapons, out, err);
    }
    if (*crashCommand) {
        crash.startUtcMicros = StartMicros(crashDate);
        return RunCrash(crash, out, err);
    }
    if (*damageCommand) {
        damage.startUtcMicros = StartMicros(damageDate);
        // The field is written only when a case was asked for; otherwise it keeps the value that
        // the struct gave it.
        if (damageOnly > 0) damage.only = damageOnly;
        return RunDamage(damage, out, err);
    }
    if (*monkeyCommand) {
        monkey.startUtcMicros = StartMicros(monkeyDate);
        // The same reading of the word as for `campaign`; a new kind of fresh save has to be added
        // in both places and in `kNamedSaveHelp`.
        monkey.strong = monkeySave == "strong";
        if (monkeySave != "new" && monkeySave != "strong") monkey.savePath = monkeySave;
        return RunMonkey(monkey, out, err);
    }
    if (*soakCommand) {
        // Equal values are refused too, since at least one run must follow the baseline to be
        // compared with it. With the default baseline of 5, `soak --runs 5` ends here and `--runs
        // 6` goes on.
        if (soak.baseline >= soak.runs) {
            err << "lab: soak: --baseline must be below --runs\n" << kHelpHint << "\n";
            return kExitUsage;
        }
        soak.startUtcMicros = StartMicros(soakDate);
        return RunSoak(soak, out, err);
    }
    // Only `play` is left here: a command is required and the others have returned. Each option
    // alone is fine, so the clash can be seen only now.
    if (!play.scene.empty() && !play.layout.empty()) {
        err << "lab: play: give --scene or --layout, not both\n" << kHelpHint << "\n";
        return kExitUsage;
    }
    play.startUtcMicros = StartMicros(playDate);
    return RunPlay(play, out, err);
}

}  // namespace lab
