#pragma once
/// Named countdowns that survive a restart of the game. Each has an absolute end on the local
/// or the UTC clock, is refreshed by the SDK layer's tick, may run a completion action when it
/// runs out, and is removed then. The advertisement rules keep their per-placement watch
/// cool-downs here.
///
///     CountDownManager::Instance()->StartCountDown("VideoTest", 90, CountDownType::Local);
///     if (manager->HasCountDown("VideoTest", CountDownType::Local)) ...
///
/// A countdown is addressed by its name, "_" and its clock's name ("VideoTest_Local"); the
/// same name on the two clocks gives two countdowns.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/world.h"
#include "foundation/core/prefs.h"
#include "foundation/json/json_helper.h"

namespace game::TLPlugin {

enum class CountDownType { Local = 0, LocalUTC = 1 };

std::string_view EnumName(CountDownType type);

/// The saved list of countdowns, written by the field-name writer.
inline constexpr TextPref COUNT_DOWN_KKEY{"CountDownString", ""};

struct CountDownItem {
    std::string key;
    /// Ticks (100 ns since 0001-01-01) of the end on the countdown's clock.
    int64_t endTime = 0;
    CountDownType type = CountDownType::Local;
    /// The remaining time in ticks, recomputed by every tick; not saved.
    int64_t timeSpan = 0;

    void Fields(engine::FieldVisitor& v) {
        v("key", key);
        v("endTime", endTime);
        v("type", type);
    }
};

class CountDownManager {
public:
    /// The least time span: the remaining time of a countdown that does not exist.
    static constexpr int64_t kMinTimeSpan = INT64_MIN;

    /// Becomes the running world's instance; a second one while the first lives throws
    /// "重复的单例!".
    CountDownManager();
    ~CountDownManager();
    CountDownManager(const CountDownManager&) = delete;
    CountDownManager& operator=(const CountDownManager&) = delete;

    /// The running world's manager, or null before the SDK start-up made one.
    static CountDownManager* Instance();

    void Load();
    /// Throws std::invalid_argument "key can not use '_' !" for a key with '_'. False before
    /// loading.
    bool StartCountDown(std::string_view key, int64_t intervalSecond, CountDownType type);
    bool HasCountDown(std::string_view key, CountDownType type) const;
    std::string GetCountDownStr(std::string_view key, CountDownType type) const;
    /// Remaining ticks; `kMinTimeSpan` when not loaded or not present.
    int64_t GetCountDownValue(std::string_view key, CountDownType type) const;
    void RemoveCountDown(std::string_view key, CountDownType type);
    /// Runs whenever a countdown of this name and clock ends; replaces an earlier one.
    void OnComplete(std::string_view key, CountDownType type, std::function<void()> callback);
    void Save();
    void Update();

    /// Seconds until local midnight.
    static int TodayTimeRemainingSecond();
    /// The display form of a remaining time: "1d 3h", "2h 5m" or "00:59".
    static std::string FormatTimeSpan(int64_t ticks);

private:
    static const std::string& CompositeKey(std::string_view key, CountDownType type);
    static int64_t NowTicks(CountDownType type);

    bool needInit = true;
    JsonTemplate<CountDownItem> m_countDownDatas;
    /// Composite key -> index in the list.
    std::map<std::string, size_t, std::less<>> m_coundDownMaps;
    std::map<std::string, std::function<void()>, std::less<>> m_onCountDownCompleteMap;
    std::vector<std::string> m_removeKeys;
    int m_saveRequestCount = 0;
    double m_saveTime = 0;
};

}  // namespace game::TLPlugin
