#include "monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "engine/core/calendar.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "foundation/json/json_utility_plus.h"
#include "game_play_host.h"
#include "play.h"
#include "play_runner.h"
#include "play_script.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "save_setup.h"
#include "ui_probe.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

// The keys it holds: the game's stick keys, and a few that the game does not use.
constexpr const char* kKeys[] = {"w",    "a",     "s",     "d",      "up",    "down",
                                 "left", "right", "space", "escape", "return"};
// Seconds of pause before an action, and of a drag's or a key's length.
constexpr float kMinPause = 0.07f, kMaxPause = 0.7f;
constexpr float kMinHold = 0.1f, kMaxHold = 1.5f;
// How far the wall clock jumps: an energy point, half an hour, an hour, a night, a day, a
// long weekend.
constexpr double kClockJumps[] = {360, 1800, 3600, 8 * 3600, 86400, 3 * 86400};
// Game seconds that the game may show nothing to press and no running fight (a loading
// screen, a sliding page) before the screen counts as a dead end.
constexpr double kNoWayOnSeconds = 30;

// The save's currencies and counts, which never go below zero.
constexpr std::string_view kBalanceKeys[] = {
    "GameData_PlayerGD",
    "GameData_PlayerCT",
    "GameData_PlayerEXP",
    "Energy",
    "EnergyAd",
    "PrefKey_EnergyDiamondCount",
    "GameDataReviveCardNum",
    "ChestKey_1",
    "ChestKey_2",
    "DiamondChestCount",
    "PrefKey_GoldChestCount",
    "PrefKey_ItemChestCount",
    "PrefKey_ExpChestCount",
    "FreeGoldChestCount",
    "PrefKey_FreeBigChestCount",
    "EpicChestCount",
    "GameDataPlayerAdsRewardCount",
    "PrefKey_FightLotteryNineCount",
    "PrefKey_DailyFastLevelRewardCount",
    "PrefKey_DailyFastLevelRewardAdsMax",
    "TimerTaskExtraAdsMax",
    "EndlessCount",
    "PrefKey_EndlessDailyFreeCount",
    "PrefKey_DailyTaskBonus_StarNum",
    "GameData_PlayerRecordsCount",
};
// Maps from an id to a count owned.
constexpr std::string_view kCountMaps[] = {"PlayerItems", "PrefKey_PlayerHeroFragments"};
// Maps from a unique id to a thing owned.
constexpr std::string_view kOwnedMaps[] = {"GameDataPlayerEquipData", "PrefKey_PlayerRelicBagData",
                                           "PrefKey_PlayerRoles"};

const game::SavedRow* SavedRowOf(std::string_view key) {
    for (const auto& rows : game::GameDataManager::AllSavedRows)
        for (const game::SavedRow& row : rows)
            if (row.key == key) return &row;
    return nullptr;
}

