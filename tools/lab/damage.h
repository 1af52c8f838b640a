#pragma once
/// `lab damage`: damages a played save at random, case after case, and starts the real game
/// on it in a child process, where the monkey plays a while and every saved row is then read
/// through the game's own accessors.
///
/// A case damages either bytes of a file (the save, its write-ahead log or its backup:
/// flipped bits, a cut, a zeroed or overwritten range) or one row's value (garbage, the wrong
/// type, truncated JSON, huge numbers, negative counts, or one record of the owned equipment,
/// relics, heroes, items or hero fragments whose number is a text). Each case passes when
///
/// - the game starts and plays without a crash or an exception, and starts a second time
///   with nothing to repair;
/// - a save that the store found damaged lies beside it as `.damaged-<time>`, byte for byte
///   as it was damaged, and the backup is a whole save again;
/// - a value that its reader cannot take (not a number, not JSON, the wrong type) is in the
///   log, with its key; a damaged record is in the log with its key and its text, and the
///   rest of its row still reads.
///
/// Other errors that the game logs on a damaged save are counted and shown, not failed: a
/// damaged save may well be worth an error.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/random.h"
#include "engine/store/store_value.h"

namespace lab {

struct DamageOptions {
    int cases = 500;
    /// Runs only this case of the seed's sequence (as a failure names it).
    std::optional<int> only;
    uint64_t seed = 0;
    std::optional<int64_t> startUtcMicros;
    std::string dataDir;
};

enum class ByteHarm { FlipBits, Cut, Zero, Overwrite };
enum class ValueHarm { Garbage, WrongType, TruncatedJson, Huge, Negative, DamagedRecord };

/// Damages `bytes` in place as `harm` says, drawing where from `random`. Never leaves them as
/// they were, unless they are empty.
void HarmBytes(std::string& bytes, ByteHarm harm, engine::Random& random);

/// `text` with every number in it made huge (`negative`: made negative instead), as JSON
/// numbers or plain digits; unchanged when it holds none.
std::string HarmNumbers(const std::string& text, bool negative);

/// 0 when every case passed; 1 otherwise, each failure on `err` with its case number.
int RunDamage(const DamageOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
