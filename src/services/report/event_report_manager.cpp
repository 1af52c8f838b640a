/*
 * Keeps the report component's own records in the preferences, while the report calls themselves
 * have empty bodies. `Awake` registers the component for `Ins`, and `Start` launches a routine
 * that waits a second before it writes the start records. `ReportCoins` is static and finds its
 * component through `Ins`.
 */
#include "services/report/event_report_manager.h"

#include "engine/core/ref.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "foundation/core/scene_search.h"

namespace game {

namespace {

struct ReportInstance : engine::Service {
    engine::Ref<EventReportManager> ins;
};

}  // namespace

EventReportManager* EventReportManager::Ins() {
    ReportInstance& instance = engine::World::Current().Get<ReportInstance>();
    // Searches the scenes only when the reference is empty, and keeps what it finds for the next
    // call.
    if (!instance.ins) instance.ins = FindInScenes<EventReportManager>();
    return instance.ins ? instance.ins.Get() : nullptr;
}

// Replaces any earlier component, so the latest one to awake is the one `Ins` returns.
void EventReportManager::Awake() { engine::World::Current().Get<ReportInstance>().ins = this; }

void EventReportManager::Start() { StartRoutine(StartReports()); }

engine::Routine EventReportManager::StartReports() {
    // In the editor neither the marker nor "LoginDays" is written.
    if (engine::IsEditor()) co_return;
    co_await engine::WaitSeconds{1.0f};
    // 888 is the preference's default, so it is read until the 1 below is stored; later starts
    // skip this block.
    if (ReportType_Init_Game.Get() == 888) {
        Report(ReportType::Init_Game, "Game");
        ReportType_Init_Game.Set(1);
    }
    if (ReportProfile* profile = ReportLinks::Current().profile.Get())
        LoginDays.Set(profile->DaysSinceRegistration());
}

// The reports are delivered to no service.
void EventReportManager::Report(ReportType, std::string_view) {}
void EventReportManager::Report(ReportType, int64_t) {}
void EventReportManager::Report(ReportType, std::string_view, const ReportValue&) {}
void EventReportManager::ReportTapDB(std::string_view,
                                     const std::vector<std::pair<std::string, ReportValue>>&) {}
void EventReportManager::ReportForReYun(ReportType_Ver2, const std::map<std::string, ReportValue>&) {}
void EventReportManager::ReportUser(std::string_view) {}

void EventReportManager::ReportAdsCountByName(std::string_view placement) {
    // The placement name itself is the preference key: two views of one placement take its count
    // from 0 to 1 to 2.
    const Pref<int> count{placement, 0};
    count.Set(count.Get() + 1);
}

void EventReportManager::ReportCoins(ReportType_Ver2 type, std::string_view coinType, std::string_view method,
                                     int64_t count) {
    // A cost of 50 gold becomes coin_type "金币", the given method and coin_num 50.
    if (EventReportManager* report = Ins())
        report->ReportForReYun(
            type,
            {{"coin_type", std::string(coinType)}, {"method", std::string(method)}, {"coin_num", count}});
}

}  // namespace game
