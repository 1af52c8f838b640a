// Cloning a live subtree: `Instantiate`.
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_runner.h"

namespace engine {

namespace {

// One entry per field, in visiting order: the source's side of a copy.
struct FieldEntry {
    enum class Kind { Value, Enum, Reference, List };
    Kind kind;
    // For a plain value this is a pointer into the source component, not a copy of the value, so
    // the source must stay alive and its lists unresized until the writer has read it.
    FieldSlot value{};
    int64_t number = 0;  // enum value, or list length
    Object* target = nullptr;
};

// Walks the source's field list and records it.
class FieldRecorder final : public FieldVisitor {
public:
    explicit FieldRecorder(std::vector<FieldEntry>& out) : out_(out) {}

    void Value(std::string_view, FieldSlot slot) override { out_.push_back({FieldEntry::Kind::Value, slot}); }
    void Enum(std::string_view, EnumSlot slot) override {
        out_.push_back({FieldEntry::Kind::Enum, {}, slot.Get()});
    }
    void Reference(std::string_view, RefSlot& slot) override {
        out_.push_back({FieldEntry::Kind::Reference, {}, 0, slot.Get()});
    }
    void List(std::string_view, ListSlot& slot) override {
        // The length goes in before the elements, so the writer can resize its own list before it
        // visits them. A list of three ints records List with 3, then three Value entries.
        out_.push_back({FieldEntry::Kind::List, {}, static_cast<int64_t>(slot.Size())});
        for (size_t i = 0; i < slot.Size(); ++i) slot.VisitElement(i, *this);
    }
    // A record adds no entry of its own; its fields follow flat in the same sequence, as the
    // writer expects.
    void Record(std::string_view, RecordSlot& slot) override { slot.VisitFields(*this); }

private:
    std::vector<FieldEntry>& out_;
};

// Walks the copy's field list (the same type, so the same order) and writes the recorded
// values, re-pointing references into the copied subtree.
class FieldWriter final : public FieldVisitor {
public:
    FieldWriter(const std::vector<FieldEntry>& entries,
                const std::unordered_map<const Object*, Object*>& copies)
        : entries_(entries), copies_(copies) {}

    bool Failed() const { return failed_; }

    void Value(std::string_view, FieldSlot slot) override {
        const FieldEntry* entry = Next(FieldEntry::Kind::Value);
        // Both slots must hold the same pointer type, or the std::get below would throw.
        if (!entry || entry->value.index() != slot.index()) {
            failed_ = true;
            return;
        }
        std::visit(
            [&](auto* destination) {
                using Pointer = decltype(destination);
                *destination = *std::get<Pointer>(entry->value);
            },
            slot);
    }
    void Enum(std::string_view, EnumSlot slot) override {
        if (const FieldEntry* entry = Next(FieldEntry::Kind::Enum)) slot.Set(entry->number);
    }
    void Reference(std::string_view, RefSlot& slot) override {
        const FieldEntry* entry = Next(FieldEntry::Kind::Reference);
        if (!entry) return;
        Object* target = entry->target;
        // A target inside the subtree is swapped for its copy; one outside it is kept, so original
        // and copy share it. Null is never a key and stays null. If A has a child B, a reference
        // from A to B becomes one to B's copy.
        if (auto it = copies_.find(target); it != copies_.end()) target = it->second;
        // A refused target also ends the copying of this component's remaining fields, since Next
        // hands out nothing after a failure.
        if (!slot.Set(target)) failed_ = true;
    }
    void List(std::string_view, ListSlot& slot) override {
        const FieldEntry* entry = Next(FieldEntry::Kind::List);
        if (!entry) return;
        slot.Resize(static_cast<size_t>(entry->number));
        for (size_t i = 0; i < slot.Size() && !failed_; ++i) slot.VisitElement(i, *this);
    }
    void Record(std::string_view, RecordSlot& slot) override {
        if (!failed_) slot.VisitFields(*this);
    }

private:
    // Hands out the next entry only if its kind is the expected one. The first mismatch, or
    // running out of entries, sets failed_ for good, so later fields keep what the copy was
    // created with.
    const FieldEntry* Next(FieldEntry::Kind kind) {
        if (failed_ || next_ >= entries_.size() || entries_[next_].kind != kind) {
            failed_ = true;
            return nullptr;
        }
        return &entries_[next_++];
    }

