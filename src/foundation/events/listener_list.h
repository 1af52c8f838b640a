#pragma once
/// The listeners stored under one key of a bus: an immutable list of one signature.
///
/// Adding or removing makes a new list and leaves the old one untouched, so a broadcast
/// that took the list at its start calls exactly those listeners, whatever its listeners
/// add or release meanwhile. Taking the list costs no allocation.
#include <algorithm>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/events/callback.h"

namespace game::detail {

/// Raises InvalidCastError for listeners of `found` meeting a use as `wanted`.
[[noreturn]] void ThrowSignatureMismatch(std::string_view keyText, const std::type_info& found,
                                         const std::type_info& wanted);

class ListenerList {
public:
    template <class Sig>
    using Items = std::shared_ptr<const std::vector<engine::Delegate<Sig>>>;

    bool Empty() const { return items_ == nullptr; }
    /// Listeners listed, whatever their signature (ended ones included).
    int Count() const { return count_; }

    /// The list for a call as Sig; null when empty. Raises InvalidCastError when the list
    /// holds another signature; `keyName()` gives the key's text for the error, and is only
    /// called then.
    template <class Sig, class KeyName>
    Items<Sig> Read(const KeyName& keyName) const {
        Check<Sig>(keyName);
        return std::static_pointer_cast<const std::vector<engine::Delegate<Sig>>>(items_);
    }

    /// Appends a listener; an empty one leaves the list as it was.
    template <class Sig, class KeyName>
    void Append(const engine::Delegate<Sig>& listener, const KeyName& keyName) {
        const Items<Sig> current = Read<Sig>(keyName);
        if (!listener) return;
        auto next = std::make_shared<std::vector<engine::Delegate<Sig>>>();
        if (current) {
            next->reserve(current->size() + 1);
            // Listeners whose owner has ended are dropped on the way: they would do nothing.
            for (const auto& d : *current) {
                if (d.IsAlive()) next->push_back(d);
            }
        }
        next->push_back(listener);
        Store(std::move(next), typeid(Sig));
    }

    /// Takes out the last listener equal to this one; one that is not listed changes nothing.
    template <class Sig, class KeyName>
    void RemoveLast(const engine::Delegate<Sig>& listener, const KeyName& keyName) {
        const Items<Sig> current = Read<Sig>(keyName);
        if (!current) return;
        const auto found = std::find(current->rbegin(), current->rend(), listener);
        if (found == current->rend()) return;
        const auto at = std::next(found).base();
        auto next = std::make_shared<std::vector<engine::Delegate<Sig>>>();
        next->reserve(current->size() - 1);
        next->insert(next->end(), current->begin(), at);
        next->insert(next->end(), std::next(at), current->end());
        Store(std::move(next), typeid(Sig));
    }

private:
    template <class Sig, class KeyName>
    void Check(const KeyName& keyName) const {
        if (items_ && *signature_ != typeid(Sig)) ThrowSignatureMismatch(keyName(), *signature_, typeid(Sig));
    }
    template <class Sig>
    void Store(std::shared_ptr<std::vector<engine::Delegate<Sig>>> items, const std::type_info& signature) {
        count_ = static_cast<int>(items->size());
        if (items->empty()) {
            items_.reset();
            signature_ = nullptr;
            return;
        }
        items_ = std::move(items);
        signature_ = &signature;
    }

    std::shared_ptr<const void> items_;
    const std::type_info* signature_ = nullptr;
    int count_ = 0;
};

}  // namespace game::detail
