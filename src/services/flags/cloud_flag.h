#pragma once
/// Remote flags: values that tune the advertisement behaviour from the remote-configuration
/// service. Callers ask `CloudFlag::Instance()` for the current source and read integer or text
/// flags by key with defaults.
///
///     int gcd = CloudFlag::Instance().GetIntFlag("ADS_I_GCD", 300);
///
/// After the SDK start-up the source is a `CloudRemoteFlag`, which copies every fetched value
/// into the preference store (under "FirebaseFlag" + key) and answers every read from there,
/// so a value fetched in one run applies from the first frame of the next. Before it, the
/// source is a `TolvaneFlag`, which reads pairs from the saved text "ServerExtend".
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "foundation/core/prefs.h"

namespace game::TLPlugin {

class CloudFlagInterface {
public:
    virtual ~CloudFlagInterface() = default;
    virtual void LoadServerFlag(std::string_view serverdata, std::function<void()> onComplete) = 0;
    virtual void SetLoadCondition(std::function<bool()> condition) = 0;
    virtual int GetIntFlag(std::string_view key) = 0;
    virtual int GetIntFlag(std::string_view key, int defaultValue) = 0;
    virtual std::string GetStringFlag(std::string_view key) = 0;
    virtual bool IsActive() = 0;
    virtual void Update() = 0;
};

/// Pairs "key,value" joined by '|', saved as one text.
inline constexpr TextPref ServerExtend{"ServerExtend", ""};

class TolvaneFlag final : public CloudFlagInterface {
public:
    TolvaneFlag();
    /// With a blank text only re-reads "ServerExtend"; otherwise stores it there, re-reads it
    /// and calls `onComplete`.
    void LoadServerFlag(std::string_view serverdata, std::function<void()> onComplete) override;
    void SetLoadCondition(std::function<bool()>) override {}
    int GetIntFlag(std::string_view key) override { return GetIntFlag(key, 0); }
    /// A value that is not an integer reads as `defaultValue`.
    int GetIntFlag(std::string_view key, int defaultValue) override;
    std::string GetStringFlag(std::string_view key) override;
    bool IsActive() override { return true; }
    void Update() override {}
    const std::map<std::string, std::string, std::less<>>& GetDatas() const { return m_serverExtend; }

private:
    void ReadServerExtend();
    std::map<std::string, std::string, std::less<>> m_serverExtend;
};

/// The remote-configuration client behind `CloudRemoteFlag`. Its completions may arrive on
/// any thread.
class RemoteConfigKit {
public:
    virtual ~RemoteConfigKit() = default;
    /// Fetches with the given cache age, then calls `done` (whatever the outcome).
    virtual void Fetch(int cacheAgeSeconds, std::function<void()> done) = 0;
    /// Activates what was fetched, then calls `done` with whether it worked.
    virtual void Activate(std::function<void(bool)> done) = 0;
    /// The active values, key to text.
    virtual std::map<std::string, std::string> Values() = 0;
};

class CloudRemoteFlag final : public CloudFlagInterface {
public:
    enum class State { None = 0, Fetching = 1, FetchComplete = 2, WaittingComplete = 3, WriteToLocal = 4 };

    static constexpr std::string_view Tag = "FirebaseFlag";

    /// `isActive` tells whether the analytics service is ready; `kit` serves the values.
    CloudRemoteFlag(std::function<bool()> isActive, std::shared_ptr<RemoteConfigKit> kit);

    void LoadServerFlag(std::string_view serverdata, std::function<void()> onComplete) override;
    void SetLoadCondition(std::function<bool()> condition) override;
    int GetIntFlag(std::string_view key) override { return GetIntFlag(key, 0); }
    int GetIntFlag(std::string_view key, int defaultValue) override;
    std::string GetStringFlag(std::string_view key) override;
    bool IsActive() override;
    void Update() override;

    State GetState() const { return m_state.load(); }

private:
    void StartFetch();
    static std::string StoredKey(std::string_view key);

    std::function<bool()> m_isActive;
    std::shared_ptr<RemoteConfigKit> m_kit;
    std::atomic<State> m_state{State::None};
    std::function<void()> m_onComplete;
    std::function<bool()> m_condition;
    double m_conditionFetchStartTime = 0;
};

/// The holder of the current flag source.
class CloudFlag : public engine::Service {
public:
    /// The source set by the SDK start-up, else the `TolvaneFlag` fallback.
    static CloudFlagInterface& Instance();
    static void SetInstance(std::unique_ptr<CloudFlagInterface> source);
    /// The fallback, made at first use.
    static TolvaneFlag& Default();

private:
    std::unique_ptr<CloudFlagInterface> m_instance;
    std::unique_ptr<TolvaneFlag> m_default;
};

}  // namespace game::TLPlugin
