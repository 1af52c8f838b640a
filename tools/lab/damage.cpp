#include "damage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "campaign.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_file.h"
#include "foundation/json/json_utility_plus.h"
#include "game_play_host.h"
#include "log_capture.h"
#include "monkey.h"
#include "play_host.h"
#include "play_runner.h"
#include "play_script.h"
#include "profile/common/common_inventory.h"
#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "temporary_folder.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "save.db";
// The files of a save that a case may damage, and the shared-memory index that goes with them.
constexpr const char* kDamageable[] = {"", "-wal", ".bak"};
constexpr const char* kCopied[] = {"", "-wal", "-shm", ".bak"};

// The base save: a campaign of this many game minutes, killed; then a second start, killed
// after a little more play, so that its backup holds the played save and its log the rest.
constexpr long kBaseSteps = 12 * 60 * 60;
constexpr long kBaseMoreSteps = 2 * 60 * 60;
// Game time that the monkey plays on each damaged save, and most actions it takes there.
constexpr double kCaseSeconds = 20;
constexpr int kCaseActions = 20 * 60;
constexpr double kStepSeconds = 1.0 / 60;
// Most bytes hurt by one flip, and most characters of a garbage value.
constexpr int kMostFlips = 8;
constexpr int kMostGarbage = 24;
// The share of value cases that damage one owned record.
constexpr float kDamagedRecordShare = 0.2f;
// A huge text for a text row, in characters.
constexpr size_t kHugeTextLength = 200'000;
// Failures and other errors printed in full.
constexpr int kShown = 20;

bool ReadFile(const fs::path& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), {});
    return true;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file);
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            plain += text[++i] == 'n' ? '\n' : text[i];
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// Runs `body` in a child process with its output in `logPath`; its exit code, or 128 plus the
// signal that ended it.
template <class F>
int InChild(const fs::path& logPath, F&& body) {
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            ::close(log);
        }
        int code = 1;
        try {
            code = body();
        } catch (const std::exception& error) {
            std::cerr << "threw: " << error.what() << "\n";
        }
        std::cout.flush();
        std::cerr.flush();
        // No destructors of the parent's state: this is a copy of it.
        ::_exit(code);
    }
    if (child < 0) return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Plays the campaign on the save and kills the child after `steps`, before that step commits.
bool PlayAndKill(const fs::path& save, uint64_t seed, int64_t startMicros, long steps,
                 const std::string& dataDir, const fs::path& logPath) {
    const int code = InChild(logPath, [&] {
        // The play's own temporary folder, which the kill leaves behind, goes into the work folder.
        ::setenv("TMPDIR", save.parent_path().parent_path().c_str(), 1);
        CampaignOptions campaign;
        campaign.savePath = save.string();
        campaign.seed = seed;
        campaign.startUtcMicros = startMicros;
        campaign.dataDir = dataDir;
        long step = 0;
        campaign.beforeCommit = [&step, steps](engine::World&, const engine::PreferenceStore&) {
            if (++step >= steps) ::kill(::getpid(), SIGKILL);
        };
        return RunCampaign(campaign, std::cout, std::cerr);
    });
    return code == 128 + SIGKILL;
}

const char* HarmName(ByteHarm harm) {
    constexpr const char* kNames[] = {"flipped bits", "cut", "zeroed range", "overwritten range"};
    return kNames[int(harm)];
}

const char* HarmName(ValueHarm harm) {
    constexpr const char* kNames[] = {"garbage",      "wrong type", "truncated JSON",
                                      "huge numbers", "negative",   "damaged record"};
    return kNames[int(harm)];
}