std::optional<int64_t> ReadWhole(std::string_view text) {
    int64_t value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The members of a stored JSON object; none when the text is no object.
game::JsonPtr ReadMap(const engine::PreferenceStore& store, std::string_view key) {
    try {
        game::JsonPtr map = game::JsonUtilityPlus::ToObject(store.GetString(key));
        if (map && map->GetValueType() == game::JsonValueType::Object) return map;
    } catch (const std::exception&) {
    }
    return nullptr;
}

bool TakesPresses(const engine::GameObject& object) {
    return object.GetComponent<engine::PointerClickHandler>() ||
           object.GetComponent<engine::PointerDownHandler>();
}

// Where a press reaches an object that takes presses: its path, and a point of its rectangle
// that the hit test gives to it, its centre when that does.
struct Press {
    std::string path;
    engine::Vec2 at;
    bool atCentre = false;
};

// Points across a rectangle, tried when its centre is covered (a dimmed backdrop round a
// panel).
constexpr int kPressGrid = 5;

bool Reaches(engine::World& world, const engine::GameObject& object, engine::Vec2 at) {
    if (at.x < 0 || at.y < 0 || at.x > float(engine::kScreenWidth) || at.y > float(engine::kScreenHeight))
        return false;
    const engine::GameObject* hit = HitAt(world, at);
    return hit && (hit == &object || hit->Transform().IsChildOf(object.Transform()));
}

// With `grid`, also the objects whose centre is covered, at the first point of the grid that
// reaches them.
std::vector<Press> PressesOf(engine::World& world, bool grid) {
    std::vector<Press> found;
    VisitActive(world, [&](engine::GameObject& object) {
        if (!TakesPresses(object)) return;
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (!rect) return;
        const engine::Rect area = rect->WorldRect();
        if (Reaches(world, object, area.Center())) {
            found.push_back({object.Transform().Path(), area.Center(), true});
            return;
        }
        if (!grid) return;
        for (int row = 0; row < kPressGrid; ++row) {
            for (int column = 0; column < kPressGrid; ++column) {
                const engine::Vec2 at{area.x + area.width * (float(column) + 0.5f) / kPressGrid,
                                      area.y + area.height * (float(row) + 0.5f) / kPressGrid};
                if (!Reaches(world, object, at)) continue;
                found.push_back({object.Transform().Path(), at, false});
                return;
            }
        }
    });
    return found;
}

// Where presses reach; the objects whose centre is covered only when no centre is free (the
// grid costs 25 hit tests an object).
std::vector<Press> Presses(engine::World& world) {
    std::vector<Press> found = PressesOf(world, false);
    return found.empty() ? PressesOf(world, true) : found;
}

// How often a button that leads back (a close, cancel, back or home button) is drawn again.
constexpr float kRedrawBack = 0.75f;

bool LeadsBack(std::string_view path) {
    std::string name(path.substr(path.rfind('/') + 1));
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::string_view kBack[] = {"close", "cancel", "back", "return", "home", "bgmask"};
    return std::any_of(std::begin(kBack), std::end(kBack),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

// Whether a script's `tap PATH` presses that path: one word, and not a view's field.
bool IsScriptName(std::string_view path) {
    if (path.find_first_of(" \t") != std::string_view::npos) return false;
    return path.find('/') != std::string_view::npos || path.find('.') == std::string_view::npos;
}

// Moves what the world's inventory functions took into `into`, and clears it there.
void CollectTaken(engine::World& world, std::map<std::string, int64_t, std::less<>>& into) {
    game::InventoryCache* cache = world.Find<game::InventoryCache>();
    if (!cache) return;
    for (const auto& [name, count] : cache->taken) into[name] += count;
    cache->taken.clear();
}

std::string DateText(int64_t utcMicros) {
    const engine::DateTime moment = engine::DateTime::FromUnixSeconds(utcMicros / 1'000'000);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", moment.Year(), moment.Month(), moment.Day(),
                       moment.Hour(), moment.Minute(), moment.Second());
}

int64_t NowWholeSeconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() * 1'000'000;
}

}  // namespace

Holdings ReadHoldings(const engine::PreferenceStore& store) {
    Holdings holdings;
    for (std::string_view key : kBalanceKeys) {
        const game::SavedRow* row = SavedRowOf(key);
        // A long is kept as its text; the others are integers.
        const bool isText = row && row->kind == game::SavedKind::Long;
        const std::optional<int64_t> value =
            isText ? ReadWhole(store.GetString(key, "0")) : std::optional<int64_t>(store.GetInt(key, 0));
        if (value) holdings.balances[std::string(key)] = *value;
    }
    for (std::string_view key : kCountMaps) {
        const game::JsonPtr map = ReadMap(store, key);
        if (!map) continue;
        for (const std::string& id : map->GetKeys()) {
            const std::string name = fmt::format("{}/{}", key, id);
            const std::optional<int64_t> count = ReadWhole(map->Get(id)->ToString());
            holdings.balances[name] = count.value_or(0);
            holdings.owned[name] = count.value_or(0);
        }
    }
    for (std::string_view key : kOwnedMaps) {
        const game::JsonPtr map = ReadMap(store, key);
        if (!map) continue;
        for (const std::string& id : map->GetKeys()) holdings.owned[fmt::format("{}/{}", key, id)] = 1;
    }
    return holdings;
}

std::vector<std::string> HoldingFaults(const Holdings& before, const Holdings& after,
                                       const std::map<std::string, int64_t, std::less<>>& taken) {
    std::vector<std::string> faults;
    for (const auto& [name, value] : after.balances)
        if (value < 0) faults.push_back(fmt::format("{} is {}", name, value));
    for (const auto& [name, had] : before.owned) {
        const auto kept = after.owned.find(name);
        const int64_t has = kept == after.owned.end() ? 0 : kept->second;
        const auto took = taken.find(name);
        const int64_t spent = took == taken.end() ? 0 : took->second;
        if (has >= had - spent) continue;
        faults.push_back(
            spent > 0 ? fmt::format("{} fell from {} to {}, and the game took {}", name, had, has, spent)
                      : fmt::format("{} fell from {} to {}, and the game took nothing", name, had, has));
    }
    return faults;
}

