/*
 * Plays a campaign through RunCampaign and hooks into it after each run: the callback samples the
 * world, prints the row, sets the chapter back and says whether to go on. The samples pile up in
 * one vector, which is written as CSV if asked for and then compared with the baseline row.
 * Columns are matched by position and not by name, so every sample has to list the same columns in
 * the same order.
 */
#include "soak.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "campaign.h"
#include "config/level/ref_level_list.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/gfx/gpu_ids.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_runner.h"
#include "foundation/events/event_notify.h"
#include "foundation/events/messenger.h"
#include "foundation/events/mgr_broad_cast.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/mgr_time_delegate.h"
#include "foundation/timers/timer.h"
#include "foundation/timers/timer_system.h"
#include "play_runner.h"
#include "profile/save/game_data_manager.h"

namespace lab {
namespace {

// Marked as possibly unused, like the two functions that read it, because a build with
// AddressSanitizer leaves out their calls.
[[maybe_unused]] constexpr long long kBytesPerKiB = 1024;
constexpr const char* kResources = "resources";

[[maybe_unused]] long long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    // The first two fields of statm are the total and the resident size in pages. With pages of
    // 4096 bytes, 2560 resident pages give 10240 KiB. A failed read gives 0.
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * sysconf(_SC_PAGESIZE) / kBytesPerKiB;
}

// What the allocator has handed out and not had back: unlike the resident size, it does not
// move with pages that the allocator keeps for later.
[[maybe_unused]] long long HeapKiB() { return static_cast<long long>(mallinfo2().uordblks) / kBytesPerKiB; }

// Adds to the totals and does not reset them, so the caller starts them at zero and can sum over
// many roots. An object with 2 components and one child with 3 adds 2 objects and 5 components.
void CountTree(const engine::GameObject& object, long long& objects, long long& components) {
    ++objects;
    components += static_cast<long long>(object.Components().size());
    for (const engine::Transform* child : object.Transform().Children())
        CountTree(child->GameObject(), objects, components);
}

// Puts the profile back at the first level of the first chapter, so that the next run plays
// the chapter that the first one played.
void RestartChapter() {
    const game::LevelData* first = game::RefLevelList::Instance().Get(1, 1);
    if (!first) return;
    game::GameDataManager::CurrentLevel.Set(first->Id);
    game::GameDataManager::GameClear.Set(false);
}

std::string Header(const SoakSample& sample) {
    std::string line = fmt::format("{:>4}", "run");
    for (const SoakSample::Count& count : sample.counts) line += fmt::format("  {}", count.name);
    return line + "\n";
}

std::string Row(int run, const SoakSample& sample) {
    std::string line = fmt::format("{:4}", run);
    // Each value is right-aligned to the width of its column's name, to stand under the header:
    // 5120 under "rss KiB" is padded to 7 characters. A longer number is not cut and shifts the
    // rest of its row.
    for (const SoakSample::Count& count : sample.counts)
        line += fmt::format("  {:>{}}", count.value, std::string_view(count.name).size());
    return line + "\n";
}

}  // namespace

