/*
 * Keeps countdowns in a list that doubles as the saved form, with a map from composite name to
 * list index for lookup. Load has to run before countdowns can be started or read. From then on
 * Update does the work: it recomputes the remaining times, runs completion actions, carries out
 * queued removals and writes requested saves. Readers return what the last start or tick stored,
 * not a fresh calculation.
 */
#include "services/countdown/count_down_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/json_fields.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "foundation/core/string_cache.h"

namespace game::TLPlugin {

namespace {

struct CountDownInstance : engine::Service {
    CountDownManager* manager = nullptr;
};

CountDownInstance& Slot() { return engine::World::Current().Get<CountDownInstance>(); }

}  // namespace

std::string_view EnumName(CountDownType type) {
    return type == CountDownType::LocalUTC ? "LocalUTC" : "Local";
}

CountDownManager::CountDownManager() {
    CountDownInstance& slot = Slot();
    if (slot.manager != nullptr) throw std::logic_error("重复的单例!");
    slot.manager = this;
}

CountDownManager::~CountDownManager() {
    // The manager can outlive its world, and the current world can hold a different manager, so
    // the slot is cleared only while it still points here.
    if (!engine::World::Exists()) return;
    if (CountDownInstance* slot = engine::World::Current().Find<CountDownInstance>();
        slot && slot->manager == this) {
        slot->manager = nullptr;
    }
}

CountDownManager* CountDownManager::Instance() { return Slot().manager; }

const std::string& CountDownManager::CompositeKey(std::string_view key, CountDownType type) {
    return StringCache<CountDownType>::Get(key, type);
}

int64_t CountDownManager::NowTicks(CountDownType type) {
    const engine::Clock& clock = engine::World::Current().Clock();
    return type == CountDownType::LocalUTC ? engine::UtcNow(clock).Ticks() : engine::LocalNow(clock).Ticks();
}

void CountDownManager::Load() {
    m_countDownDatas.values.clear();
    m_coundDownMaps.clear();
    if (COUNT_DOWN_KKEY.Has()) {
        JsonTemplate<CountDownItem> read;
        if (engine::ReadJson(COUNT_DOWN_KKEY.Get(), read, COUNT_DOWN_KKEY.key)) {
            for (CountDownItem& item : read.values) {
                const std::string& composite = CompositeKey(item.key, item.type);
                // The first of two saved entries with the same name and clock wins; a second would
                // have no index leading to it.
                if (m_coundDownMaps.contains(composite)) continue;
                m_coundDownMaps.emplace(composite, m_countDownDatas.values.size());
                m_countDownDatas.values.push_back(std::move(item));
            }
        }
    }
    // Set even when nothing was stored or the text could not be read; the manager then starts with
    // an empty list.
    needInit = false;
}

bool CountDownManager::StartCountDown(std::string_view key, int64_t intervalSecond, CountDownType type) {
    if (key.find('_') != std::string_view::npos) throw std::invalid_argument("key can not use '_' !");
    if (needInit) return false;
    const std::string& composite = CompositeKey(key, type);
    auto found = m_coundDownMaps.find(composite);
    if (found == m_coundDownMaps.end()) {
        found = m_coundDownMaps.emplace(composite, m_countDownDatas.values.size()).first;
        m_countDownDatas.values.emplace_back();
    }
    // Taken only after emplace_back, which can move the whole list. Restarting a known name reuses
    // its entry and overwrites the end.
    CountDownItem& item = m_countDownDatas.values[found->second];
    item.key = std::string(key);
    item.type = type;
    // Stored here so that readers see the full time before the next tick: 90 seconds give
    // 900,000,000 ticks.
    item.timeSpan = intervalSecond * engine::DateTime::kTicksPerSecond;
    item.endTime = NowTicks(type) + item.timeSpan;
    ++m_saveRequestCount;
    return true;
}

bool CountDownManager::HasCountDown(std::string_view key, CountDownType type) const {
    return !needInit && m_coundDownMaps.contains(CompositeKey(key, type));
}

int64_t CountDownManager::GetCountDownValue(std::string_view key, CountDownType type) const {
    if (needInit) return kMinTimeSpan;
    const auto found = m_coundDownMaps.find(CompositeKey(key, type));
    // Right after Load this is 0 for every entry until the first Update, since the remaining time
    // is not saved.
    return found == m_coundDownMaps.end() ? kMinTimeSpan : m_countDownDatas.values[found->second].timeSpan;
}

std::string CountDownManager::GetCountDownStr(std::string_view key, CountDownType type) const {
    const int64_t remaining = GetCountDownValue(key, type);
    return remaining == kMinTimeSpan ? std::string("00:00:00") : FormatTimeSpan(remaining);
}

std::string CountDownManager::FormatTimeSpan(int64_t ticks) {
    // The components of a time span: a negative one has negative components.
    const int64_t seconds = ticks / engine::DateTime::kTicksPerSecond;
    // 97,200 seconds are 1 day and 3 hours, "1d 3h"; 7,500 give "2h 5m". The larger forms drop the
    // smaller units.
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    if (days > 0) return fmt::format("{}d {}h", days, hours);
    if (hours > 0) return fmt::format("{}h {}m", hours, minutes);
    return fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

void CountDownManager::RemoveCountDown(std::string_view key, CountDownType type) {
    // Only queued: the entry stays visible to HasCountDown until the next Update erases it.
    m_removeKeys.push_back(CompositeKey(key, type));
}

void CountDownManager::OnComplete(std::string_view key, CountDownType type, std::function<void()> callback) {
    // Actions are not saved with the list, so they have to be registered again in each run. One
    // stays registered after it has fired.
    m_onCountDownCompleteMap.insert_or_assign(CompositeKey(key, type), std::move(callback));
}

void CountDownManager::Save() {
    if (m_countDownDatas.values.empty()) return;
    COUNT_DOWN_KKEY.Set(engine::WriteJson(m_countDownDatas));
}

void CountDownManager::Update() {
    if (needInit) return;
    const int64_t localNow = NowTicks(CountDownType::Local);
    const int64_t utcNow = NowTicks(CountDownType::LocalUTC);
    // Names are collected first, because a completion action may start a countdown and so change
    // the map and grow the list.
    std::vector<std::string> ended;
    for (auto& [composite, index] : m_coundDownMaps) {
        CountDownItem& item = m_countDownDatas.values[index];
        item.timeSpan = item.endTime - (item.type == CountDownType::LocalUTC ? utcNow : localNow);
        // Strictly below zero: a countdown with exactly 0 ticks left stays until a later tick.
        if (item.timeSpan < 0) ended.push_back(composite);
    }
    for (const std::string& composite : ended) {
        m_removeKeys.push_back(composite);
        // The action may be replaced while it runs: call a copy.
        if (const auto action = m_onCountDownCompleteMap.find(composite);
            action != m_onCountDownCompleteMap.end()) {
            const std::function<void()> callback = action->second;
            if (callback) callback();
        }
    }
    if (!m_removeKeys.empty()) {
        const std::vector<std::string> removing = std::move(m_removeKeys);
        m_removeKeys.clear();
        std::erase_if(m_countDownDatas.values, [&](const CountDownItem& item) {
            return std::find(removing.begin(), removing.end(), CompositeKey(item.key, item.type)) !=
                   removing.end();
        });
        // Erasing shifts later entries: with A, B, C at 0, 1, 2, removing A leaves B at 0 and C at
        // 1, so the indices are rebuilt.
        m_coundDownMaps.clear();
        for (size_t i = 0; i < m_countDownDatas.values.size(); ++i) {
            const CountDownItem& item = m_countDownDatas.values[i];
            m_coundDownMaps.emplace(CompositeKey(item.key, item.type), i);
        }
        ++m_saveRequestCount;
    }
    const double now = engine::World::Current().Time().time;
    // Requests add up between writes: after a save at 5.0, a change at 5.4 is written on the first
    // tick past 6.0.
    if (m_saveRequestCount > 0 && now - m_saveTime > 1.0) {
        m_saveTime = now;
        m_saveRequestCount = 0;
        Save();
    }
}

int CountDownManager::TodayTimeRemainingSecond() {
    const engine::DateTime now = engine::LocalNow(engine::World::Current().Clock());
    // At 23:59:30 this gives 86400 - 82800 - 3540 - 30 = 30; exactly at midnight it gives 86400,
    // never 0.
    return 86400 - now.Hour() * 3600 - now.Minute() * 60 - now.Second();
}

}  // namespace game::TLPlugin
