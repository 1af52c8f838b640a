#pragma once
/// Handles to pooled objects, which are lent out again and again and never end.
///
/// A `Ref` to a pooled object stays true after the object has gone back to its pool, so a
/// late timer would act on whatever the object has become since. A `Lease` also remembers
/// which lending it belongs to: it reads false once the object has been returned, and a
/// second or late return through it does nothing.
///
///     Lease<Effect> hit = pool.Take(...);   // the pool calls BeginLease()
///     ...
///     if (hit) hit->Stop();                 // false once returned or ended
#include <cstdint>

#include "engine/core/ref.h"

namespace engine {

/// Base of objects that are lent out by a pool.
class Leasable {
public:
    /// Which lending the object is in; changes each time it is returned.
    uint32_t LeaseNumber() const { return leaseNumber_; }
    bool IsLent() const { return lent_; }

    /// Called by the pool when it lends the object out.
    void BeginLease() { lent_ = true; }
    /// Called by the pool when the object comes back: every lease of this lending goes dead.
    void EndLease() {
        lent_ = false;
        ++leaseNumber_;
    }

private:
    uint32_t leaseNumber_ = 0;
    bool lent_ = false;
};

template <class T>
class Lease {
public:
    Lease() = default;
    Lease(std::nullptr_t) {}  // NOLINT: a null lease reads like nullptr
    /// A lease on the object's current lending.
    explicit Lease(T& object) : object_(&object), number_(object.LeaseNumber()) {}

    /// True while the object lives and is still in the lending this lease was made for.
    explicit operator bool() const {
        const T* object = object_.TryGet();
        return object && object->IsLent() && object->LeaseNumber() == number_;
    }
    /// The object; throws `DeadRefError` once the lease has gone dead.
    T* Get() const {
        if (!*this) detail::ThrowDeadRef(object_ == nullptr);
        return object_.Get();
    }
    T* TryGet() const { return *this ? object_.TryGet() : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Whether this lease may still return the object: true at most once per lending, so a
    /// late or second return does nothing.
    bool TakeBack() {
        if (!*this) return false;
        object_ = nullptr;
        return true;
    }

private:
    Ref<T> object_;
    uint32_t number_ = 0;
};

}  // namespace engine
