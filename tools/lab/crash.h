#pragma once
/// `lab crash`: the campaign's bot plays the real game in a child process, which is killed
/// with SIGKILL at a random moment (in a fight, a purchase, a claim or a start), again and
/// again on one save. Before each step's commit the child sends the save's money and what
/// it buys down a pipe; after each kill the parent reads the save and checks that
///
/// - the file opens whole and holds the values of the last step whose commit began, or of
///   the one before (nothing half-written, nothing committed lost);
/// - no commit took money without changing what money buys, so no spend is ever saved
///   without its goods, nor goods without their spend (a purchase split over two steps has
///   one of them alone);
/// - no balance is negative;
/// - the next start works: each child runs until it is killed, and one last child plays
///   on to the end of its time with no logged error.
///
/// A campaign that the bot finishes starts again from a new save.
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/store_value.h"

namespace lab {

struct CrashOptions {
    /// Kills in all.
    int kills = 1000;
    /// The longest wall time before a kill; each round draws its own from 0.05 s up to it.
    double mostSeconds = 3;
    /// The save played on; a new one in a temporary folder when empty.
    std::string savePath;
    /// Starts from a new save made strong as `lab campaign --save strong` makes it, with money
    /// to spend on everything in the lobby.
    bool strong = false;
    uint64_t seed = 0;
    std::optional<int64_t> startUtcMicros;
    std::string dataDir;
};

/// The save's money and what it buys, as one commit left them: the value of each of
/// `WealthKeys()` as text, "" when absent.
using Wealth = std::vector<std::string>;

/// The keys journalled: the currencies (`CurrencyKeyCount()` of them) first, then the goods.
std::span<const char* const> WealthKeys();
size_t CurrencyKeyCount();

/// The wealth held by a save file's values.
Wealth WealthOf(const std::vector<std::pair<std::string, engine::StoreValue>>& values);

/// What is wrong with a commit that turned `before` into `after`: a currency went down while
/// no goods changed, or a balance is negative. Empty when nothing is.
std::string CommitFault(const Wealth& before, const Wealth& after);

/// Whether `saved`, read after a kill, is a state that the store may hold: that of the last
/// commit begun in `journal`, or that of the one before it (`base` before the first).
bool IsCommittedState(const Wealth& saved, const Wealth& base, const std::vector<Wealth>& journal);

/// 0 when every kill left a good save and every start worked; 1 otherwise, each fault on `err`.
int RunCrash(const CrashOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
