#include "crash.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "campaign.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_file.h"
#include "log_capture.h"
#include "temporary_folder.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

// Gold and diamonds, then what they buy: items and materials, talents, heroes, gear, energy.
constexpr const char* kWealthKeys[] = {
    "GameData_PlayerGD",   "GameData_PlayerCT",       "PlayerItems",        "TalentData",
    "PrefKey_PlayerRoles", "GameDataPlayerEquipData", "GameData_PlayerEXP", "Energy"};
constexpr size_t kCurrencyKeys = 2;

// The shortest wait before a kill, in wall seconds.
constexpr double kLeastSeconds = 0.05;
// A kill this many steps after a commit that changed wealth counts as one amid a spend or a
// claim (the bot's taps settle for half a second).
constexpr long kAmidChangeSteps = 30;
// The share of kills aimed just after a commit of wealth, the most commits waited for, and the
// most wall seconds after it.
constexpr float kAimedShare = 0.5f;
constexpr int kMostAimedCommits = 20;
constexpr float kMostAimDelay = 0.004f;
// The child reports its clock this often, in steps, so that the next start goes on from it.
constexpr long kClockEverySteps = 30;
// The strong save's setup plays this long after it.
constexpr double kSetupMinutes = 0.1;
// The last child plays this long, unkilled, and must end cleanly.
constexpr double kLastPlayMinutes = 0.5;
// A campaign per round has all the time it can use: the kill ends it.
constexpr double kRoundMinutes = 24 * 60;
// Faults printed in full; the rest are only counted.
constexpr int kFaultsShown = 20;

