#include "engine/net/network.h"

namespace engine {

Network::Network() {
    World::Current().AddToPhase(StepPhase::Input, Delegate<void()>::Bind<&Network::Poll>(*this));
}

// The phase hook is owned by this service and ends with it.
Network::~Network() = default;

void Network::Poll() {
    http_.Poll();
    udp_.Poll();
}

}  // namespace engine
