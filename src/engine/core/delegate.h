#pragma once
/// One comparable callable, used by every listener list, timer, tween and routine.
///
/// A delegate is a target and a function. Two delegates compare equal when both are
/// the same, so a listener can be removed by naming it again:
///
///     bus.Add(Delegate<void(int)>::Bind<&Panel::OnGold>(panel));
///     bus.Remove(Delegate<void(int)>::Bind<&Panel::OnGold>(panel));
///
/// A delegate with an owner ends with it: once the owner has ended, calling it does
/// nothing and `IsAlive` turns false, so lists drop it on their next pass.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    /// A free function; equal to any other delegate of the same function.
    Delegate(R (*function)(A...))  // NOLINT: a function reads as a delegate
        : target_(reinterpret_cast<void*>(function)), thunk_(&CallFree) {}

    /// A method of a tracked object, which owns the delegate.
    template <auto Method, class T>
    static Delegate Bind(T& object) {
        Delegate d;
        d.owner_ = Ref<const Tracked>(static_cast<const Tracked*>(&object));
        d.hasOwner_ = true;
        d.target_ = const_cast<void*>(static_cast<const void*>(&object));
        d.thunk_ = &CallMethod<Method, T>;
        return d;
    }

    /// Any callable with no owner. Equal only to its own copies.
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, A...>>>
    static Delegate From(F&& callable) {
        Delegate d;
        d.SetCallable(std::forward<F>(callable));
        return d;
    }

    /// Any callable owned by a tracked object: it ends with the owner. Equal only to
    /// its own copies.
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, A...>>>
    static Delegate Owned(const Tracked& owner, F&& callable) {
        Delegate d = From(std::forward<F>(callable));
        d.owner_ = Ref<const Tracked>(&owner);
        d.hasOwner_ = true;
        return d;
    }

    /// True when there is something to call and its owner (if any) lives.
    bool IsAlive() const { return thunk_ != nullptr && (!hasOwner_ || owner_); }
    explicit operator bool() const { return IsAlive(); }

    /// Calls the function; a dead delegate does nothing and returns R{}.
    R operator()(A... args) const {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return thunk_(*this, std::forward<A>(args)...);
    }

    bool operator==(const Delegate& o) const { return thunk_ == o.thunk_ && target_ == o.target_; }
    /// The target object, for "remove every listener of this object".
    const void* Target() const { return target_; }

private:
    using Thunk = R (*)(const Delegate&, A...);

    template <class F>
    void SetCallable(F&& callable) {
        using Stored = std::decay_t<F>;
        auto stored = std::make_shared<Stored>(std::forward<F>(callable));
        target_ = stored.get();
        storage_ = std::move(stored);
        thunk_ = [](const Delegate& d, A... args) -> R {
            return (*static_cast<Stored*>(d.target_))(std::forward<A>(args)...);
        };
    }

    static R CallFree(const Delegate& d, A... args) {
        return reinterpret_cast<R (*)(A...)>(d.target_)(std::forward<A>(args)...);
    }

    template <auto Method, class T>
    static R CallMethod(const Delegate& d, A... args) {
        return (static_cast<T*>(d.target_)->*Method)(std::forward<A>(args)...);
    }

    void* target_ = nullptr;
    Thunk thunk_ = nullptr;
    std::shared_ptr<void> storage_;
    Ref<const Tracked> owner_;
    bool hasOwner_ = false;
};

}  // namespace engine
