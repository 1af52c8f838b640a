#pragma once
/// Checked handles to objects that may end before their holders do.
///
/// The game's objects point at each other freely and often end themselves in the
/// middle of their own call. Every object that someone may hold a handle to derives
/// from `Tracked`. Ending it (`MarkDead`) is immediate; its memory is freed later by
/// its owner, never during a step.
///
/// - `Ref<T>` owns nothing. It tests false once its object has ended and throws
///   `DeadRefError` if followed then.
/// - `Held<T>` is for the few holders that must read an object after its end (a shot
///   in flight reads its dead caster's attack). It tests false too, but keeps the
///   object's memory, so its plain fields stay readable. The object must be owned by
///   a `std::shared_ptr`.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

class DeadRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

// Shared by an object and every Ref to it; outlives the object while Refs remain.
// Not atomic: handles live on the game thread only.
struct Life {
    uint32_t refs = 1;
    bool alive = true;
};

inline void Retain(Life* life) {
    if (life) ++life->refs;
}
inline void Release(Life* life) {
    if (life && --life->refs == 0) delete life;
}

[[noreturn]] void ThrowDeadRef(bool wasNull);

}  // namespace detail

/// Base of everything that a `Ref` may point to.
class Tracked {
public:
    Tracked() : life_(new detail::Life) {}
    Tracked(const Tracked&) : life_(new detail::Life) {}  // a copy has a life of its own
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assigning copies nothing, not even the life
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() {
        life_->alive = false;
        detail::Release(life_);
    }

    /// False once the object has ended (destroyed, returned, removed).
    bool IsAlive() const { return life_->alive; }

protected:
    /// Ends the object for every handle. Idempotent.
    void MarkDead() { life_->alive = false; }

private:
    template <class>
    friend class Ref;
    detail::Life* life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null Ref reads like nullptr
    Ref(T* object) : object_(object), life_(object ? Life(object) : nullptr) {
        detail::Retain(life_);
    }                                 // NOLINT
    Ref(T& object) : Ref(&object) {}  // NOLINT
    Ref(const Ref& o) : object_(o.object_), life_(o.life_) { detail::Retain(life_); }
    Ref(Ref&& o) noexcept : object_(o.object_), life_(o.life_) { o.object_ = nullptr, o.life_ = nullptr; }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : object_(o.object_), life_(o.life_) {  // NOLINT: derived to base
        detail::Retain(life_);
    }  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): a Life in use keeps a count
    ~Ref() { detail::Release(life_); }

    Ref& operator=(Ref o) noexcept {
        std::swap(object_, o.object_);
        std::swap(life_, o.life_);
        return *this;
    }
    /// True while the object lives.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): a Life in use keeps a count
    explicit operator bool() const { return life_ && life_->alive; }
    bool IsAlive() const { return static_cast<bool>(*this); }

    /// The object; throws `DeadRefError` when it is null or has ended.
    T* Get() const {
        if (!*this) detail::ThrowDeadRef(life_ == nullptr);
        return object_;
    }
    /// The object, or nullptr when it is null or has ended.
    T* TryGet() const { return *this ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// The same object seen as U, or null when it is not one (or has ended).
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(TryGet()));
    }

    /// Identity: two Refs to the same object are equal, alive or not.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(object_) == static_cast<const void*>(o.object_);
    }
    /// An ended object compares equal to null, as a destroyed engine object does.
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* p) const { return TryGet() == p; }

    /// For hashing and ordering by identity; stays the same after the object ends.
    const void* Key() const { return object_; }

private:
    template <class>
    friend class Ref;  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): a Life in use keeps a count
    static detail::Life* Life(T* object) { return static_cast<const Tracked*>(object)->life_; }

    T* object_ = nullptr;
    detail::Life* life_ = nullptr;
};

template <class T>
class Held {
public:
    Held() = default;
    Held(std::nullptr_t) {}  // NOLINT
    explicit Held(std::shared_ptr<T> object) : object_(std::move(object)) {}

    /// True while the object lives.
    explicit operator bool() const { return object_ && object_->IsAlive(); }
    bool IsAlive() const { return static_cast<bool>(*this); }

    /// The plain fields, readable after the object has ended. Throws only when null.
    const T* operator->() const {
        if (!object_) detail::ThrowDeadRef(true);
        return object_.get();
    }
    const T& Fields() const { return *operator->(); }
    /// The object for calls, or nullptr once it has ended.
    T* Live() const { return *this ? object_.get() : nullptr; }
    Ref<T> AsRef() const { return Ref<T>(Live()); }
    bool IsNull() const { return object_ == nullptr; }

    bool operator==(const Held& o) const { return object_ == o.object_; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    std::shared_ptr<T> object_;
};

/// Keeps the memory of an object that is shared-owned (derives from
/// `std::enable_shared_from_this` through its base).
template <class T>
Held<T> Hold(T& object) {
    return Held<T>(std::dynamic_pointer_cast<T>(object.shared_from_this()));
}

}  // namespace engine