bool ParsesAsJson(const std::string& text) {
    try {
        game::JsonUtilityPlus::ToObject(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string GarbageText(engine::Random& random) {
    constexpr std::string_view kCharacters = "abcxyzQ{}[]\":,.-+!#%&*\\ 09";
    // A leading character that no number or JSON starts with, so that the text never parses.
    std::string text = "~";
    const int length = random.Range(1, kMostGarbage + 1);
    for (int i = 0; i < length; ++i) text += kCharacters[size_t(random.Range(0, int(kCharacters.size())))];
    return text;
}

// One damaged value: what is stored and whether its reader must refuse it (and log it).
struct ValueCase {
    std::string key;
    game::SavedKind kind = game::SavedKind::Text;
    // A row of the save's lists, which the child reads through its accessor; otherwise a key
    // of the played save that no list names (a record saved whole, a hero's cool-down), which
    // only the monkey's play may read.
    bool listed = true;
    ValueHarm harm = ValueHarm::Garbage;
    engine::StoreValue stored;
    bool refused = false;
    // What the log must show beside the key when it is not the whole stored text.
    std::string logged;
};

// The owned things whose records hold numbers that their readers parse: the row, and the
// member of a record that a damaged record makes a text (none: the record is itself a count).
struct RecordMember {
    std::string_view key;
    std::string_view member;
};
constexpr RecordMember kRecordMembers[] = {
    {game::GameDataManager::PlayerEquipData.key, "EquipId"},
    {game::GameDataManager::PlayerEquipData.key, "EquipLvl"},
    {game::GameDataManager::PlayerRelicBagData.key, "RelicID"},
    {game::GameDataManager::PlayerRelicBagData.key, "Level"},
    {game::GameDataManager::PlayerRoles.key, "Level"},
    {game::GameDataManager::PlayerItems.key, ""},
    {game::GameDataManager::PlayerHeroFragments.key, ""},
};

// One record of `current` (a whole row's JSON) with `member` made the text `bad`: an owned
// record when there is one, else a record added beside the others.
std::string DamageOneRecord(const std::string& current, std::string_view member, const std::string& bad,
                            engine::Random& random) {
    game::JsonPtr map;
    try {
        map = game::JsonUtilityPlus::ToObject(current);
    } catch (const std::exception&) {
    }
    if (!map || !map->IsObject()) map = game::JsonValue::Object();
    std::vector<std::string> records;
    for (const std::string& key : map->GetKeys())
        if (member.empty() || map->Get(key)->IsObject()) records.push_back(key);
    const std::string key =
        records.empty() ? std::string("lab_damaged") : records[size_t(random.Range(0, int(records.size())))];
    if (member.empty()) {
        map->Add(key, game::JsonHeld(std::string_view(bad)));
    } else {
        game::JsonPtr record = map->Get(key);
        if (!record->IsObject()) record = game::JsonValue::Object();
        record->Add(member, game::JsonHeld(std::string_view(bad)));
        map->Add(key, record);
    }
    return game::JsonUtilityPlus::ToString(map);
}

std::string StoredText(const engine::StoreValue& value) {
    if (const int32_t* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const float* number = std::get_if<float>(&value)) return fmt::format("{}", *number);
    return std::get<std::string>(value);
}

ValueCase MakeValueCase(const std::vector<std::pair<std::string, engine::StoreValue>>& values,
                        engine::Random& random) {
    std::vector<const game::SavedRow*> rows;
    for (const auto& list : game::GameDataManager::AllSavedRows)
        for (const game::SavedRow& row : list) rows.push_back(&row);
    std::set<std::string_view> listedKeys;
    for (const game::SavedRow* row : rows) listedKeys.insert(row->key);
    std::vector<const std::pair<std::string, engine::StoreValue>*> unlisted;
    for (const auto& entry : values)
        if (!listedKeys.count(entry.first) && !std::holds_alternative<float>(entry.second))
            unlisted.push_back(&entry);

    ValueCase made;
    if (random.Value() < kDamagedRecordShare) {
        const RecordMember& target = kRecordMembers[size_t(random.Range(0, int(std::size(kRecordMembers))))];
        made.key = std::string(target.key);
        made.kind = game::SavedKind::Json;
        made.harm = ValueHarm::DamagedRecord;
        made.logged = fmt::format("ten{}", random.Range(0, 1000));
        std::string current;
        for (const auto& [key, value] : values)
            if (key == made.key && std::holds_alternative<std::string>(value))
                current = std::get<std::string>(value);
        made.stored = DamageOneRecord(current, target.member, made.logged, random);
        made.refused = true;
        return made;
    }
    if (unlisted.empty() || random.Value() < 0.75f) {
        const game::SavedRow& row = *rows[size_t(random.Range(0, int(rows.size())))];
        made.key = std::string(row.key);
        made.kind = row.kind;
    } else {
        const auto& [key, value] = *unlisted[size_t(random.Range(0, int(unlisted.size())))];
        made.key = key;
        made.listed = false;
        const std::string* text = std::get_if<std::string>(&value);
        made.kind = !text ? game::SavedKind::Int
                    : !text->empty() && (text->front() == '{' || text->front() == '[')
                        ? game::SavedKind::Json
                        : game::SavedKind::Text;
    }
    const game::SavedKind kind = made.kind;
    std::string current;
    for (const auto& [key, value] : values)
        if (key == made.key && std::holds_alternative<std::string>(value))
            current = std::get<std::string>(value);
    if (current.empty() && kind == game::SavedKind::Json) current = "{\"a\": 1, \"b\": [2, 3]}";

    made.harm = ValueHarm(random.Range(0, 5));
    if (made.harm == ValueHarm::TruncatedJson && kind != game::SavedKind::Json)
        made.harm = ValueHarm::Garbage;
    const bool number = kind == game::SavedKind::Int || kind == game::SavedKind::Float;
    switch (made.harm) {
        case ValueHarm::Garbage:
            made.stored = GarbageText(random);
            // A plain text row takes any text.
            made.refused = kind != game::SavedKind::Text;
            break;
        case ValueHarm::WrongType:
            made.stored = number ? engine::StoreValue(std::string("12")) : engine::StoreValue(int32_t(12));
            made.refused = true;
            break;
        case ValueHarm::TruncatedJson: {
            const size_t keep = current.size() < 2 ? 1 : size_t(random.Range(1, int(current.size())));
            made.stored = current.substr(0, keep);
            made.refused = !ParsesAsJson(current.substr(0, keep));
            break;
        }
        case ValueHarm::Huge:
        case ValueHarm::Negative: {
            const bool negative = made.harm == ValueHarm::Negative;
            if (kind == game::SavedKind::Int) {
                made.stored = negative ? int32_t(-random.Range(1, 1'000'000))
                                       : (random.Value() < 0.5f ? std::numeric_limits<int32_t>::max()
                                                                : std::numeric_limits<int32_t>::min());
            } else if (kind == game::SavedKind::Float) {
                made.stored = negative ? -1e9f : std::numeric_limits<float>::max();
            } else if (kind == game::SavedKind::Long) {
                made.stored = std::string(negative ? "-5" : "9223372036854775807");
            } else if (!negative && kind == game::SavedKind::Text && random.Value() < 0.3f) {
                made.stored = std::string(kHugeTextLength, 'W');
            } else {
                made.stored = HarmNumbers(current, negative);
            }
            break;
        }
        case ValueHarm::DamagedRecord:
            // Made above, before a row is drawn.
            break;
    }
    // A key that no list names may lie unread for the whole play: nothing says it must be logged.
    if (!made.listed) made.refused = false;
    return made;
}

// Every owned piece, relic, hero, item and hero fragment through the game's own readers.
void ReadOwnedThings() {
    namespace GDM = game::GameDataManager;
    const auto keys = [](const game::TextPref& pref) {
        const game::JsonPtr map = game::ReadSavedJson(pref.key, pref.fallback);
        return map && map->IsObject() ? map->GetKeys() : std::vector<std::string>{};
    };
    const game::JsonPtr equipment =
        game::ReadSavedJson(GDM::PlayerEquipData.key, GDM::PlayerEquipData.fallback);
    for (const std::string& key : keys(GDM::PlayerEquipData)) game::EquipInfo::Create(equipment->Get(key));
    const game::JsonPtr relics =
        game::ReadSavedJson(GDM::PlayerRelicBagData.key, GDM::PlayerRelicBagData.fallback);
    for (const std::string& key : keys(GDM::PlayerRelicBagData)) game::RelicInfo::Create(relics->Get(key));
    for (const std::string& key : keys(GDM::PlayerRoles)) game::CommonFunction::GetRoleMsgFromID(key);
    for (const std::string& key : keys(GDM::PlayerItems)) game::CommonFunction::GetPlayerItemCount(key);
    for (const std::string& key : keys(GDM::PlayerHeroFragments))
        game::CommonFunction::GetHeroFragmentNum(key);
}

// What the child saw of a start on the damaged save.
struct Outcome {
    int code = 0;
    engine::StoreNoticeKind notice = engine::StoreNoticeKind::None;
    engine::StoreNoticeKind again = engine::StoreNoticeKind::None;
    bool started = false;
    // The damaged value was still under its key when the rows were read.
    bool kept = false;
    // The damaged row reads the same whatever its value.
    bool unread = false;
    std::vector<std::pair<engine::log::Level, std::string>> log;
};

// The child's side: start the game on the save, let the monkey play, read every row, close,
// and start the store once more.
int PlayDamaged(const fs::path& save, const std::optional<ValueCase>& value, uint64_t seed,
                int64_t startMicros, const std::string& dataDir, const fs::path& resultPath) {
    std::vector<std::pair<engine::log::Level, std::string>> log;
    const int sink = engine::log::AddSink([&log](engine::log::Level level, std::string_view message) {
        if (level >= engine::log::Level::Warning) log.emplace_back(level, std::string(message));
    });
    std::ofstream result(resultPath);
    {
        engine::StoreOpenResult opened = engine::PreferenceStore::Open({.path = save.string()});
        result << "notice " << int(opened.notice.kind) << "\n";
        if (!opened.store) return 1;
        PlayEnvironment environment;
        environment.clock = std::make_shared<engine::ManualClock>(startMicros);
        environment.seed = seed;
        environment.store = opened.store.get();
        environment.dataDir = dataDir;
        {
            GamePlayHost host;
            const bool started = host.Start(environment);
            result << "started " << (started ? 1 : 0) << "\n";
            if (started) {
                // The monkey's taps, drags and keys, on the one start that the case is about.
                // What the game logs of the damage goes to the sink above, so the runner's own
                // stop at a logged error only ends the line in play.
                std::ostringstream quiet;
                PlayRunner runner(host, environment, "damage", quiet, nullptr);
                Monkey monkey(seed);
                std::string reason;
                for (int action = 0; action < kCaseActions && runner.Seconds() < kCaseSeconds; ++action) {
                    std::vector<std::string> lines = monkey.Next(runner);
                    lines.insert(lines.begin(), monkey.Pause());
                    for (const std::string& line : lines) {
                        PlayScript parsed;
                        if (line.starts_with("restart") || line.starts_with("clock") ||
                            !ParsePlayScript(line, "damage", parsed, reason) || parsed.steps.empty())
                            continue;
                        runner.Step(parsed.steps.front(), reason);
                    }
                }
                // Every row as the game reads it, also those that the monkey did not reach, and
                // every owned thing as the game models it.
                for (const auto& list : game::GameDataManager::AllSavedRows)
                    for (const game::SavedRow& row : list) row.read();
                ReadOwnedThings();
                // Whether the damaged value outlived the reads, or the game wrote over it first (as
                // the lobby does with some flags at every start, and a daily count on a new day).
                if (value) {
                    const engine::StoreValue* held = opened.store->Find(value->key);
                    result << "kept " << (held && engine::SameStoreValue(*held, value->stored) ? 1 : 0)
                           << "\n";
                    // A switch that reads the same whatever is stored never reads its value.
                    for (const auto& list : game::GameDataManager::AllSavedRows)
                        for (const game::SavedRow& row : list) {
                            if (row.key != value->key || row.kind != game::SavedKind::Int) continue;
                            opened.store->SetInt(row.key, 0);
                            const std::string asZero = row.read();
                            opened.store->SetInt(row.key, 1);
                            if (row.read() == asZero) result << "unread 1\n";
                        }
                }
            }
        }
    }
    engine::StoreOpenResult again = engine::PreferenceStore::Open({.path = save.string()});
    result << "again " << int(again.notice.kind) << "\n";
    again.store.reset();
    engine::log::RemoveSink(sink);
    for (const auto& [level, message] : log) result << "log " << int(level) << " " << Escape(message) << "\n";
    return 0;
}

Outcome ReadOutcome(const fs::path& path, int code) {
    Outcome outcome;
    outcome.code = code;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string what;
        int number = 0;
        words >> what >> number;
        if (what == "notice") outcome.notice = engine::StoreNoticeKind(number);
        if (what == "again") outcome.again = engine::StoreNoticeKind(number);
        if (what == "started") outcome.started = number == 1;
        if (what == "kept") outcome.kept = number == 1;
        if (what == "unread") outcome.unread = number == 1;
        if (what == "log") {
            std::string rest;
            std::getline(words, rest);
            outcome.log.emplace_back(engine::log::Level(number),
                                     Unescape(rest.empty() ? rest : rest.substr(1)));
        }
    }
    return outcome;
}

// The file that the store moved aside, as `suffix` names its part ("" or "-wal").
std::optional<fs::path> MovedAside(const fs::path& folder, std::string_view suffix) {
    const std::string prefix = std::string(kSaveName) + ".damaged-";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const bool isLog = name.ends_with("-wal");
        if (isLog == !suffix.empty()) return entry.path();
    }
    return std::nullopt;
}

}  // namespace

