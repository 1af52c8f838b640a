/*
 * Writes the error lines for view wrappers whose view is absent, so that the templates themselves
 * need no logging header.
 */
#include "ui/framework/base_wnd_item.h"

#include "engine/core/log.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game::wnd_detail {

void LogInstanceFailure(const std::type_info& type) {
    engine::log::Error("{}Instance failure", TypeName(type));
}

void LogMonoMissing(const engine::GameObject& object) {
    engine::log::Error("{} mono  connot find", object.Name());
}

}  // namespace game::wnd_detail
