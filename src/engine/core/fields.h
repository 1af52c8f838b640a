#pragma once
/// The one field list of a record or component.
///
/// A type lists its fields once, in declaration order:
///
///     struct LevelData {
///         int Id = 0;
///         std::string SceneName;
///         std::vector<int> Drops;
///         ElementType Element = ElementType::None;
///         void Fields(engine::FieldVisitor& v) {
///             v("Id", Id)("SceneName", SceneName)("Drops", Drops)("Element", Element);
///         }
///     };
///
/// Visitors then read it from JSON, write it out, copy it into a clone (re-pointing
/// references), or check it. Components make `Fields` virtual; plain records need not.
///
/// Supported: bool, 32- and 64-bit integers, float, double, text, the maths types,
/// scoped or plain enums (as integers), nested records (anything with `Fields`),
/// `std::vector` of any of these, and `Ref<T>` to scene objects.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class FieldVisitor;
class Object;

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

/// A field of a built-in kind, by address.
using FieldSlot = std::variant<bool*, int32_t*, int64_t*, float*, double*, std::string*, Vec2*, Vec3*, Vec4*,
                               Quat*, Color*>;

/// An enum field, read and written as its integer value.
struct EnumSlot {
    void* address;
    int64_t (*get)(const void*);
    void (*set)(void*, int64_t);
    int64_t Get() const { return get(address); }
    void Set(int64_t v) const { set(address, v); }
};

/// A reference to a scene object. `Get` gives the object or null; `Set` accepts an
/// object of the right type (or null) and returns false for one of another type.
class RefSlot {
public:
    virtual ~RefSlot() = default;
    virtual Object* Get() const = 0;
    virtual bool Set(Object* object) = 0;
    /// The type the reference points to, for messages and checks.
    virtual const std::type_info& Type() const = 0;
};

/// A list field: its length, resizing, and its elements one at a time.
class ListSlot {
public:
    virtual ~ListSlot() = default;
    virtual size_t Size() const = 0;
    virtual void Resize(size_t size) = 0;
    /// Visits element i under the name "" (records visit their fields).
    virtual void VisitElement(size_t i, FieldVisitor& visitor) = 0;
};

/// A nested record: visits its fields.
class RecordSlot {
public:
    virtual ~RecordSlot() = default;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Value(std::string_view name, FieldSlot slot) = 0;
    virtual void Enum(std::string_view name, EnumSlot slot) = 0;
    virtual void Reference(std::string_view name, RefSlot& slot) = 0;
    virtual void List(std::string_view name, ListSlot& slot) = 0;
    virtual void Record(std::string_view name, RecordSlot& slot) = 0;

    /// Visits one field of any supported type; chains.
    template <class T>
    FieldVisitor& operator()(std::string_view name, T& field);
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
class TypedRefSlot final : public RefSlot {
public:
    explicit TypedRefSlot(Ref<T>& ref) : ref_(ref) {}
    Object* Get() const override { return ref_.TryGet(); }
    bool Set(Object* object) override {
        if (!object) {
            ref_ = nullptr;
            return true;
        }
        T* typed = dynamic_cast<T*>(object);
        if (!typed) return false;
        ref_ = Ref<T>(typed);
        return true;
    }
    const std::type_info& Type() const override { return typeid(T); }

private:
    Ref<T>& ref_;
};

template <class T>
class TypedListSlot final : public ListSlot {
public:
    explicit TypedListSlot(std::vector<T>& list) : list_(list) {}
    size_t Size() const override { return list_.size(); }
    void Resize(size_t size) override { list_.resize(size); }
    void VisitElement(size_t i, FieldVisitor& visitor) override { visitor("", list_[i]); }

private:
    std::vector<T>& list_;
};

template <class T>
class TypedRecordSlot final : public RecordSlot {
public:
    explicit TypedRecordSlot(T& record) : record_(record) {}
    void VisitFields(FieldVisitor& visitor) override { record_.Fields(visitor); }

private:
    T& record_;
};

}  // namespace detail

template <class T>
FieldVisitor& FieldVisitor::operator()(std::string_view name, T& field) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                  std::is_same_v<T, Quat> || std::is_same_v<T, Color>) {
        Value(name, FieldSlot{&field});
    } else if constexpr (std::is_enum_v<T>) {
        Enum(name,
             EnumSlot{&field, [](const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); },
                      [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); }});
    } else if constexpr (detail::IsRef<T>::value) {
        detail::TypedRefSlot<typename detail::IsRef<T>::Target> slot(field);
        Reference(name, slot);
    } else if constexpr (detail::IsVector<T>::value) {
        detail::TypedListSlot<typename T::value_type> slot(field);
        List(name, slot);
    } else if constexpr (HasFields<T>) {
        detail::TypedRecordSlot<T> slot(field);
        Record(name, slot);
    } else {
        static_assert(sizeof(T) == 0, "this field type has no field list support");
    }
    return *this;
}

}  // namespace engine