SoakSample TakeSoakSample(engine::World& world) {
    SoakSample sample;
    using Kind = SoakSample::Kind;
    // Only the pointer to the name is kept, so a name must outlive the sample, as string literals
    // do. A service that the world lacks still adds its column, with 0, because later code indexes
    // columns by position.
    auto add = [&sample](const char* name, long long value, Kind kind = Kind::Count) {
        sample.counts.push_back({name, value, kind});
    };
#if !defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer freed memory waits in its quarantine and the allocator is its own,
    // so the program's memory is not what these would read: there only the counts are sampled.
    add("rss KiB", ResidentKiB(), Kind::Memory);
    add("heap KiB", HeapKiB(), Kind::Memory);
#endif

    long long objects = 0, components = 0;
    engine::SceneManager& scenes = world.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i)
        for (const auto& root : scenes.SceneAt(i).Roots()) CountTree(*root, objects, components);
    for (const auto& root : scenes.KeptScene().Roots()) CountTree(*root, objects, components);
    add("objects", objects);
    add("components", components);

    // The engine's events that outlive scenes, and the game's buses.
    add("phase work", world.PhaseWorkCount());
    add("scene events", scenes.sceneLoaded.Count() + scenes.sceneUnloaded.Count());
    add("bus", game::EventNotify::ListenerTotal());
    add("messenger", world.Find<game::Messenger>() ? game::Messenger::ListenerCount() : 0);
    add("broadcasts", world.Find<game::MgrBroadCast>() ? game::MgrBroadCast::RegisteredCount() : 0);

    const game::TimerSystem* timers = game::TimerSystem::Find();
    // Both lists go into one column, so a timer that moved from one to the other would not show as
    // growth.
    add("timers", timers ? static_cast<long long>(timers->list.size() + timers->ModeList.size()) : 0);
    add("flag timers", static_cast<long long>(game::Timer::Timers().size()));
    const auto* timeItems = world.Find<game::MgrTimeDelegate>();
    add("time items", timeItems ? static_cast<long long>(timeItems->list.size()) : 0);
    add("routines", engine::SceneRunner::Current().RoutineCount());
    add("delayed", engine::SceneRunner::Current().DelayedCount());
    const auto* tweens = world.Find<engine::TweenRunner>();
    add("tweens", tweens ? tweens->Count() : 0);

    const game::GamePool* pool = game::GamePool::instance();
    add("pool idle", pool ? pool->IdleCount() : 0);
    add("pool out", pool ? static_cast<long long>(pool->RunningFxs().size()) : 0);

    const auto* resources = world.Find<engine::Resources>();
    add(kResources, resources ? resources->LoadedCount() : 0, Kind::Content);
    add("textures", static_cast<long long>(engine::IdsOf<engine::Texture>().Live()), Kind::Content);
    add("meshes", static_cast<long long>(engine::IdsOf<engine::Mesh>().Live()), Kind::Content);
    // Of the default kind, unlike the two columns above: it must not end above the baseline, even
    // if new resources were loaded.
    add("ids waiting", static_cast<long long>(engine::IdsOf<engine::Texture>().Waiting()) +
                           static_cast<long long>(engine::IdsOf<engine::Mesh>().Waiting()));
    const auto* audio = world.Find<engine::Audio>();
    add("voices", audio ? audio->VoicesInUse() : 0);
    add("audio refs", audio ? audio->HandleCount() : 0);
    return sample;
}

std::vector<std::string> SoakGrowth(const std::vector<SoakSample>& rows, int baseline,
                                    long long memorySlackKiB) {
    std::vector<std::string> grown;
    // At least one row must follow the baseline, or there is nothing to compare: with 5 rows,
    // baseline 3 is the last that is judged and 4 gives an empty list.
    if (baseline < 0 || static_cast<size_t>(baseline) + 1 >= rows.size()) return grown;
    const size_t base = static_cast<size_t>(baseline);
    const std::vector<SoakSample::Count>& first = rows[base].counts;
    const auto resources = std::find_if(first.begin(), first.end(), [](const SoakSample::Count& count) {
        return std::string_view(count.name) == kResources;
    });
    const size_t resourceColumn = static_cast<size_t>(resources - first.begin());
    auto value = [&rows](size_t row, size_t column) { return rows[row].counts[column].value; };
    for (size_t column = 0; column < first.size(); ++column) {
        const SoakSample::Count& before = first[column];
        // Counts and memory are judged by the last row alone, so a peak between is not reported:
        // 40, 44, 40 passes. With a slack of 1024, memory may go from 5000 to 6024, while 6025 is
        // reported.
        const long long after = rows.back().counts[column].value;
        switch (before.kind) {
            case SoakSample::Kind::Count:
            case SoakSample::Kind::Memory: {
                const long long slack = before.kind == SoakSample::Kind::Memory ? memorySlackKiB : 0;
                if (after > before.value + slack)
                    grown.push_back(fmt::format("{}: {} after run {}, {} after run {}", before.name,
                                                before.value, base + 1, after, rows.size()));
                break;
            }
            case SoakSample::Kind::Content:
                // The cache holds each resource once, so it grows only with what no run had loaded
                // before; what it builds (meshes, textures) may grow in those runs only.
                if (column == resourceColumn || resources == first.end()) break;
                // Content is compared run by run, each row with the one before. Textures going
                // from 30 to 32 pass if resources went from 50 to 51 in that run, and are reported
                // if resources stayed at 50.
                for (size_t row = base + 1; row < rows.size(); ++row) {
                    if (value(row, column) <= value(row - 1, column)) continue;
                    if (value(row, resourceColumn) > value(row - 1, resourceColumn)) continue;
                    // Rows count from 0 and runs from 1, so `row` is the run number of the earlier
                    // value and `row + 1` that of the later one.
                    grown.push_back(fmt::format("{}: {} after run {}, {} after run {}, with no new resource",
                                                before.name, value(row - 1, column), row, value(row, column),
                                                row + 1));
                    // Leaves the loop over the rows, so a column is reported once, at its first
                    // unexplained growth.
                    break;
                }
                break;
        }
    }
    return grown;
}

