#include "foundation/timers/mgr_time_delegate.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// The step is a float 0.1 widened to double, so the clock reads 0.10000000149011612 after one.
constexpr double kTickSeconds = static_cast<double>(0.1f);

}  // namespace

void MgrTimeDelegate::Append(int type, TimeDelegateItem::DelegateMethod method, double delayTime,
                             bool isRepeat) {
    auto item = std::make_shared<TimeDelegateItem>();
    item->delayTime = delayTime;
    item->nextTime = curTime + delayTime;
    item->isRepeat = isRepeat;
    item->delegateType = type;
    item->delegateMethod = std::move(method);
    list.push_back(std::move(item));
}

void MgrTimeDelegate::OnReginTimeDelegate(TimeDelegateType _type,
                                          TimeDelegateItem::DelegateMethod _delegateMethod, double _delayTime,
                                          bool _isRepeat) {
    Append(static_cast<int>(_type), std::move(_delegateMethod), _delayTime, _isRepeat);
}

int MgrTimeDelegate::OnReginCommonTimeDelegate(TimeDelegateItem::DelegateMethod _delegateMethod,
                                               double _delayTime, bool _isRepeat, int _timeType) {
    commonTimeType = _timeType == 0 ? commonTimeType + 1 : _timeType;
    Append(commonTimeType, std::move(_delegateMethod), _delayTime, _isRepeat);
    return commonTimeType;
}

void MgrTimeDelegate::OnUnReginTimeDelegate(int _type) {
    std::erase_if(list, [&](const auto& item) { return item->delegateType == _type; });
}

void MgrTimeDelegate::OnInvokeRepeating() {
    curTime += kTickSeconds;
    // From the last item to the first; after a one-shot item has run and left, the scan
    // starts again from the end, since its action may have changed the list.
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        const std::shared_ptr<TimeDelegateItem> item = list[i];
        if (item->nextTime > curTime) continue;
        const TimeDelegateItem::DelegateMethod method = item->delegateMethod;
        method();
        if (item->isRepeat) {
            item->nextTime = curTime + item->delayTime;
            continue;
        }
        std::erase(list, item);
        i = list.size();
    }
}

void MgrTimeDelegate::InitLogout() {
    curTime = 0;
    list.clear();
    commonTimeType = kFirstCommonTimeType;
}

}  // namespace game