std::optional<int64_t> ParseInteger(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A value as the journal writes it: a float is not one of the keys' types.
std::string ValueText(const engine::StoreValue& value) {
    if (const int32_t* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

Wealth WealthOfStore(const engine::PreferenceStore& store) {
    Wealth wealth;
    for (const char* key : kWealthKeys) {
        const engine::StoreValue* value = store.Find(key);
        wealth.push_back(value ? ValueText(*value) : std::string());
    }
    return wealth;
}

// What the child sends down the pipe. Each message is one `write`; a message cut short by the
// kill is dropped by the reader, and its commit had not begun.
//   W <step> <clock micros> <count>\n then per key: <length>\n<bytes>
//   T <step> <clock micros>\n
//   S <scene name>\n
class JournalWriter {
public:
    JournalWriter(int fd, Wealth base) : fd_(fd), last_(std::move(base)) {}

    void BeforeCommit(engine::World& world, const engine::PreferenceStore& store) {
        ++step_;
        const int64_t clock = world.Clock().UtcMicros();
        engine::SceneManager& scenes = world.Scenes();
        const std::string scene =
            scenes.SceneCount() > 0 ? scenes.SceneAt(scenes.SceneCount() - 1).Name() : "";
        if (scene != scene_) {
            scene_ = scene;
            Send(fmt::format("S {}\n", scene));
        }
        Wealth wealth = WealthOfStore(store);
        if (wealth != last_) {
            std::string message = fmt::format("W {} {} {}\n", step_, clock, wealth.size());
            for (const std::string& value : wealth) message += fmt::format("{}\n{}", value.size(), value);
            Send(message);
            last_ = std::move(wealth);
        } else if (step_ % kClockEverySteps == 0) {
            Send(fmt::format("T {} {}\n", step_, clock));
        }
    }

private:
    void Send(const std::string& message) {
        size_t done = 0;
        while (done < message.size()) {
            const ssize_t written = ::write(fd_, message.data() + done, message.size() - done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;
            done += size_t(written);
        }
    }

    int fd_;
    Wealth last_;
    std::string scene_;
    long step_ = 0;
};

// What the parent read of one child's journal.
struct Journal {
    std::vector<Wealth> commits;
    // The step of each commit in `commits`.
    std::vector<long> commitSteps;
    long lastStep = 0;
    std::optional<int64_t> lastClock;
    std::string scene;
};

// Reads whole messages off the front of `buffer` into `journal`; what is left is incomplete.
void ParseJournal(std::string& buffer, Journal& journal) {
    size_t at = 0;
    while (at < buffer.size()) {
        const size_t end = buffer.find('\n', at);
        if (end == std::string::npos) break;
        const std::string_view line(buffer.data() + at, end - at);
        size_t next = end + 1;
        if (line.starts_with("S ")) {
            journal.scene = std::string(line.substr(2));
        } else if (line.starts_with("T ") || line.starts_with("W ")) {
            long step = 0;
            long long clock = 0;
            size_t count = 0;
            if (std::sscanf(std::string(line).c_str() + 2, "%ld %lld %zu", &step, &clock, &count) < 2) break;
            if (line.front() == 'W') {
                Wealth wealth;
                bool whole = true;
                for (size_t i = 0; i < count && whole; ++i) {
                    const size_t lengthEnd = buffer.find('\n', next);
                    if (lengthEnd == std::string::npos) {
                        whole = false;
                        break;
                    }
                    const size_t length = std::stoul(buffer.substr(next, lengthEnd - next));
                    if (lengthEnd + 1 + length > buffer.size()) {
                        whole = false;
                        break;
                    }
                    wealth.push_back(buffer.substr(lengthEnd + 1, length));
                    next = lengthEnd + 1 + length;
                }
                if (!whole) break;
                journal.commits.push_back(std::move(wealth));
                journal.commitSteps.push_back(step);
            }
            journal.lastStep = step;
            journal.lastClock = clock;
        }
        at = next;
    }
    buffer.erase(0, at);
}

// Reads what the pipe holds without waiting; false once the writer has closed its end.
bool ReadAvailable(int fd, std::string& buffer) {
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got == 0) return false;
        if (got < 0) return errno == EAGAIN;
        buffer.append(chunk, size_t(got));
    }
}

void RemoveSave(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", ".bak"}) ::unlink((path + suffix).c_str());
}

// The save as the next start would find it; false with the reason when it does not open whole.
bool ReadSave(const std::string& path, Wealth& wealth, std::string& error) {
    // A save made at the start and killed before its table: the next start makes the table.
    std::error_code ignored;
    if (!fs::exists(path) || fs::file_size(path, ignored) == 0) {
        wealth = Wealth(std::size(kWealthKeys));
        return true;
    }
    engine::SaveFile::Opened opened = engine::SaveFile::Open(path, true);
    if (opened.status != engine::SaveFile::Status::Ok) {
        error = opened.error;
        return false;
    }
    wealth = WealthOf(opened.values);
    return true;
}

struct ChildResult {
    Journal journal;
    // Set when the child ended by itself: its exit code, or 128 + the signal that ended it.
    std::optional<int> exited;
};

// A kill aimed at a spend or a claim: this long after the commit of that many changes of
// wealth.
struct Aim {
    size_t commits = 1;
    double delaySeconds = 0;
};

// Runs a campaign on the save in a child process, killing it after `killAfter` wall seconds,
// or as `aim` says when that comes first, unless it ends by itself (never, when unset).
ChildResult RunChild(const std::string& savePath, const Wealth& base, uint64_t seed, int64_t startMicros,
                     double minutes, std::optional<double> killAfter, std::optional<Aim> aim,
                     const std::string& dataDir, const fs::path& logPath, const fs::path& temporaryDir,
                     bool strong = false) {
    ChildResult result;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        result.exited = -1;
        return result;
    }
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            ::close(log);
        }
        // The play's own temporary folder, which a killed child never removes, goes where
        // the parent clears it.
        ::setenv("TMPDIR", temporaryDir.c_str(), 1);
        JournalWriter writer(pipeEnds[1], base);
        CampaignOptions campaign;
        campaign.minutes = minutes;
        campaign.savePath = savePath;
        campaign.seed = seed;
        campaign.startUtcMicros = startMicros;
        campaign.dataDir = dataDir;
        campaign.strong = strong;
        campaign.beforeCommit = [&writer](engine::World& world, const engine::PreferenceStore& store) {
            writer.BeforeCommit(world, store);
        };
        const int code = RunCampaign(campaign, std::cout, std::cerr);
        std::cout.flush();
        std::cerr.flush();
        // No destructors of the parent's state: this is a copy of it.
        ::_exit(code);
    }
    ::close(pipeEnds[1]);
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    if (child < 0) {
        ::close(pipeEnds[0]);
        result.exited = -1;
        return result;
    }

    std::string buffer;
    const auto start = std::chrono::steady_clock::now();
    bool ended = false;
    for (;;) {
        int waitMs = -1;
        if (killAfter) {
            const double left =
                *killAfter - std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (left <= 0) break;
            waitMs = std::max(1, int(left * 1000));
        }
        pollfd watch{pipeEnds[0], POLLIN, 0};
        const int ready = ::poll(&watch, 1, waitMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        const bool open = ReadAvailable(pipeEnds[0], buffer);
        ParseJournal(buffer, result.journal);
        if (!open) {
            ended = true;  // the child closed its end: it is gone
            break;
        }
        if (aim && result.journal.commits.size() >= aim->commits) {
            const double now =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            killAfter = std::min(killAfter.value_or(now + aim->delaySeconds), now + aim->delaySeconds);
            aim.reset();
        }
    }
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // What the child wrote before it died is still in the pipe.
    ReadAvailable(pipeEnds[0], buffer);
    ParseJournal(buffer, result.journal);
    ::close(pipeEnds[0]);
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(temporaryDir, ignored))
        fs::remove_all(entry.path(), ignored);
    if (WIFEXITED(status)) {
        result.exited = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status) && (ended || WTERMSIG(status) != SIGKILL)) {
        result.exited = 128 + WTERMSIG(status);
    }
    return result;
}

}  // namespace

