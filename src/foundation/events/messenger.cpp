#include "foundation/events/messenger.h"

namespace game {

int Messenger::ListenerCount() {
    int count = 0;
    for (const auto& [name, list] : Instance().eventTable) count += list.Count();
    return count;
}

int Messenger::ListenerCount(std::string_view eventType) {
    Messenger& self = Instance();
    const auto entry = self.eventTable.find(eventType);
    if (entry == self.eventTable.end()) return 0;
    // Count the list as it stands, whatever its signature.
    return entry->second.Count();
}

}  // namespace game
