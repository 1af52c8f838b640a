#pragma once
/// `lab campaign`: the bot plays the real game as a player would, fights and lobby alike, until
/// every chapter of the level table is cleared (or `--chapters`, or the minutes run out). Between
/// runs it follows the lobby's guides, claims what is given (taking every video), spends on
/// talents, the hero and worn gear unless told not to, fills energy by video or by moving the
/// clock on, and presses battle: taps only, through the hit test. It prints each chapter cleared
/// and a table per chapter: tries, fight minutes (game time), the furthest level, the account
/// level, the hero's attack and most health as its last run began, and the longest level.
///
/// `lab weapons` plays the same campaign once for each weapon and sub-weapon row of a quality,
/// that piece worn in both slots and nothing spent, and prints the fight minutes of each.
#include <functional>
#include <ostream>
#include <vector>

#include "options.h"

namespace lab {

class PlayRunner;

/// What one chapter of a campaign came to.
struct ChapterSummary {
    int chapter = 0;
    /// Runs started in the chapter (the tutorial counts with chapter 1).
    int tries = 0;
    /// Game minutes in those runs' fights.
    double fightMinutes = 0;
    /// The furthest level of the chapter that a run entered, counted within the chapter.
    int furthest = 0;
    /// At the clear, or after the last try: the account level; the hero's attack and most
    /// health as the last run's hero first stood, before the run's passives.
    int playerLevel = 0;
    int attack = 0, health = 0;
    /// The longest level of the chapter's runs; a run's last level counts to the lobby.
    double longestLevelSeconds = 0;
    bool cleared = false;
};

/// Called in the lobby once a run is over and its result has been left, with the runs ended so
/// far, before the bot looks at what it has cleared; false ends the play there, as a success.
using AfterRun = std::function<bool(PlayRunner& runner, int runs)>;

/// 0 when the play ran without a logged error or a stall; 1 otherwise. The chapters played go
/// to `summary` when given, also after a failure.
int RunCampaign(const CampaignOptions& options, std::ostream& out, std::ostream& err,
                std::vector<ChapterSummary>* summary = nullptr, const AfterRun& afterRun = {});

/// 0 when every campaign ran; 1 at the first that did not.
int RunWeapons(const WeaponsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
