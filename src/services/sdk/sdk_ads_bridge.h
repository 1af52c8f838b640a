#pragma once
/// What the advertisement code asks of the SDK layer (`AdsSdk`), answered by the layer's
/// wrappers, countdowns, flags and report component. The start-up connects it.
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "services/ads/ads_links.h"

namespace game::TLPlugin {

class SdkAdsBridge final : public engine::Tracked, public AdsSdk {
public:
    void DesignEvent(std::string_view name) override;
    void AnalyticsEvent(std::string_view name, const AdsEventParams& parameters) override;
    void AttributionEvent(std::string_view name) override;
    void StartCountDown(std::string_view name, int seconds) override;
    bool HasCountDown(std::string_view name) override;
    std::string GetCountDownStr(std::string_view name) override;
    std::string GetStringFlag(std::string_view key) override;
    int GetIntFlag(std::string_view key, int fallback) override;
    bool DevelopMode() override;
    void ReportForReYun(int reportType, const AdsEventParams& values) override;
};

}  // namespace game::TLPlugin
