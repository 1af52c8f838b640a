/*
 * Turns following a dead handle into a DeadRefError, telling null from ended.
 */
#include "engine/core/ref.h"

namespace engine::detail {

void ThrowDeadRef(bool wasNull) {
    throw DeadRefError(wasNull ? "followed a null reference" : "followed a reference to an ended object");
}

}  // namespace engine::detail
