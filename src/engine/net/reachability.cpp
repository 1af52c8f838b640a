/*
 * Walks the system's interface list and stops at the first match; a failed query counts as
 * unreachable.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

bool NetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* i = interfaces; i && !found; i = i->ifa_next) {
        // An interface can be configured up without running, so both flags are required.
        const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        found = up && !(i->ifa_flags & IFF_LOOPBACK) && i->ifa_addr != nullptr;
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace engine
