/*
 * Decides whether an advert may be shown at a logic point and keeps the counters behind that
 * decision. `RuntimeLoad` has to come first, since it fills the shared `AdsPlayState` from the
 * preference store and starts the common cool-down. `GetState` then picks the rule through
 * `GetUnit` and lets `Validate` test it, which also creates a missing counter record. After a
 * completed show `Record` raises the counters and notes the type and time that later interstitial
 * checks read, while `SpaceReduce` works off the calls to be refused. Changes to the counters
 * reach the store through `SavePlayData`.
 */
#include "services/ads/ads_play_setting.h"

#include <fmt/format.h>

#include "engine/assets/json_fields.h"
#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/ads_links.h"
#include "services/ads/ads_prefs.h"
#include "services/sdk/game_debug.h"

namespace game {

namespace {

// Interstitials on a phone with this little memory wait ten minutes after each show.
constexpr int64_t kLowMemoryMegabytes = 1024;
constexpr int kLowMemoryInsertCdSeconds = 600;
// The interstitials' common cool-down after the start and after a video, in seconds.
constexpr int kDefaultInsertGcdSeconds = 300;

float Now() { return static_cast<float>(engine::World::Current().Time().time); }

AdsSdk* Sdk() { return AdsLinks::Current().sdk.Get(); }

std::string StringFlag(std::string_view key) {
    AdsSdk* sdk = Sdk();
    // Without a connected SDK layer the flag reads as unset, so the shipped rules apply.
    return sdk ? sdk->GetStringFlag(key) : std::string{};
}

// The pointer leads into the vector of records and is good only until `GetAdPlayData` appends
// another.
AdPlayData* FindPlayData(std::string_view logicPoint) {
    for (AdPlayData& data : AdsPlayState::Current().playDatas.values) {
        if (data.logicPoint == logicPoint) return &data;
    }
    return nullptr;
}

void Log(const std::string& message) { TLPlugin::GameDebug::Log(AdsPlaySetting::Tag, message); }

}  // namespace

AdsPlaySetting AdsPlaySetting::LoadAsset() {
    AdsPlaySetting setting;
    if (const auto* asset = engine::Resources::Current().Load<engine::TextAsset>(kAssetPath)) {
        // Dropping the rules after a failed read keeps a half-read list from being used. With no
        // rules, a logic point without a remote flag gives `LogicPointNotFound`.
        if (!engine::ReadJson(asset->Text(), setting, kAssetPath)) setting.logicUnits.clear();
    }
    return setting;
}

AdsPlaySetting AdsPlaySetting::RuntimeLoad(int loginSpace) {
    AdsPlaySetting setting = LoadAsset();
    AdsPlayState& state = AdsPlayState::Current();
    state.playDatas = {};
    if (AdsPrefs::LocalAdsPlayDatas.Has()) {
        // A damaged record is logged by the reader and counts as none, so that videos still show.
        AdPlayDatas saved;
        // Read into a separate object, so that a failed read leaves no partial records in the
        // shared state.
        if (engine::ReadJson(AdsPrefs::LocalAdsPlayDatas.Get(), saved, AdsPrefs::LocalAdsPlayDatas.key)) {
            state.playDatas = std::move(saved);
        }
    }
    RefreshPerOpen();
    if (loginSpace != 0) RefreshPerDay();
    // Interstitials wait out the common cool-down from this moment, although nothing has been
    // shown yet.
    state.m_lastAdTime = Now();
    return setting;
}

AdLogicUnit* AdsPlaySetting::GetUnit(std::string_view logicPoint) {
    AdLogicUnit* unit = nullptr;
    for (AdLogicUnit& rule : logicUnits) {
        if (rule.logicPoint == logicPoint) {
            unit = &rule;
            break;
        }
    }
    const std::string text = StringFlag(logicPoint);
    // The flag is looked at before the cache: once its text is empty the shipped rule returns,
    // even if a remote one was parsed earlier. While it is set, a changed text has no effect after
    // the first successful parse.
    if (engine::Trim(text).empty()) return unit;
    auto& cache = AdsPlayState::Current().m_cacheUnits;
    if (auto cached = cache.find(logicPoint); cached != cache.end()) return &cached->second;
    AdLogicUnit remote;
    // A remote rule that does not read is logged by the reader; the shipped rule stays.
    if (!engine::ReadJson(text, remote, fmt::format("remote flag \"{}\"", logicPoint))) return unit;
    // Map entries keep their address when others are added, so the returned pointer stays good. A
    // text that failed to parse is not cached and is parsed again on the next call.
    return &cache.emplace(std::string(logicPoint), std::move(remote)).first->second;
}

ShowResult AdsPlaySetting::GetState(std::string_view logicPoint) {
    AdLogicUnit* unit = GetUnit(logicPoint);
    return unit ? unit->Validate() : ShowResult::LogicPointNotFound;
}

// The checks run from the counters through the cool-down, level and spacing to the loaded advert.
// Nothing is counted here; that is left to `Record` and `SpaceReduce`.
ShowResult AdLogicUnit::Validate() {
    AdPlayData& data = AdsPlaySetting::GetAdPlayData(logicPoint);
    const int64_t memory = engine::SystemMemoryMegabytes();
    // An unknown size (0) is not taken for a small one.
    if (memory > 0 && memory <= kLowMemoryMegabytes && type == AdType::Insert)
        watchCD = kLowMemoryInsertCdSeconds;
    // With a limit of 3, a count of 2 still passes and a count of 3 is refused. The two limits
    // below work alike.
    if (perDayCount >= 1 && data.perDayPlayCount >= perDayCount) {
        Log(fmt::format("{} 每日只能播放:{}", logicPoint, perDayCount));
        return ShowResult::CountErr;
    }
    if (perOpenCount >= 1 && data.perOpenPlayCount >= perOpenCount) {
        Log(fmt::format("{} 每次打开只能播放:{}", logicPoint, perOpenCount));
        return ShowResult::CountErr;
    }
    if (perStageCount >= 1 && data.perStagePlayCount >= perStageCount) {
        Log(fmt::format("{} 每关只能播放:{}", logicPoint, perStageCount));
        return ShowResult::CountErr;
    }
    AdsSdk* sdk = Sdk();
    // The countdown goes by the logic point's name, so whoever starts it must use that same name.
    // Without an SDK layer this check is passed.
    if (watchCD >= 1 && sdk && sdk->HasCountDown(logicPoint)) {
        Log(fmt::format("{} 播放CD剩余:{}", logicPoint, sdk->GetCountDownStr(logicPoint)));
        return ShowResult::CDErr;
    }
    const int level = DemoUser::Current().level;
    // The window is half open: `stageStart` 5 and `stageEnd` 10 admit levels 5 to 9. Either bound
    // at 0 or less is ignored.
    if ((stageStart >= 1 && level < stageStart) || (stageEnd >= 1 && level >= stageEnd)) {
        Log(fmt::format("{} 通过第{}关才生效", logicPoint, stageStart));
        return ShowResult::LevelErr;
    }
    // Asking does not use up the spacing. After a show with `showSpace` 2, this refuses until
    // `SpaceReduce` has been called twice.
    if (showSpace >= 1 && data.space >= 1) {
        Log(fmt::format("{} 再调用{}次才生效", logicPoint, data.space));
        return ShowResult::SpaceErr;
    }
    // The start's cool-down is held back here instead of returned, so an advert that is not loaded
    // gives `AdsNotFill` even during that wait, and `CDErr` means that one is ready. The cool-down
    // after a video returns at once.
    ShowResult pending = ShowResult::Success;
    if (type == AdType::Insert) {
        const AdsPlayState& state = AdsPlayState::Current();
        const int gcd =
            sdk ? sdk->GetIntFlag("ADS_I_GCD", kDefaultInsertGcdSeconds) : kDefaultInsertGcdSeconds;
        const float now = Now();
        // With a last time of 100 and a cool-down of 300, `left` is 0 at time 400: the start's
        // wait still refuses then, the wait after a video no longer does. If the last show was an
        // interstitial, neither applies.
        const float left = state.m_lastAdTime + static_cast<float>(gcd) - now;
        // The start's cool-down includes its end, the one after a video does not.
        if (state.m_lastAype == AdType::Native && now - state.m_lastAdTime <= static_cast<float>(gcd)) {
            pending = ShowResult::CDErr;
            Log(fmt::format("{} 首次打开应用有公共CD {}秒后才生效", logicPoint, left));
        } else if (state.m_lastAype == AdType::Video && now - state.m_lastAdTime < static_cast<float>(gcd)) {
            Log(fmt::format("{} 因看过激励视频,需要等待插屏广告公共CD {}秒后才生效", logicPoint, left));
            return ShowResult::CDErr;
        }
    }
    AdsAdapter* ads = AdsAdapter::Instance();
    const std::string unitId = GetAdUnitId();
    // A missing adapter counts as not loaded. Types other than interstitial are asked for as
    // videos.
    const bool loaded =
        ads && (type == AdType::Insert ? ads->IsInsertLoaded(unitId) : ads->IsVedioLoaded(unitId));
    return loaded ? pending : ShowResult::AdsNotFill;
}

std::string AdLogicUnit::GetAdUnitId() const {
    AdsAdapter* ads = AdsAdapter::Instance();
    if (type == AdType::Video) return ads ? ads->Setting.adVideoId : std::string{};
    if (type == AdType::Insert) return ads ? ads->Setting.adInsertId : std::string{};
    TLPlugin::GameDebug::LogError(AdsPlaySetting::Tag, fmt::format("Error Ads type :{}", AdTypeName(type)));
    return {};
}

AdPlayData& AdsPlaySetting::GetAdPlayData(std::string_view logicPoint) {
    if (AdPlayData* data = FindPlayData(logicPoint)) return *data;
    // Appending may move the vector's storage, so references and pointers to other records must
    // not be held across this call.
    AdPlayData& created = AdsPlayState::Current().playDatas.values.emplace_back();
    created.logicPoint = std::string(logicPoint);
    return created;
}

void AdsPlaySetting::Record(std::string_view logicPoint) {
    if (engine::Trim(logicPoint).empty()) return;
    AdLogicUnit* unit = GetUnit(logicPoint);
    AdPlayData* data = FindPlayData(logicPoint);
    // A show is counted only if its record exists already, which an earlier `Validate` sees to;
    // otherwise the last show's type and time stay unchanged too.
    if (!unit || !data) return;
    AdsPlayState& state = AdsPlayState::Current();
    state.m_lastAype = unit->type;
    state.m_lastAdTime = Now();
    Log(fmt::format("record time = {}", state.m_lastAdTime));
    // A counter moves only while its limit is set, so a limit introduced later starts from the
    // count stored so far, not from the shows made without it.
    if (unit->perDayCount >= 1) ++data->perDayPlayCount;
    if (unit->perOpenCount >= 1) ++data->perOpenPlayCount;
    if (unit->perStageCount >= 1) ++data->perStagePlayCount;
    if (unit->showSpace >= 1) data->space = unit->showSpace;
    SavePlayData();
}

void AdsPlaySetting::SpaceReduce(std::string_view logicPoint) {
    if (engine::Trim(logicPoint).empty()) return;
    AdPlayData* data = FindPlayData(logicPoint);
    if (!data) return;
    // Stops at 0, so surplus calls do not build up credit against the next show's spacing.
    if (data->space > 0) --data->space;
    SavePlayData();
}

void AdsPlaySetting::RefreshPerOpen() {
    bool changed = false;
    for (AdPlayData& data : AdsPlayState::Current().playDatas.values) {
        // Noted before the values are cleared, so that the store is written only when something
        // was there to reset.
        changed = changed || data.perOpenPlayCount > 0 || data.space > 0;
        data.perOpenPlayCount = 0;
        data.space = 0;
    }
    if (changed) SavePlayData();
}

void AdsPlaySetting::RefreshPerDay() {
    bool changed = false;
    for (AdPlayData& data : AdsPlayState::Current().playDatas.values) {
        changed = changed || data.perDayPlayCount > 0;
        data.perDayPlayCount = 0;
    }
    if (changed) SavePlayData();
}

void AdsPlaySetting::RefreshPerStage() {
    // Clears the counts in memory; the store follows with the next `SavePlayData`.
    for (AdPlayData& data : AdsPlayState::Current().playDatas.values) data.perStagePlayCount = 0;
}

void AdsPlaySetting::SavePlayData() {
    AdsPrefs::LocalAdsPlayDatas.Set(engine::WriteJson(AdsPlayState::Current().playDatas));
}

// Restarts the common cool-down but keeps the last type, so it delays interstitials only if that
// type is `Native` or `Video`.
void AdsPlaySetting::ExtendInsertAdPlayTime() { AdsPlayState::Current().m_lastAdTime = Now(); }
AdType AdsPlaySetting::GetLastShowAdType() { return AdsPlayState::Current().m_lastAype; }
float AdsPlaySetting::LastShowAdTime() { return AdsPlayState::Current().m_lastAdTime; }
void AdsPlaySetting::SetLastShowAdTime(float time) { AdsPlayState::Current().m_lastAdTime = time; }

}  // namespace game
