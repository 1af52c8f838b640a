#pragma once
/// `lab soak`: the bot plays run after run of the first chapter (lobby, fight, result, lobby)
/// from a strong save that never spends, and after each run, back in the lobby, counts what
/// the game holds: resident memory and the heap in use, the objects and components of every
/// scene, the listeners of the engine's and the game's buses, timers, routines and tweens,
/// pooled objects, loaded resources, textures and meshes, and sound voices. It prints a row per
/// run and fails when a count ends above where it stood after the baseline run (the memory may
/// end up to a fixed slack above it, and what the content cache holds may grow with the content
/// that a run meets for the first time).
///
/// Each run starts the chapter afresh (its progress is set back in the lobby), so that every
/// run meets the same content and a cache that fills once is full by the baseline.
#include <ostream>
#include <string>
#include <vector>

#include "options.h"

namespace engine {
class World;
}

namespace lab {

/// What the game holds at one moment, in named columns.
struct SoakSample {
    enum class Kind {
        /// Must not end above the baseline.
        Count,
        /// In KiB; may end up to `SoakOptions::memorySlackKiB` above the baseline.
        Memory,
        /// The resources loaded, and what is built from them (meshes, textures): they grow with
        /// what no run had met before, so they may grow only in a run whose resources grew.
        Content,
    };
    struct Count {
        const char* name = nullptr;
        long long value = 0;
        Kind kind = Kind::Count;
    };
    std::vector<Count> counts;
};

/// Counts what `world` and the process hold now.
SoakSample TakeSoakSample(engine::World& world);

/// A line for each column that grew after the baseline row (`baseline`, from 0), as its kind
/// allows, with the values; empty when nothing grew.
std::vector<std::string> SoakGrowth(const std::vector<SoakSample>& rows, int baseline,
                                    long long memorySlackKiB);

/// 0 when the runs were played and nothing grew after the baseline run; 1 otherwise.
int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
