#pragma once
/// The usage step of `lab check`: content that nothing names, and gear that nothing gives.
///
/// It works on the ids that the tables name of each other (`UsageFacts`), read from the loaded
/// tables and the scenes, so that a test can state a small world of rows directly. What it finds
/// is a report, one section per kind, not a fault: the campaign's content arrives in parts.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lab {

struct UsageFacts {
    struct Monster {
        int type = 0;
        std::vector<int> extend{};
    };
    struct Group {
        int element = -1;
        int unlockMin = 0;
        int unlockMax = 0;
        std::vector<int> monsters{};
    };
    struct Level {
        int chapter = 0;
        int element = 0;
        /// Whether its scene is a tower-defence one, which draws the defence and follow families.
        bool towerDefence = false;
    };
    struct Step {
        int chapter = 0;
        int type = 0;
        std::string param{};
        std::vector<int> groups{};
    };
    struct Reward {
        int type = 0;
        std::string param{};
    };
    struct Passive {
        bool active = false;
        bool needCombine = false;
        int unlockChapter = 0;
    };
    struct Item {
        std::string type{};
        int quality = 0;
    };

    std::map<int, Monster> monsters;
    std::map<int, Group> groups;
    std::vector<Level> levels;
    std::vector<Step> steps;
    /// Monster ids that scenes' own steps name.
    std::set<int> sceneMonsters;
    /// Endless pools, both ends included.
    std::vector<std::pair<int, int>> endlessPools;

    std::map<int, Reward> rewards;
    /// Ranges of reward ids (both ends included) that a paying table names: level drops and
    /// pass rewards, endless drops, wheels, chests, tasks, VIP levels.
    std::vector<std::pair<int, int>> paidRewards;
    /// Ranges that a table names only to show them, or that a switched-off window pays.
    std::vector<std::pair<int, int>> shownRewards;

    std::map<std::string, Passive> passives;
    /// Passive ids that recipes, events, rewards, heroes, gear and relic sets name.
    std::set<std::string> namedPassives;
    int chapters = 0;

    std::map<int, Item> items;
    /// Relic id to quality.
    std::map<int, int> relics;
    /// Hero id to the item of its shards.
    std::map<int, int> heroes;
    /// Shard items of the chapters' card flips.
    std::set<int> cardShards;
    /// Whether a shop adventure can be drawn (it sells weapons up to quality 4 and shards).
    bool eventShop = false;

    /// Icon sprites of the passives and adventures (`Passive_…`, `Event_…`) and the names that
    /// rows give.
    std::set<std::string> iconSprites;
    std::set<std::string> namedIcons;
};

struct UsageSection {
    /// "unused monsters", "weapons nothing gives"…
    std::string title;
    std::vector<std::string> entries;
};

/// Ids that the code names itself: the fallback and summoned monsters, the dummy, the spare
/// boss, the ghost ally's row (the skill check reads its model for the ghost's skills), the first chest, the
/// sign-in days and the timed tasks' rows, the starting gear, the first hero, and the passives that the code
/// grants (every monster's own, and the echo of the venom rain).
struct CodeNames {
    std::set<int> monsters{1, 44, 48, 67, 57, 700, 2000};
    std::set<std::string> passives{"100001", "100059"};
    std::vector<std::pair<int, int>> rewards{{5041, 5041}, {22001, 22014}, {23001, 23006}};
    std::set<int> items{10017, 20001};
    std::set<int> heroes{1001};
};

/// The sections that found something, in a fixed order: monsters, groups, rewards, passives and
/// icons that nothing names, then gear, relics and heroes that nothing gives.
std::vector<UsageSection> FindUnused(const UsageFacts& facts, const CodeNames& code = {});

/// Reads the facts from the tables loaded in the current world and the scenes under `root`.
UsageFacts ReadUsageFacts(const std::string& root);

/// The content files and the names that each of them writes, and the names that the code writes
/// (its string literals), for the files that nothing uses.
struct FileFacts {
    /// A file's path under the content folder, with its extension, to the names in it: every
    /// string of a JSON file, whole and split at the tables' separators, and its whole numbers;
    /// other files (pictures, tunes) name nothing.
    std::map<std::string, std::set<std::string>> files;
    /// The code's literals, and those that only code under a `dormant/` folder writes.
    std::set<std::string> code;
    std::set<std::string> dormantCode;
};

/// A name that code makes of another: `folder` + `prefix` + a name + `suffix`. A rule with no
/// prefix or suffix is a folder that code looks names up in.
struct JoinRule {
    /// What the joined name stands for.
    enum class Fill {
        /// A name that a file or the code writes, after `written`.
        Name,
        /// A whole number, which code counts or reads from a number cell.
        Number,
        /// The head of a scene's name, up to its first "_", of a scene in use.
        Head,
    };
    std::string folder;
    std::string prefix{};
    std::string suffix{};
    Fill fill = Fill::Name;
    /// What the name is written with in front where it is written ("Quality_" for the glows of
    /// the quality frames).
    std::string written{};
};

/// The rules of the game's code, each with the code that makes its names.
const std::vector<JoinRule>& CodeJoinRules();

/// The code's own literals, collected from src/ by the build.
void AddCodeLiterals(FileFacts& facts);

/// Sections of files that nothing uses, one per top folder ("files that nothing uses: Sprite"),
/// then one of files that only dormant code uses ("files used only by dormant code"), which is
/// no finding. A file is used when a table, the code or a file in use names it: by
/// its path, with or without its extension, by its path under a rule's folder, or by a rule's
/// join. Tables are not files here: the table step reads them all.
std::vector<UsageSection> FindUnusedFiles(const FileFacts& facts,
                                          const std::vector<JoinRule>& rules = CodeJoinRules());

/// The title of the section that is no finding.
inline constexpr std::string_view kDormantFilesTitle = "files used only by dormant code";

/// Reads the names in the files under `root` (without the code's literals).
FileFacts ReadFileFacts(const std::string& root);

}  // namespace lab