int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err) {
    CampaignOptions campaign;
    campaign.strong = true;
    campaign.noUpgrade = true;
    campaign.chapters = 1;
    // The runs are counted here, not by the game minutes.
    campaign.minutes = 1e9;
    campaign.seed = options.seed;
    campaign.startUtcMicros = options.startUtcMicros;
    campaign.dataDir = options.dataDir;

    std::vector<SoakSample> rows;
    // The sample comes before the restart, so whatever the reset changes is counted with the next
    // run. The answer is true while runs remain: with 3 runs, true after 1 and 2, false after 3.
    const AfterRun afterRun = [&](PlayRunner& runner, int run) {
        rows.push_back(TakeSoakSample(runner.Host().World()));
        if (run == 1) out << Header(rows.back());
        out << Row(run, rows.back()) << std::flush;
        RestartChapter();
        return run < options.runs;
    };
    // The campaign's own output is held back to keep it out of the table, and is shown only if the
    // campaign ends too early.
    std::ostringstream campaignOut;
    const int played = RunCampaign(campaign, campaignOut, err, nullptr, afterRun);
    if (played != 0) return played;
    if (static_cast<int>(rows.size()) < options.runs) {
        err << fmt::format("lab soak: the campaign ended after {} of {} runs\n{}", rows.size(), options.runs,
                           campaignOut.str());
        return 1;
    }
    // Written before the growth is judged, so the file is there for a run that fails as well.
    if (!options.csvPath.empty()) {
        std::ofstream csv(options.csvPath);
        csv << "run";
        for (const SoakSample::Count& count : rows.front().counts) csv << "," << count.name;
        csv << "\n";
        for (size_t run = 0; run < rows.size(); ++run) {
            csv << run + 1;
            for (const SoakSample::Count& count : rows[run].counts) csv << "," << count.value;
            csv << "\n";
        }
        // A failed open stays in the stream's state through the writes, so one test at the end
        // notices it.
        if (!csv) {
            err << fmt::format("lab soak: {}: cannot be written\n", options.csvPath);
            return 1;
        }
    }
    // The option counts runs from 1 and SoakGrowth counts rows from 0: a baseline of 3 is row 2.
    const std::vector<std::string> grown = SoakGrowth(rows, options.baseline - 1, options.memorySlackKiB);
    for (const std::string& line : grown) err << "lab soak: grew: " << line << "\n";
    if (!grown.empty()) return 1;
    out << fmt::format("{} runs: nothing grew after run {}\n", rows.size(), options.baseline);
    return 0;
}

}  // namespace lab
