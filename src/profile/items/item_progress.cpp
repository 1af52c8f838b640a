/*
 * Forwards an item deed as a TaskRecord broadcast, sending the enum's number as the task type and
 * an owned string made from the condition view.
 */
#include "profile/items/item_progress.h"

#include <string>

#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"

namespace game {

void CountItemDeed(ItemDeed deed, std::string_view condition, int64_t num) {
    Messenger::Broadcast<int32_t, std::string, int64_t>(MessengerEvent::TaskRecord, static_cast<int32_t>(deed),
                                                        std::string(condition), num);
}

}  // namespace game
