// `lab weapons`: one campaign per weapon row of a quality (see campaign.h).
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "campaign.h"
#include "config/gear/ref_equip_list.h"
#include "game_play_host.h"
#include "play.h"
#include "play_runner.h"

namespace lab {
namespace {

// Compares the weapons of one quality by playing the same campaign once with each. A short play
// session is started first, just to get the tables loaded and collect the matching rows. Each
// weapon then gets its own campaign, whose chapter summaries are folded into one result that is
// printed at once and kept for the closing comparison of fastest and slowest. The first failure
// ends the command with 1, and rows already written stay written.
struct WeaponKind {
    int id = 0;
    std::string name;
};

// The weapon rows of the quality, read from the tables as the game loads them.
bool WeaponsOf(const WeaponsOptions& options, std::vector<WeaponKind>& weapons, std::string& error,
               std::ostream& err) {
    PlaySession session;
    if (!OpenPlaySession("", options.seed, options.startUtcMicros, options.dataDir, session, error, err))
        return false;
    GamePlayHost host;
    std::ostringstream quiet;
    PlayRunner runner(host, session.environment, "weapons", quiet, nullptr);
    // The tables load as the player logs in, in the first steps.
    std::string reason;
    // The rows can be read only after both calls succeed. Begin reports through `error` and Wait
    // through `reason`, which is copied only when `error` is still empty, so the caller has one
    // string to print.
    if (!runner.Begin(error) || !runner.Wait(1, reason)) {
        if (error.empty()) error = reason;
        return false;
    }
    for (const game::EquipData& row : game::RefEquipList::Instance().Rows())
        if (row.IsWeapon() && row.Quality == options.quality) weapons.push_back({row.Id, row.Name_enUS});
    if (weapons.empty()) error = fmt::format("no weapon row has quality {}", options.quality);
    return !weapons.empty();
}

}  // namespace

int RunWeapons(const WeaponsOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<WeaponKind> weapons;
    std::string error;
    if (!WeaponsOf(options, weapons, error, err)) {
        err << "lab weapons: " << error << "\n";
        return 1;
    }
    std::ofstream csv;
    // Opened before the first campaign, so a bad path fails before any fight is played. An
    // existing file is emptied here.
    if (!options.csvPath.empty()) {
        csv.open(options.csvPath);
        if (!csv) {
            err << "lab weapons: " << options.csvPath << ": cannot be written\n";
            return 1;
        }
        csv << "seed,weapon,name,tries,fight_minutes,longest_level_seconds,cleared\n";
    }
    struct Result {
        WeaponKind weapon;
        int tries = 0;
        double minutes = 0, longest = 0;
        bool cleared = true;
    };
    std::vector<Result> results;
    for (const WeaponKind& weapon : weapons) {
        // The weapon id is the only option that differs between runs; seed, start time, chapters
        // and data folder stay the same, so the minutes can be compared.
        CampaignOptions campaign;
        campaign.chapters = options.chapters;
        campaign.noUpgrade = true;
        campaign.weapon = weapon.id;
        campaign.seed = options.seed;
        campaign.startUtcMicros = options.startUtcMicros;
        campaign.dataDir = options.dataDir;
        std::ostringstream quiet;
        std::vector<ChapterSummary> chapters;
        if (RunCampaign(campaign, quiet, err, &chapters) != 0) {
            err << fmt::format("lab weapons: the campaign with weapon {} failed\n", weapon.id);
            return 1;
        }
        Result result{weapon};
        for (const ChapterSummary& chapter : chapters) {
            // Tries and minutes add up, the longest level is a maximum, and one uncleared chapter
            // makes the whole row "no": chapters of 10 and 14 minutes give 24.
            result.tries += chapter.tries;
            result.minutes += chapter.fightMinutes;
            result.longest = std::max(result.longest, chapter.longestLevelSeconds);
            result.cleared = result.cleared && chapter.cleared;
        }
        out << fmt::format("{:6}  {:20}  {:5}  {:9.1f}  {:15.0f}  {}\n", weapon.id, weapon.name, result.tries,
                           result.minutes, result.longest, result.cleared ? "yes" : "no");
        if (csv)
            csv << fmt::format("{},{},{},{},{:.2f},{:.0f},{}\n", options.seed, weapon.id, weapon.name,
                               result.tries, result.minutes, result.longest, result.cleared ? 1 : 0);
        results.push_back(result);
    }
    // WeaponsOf fails on an empty list, so there is at least one result to dereference. A single
    // weapon is both fastest and slowest.
    const auto [fastest, slowest] =
        std::minmax_element(results.begin(), results.end(),
                            [](const Result& a, const Result& b) { return a.minutes < b.minutes; });
    // Times of 12 and 30 minutes print 2.50; a fastest time of zero prints 0.00 instead of
    // dividing by it.
    out << fmt::format("fastest {} ({:.1f} min), slowest {} ({:.1f} min): {:.2f} times as long\n",
                       fastest->weapon.name, fastest->minutes, slowest->weapon.name, slowest->minutes,
                       fastest->minutes > 0 ? slowest->minutes / fastest->minutes : 0.0);
    return 0;
}

}  // namespace lab