void HarmBytes(std::string& bytes, ByteHarm harm, engine::Random& random) {
    if (bytes.empty()) return;
    const int size = int(std::min<size_t>(bytes.size(), std::numeric_limits<int>::max()));
    switch (harm) {
        case ByteHarm::FlipBits: {
            const int flips = random.Range(1, kMostFlips + 1);
            for (int i = 0; i < flips; ++i) {
                const size_t at = size_t(random.Range(0, size));
                const int mask = random.Range(1, 256);
                bytes[at] = char(uint8_t(bytes[at]) ^ uint8_t(mask));
            }
            return;
        }
        case ByteHarm::Cut:
            bytes.resize(size_t(random.Range(0, size)));
            return;
        case ByteHarm::Zero:
        case ByteHarm::Overwrite: {
            const size_t from = size_t(random.Range(0, size));
            const size_t length = size_t(random.Range(1, std::max(2, size / 2)));
            const size_t to = std::min(bytes.size(), from + length);
            bool changed = false;
            for (size_t i = from; i < to; ++i) {
                const char was = bytes[i];
                bytes[i] = harm == ByteHarm::Zero ? '\0' : char(random.Range(0, 256));
                changed = changed || bytes[i] != was;
            }
            // A range that already held zeros: flip one byte of it, so that something changed.
            if (!changed) bytes[from] = char(uint8_t(bytes[from]) ^ 0xff);
            return;
        }
    }
}

