#include "services/report/event_report_manager.h"

#include "engine/core/ref.h"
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
    if (!instance.ins) instance.ins = FindInScenes<EventReportManager>();
    return instance.ins.Get();
}

void EventReportManager::Awake() { engine::World::Current().Get<ReportInstance>().ins = this; }

void EventReportManager::Report(ReportType, std::string_view) {}

}  // namespace game