    const std::vector<FieldEntry>& entries_;
    const std::unordered_map<const Object*, Object*>& copies_;
    size_t next_ = 0;
    bool failed_ = false;
};

struct ComponentPair {
    Component* original;
    Component* copy;
};

}  // namespace

// Shared by one whole clone: copies maps each original object, transform and component to its
// counterpart, and pairs lists the components whose fields are still to be filled. Both hold plain
// pointers, so the new tree must be kept alive by its owner meanwhile.
struct SceneRunner::CloneState {
    std::unordered_map<const Object*, Object*> copies;
    std::vector<ComponentPair> pairs;
};

namespace {

// Runs only once the whole tree exists, because a field may refer to an object that comes later in
// it. A component that fails is logged and the rest are still copied.
void CopyFields(const std::vector<ComponentPair>& pairs,
                const std::unordered_map<const Object*, Object*>& copies) {
    std::vector<FieldEntry> entries;
    for (const ComponentPair& pair : pairs) {
        // The writer reads from index 0, so the previous component's entries must go first.
        entries.clear();
        FieldRecorder recorder(entries);
        pair.original->Fields(recorder);
        FieldWriter writer(entries, copies);
        pair.copy->Fields(writer);
        if (writer.Failed()) {
            log::Error("{}: the fields of a component could not be copied in full",
                       pair.original->Transform().Path());
        }
    }
}

}  // namespace

// Builds the tree depth first and notes each counterpart in the state; the components' field
// values come later, from CopyFields.
std::shared_ptr<GameObject> SceneRunner::CopyTree(const GameObject& original, CloneState& state) {
    std::shared_ptr<GameObject> copy = NewObject(original.Name());
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    // The layer is written without SetLayer, so the change counter must be moved here for layer
    // caches to notice the new object.
    ++GameObject::layerChanges_;
    copy->activeSelf_ = original.activeSelf_;
    const Transform& from = *original.transform_;
    Transform& to = *copy->transform_;
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    state.copies[&original] = copy.get();
    state.copies[&from] = &to;

    for (const auto& component : original.components_) {
        // The new object already has its transform, whose pose was copied above, so a second one
        // must not be made.
        if (component.get() == original.transform_ || !component->IsAlive()) continue;
        std::shared_ptr<Component> made = CreateComponentLike(*component);
        if (!made) {
            log::Error("{}: cannot clone a component of an unregistered type; it is left out", from.Path());
            continue;
        }
        made->enabled_ = component->enabled_;
        made->gameObject_ = copy.get();
        // A component of an unregistered type never gets here, so references to it keep pointing
        // at the original.
        state.copies[component.get()] = made.get();
        state.pairs.push_back({component.get(), made.get()});
        copy->components_.push_back(std::move(made));
    }
    for (const Transform* child : from.children_) {
        const GameObject& childObject = child->GameObject();
        if (!childObject.IsAlive()) continue;
        AddChild(to, CopyTree(childObject, state));
    }
    return copy;
}

Ref<GameObject> SceneRunner::Instantiate(const GameObject& original, Transform* parent, const Vec3* position,
                                         const Quat* rotation) {
    if (!original.IsAlive()) {
        log::Error("cannot clone {}: it has been destroyed", original.Name());
        return {};
    }
    // The copy is built detached, so nothing in it wakes before its fields are all copied.
    CloneState state;
    std::shared_ptr<GameObject> copy = CopyTree(original, state);
    CopyFields(state.pairs, state.copies);
    // Taken before the move below empties the pointer; the parent or scene then owns the object.
    GameObject& root = *copy;
    if (parent) {
        AddChild(*parent, std::move(copy));
    } else {
        AddRoot(TargetScene(), std::move(copy));
    }
    // Placed before it wakes, so that awake sees where it is. Adding it above woke nothing:
    // a detached copy reads as inactive until `Refresh`.
    if (position) root.transform_->SetPosition(*position);
    if (rotation) root.transform_->SetRotation(*rotation);
    Refresh(root);
    return Ref<GameObject>(&root);
}

Ref<GameObject> Instantiate(const GameObject& original, engine::Transform* parent) {
    return SceneRunner::Current().Instantiate(original, parent, nullptr, nullptr);
}

Ref<GameObject> Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            engine::Transform* parent) {
    return SceneRunner::Current().Instantiate(original, parent, &position, &rotation);
}

}  // namespace engine