bool HasWayOn(PlayRunner& runner) {
    engine::World& world = runner.Host().World();
    const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
    if (hero && !hero->HasDead && world.Time().timeScale > 0) return true;
    return !Presses(world).empty();
}

std::vector<std::string> Monkey::Tap(PlayRunner& runner, bool twice) {
    const std::vector<Press> presses = Presses(runner.Host().World());
    if (presses.empty()) return {};
    // Buttons that lead back are drawn less, so that it goes deeper into the windows.
    const Press* press = &presses[size_t(random_.Range(0, int(presses.size())))];
    if (LeadsBack(press->path) && random_.Value() < kRedrawBack)
        press = &presses[size_t(random_.Range(0, int(presses.size())))];
    // A press at a point: down and up where it went down.
    const std::string atPoint =
        fmt::format("drag {0:.0f} {1:.0f} {0:.0f} {1:.0f} 0", press->at.x, press->at.y);
    std::string why;
    std::vector<std::string> lines;
    if (press->atCentre && IsScriptName(press->path) && runner.CanTap(press->path, why)) {
        lines.push_back("tap " + press->path);
    } else {
        lines.push_back("# tap " + press->path);
        lines.push_back(atPoint);
    }
    // The second press lands where the first did, whatever the first opened there.
    if (twice) lines.push_back(atPoint);
    return lines;
}

std::string Monkey::Pause() { return fmt::format("wait {:.2f}", random_.Range(kMinPause, kMaxPause)); }

std::vector<std::string> Monkey::Next(PlayRunner& runner) {
    std::vector<std::string> lines;
    const float choice = random_.Value();
    // Mostly taps, where the game waits for them; drags and keys move the hero and the lists;
    // now and then the program starts again or the clock moves on.
    if (choice < 0.02f) {
        lines.emplace_back("restart");
        ++restarts_;
        return lines;
    }
    if (choice < 0.05f) {
        lines.push_back(
            fmt::format("clock {:g}", kClockJumps[size_t(random_.Range(0, int(std::size(kClockJumps))))]));
        ++clockJumps_;
        return lines;
    }
    if (choice < 0.6f) {
        const bool twice = choice < 0.12f;
        std::vector<std::string> tap = Tap(runner, twice);
        if (!tap.empty()) {
            ++(twice ? doubleTaps_ : taps_);
            return tap;
        }
    }
    if (choice < 0.8f) {
        const float x1 = random_.Range(0.0f, float(engine::kScreenWidth));
        const float y1 = random_.Range(0.0f, float(engine::kScreenHeight));
        const float x2 = random_.Range(0.0f, float(engine::kScreenWidth));
        const float y2 = random_.Range(0.0f, float(engine::kScreenHeight));
        lines.push_back(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", x1, y1, x2, y2,
                                    random_.Range(kMinHold, kMaxHold)));
        ++drags_;
        return lines;
    }
    lines.push_back(fmt::format("key {} {:.2f}", kKeys[size_t(random_.Range(0, int(std::size(kKeys))))],
                                random_.Range(kMinHold, kMaxHold)));
    ++keys_;
    return lines;
}

std::string Monkey::Counts() const {
    return fmt::format("{} taps, {} double taps, {} drags, {} keys, {} restarts, {} clock jumps", taps_,
                       doubleTaps_, drags_, keys_, restarts_, clockJumps_);
}