std::span<const char* const> WealthKeys() { return kWealthKeys; }

size_t CurrencyKeyCount() { return kCurrencyKeys; }

Wealth WealthOf(const std::vector<std::pair<std::string, engine::StoreValue>>& values) {
    Wealth wealth(std::size(kWealthKeys));
    for (const auto& [key, value] : values) {
        const auto* found = std::find(std::begin(kWealthKeys), std::end(kWealthKeys), key);
        if (found != std::end(kWealthKeys))
            wealth[size_t(found - std::begin(kWealthKeys))] = ValueText(value);
    }
    return wealth;
}

std::string CommitFault(const Wealth& before, const Wealth& after) {
    std::string spent;
    for (size_t i = 0; i < kCurrencyKeys && i < after.size(); ++i) {
        const std::optional<int64_t> was = ParseInteger(before[i]), is = ParseInteger(after[i]);
        if (is && *is < 0) return fmt::format("{} is negative: {}", kWealthKeys[i], *is);
        if (was && is && *is < *was) spent += fmt::format("{} {} -> {}; ", kWealthKeys[i], *was, *is);
    }
    if (spent.empty()) return {};
    for (size_t i = kCurrencyKeys; i < after.size(); ++i)
        if (before[i] != after[i]) return {};
    spent.resize(spent.size() - 2);
    return fmt::format("a commit spent ({}) and changed nothing that money buys", spent);
}

bool IsCommittedState(const Wealth& saved, const Wealth& base, const std::vector<Wealth>& journal) {
    if (journal.empty()) return saved == base;
    if (saved == journal.back()) return true;
    return saved == (journal.size() >= 2 ? journal[journal.size() - 2] : base);
}

