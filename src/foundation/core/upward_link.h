#pragma once
/// A lower layer's connection to an object of a higher one. The lower layer declares the few
/// operations that it needs as an interface; the program connects an object that implements
/// it, and tests connect a recorder. The object may end before it is disconnected: the link
/// then reads as none.
///
///     UpwardLink<VipWindow> vipWindow;         // in a service of the lower layer
///     vipWindow.Connect(wndVip);               // by the program
///     if (VipWindow* window = vipWindow.Get()) window->Open(level);
#include "engine/core/ref.h"

namespace game {

template <class Interface>
class UpwardLink {
public:
    /// `object` must be a tracked object that implements `Interface`.
    template <class T>
    void Connect(T& object) {
        owner_ = engine::Ref<engine::Tracked>(static_cast<engine::Tracked*>(&object));
        target_ = &object;
    }
    void Disconnect() {
        owner_ = nullptr;
        target_ = nullptr;
    }
    /// The connected object, or null.
    Interface* Get() const { return owner_ ? target_ : nullptr; }

private:
    engine::Ref<engine::Tracked> owner_;
    Interface* target_ = nullptr;
};

}  // namespace game