int RunMonkey(const MonkeyOptions& options, std::ostream& out, std::ostream& err) {
    const int64_t start = options.startUtcMicros.value_or(NowWholeSeconds());
    const std::string saveName = options.strong             ? "strong"
                                 : options.savePath.empty() ? "new"
                                                            : options.savePath;
    const std::string dataFlag = options.dataDir.empty() ? "" : " --data " + options.dataDir;
    // First, so that a run that dies on the way still says how to repeat it.
    out << fmt::format("lab monkey --seed {} --seconds {:g} --save {} --date {}{}\n", options.seed,
                       options.seconds, saveName, DateText(start), dataFlag)
        << std::flush;

    PlaySession session;
    std::string error;
    // A given save is changed by the play: keep it as it was, for the script that repeats it.
    const fs::path startCopy = session.temporary.Path() / "start.db";
    std::error_code copyFault;
    // Its log of writes not yet folded in goes with it.
    if (!options.savePath.empty()) {
        fs::copy_file(options.savePath, startCopy, copyFault);
        if (fs::exists(options.savePath + "-wal"))
            fs::copy_file(options.savePath + "-wal", startCopy.string() + "-wal", copyFault);
    }
    if (!OpenPlaySession(options.savePath, options.seed, start, options.dataDir, session, error, err)) {
        err << "lab monkey: " << error << "\n";
        return 1;
    }
    GamePlayHost host;
    PlayRunner runner(host, session.environment, "monkey", out, nullptr);
    Monkey monkey(options.seed);

    std::vector<std::string> script;
    std::map<std::string, int64_t, std::less<>> taken;
    std::string reason;
    const auto run = [&](const std::string& line) {
        script.push_back(line);
        PlayScript parsed;
        if (!ParsePlayScript(line, "monkey", parsed, reason)) return false;
        // A comment says what the next press is for.
        if (parsed.steps.empty()) return true;
        CollectTaken(host.World(), taken);
        const bool stepped = runner.Step(parsed.steps.front(), reason);
        CollectTaken(host.World(), taken);
        return stepped;
    };

    bool ok = runner.Begin(reason);
    if (ok && options.strong) {
        // The first start logs the new player in and opens the tutorial fight; the next one,
        // past the tutorial, opens the lobby with the save raised high.
        std::vector<std::string> lines = {"wait 0.5"};
        for (std::string& line : PastGuidesLines()) lines.push_back(std::move(line));
        for (std::string& line : StrongSaveLines()) lines.push_back(std::move(line));
        lines.insert(lines.end(), {"restart", "wait 1"});
        for (const std::string& line : lines) {
            ok = run(line);
            if (!ok) break;
        }
    }
    Holdings before = ReadHoldings(*session.store);
    double wayOnAt = runner.Seconds();
    // What the game took in all for purchases and upgrades, for the report.
    int64_t spent = 0;
    while (ok && runner.Seconds() < options.seconds) {
        taken.clear();
        // What it does is drawn after the pause, from what the screen shows then.
        ok = run(monkey.Pause());
        if (!ok) break;
        for (const std::string& line : monkey.Next(runner)) {
            ok = run(line);
            if (!ok) break;
        }
        if (!ok) break;
        const Holdings after = ReadHoldings(*session.store);
        const std::vector<std::string> faults = HoldingFaults(before, after, taken);
        if (!faults.empty()) {
            reason = fmt::format("the save went wrong: {}", fmt::join(faults, "; "));
            ok = false;
            break;
        }
        before = after;
        for (const auto& [name, count] : taken) spent += count;
        if (HasWayOn(runner)) {
            wayOnAt = runner.Seconds();
        } else if (runner.Seconds() - wayOnAt > kNoWayOnSeconds) {
            reason = fmt::format("nothing to press and no fight for {:g} s; shown:\n{}", kNoWayOnSeconds,
                                 VisibleTree(host.World()));
            ok = false;
        }
    }
    out << fmt::format("{}; {:.0f} s of game time; {} items spent by the game\n", monkey.Counts(),
                       runner.Seconds(), spent);
    // Without a fault, the script is kept only when asked for.
    if (ok && options.scriptPath.empty()) return 0;

    // The script that repeats it: the same steps, from the same save, seed and clock.
    const std::string scriptPath =
        options.scriptPath.empty() ? fmt::format("monkey-{}.play", options.seed) : options.scriptPath;
    std::string saveFlag;
    if (!options.savePath.empty()) {
        const std::string savedCopy = scriptPath + ".db";
        fs::copy_file(startCopy, savedCopy, fs::copy_options::overwrite_existing, copyFault);
        if (fs::exists(startCopy.string() + "-wal"))
            fs::copy_file(startCopy.string() + "-wal", savedCopy + "-wal",
                          fs::copy_options::overwrite_existing, copyFault);
        saveFlag = " --save " + savedCopy;
    }
    const std::string repeat = fmt::format("lab play {} --game --seed {} --date {}{}{}", scriptPath,
                                           options.seed, DateText(start), dataFlag, saveFlag);
    std::ofstream file(scriptPath);
    file << fmt::format("# lab monkey --seed {} --save {}: {}\n", options.seed, saveName,
                        ok ? "no fault" : reason.substr(0, reason.find('\n')))
         << "# " << repeat << "\n";
    for (const std::string& line : script) file << line << "\n";
    file.close();
    if (ok) return file ? 0 : 1;
    err << fmt::format("lab monkey: seed {}, {:.2f} s: {} (after {})\n", options.seed, runner.Seconds(),
                       reason, script.empty() ? "nothing" : script.back());
    err << (file ? fmt::format("repeat it with: {}\n", repeat)
                 : fmt::format("the script could not be written to {}\n", scriptPath));
    if (file && !saveFlag.empty()) err << "(on a copy of that save: the play changes it)\n";
    return 1;
}

}  // namespace lab
