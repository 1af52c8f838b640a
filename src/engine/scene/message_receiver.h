#pragma once
/// A component that takes text messages posted to its object by name (`World::PostMessage`).
///
///     class AdsBridge : public engine::Component, public engine::MessageReceiver {
///         void OnMessage(const std::string& text) override;
///     };
#include <string>

namespace engine {

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    /// Called on the game thread, in a step after the message was posted.
    virtual void OnMessage(const std::string& text) = 0;
};

}  // namespace engine
