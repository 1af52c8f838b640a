/*
 * Supplies named flags from one of two sources and picks the one in use per world. The default
 * source parses a saved text into a map; the cloud source copies fetched values into the
 * preferences and answers from there. A cloud load passes through Fetching, FetchComplete and
 * WriteToLocal: the kit's callbacks only advance the state, and Update, which has to be called
 * regularly, does the writing and runs the completion.
 */
#include "services/flags/cloud_flag.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "services/sdk/game_debug.h"

namespace game::TLPlugin {

namespace {

constexpr std::string_view kFlagTag = "CloudRemoteFlag";

engine::PreferenceStore& Store() { return PlayerPrefs::Store(); }

}  // namespace

// --- TolvaneFlag ---

TolvaneFlag::TolvaneFlag() { ReadServerExtend(); }

void TolvaneFlag::ReadServerExtend() {
    m_serverExtend.clear();
    const std::string text = ServerExtend.Get();
    // "a,1|b,2,x|c" gives a = 1 and b = 2: fields after the second are ignored, a piece without a
    // comma is skipped, and the first of a repeated key wins.
    for (std::string_view piece : engine::Split(text, '|')) {
        if (piece.empty()) continue;
        const std::vector<std::string_view> parts = engine::Split(piece, ',');
        if (parts.size() < 2) continue;
        m_serverExtend.try_emplace(std::string(parts[0]), std::string(parts[1]));
    }
}

void TolvaneFlag::LoadServerFlag(std::string_view serverdata, std::function<void()> onComplete) {
    // Blank data keeps the text saved earlier and does not run onComplete.
    if (engine::Trim(serverdata).empty()) {
        ReadServerExtend();
        return;
    }
    // Saved first, because ReadServerExtend parses the preference, not this argument.
    ServerExtend.Set(std::string(serverdata));
    ReadServerExtend();
    if (onComplete) onComplete();
}

int TolvaneFlag::GetIntFlag(std::string_view key, int defaultValue) {
    const auto found = m_serverExtend.find(key);
    if (found == m_serverExtend.end()) return defaultValue;
    int32_t value = 0;
    return engine::TryParse(found->second, value) ? value : defaultValue;
}

std::string TolvaneFlag::GetStringFlag(std::string_view key) {
    const auto found = m_serverExtend.find(key);
    return found == m_serverExtend.end() ? std::string() : found->second;
}

// --- CloudRemoteFlag ---

CloudRemoteFlag::CloudRemoteFlag(std::function<bool()> isActive, std::shared_ptr<RemoteConfigKit> kit)
    : m_isActive(std::move(isActive)), m_kit(std::move(kit)) {}

std::string CloudRemoteFlag::StoredKey(std::string_view key) { return fmt::format("{}{}", Tag, key); }

int CloudRemoteFlag::GetIntFlag(std::string_view key, int defaultValue) {
    // Reads the preferences rather than the kit, so values written in an earlier run are available
    // before any fetch.
    return Store().GetInt(StoredKey(key), defaultValue);
}

std::string CloudRemoteFlag::GetStringFlag(std::string_view key) { return Store().GetString(StoredKey(key)); }

bool CloudRemoteFlag::IsActive() { return m_isActive && m_isActive(); }

void CloudRemoteFlag::LoadServerFlag(std::string_view, std::function<void()> onComplete) {
    // A load is taken only once the last one has written its values (or before the first):
    // one that came in between would drop the running load's completion.
    const State state = m_state.load();
    if (!IsActive() || state == State::Fetching || state == State::FetchComplete || engine::IsEditor())
        return;
    m_onComplete = std::move(onComplete);
    // Has to precede StartFetch: if the kit completes at once, setting it afterwards would
    // overwrite FetchComplete and the values would not be written.
    m_state = State::Fetching;
    StartFetch();
}

void CloudRemoteFlag::StartFetch() {
    try {
        // The completions run wherever the kit calls them and only move the state on.
        std::shared_ptr<RemoteConfigKit> kit = m_kit;
        kit->Fetch(0, [this, kit] {
            kit->Activate([this, kit](bool result) {
                GameDebug::Log(kFlagTag, fmt::format("RemoteConfig:{}  result = {}", kit->Values().size(),
                                                     result ? "True" : "False"));
                // Reached for a false result too; Update then writes whatever values the kit
                // holds.
                m_state = State::FetchComplete;
            });
        });
    } catch (const std::exception& error) {
        GameDebug::LogError(kFlagTag,
                            fmt::format("remote configuration fetch did not start: {}", error.what()));
        // If the state stayed at Fetching, LoadServerFlag would refuse later loads.
        m_state = State::None;
    }
}

void CloudRemoteFlag::SetLoadCondition(std::function<bool()> condition) {
    m_condition = std::move(condition);
    m_conditionFetchStartTime = 0;
}

void CloudRemoteFlag::Update() {
    if (!IsActive()) return;
    if (m_condition) {
        const double now = engine::World::Current().Time().time;
        // 0 means the condition has not held yet. Once it holds, say at 12 s, it is not asked
        // again, and the fetch starts on the first tick at or after 42 s.
        if (m_conditionFetchStartTime == 0) {
            if (m_condition()) m_conditionFetchStartTime = now + 30.0;
            return;
        }
        if (now < m_conditionFetchStartTime) return;
        m_condition = nullptr;
        m_state = State::Fetching;
        StartFetch();
        return;
    }
    if (m_state.load() != State::FetchComplete) return;
    for (const auto& [key, value] : m_kit->Values()) {
        const std::string stored = StoredKey(key);
        int64_t number = 0;
        if (engine::Trim(value).empty()) {
            Store().DeleteKey(stored);
        } else if (engine::TryParse(value, number)) {
            // Keeps the low 32 bits of a larger number: 4294967301 is stored as 5.
            Store().SetInt(stored,
                           static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(number))));
        } else if (Store().GetString(stored) != value) {
            Store().SetString(stored, value);
        } else {
            continue;
        }
        GameDebug::Log(kFlagTag, fmt::format("Key = {} Value = {}", stored, value));
    }
    // The completion is taken out and the state moved on before it runs, so it can itself call
    // LoadServerFlag without losing the new load's completion.
    std::function<void()> done = std::move(m_onComplete);
    m_onComplete = nullptr;
    m_state = State::WriteToLocal;
    if (done) done();
}

// --- CloudFlag ---

CloudFlagInterface& CloudFlag::Instance() {
    CloudFlag& holder = engine::World::Current().Get<CloudFlag>();
    if (holder.m_instance) return *holder.m_instance;
    return Default();
}

void CloudFlag::SetInstance(std::unique_ptr<CloudFlagInterface> source) {
    // A null source brings the default back. The replaced source is destroyed here, so references
    // to it from Instance must not be kept.
    engine::World::Current().Get<CloudFlag>().m_instance = std::move(source);
}

TolvaneFlag& CloudFlag::Default() {
    CloudFlag& holder = engine::World::Current().Get<CloudFlag>();
    if (!holder.m_default) holder.m_default = std::make_unique<TolvaneFlag>();
    return *holder.m_default;
}

}  // namespace game::TLPlugin