int RunCrash(const CrashOptions& options, std::ostream& out, std::ostream& err) {
    TemporaryFolder temporary("lab-crash");
    const std::string savePath =
        options.savePath.empty() ? (temporary.Path() / "save.db").string() : options.savePath;
    const fs::path folder = fs::absolute(savePath).parent_path();
    const fs::path logPath = folder / "crash-round.log";
    const fs::path childTemporary = folder / "crash-temporary";
    std::error_code ignored;
    fs::create_directories(childTemporary, ignored);
    engine::Random random(options.seed);

    int faults = 0;
    auto fault = [&](int round, const std::string& what) {
        if (++faults <= kFaultsShown) err << fmt::format("lab crash: kill {}: {}\n", round, what);
    };

    Wealth base;
    std::string error;
    if (!ReadSave(savePath, base, error)) {
        err << "lab crash: " << savePath << ": " << error << "\n";
        return 1;
    }
    int64_t clock = options.startUtcMicros.value_or(engine::SystemClock().UtcMicros());
    // Made unkilled: the campaign sets the save up in two starts of its own.
    auto makeStrong = [&] {
        ChildResult setup = RunChild(savePath, base, options.seed, clock, kSetupMinutes, std::nullopt,
                                     std::nullopt, options.dataDir, logPath, childTemporary, true);
        if (setup.journal.lastClock) clock = *setup.journal.lastClock;
        if (setup.exited == 0 && ReadSave(savePath, base, error)) return true;
        err << "lab crash: the strong save could not be made:\n" << LogTail(logPath);
        return false;
    };
    if (options.strong && !makeStrong()) return 1;
    std::map<std::string, int> killsByScene;
    int amidChange = 0, commits = 0, campaignsDone = 0, aimed = 0;
    long steps = 0;
    for (int round = 1; round <= options.kills; ++round) {
        const double killAfter = double(random.Range(float(kLeastSeconds), float(options.mostSeconds)));
        // Half the kills land just after a commit that moved money or goods, in the middle of
        // the taps and effects of a spend or a claim.
        std::optional<Aim> aim;
        if (random.Value() < kAimedShare) {
            aim = Aim{size_t(random.Range(1, kMostAimedCommits + 1)),
                      double(random.Range(0.0f, kMostAimDelay))};
            ++aimed;
        }
        ChildResult child = RunChild(savePath, base, options.seed * 100003 + uint64_t(round), clock,
                                     kRoundMinutes, killAfter, aim, options.dataDir, logPath, childTemporary);
        const Journal& journal = child.journal;
        if (journal.lastClock) clock = *journal.lastClock;
        steps += journal.lastStep;
        commits += int(journal.commits.size());
        if (child.exited && *child.exited != 0) {
            fault(round,
                  fmt::format("the game ended by itself with {}:\n{}", *child.exited, LogTail(logPath)));
        }

        Wealth previous = base;
        for (const Wealth& wealth : journal.commits) {
            const std::string what = CommitFault(previous, wealth);
            if (!what.empty()) fault(round, what);
            previous = wealth;
        }

        Wealth saved;
        if (!ReadSave(savePath, saved, error)) {
            fault(round, fmt::format("the save is damaged after the kill: {}", error));
            // The next start moves it aside and goes on from the backup.
            base = Wealth(std::size(kWealthKeys));
            continue;
        }
        if (!IsCommittedState(saved, base, journal.commits)) {
            fault(round, "the save holds neither the last commit begun nor the one before it");
        }
        if (child.exited && *child.exited == 0) {
            // The bot played the campaign through: start it again from nothing.
            ++campaignsDone;
            RemoveSave(savePath);
            saved = Wealth(std::size(kWealthKeys));
            if (options.strong) {
                base = saved;
                if (!makeStrong()) return 1;
                continue;
            }
        } else if (!child.exited) {
            ++killsByScene[journal.scene.empty() ? "(starting)" : journal.scene];
            if (!journal.commitSteps.empty() &&
                journal.lastStep - journal.commitSteps.back() <= kAmidChangeSteps)
                ++amidChange;
        }
        base = std::move(saved);
    }

    // The start after the last kill, played on to the end of its time.
    ChildResult last = RunChild(savePath, base, options.seed * 100003, clock, kLastPlayMinutes, std::nullopt,
                                std::nullopt, options.dataDir, logPath, childTemporary);
    if (last.exited != 0) {
        fault(options.kills + 1, fmt::format("the start after the last kill failed ({}):\n{}",
                                             last.exited.value_or(-1), LogTail(logPath)));
    }

    std::string scenes;
    for (const auto& [scene, count] : killsByScene) scenes += fmt::format("{} {}, ", scene, count);
    if (!scenes.empty()) scenes.resize(scenes.size() - 2);
    out << fmt::format(
        "{} kills ({}); {} aimed at a change of money or goods, {} within {} steps of one; "
        "{} steps ({:.1f} h of game time), {} commits of wealth checked; {} campaigns played "
        "through; {} faults\n",
        options.kills, scenes, aimed, amidChange, kAmidChangeSteps, steps, double(steps) / 60 / 3600, commits,
        campaignsDone, faults);
    return faults == 0 ? 0 : 1;
}

}  // namespace lab
