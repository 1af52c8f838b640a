#pragma once
/// The SDK layer's facade for advertisements. The game asks it to show an advert at a named
/// logic point; it checks the point's placement rules, starts a video or an interstitial
/// through its binding, records the show, sends the advert analytics and calls the caller back
/// when the advert is done. It also runs a small queue of timed actions (retries of failed
/// loads).
///
/// The SDK start-up creates one adapter, a `TolvaneAdapter` (`InstallAdsAdapter`), and the
/// application bridge calls `Init` on it; the SDK tick calls `Update` each frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "foundation/events/callback.h"
#include "services/ads/ads_play_setting.h"

namespace game {

class AdsAdapter {
public:
    /// An action that runs at or after `execTime` (game seconds), and when `condition` is set,
    /// only once it answers true.
    struct AdsTimeAction {
        float execTime = 0;
        std::function<void()> action;
        std::function<bool()> condition;
    };

    virtual ~AdsAdapter() = default;

    /// The running world's adapter, or null before the SDK start-up made one.
    static AdsAdapter* Instance();

    AdsPlaySetting Setting;

    /// True when an advert was handed to the binding; `onComplete` (may be empty) then runs once
    /// when it is done (a paid video, a closed interstitial). The binding may still find nothing
    /// loaded and drop the show.
    bool ShowAds(std::string_view logicPoint, Callback<> onComplete);
    /// Whether the rules would allow an advert now; with `track`, also the "shown" events.
    bool IsActive(std::string_view logicPoint, bool track);
    void ExtendInsertAdPlayTime();
    static void AddTimerAction(AdsTimeAction action);
    /// Runs the due timed actions, in the order added.
    void Update();
    void OnPause() {}
    void OnResume() {}

    /// Raised just before each show.
    std::function<void()> OnBeforeShowAds;

    virtual void Init(std::function<void()> callback);
    virtual void ShowVideo(const std::string& id, std::function<void()> callBack);
    virtual void ShowInsert(const std::string& adUnitId, std::function<void()> callback);
    virtual void ShowBanner(const std::string& bannerId);
    virtual void HideBanner();
    virtual void PingAD();
    virtual void SendAcceptGdpr();
    virtual bool IsVedioLoaded(const std::string& adunitId);
    virtual bool IsInsertLoaded(const std::string& adunitId);
    virtual void LoadAds();

    bool HasInit() const { return m_hasInit; }

protected:
    /// The class name, the tag of the adapter's trace lines.
    virtual std::string_view ClassName() const { return "AdsAdapter"; }

private:
    void CompleteVideo(const std::string& logicPoint, Callback<> onComplete);
    void CompleteInsert(const std::string& logicPoint, Callback<> onComplete);

    bool m_hasInit = false;
};

/// The binding to the mediation bridge: registers the rules' units with it and forwards shows,
/// loads and the loaded queries.
class TolvaneAdapter final : public AdsAdapter {
public:
    void Init(std::function<void()> callback) override;
    void ShowVideo(const std::string& id, std::function<void()> callBack) override;
    void ShowInsert(const std::string& adUnitId, std::function<void()> callback) override;
    void SendAcceptGdpr() override;
    void HideBanner() override;
    /// Whether a platform that has started holds the unit loaded.
    bool IsVedioLoaded(const std::string& adunitId) override;
    bool IsInsertLoaded(const std::string& adunitId) override;
    void LoadAds() override;

protected:
    std::string_view ClassName() const override { return "TolvaneAdapter"; }
};

/// The world's adapter and the timed actions, which live for the process.
struct AdsAdapterHolder : engine::Service {
    std::unique_ptr<AdsAdapter> ads;
    std::vector<AdsAdapter::AdsTimeAction> m_timeActions;
};

/// The SDK start-up's creation of the adapter: a `TolvaneAdapter` with the placement rules
/// loaded (`loginSpace` as for `AdsPlaySetting::RuntimeLoad`), platform `applovin` with an empty
/// app id and key, and the two unit ids of the SDK settings. Does nothing when an adapter
/// exists. Returns the adapter.
AdsAdapter& InstallAdsAdapter(int loginSpace, const std::string& insertId, const std::string& videoId);

}  // namespace game
