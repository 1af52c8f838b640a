#pragma once
/// The world's network: its HTTP client and UDP exchanges, polled once per step.
///
///     auto& net = World::Current().Get<Network>();
///     net.Http().Send(request, HttpDone::Bind<&Board::OnPosted>(board));
///
/// Results and callbacks arrive only during a step of the world that made the service, in
/// the input phase, before any update of that step. Nothing is opened until a request is made.
#include "engine/net/http.h"
#include "engine/net/udp.h"
#include "engine/scene/world.h"

namespace engine {

class Network final : public Service {
public:
    /// Hooks itself into the input phase of the current world.
    Network();
    ~Network() override;

    HttpClient& Http() { return http_; }
    UdpClient& Udp() { return udp_; }

    /// Delivers what has finished; the world calls it once per step.
    void Poll();

private:
    HttpClient http_;
    UdpClient udp_;
};

}  // namespace engine
