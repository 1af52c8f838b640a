#pragma once
/// What each lab command is asked to do, as read from the command line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine

namespace lab {

struct CheckOptions {
    /// The content folder; empty for the source tree's `data/`.
    std::string dataDir;
};

struct PreviewOptions {
    /// Resource paths (`Models/Hero`, `Sprite/UI/Panel`) or files under the content folder.
    std::vector<std::string> paths;
    std::string output;
    /// Each cell's picture in pixels; 0 picks a size for the kind of content.
    int cellWidth = 0, cellHeight = 0;
    /// Seconds into an effect at which it is drawn.
    std::vector<double> times;
    /// The arena floor under the effects (`Crypt` or `Arenas/Crypt`); empty for a plain meadow
    /// patch.
    std::string floor;
    std::string dataDir;
};

struct PlayOptions {
    /// A script file, or "-" for standard input.
    std::string script;
    /// The preference store; a temporary file when empty.
    std::string savePath;
    uint64_t seed = 0;
    /// The wall clock's start, microseconds since 1970 (UTC); now when unset.
    std::optional<int64_t> startUtcMicros;
    /// What the engine-only host builds: a scene file or a layout, by resource path.
    std::string scene;
    std::string layout;
    /// Plays the real game from its first scene instead.
    bool game = false;
    /// With the developer tools in the game's scenes, as the program's `--dev`.
    bool dev = false;
    /// A WAV file that the play's mix is written to, step by step; none when empty.
    std::string wavPath;
    std::string dataDir;
};

struct FightOptions {
    /// The level's row id; its scene is loaded beside the fight scene.
    int level = 1;
    /// How long the fight runs, in seconds of game time.
    double seconds = 5;
    /// Monster rows to spawn, one at each spawn point in turn; empty for every ordinary row
    /// whose skills are registered.
    std::vector<int> monsters;
    /// Scripted input: drags "T,X1,Y1,X2,Y2,SECONDS", keys "T,KEY,SECONDS" and the hero's
    /// blows "T,RADIUS" and chain links "T,HITS".
    std::vector<std::string> drags;
    std::vector<std::string> keys;
    std::vector<std::string> strikes;
    /// Blades of a stand-in ring round the hero; 0 for none.
    int ringBlades = 0;
    /// The stand-in ring's kind: "plain" (the default), "fly", "volley" or "long".
    std::string ringKind = "plain";
    std::vector<std::string> chains;
    /// Passive ids attached to the hero once it stands, in order.
    std::vector<std::string> passives;
    /// The bot steers the hero.
    bool bot = false;
    /// The fight stops early once every asked monster is dead.
    bool untilClear = false;
    /// A PNG of the screen at each of `times` (the end when none); with several times the
    /// moment goes into each file's name.
    std::string screenshot;
    std::vector<double> times;
    int width = 540, height = 960;
    std::string savePath;
    uint64_t seed = 1;
    std::string dataDir;
};

struct CampaignOptions {
    /// Minutes of game time at most that the bot plays.
    double minutes = 24 * 60;
    /// Chapters to clear before it stops; 0 for every chapter of the level table.
    int chapters = 0;
    /// The bot never spends in the lobby (it still claims what is given and follows the guides).
    bool noUpgrade = false;
    /// The bot fights as a player new to the game (`kNewcomer`).
    bool newcomer = false;
    /// The preference store; a new temporary one when empty.
    std::string savePath;
    /// Starts from a save past the tutorial with the hero, talents and gear raised high.
    bool strong = false;
    /// Per chapter, a line of comma-separated values; nothing when empty.
    std::string csvPath;
    /// Past the guides, the hero wears this weapon row in both weapon slots; 0 keeps the save's.
    int weapon = 0;
    /// Once the chapters are cleared, plays the day's endless run from the endless page.
    bool endless = false;
    /// Prints every lobby press, why a press found nothing, the time each level took and, at each
    /// fall of the hero, the heaviest blow of the level and the enemies still alive.
    bool traceTaps = false;
    /// A folder for screenshots of every level that lasts long (see `kLongLevelSeconds`); none
    /// when empty.
    std::string shotsDir;
    uint64_t seed = 0;
    std::optional<int64_t> startUtcMicros;
    std::string dataDir;
    /// Handed to the play's environment (`PlayEnvironment::beforeCommit`).
    std::function<void(engine::World&, const engine::PreferenceStore&)> beforeCommit;
};

struct WeaponsOptions {
    /// The weapons compared: every weapon row of this quality, one campaign each.
    int quality = 2;
    /// Chapters each campaign clears.
    int chapters = 1;
    uint64_t seed = 0;
    std::optional<int64_t> startUtcMicros;
    std::string csvPath;
    std::string dataDir;
};

struct MonkeyOptions {
    /// Seconds of game time of random input.
    double seconds = 60;
    /// The preference store; a new temporary one when empty.
    std::string savePath;
    /// Starts from a new save set past the tutorial and raised high, as `lab campaign`'s.
    bool strong = false;
    /// Where the script of the lines played is written, with or without a fault; on a fault
    /// only, to `monkey-SEED.play` in the working folder, when empty.
    std::string scriptPath;
    uint64_t seed = 0;
    std::optional<int64_t> startUtcMicros;
    std::string dataDir;
};

struct SoakOptions {
    /// Runs played in a row.
    int runs = 50;
    /// The run (from 1) after which every count must stay where it is.
    int baseline = 5;
    /// How far above the baseline the memory may end, in KiB.
    long long memorySlackKiB = 8 * 1024;
    /// Per run, a line of comma-separated values; nothing when empty.
    std::string csvPath;
    uint64_t seed = 0;
    std::optional<int64_t> startUtcMicros;
    std::string dataDir;
};

/// Reads "540x960"; false unless both are whole numbers above 0.
bool ParseSize(std::string_view text, int& width, int& height);
/// Reads "0.1,0.5,1"; false unless every entry is a number of at least 0.
bool ParseTimes(std::string_view text, std::vector<double>& out);
/// Reads "2027-01-04T10:00" or "2027-01-04T10:00:30" as UTC; false when no such moment.
bool ParseDate(std::string_view text, int64_t& utcMicros);

}  // namespace lab