std::string HarmNumbers(const std::string& text, bool negative) {
    std::string harmed;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            harmed += text[i++];
            continue;
        }
        // A number not inside a word or a text's key is a value: skip digits glued to letters.
        const bool inWord =
            i > 0 && (std::isalpha(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_');
        size_t end = i;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
            ++end;
        if (inWord) {
            harmed.append(text, i, end - i);
        } else if (negative) {
            if (harmed.empty() || harmed.back() != '-') harmed += '-';
            harmed.append(text, i, end - i);
        } else {
            harmed += "99999999999999999999";
        }
        i = end;
    }
    return harmed;
}

int RunDamage(const DamageOptions& options, std::ostream& out, std::ostream& err) {
    TemporaryFolder work("lab-damage");
    if (work.Path().empty()) {
        err << "lab damage: cannot make a work folder\n";
        return 1;
    }
    const fs::path baseFolder = work.Path() / "base", caseFolder = work.Path() / "case";
    const fs::path logPath = work.Path() / "child.log", resultPath = work.Path() / "result.txt";
    fs::create_directories(baseFolder);
    const int64_t start = options.startUtcMicros.value_or(engine::SystemClock().UtcMicros());
    // The played save that every case damages.
    if (!PlayAndKill(baseFolder / kSaveName, options.seed, start, kBaseSteps, options.dataDir, logPath) ||
        !PlayAndKill(baseFolder / kSaveName, options.seed + 1, start + kBaseSteps * 1'000'000 / 60,
                     kBaseMoreSteps, options.dataDir, logPath)) {
        err << "lab damage: the base save could not be played:\n" << LogTail(logPath);
        return 1;
    }
    // The same save closed cleanly: no log beside it, every commit in the file itself.
    const fs::path closedFolder = work.Path() / "closed";
    fs::create_directories(closedFolder);
    for (const char* suffix : kCopied) {
        const fs::path from = baseFolder / (std::string(kSaveName) + suffix);
        if (fs::exists(from)) fs::copy_file(from, closedFolder / from.filename());
    }
    engine::SaveFile::Open((closedFolder / kSaveName).string()).file.reset();

    int failures = 0, logged = 0, rewritten = 0, unread = 0, withOtherErrors = 0;
    std::map<std::string, int> byHarm;
    // Damaged files by name, as the store found them damaged or not.
    std::map<std::string, int> noticedIn, unnoticedIn;
    std::map<std::string, int> otherErrors;
    auto fail = [&](int number, const std::string& what, const std::string& detail) {
        if (++failures <= kShown) err << fmt::format("lab damage: case {} ({}): {}\n", number, what, detail);
    };
    const int first = options.only.value_or(1), last = options.only.value_or(options.cases);
    for (int number = first; number <= last; ++number) {
        engine::Random random(options.seed * 1'000'003 + uint64_t(number));
        std::error_code ignored;
        fs::remove_all(caseFolder, ignored);
        fs::create_directories(caseFolder);
        // Half the cases start from the killed game's files, half from the closed one's.
        const bool killed = random.Value() < 0.5f;
        for (const char* suffix : kCopied) {
            const fs::path from = (killed ? baseFolder : closedFolder) / (std::string(kSaveName) + suffix);
            if (fs::exists(from)) fs::copy_file(from, caseFolder / from.filename());
        }
        const fs::path save = caseFolder / kSaveName;

        std::string what;
        std::string damagedSuffix, damagedBytes;
        std::optional<ValueCase> value;
        if (random.Value() < 0.5f) {
            std::vector<const char*> present;
            for (const char* suffix : kDamageable)
                if (fs::exists(caseFolder / (std::string(kSaveName) + suffix))) present.push_back(suffix);
            damagedSuffix = present[size_t(random.Range(0, int(present.size())))];
            const ByteHarm harm = ByteHarm(random.Range(0, 4));
            const fs::path file = caseFolder / (std::string(kSaveName) + damagedSuffix);
            ReadFile(file, damagedBytes);
            HarmBytes(damagedBytes, harm, random);
            WriteFile(file, damagedBytes);
            what = fmt::format("{}{}{}: {}", kSaveName, damagedSuffix, killed ? " of a killed game" : "",
                               HarmName(harm));
        } else {
            engine::SaveFile::Opened opened = engine::SaveFile::Open(save.string());
            if (opened.status != engine::SaveFile::Status::Ok) {
                err << "lab damage: the base save does not open: " << opened.error << "\n";
                return 1;
            }
            value = MakeValueCase(opened.values, random);
            if (!opened.file->Begin() || !opened.file->Put(value->key, value->stored) ||
                !opened.file->End()) {
                err << "lab damage: cannot write the damaged value: " << opened.file->Error() << "\n";
                return 1;
            }
            what = fmt::format("\"{}\"{}: {}", value->key, value->listed ? "" : " (in no list)",
                               HarmName(value->harm));
        }
        ++byHarm[what.substr(what.find(": ") + 2)];

        const uint64_t seed = options.seed + uint64_t(number);
        const int code = InChild(
            logPath, [&] { return PlayDamaged(save, value, seed, start, options.dataDir, resultPath); });
        const Outcome outcome = ReadOutcome(resultPath, code);

        if (code != 0) fail(number, what, fmt::format("the game ended with {}:\n{}", code, LogTail(logPath)));
        if (code == 0 && !outcome.started) fail(number, what, "the game did not start:\n" + LogTail(logPath));
        if (code == 0 && outcome.again != engine::StoreNoticeKind::None)
            fail(number, what,
                 fmt::format("the next start found the save to mend again ({})", int(outcome.again)));
        const bool repaired = outcome.notice == engine::StoreNoticeKind::Restored ||
                              outcome.notice == engine::StoreNoticeKind::StartedAfresh;
        if (!value) {
            ++(repaired ? noticedIn : unnoticedIn)[std::string(kSaveName) + damagedSuffix];
            if (repaired) {
                const std::optional<fs::path> moved = MovedAside(caseFolder, damagedSuffix);
                std::string kept;
                if (damagedSuffix == ".bak") {
                    // The backup is only read when the save itself is damaged.
                } else if (!moved) {
                    // A cut may leave a log of no frames, which SQLite drops: nothing to keep.
                    if (!(damagedSuffix == "-wal" && damagedBytes.empty()))
                        fail(number, what, "the damaged file was not kept aside");
                } else if (!ReadFile(*moved, kept) || kept != damagedBytes) {
                    fail(number, what,
                         fmt::format("{} is not the file as it was damaged", moved->filename().string()));
                }
            }
            if (outcome.notice != engine::StoreNoticeKind::NotSaving) {
                const engine::SaveFile::Opened backup =
                    engine::SaveFile::Open((caseFolder / (std::string(kSaveName) + ".bak")).string(), true);
                if (backup.status != engine::SaveFile::Status::Ok)
                    fail(number, what, "the backup is not a whole save after the start: " + backup.error);
            }
        } else if (value->refused && outcome.unread) {
            ++unread;
        } else if (value->refused && !outcome.kept) {
            ++rewritten;
        } else if (value->refused) {
            const std::string text = value->logged.empty() ? StoredText(value->stored) : value->logged;
            const bool found = std::any_of(outcome.log.begin(), outcome.log.end(), [&](const auto& line) {
                return line.second.find(value->key) != std::string::npos &&
                       line.second.find(text) != std::string::npos;
            });
            if (found) {
                ++logged;
            } else {
                fail(number, what,
                     fmt::format("no log line names the key with its text \"{}\"", Escape(text)));
            }
        }

        // Errors beyond the damage's own report: shown once each for a look, not failed.
        bool other = false;
        for (const auto& [level, message] : outcome.log) {
            if (level != engine::log::Level::Error) continue;
            const bool ownReport = message.find("is damaged") != std::string::npos ||
                                   message.find("cannot open the save") != std::string::npos;
            if (ownReport) continue;
            other = true;
            if (otherErrors[message]++ == 0 && int(otherErrors.size()) <= kShown)
                out << fmt::format("case {} ({}): also logged: {}\n", number, what, message.substr(0, 300));
        }
        if (other) ++withOtherErrors;
        if (options.only) {
            // One case asked for: all that the game said of it.
            out << fmt::format("case {} ({}): the store's notice {}, started {}, next start's notice {}\n",
                               number, what, int(outcome.notice), outcome.started, int(outcome.again));
            for (const auto& [level, message] : outcome.log) out << "  " << message.substr(0, 300) << "\n";
        }
    }

    std::string harms;
    for (const auto& [harm, count] : byHarm) harms += fmt::format("{} {}, ", harm, count);
    if (!harms.empty()) harms.resize(harms.size() - 2);
    auto counts = [](const std::map<std::string, int>& byName) {
        std::string text;
        for (const auto& [name, count] : byName)
            text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, count);
        return text.empty() ? std::string("none") : text;
    };
    out << fmt::format(
        "{} cases ({}); damaged files moved aside and mended: {}; unnoticed: {}; refused values: {} "
        "logged, {} written over before any read, {} of rows that never read it; {} cases with other errors; "
        "{} failures\n",
        last - first + 1, harms, counts(noticedIn), counts(unnoticedIn), logged, rewritten, unread,
        withOtherErrors, failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace lab
