#include "foundation/events/mgr_broad_cast.h"

#include <utility>

namespace game {

void MgrBroadCast::ReginBroadCast(BroadCastType _type, BroadCastItem::DelegateMethod _delegateMethod) {
    // try_emplace keeps an existing registration: the first one of a kind wins.
    Instance().broadCastItemList.try_emplace(_type, BroadCastItem{_type, std::move(_delegateMethod)});
}

void MgrBroadCast::UnReginBroadCast(BroadCastType _type) { Instance().broadCastItemList.erase(_type); }

void MgrBroadCast::SendBroadCast(BroadCastType _type, std::span<const std::any> _obj) {
    auto& items = Instance().broadCastItemList;
    const auto item = items.find(_type);
    if (item == items.end()) return;
    // A copy runs: the listener may unregister its own kind.
    const BroadCastItem::DelegateMethod listener = item->second.delegateMethod;
    listener(_obj);
}

}  // namespace game
