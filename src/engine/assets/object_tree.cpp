/*
 * Turns a JSON file into a checked tree of nodes, and builds live objects from such a tree.
 * ReadObjectTree parses the text, merges it over a base, reads the nodes and then tries the
 * component fields and references on unattached instances, returning null once a stage has
 * reported a fault. BuildObjectTree creates objects and components first, fills in component
 * fields in a second pass and wakes the roots last. Both sides find reference targets with
 * FindNode and use Node addresses as map keys, so the node vectors must not change after reading.
 */
#include "engine/assets/object_tree.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <typeinfo>

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"

namespace engine::assets {

using nlohmann::json;

namespace {

// The range message in ReadNode spells this number out as text, so the two change together.
constexpr int kMaxLayer = 31;

// A component as the file gives it. Its fields stay JSON, because they are read once into a
// prototype for checking and again for each build.
struct ComponentSpec {
    std::string type;
    // The component's members in the tree's document (which never changes once read).
    const json* fields = nullptr;
    // "Zombie/Body: Mover", for messages.
    std::string entry;
};

// One object of the tree. The initial values here are what a member left out of the file ends up
// with, since ReadMember does not touch a field whose member is missing.
struct Node {
    std::string name;
    // For a root this is applied at the very end of BuildObjectTree; for other nodes BuildNode
    // applies it.
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vec3 position;
    // Euler angles, turned into a quaternion by BuildNode.
    Vec3 rotation;
    Vec3 scale = Vec3::One();
    std::vector<ComponentSpec> components;
    std::vector<Node> children;
    // Names from the root down, such as "Zombie/Body", for messages. A reference in a template
    // leaves the root out: the same node is "@Body" there.
    std::string path;
};

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what it finds lies in the JSON library's members
class ObjectTree {
public:
    std::string source;
    // ComponentSpec::fields points into this value, so it must not be changed or replaced once the
    // nodes are read. It is the merged result without "base", which lets a file that names this
    // one as its base merge over it directly.
    json document;
    std::vector<Node> roots;
    // Decides where FindNode starts: below the single root of a template, or at the list of roots
    // of a scene.
    TreeKind kind = TreeKind::Template;
};

namespace {

// ---- Merging a file over its base ----

// Nodes are matched by name, and their components by type.
const char* TreeListKey(std::string_view member) {
    if (member == "roots" || member == "children") return "name";
    if (member == "components") return "type";
    // A list under another member name, such as an array of numbers in a component, is replaced
    // whole.
    return nullptr;
}

// ---- Reading nodes ----

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle returns a malloc'ed buffer that the caller frees, or null with a non-zero
    // status. On failure the raw name is used, and free accepts the null.
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Messages name the type as content authors know it, without the namespace.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

// "base" is absent from the list because ReadObjectTree erases it from the top of the document
// first; on a nested node it is therefore reported as unknown.
bool IsNodeMember(std::string_view key) {
    constexpr std::string_view kMembers[] = {"name",     "active", "layer",      "tag",     "position",
                                             "rotation", "scale",  "components", "children"};
    for (auto member : kMembers) {
        if (key == member) return true;
    }
    return false;
}

// Fills Nodes from JSON and counts the faults, going on past most of them so that one load reports
// as many as it can. The nodes are fit for use only while Faults() is 0.
class NodeReader {
public:
    explicit NodeReader(std::string source) : source_(std::move(source)) {}

    // `parentPath` is empty for a root. `defaultName` is non-empty only for a template's root, so
    // other nodes must give a name themselves.
    void ReadNode(const json& value, const std::string& parentPath, const std::string& defaultName,
                  Node& node) {
        // The node has no path of its own yet, so faults found before it is named are logged under
        // its parent, or under the default name for a root.
        const std::string& here = parentPath.empty() ? defaultName : parentPath;
        if (!value.is_object()) {
            Fault(here, "expected a node (an object), found " + Describe(value));
            return;
        }
        node.name = defaultName;
        if (auto it = value.find("name"); it != value.end()) {
            if (it->is_string() && !it->get_ref<const std::string&>().empty()) {
                node.name = it->get<std::string>();
            } else {
                Fault(here, "name: expected a non-empty text, found " + Describe(*it));
            }
        } else if (node.name.empty()) {
            Fault(here, "a node needs a name");
        }
        // Set before the reads below, which use it in their messages.
        node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;

        // Reports a misspelt member such as "postion", which would otherwise leave the default in
        // place unnoticed.
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!IsNodeMember(it.key())) Fault(node.path, "unknown member \"" + it.key() + "\"");
        }
        ReadMember(value, node.path, "active", node.active);
        ReadMember(value, node.path, "tag", node.tag);
        ReadMember(value, node.path, "position", node.position);
        ReadMember(value, node.path, "rotation", node.rotation);
        ReadMember(value, node.path, "scale", node.scale);
        int32_t layer = node.layer;
        // The range is tested only if the member was present and read well, so a wrong type gives
        // one message and not two. An out-of-range value is still stored, but the fault makes the
        // load fail.
        if (ReadMember(value, node.path, "layer", layer) && (layer < 0 || layer > kMaxLayer)) {
            Fault(node.path + ": layer", std::to_string(layer) + " is out of range (0 to 31)");
        }
        node.layer = layer;

        ReadComponents(value, node);
        if (auto it = value.find("children"); it != value.end()) {
            if (!it->is_array()) {
                Fault(node.path, "children: expected a list, found " + Describe(*it));
            } else {
                // Sized once before the recursion, so that the children keep the addresses later
                // used as map keys.
                node.children.resize(it->size());
                for (size_t i = 0; i < it->size(); ++i) ReadNode((*it)[i], node.path, "", node.children[i]);
            }
        }
    }

    // Borrows a JsonFieldReader for its message format. That reader's own count is lost with it,
    // hence the separate count here.
    void Fault(const std::string& entry, std::string_view reason) {
        JsonFieldReader reader(source_, entry);
        reader.Fault(reason);
        ++faults_;
    }
    int Faults() const { return faults_; }

private:
    // True when the member is present and read without a fault.
    template <class T>
    bool ReadMember(const json& node, const std::string& path, const char* name, T& field) {
        auto it = node.find(name);
        if (it == node.end()) return false;
        // A fresh reader for each member, so that its fault count speaks for this member alone.
        JsonFieldReader member(source_, path + ": " + name);
        member.ReadValue(*it, field);
        faults_ += member.Faults();
        return member.Faults() == 0;
    }

    // Keeps just the type name and a pointer to the JSON. The fields wait until an instance
    // exists, because the component's own field list says how to read them.
    void ReadComponents(const json& value, Node& node) {
        auto it = value.find("components");
        if (it == value.end()) return;
        if (!it->is_array()) {
            Fault(node.path, "components: expected a list, found " + Describe(*it));
            return;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const json& component = (*it)[i];
            // Named by index, as the type is not known yet; later messages use the type name.
            const std::string entry = node.path + ": components[" + std::to_string(i) + "]";
            const auto type = component.is_object() ? component.find("type") : component.end();
            if (!component.is_object() || type == component.end() || !type->is_string()) {
                Fault(entry,
                      "expected a component {\"type\": name, fields...}, found " + Describe(component));
                continue;
            }
            ComponentSpec spec;
            spec.type = type->get<std::string>();
            // Stays valid only because `value` is part of ObjectTree::document and not of a
            // temporary.
            spec.fields = &component;
            spec.entry = node.path + ": " + spec.type;
            node.components.push_back(std::move(spec));
        }
    }

    std::string source_;
    int faults_ = 0;
};

// ---- Finding nodes by path ----

const Node* FindChild(const std::vector<Node>& nodes, std::string_view name) {
    // Among siblings with the same name, the first in file order is found.
    for (const Node& node : nodes) {
        if (node.name == name) return &node;
    }
    return nullptr;
}

// "Body/Muzzle" from the template's root, or "Canvas/Ui_Offline" from a scene's roots.
const Node* FindNode(const ObjectTree& tree, std::string_view path) {
    const std::vector<Node>* level = &tree.roots;
    const Node* node = nullptr;
    if (tree.kind == TreeKind::Template) {
        node = tree.roots.empty() ? nullptr : &tree.roots.front();
        // An empty path, written "@", names the template's root. In a scene it matches nothing, as
        // node names are not empty.
        if (!node || path.empty()) return node;
        level = &node->children;
    }
    size_t start = 0;
    // For "Body/Muzzle" (11 characters) the first pass takes 0 to 4 and the second 5 to 11; start
    // then becomes 12 and the loop ends. The `<=` gives "Body/" an empty last part, which matches
    // no node, so the lookup fails.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        node = FindChild(*level, path.substr(start, end - start));
        if (!node) return nullptr;
        level = &node->children;
        start = end + 1;
    }
    return node;
}

// Slots of these two types receive the game object itself, and no component is tried.
bool PointsAtObject(const RefSlot& slot) {
    return slot.Type() == typeid(GameObject) || slot.Type() == typeid(Object);
}

// Checks references against the tree before anything is built, using one unattached instance
// of each component to test the field's type.
class CheckingResolver final : public ReferenceResolver {
public:
    CheckingResolver(const ObjectTree& tree,
                     const std::map<const Node*, std::vector<std::shared_ptr<Component>>>& made)
        : tree_(tree), made_(made) {}

    bool Resolve(std::string_view path, RefSlot& slot, std::string& reason) override {
        const Node* node = FindNode(tree_, path);
        if (!node) {
            reason = "\"@" + std::string(path) + "\" names no object in this file";
            return false;
        }
        // Finding the node is enough here, since a built object supplies its Transform itself and
        // the file does not list it.
        if (PointsAtObject(slot) || slot.Type() == typeid(Transform)) return true;
        if (auto it = made_.find(node); it != made_.end()) {
            for (const auto& component : it->second) {
                // Set doubles as the type test: it returns true when the slot accepts the
                // component. The slot is cleared again at once, as prototypes are only for
                // checking. Entries are not null here, because ReadObjectTree stops when
                // MakePrototypes reports a fault.
                if (slot.Set(component.get())) {
                    slot.Set(nullptr);
                    return true;
                }
            }
        }
        reason = "\"@" + std::string(path) + "\" has no " + TypeName(slot.Type());
        return false;
    }

private:
    const ObjectTree& tree_;
    const std::map<const Node*, std::vector<std::shared_ptr<Component>>>& made_;
};

// Makes an instance for each component of `node` and of the nodes below it. This has to finish for
// the whole tree before CheckFields runs, because a reference may point to a node further on in
// the file.
void MakePrototypes(const Node& node, NodeReader& reader,
                    std::map<const Node*, std::vector<std::shared_ptr<Component>>>& made) {
    auto& list = made[&node];
    for (const ComponentSpec& spec : node.components) {
        std::shared_ptr<Component> component;
        // An exception while a component is being made becomes a fault of that entry, and the rest
        // of the tree is still tried.
        try {
            component = CreateComponent(spec.type);
            if (!component) reader.Fault(spec.entry, "no component type of this name is registered");
        } catch (const std::exception& error) {
            reader.Fault(spec.entry, std::string("cannot be made: ") + error.what());
        }
        // Added even when null, so that list[i] keeps matching node.components[i].
        list.push_back(std::move(component));
    }
    for (const Node& child : node.children) MakePrototypes(child, reader, made);
}

// Reads the JSON into the prototypes just to find faults; the values go when the prototypes do.
int CheckFields(const Node& node, const std::string& source, ReferenceResolver& resolver,
                const std::map<const Node*, std::vector<std::shared_ptr<Component>>>& made) {
    int faults = 0;
    // at() relies on MakePrototypes having made an entry for every node, including those without
    // components.
    const auto& list = made.at(&node);
    for (size_t i = 0; i < node.components.size(); ++i) {
        if (!list[i]) continue;
        JsonFieldReader reader(source, node.components[i].entry, &resolver);
        reader.ReadFields(*node.components[i].fields, *list[i]);
        faults += reader.Faults();
    }
    for (const Node& child : node.children) faults += CheckFields(child, source, resolver, made);
    return faults;
}

// ---- Building ----

struct Built {
    // Lets a reference go from the node found by path to the object made for it.
    std::map<const Node*, GameObject*> objects;
    // In order of creation, a node's components before those of its children; the second pass
    // reads fields in this order.
    std::vector<std::pair<const ComponentSpec*, Component*>> components;
};

class BuiltResolver final : public ReferenceResolver {
public:
    // `built` must come from this same `tree`, since its keys are addresses of that tree's nodes.
    BuiltResolver(const ObjectTree& tree, const Built& built) : tree_(tree), built_(built) {}

    bool Resolve(std::string_view path, RefSlot& slot, std::string& reason) override {
        const Node* node = FindNode(tree_, path);
        auto it = node ? built_.objects.find(node) : built_.objects.end();
        if (it == built_.objects.end()) {
            reason = "\"@" + std::string(path) + "\" names no object in this file";
            return false;
        }
        GameObject& object = *it->second;
        if (PointsAtObject(slot)) return slot.Set(&object);
        if (slot.Type() == typeid(Transform)) return slot.Set(&object.Transform());
        for (const auto& component : object.Components()) {
            // Components that are no longer alive are passed over; the first live one that the
            // slot accepts wins.
            if (component->IsAlive() && slot.Set(component.get())) return true;
        }
        reason = "\"@" + std::string(path) + "\" has no " + TypeName(slot.Type());
        return false;
    }

private:
    const ObjectTree& tree_;
    const Built& built_;
};

// Makes the object, its components and then its children, but reads no component fields:
// references could still point to objects not yet made. Both are recorded in `built` for that
// second pass.
GameObject* BuildNode(const ObjectTree& tree, const Node& node, engine::Transform* parent, bool isRoot,
                      Built& built) {
    Ref<GameObject> created = GameObject::Create(node.name, parent);
    GameObject& object = *created;
    // A root stays inactive until the whole tree is built, so that nothing wakes half made.
    object.SetActive(isRoot ? false : node.active);
    object.SetLayer(node.layer);
    object.SetTag(node.tag);
    engine::Transform& transform = object.Transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(Quat::Euler(node.rotation));
    transform.SetLocalScale(node.scale);
    built.objects[&node] = &object;
    for (const ComponentSpec& spec : node.components) {
        std::shared_ptr<Component> component = CreateComponent(spec.type);
        if (!component) {
            log::Error("{}: {}: no component type of this name is registered", tree.source, spec.entry);
            continue;
        }
        built.components.emplace_back(&spec, &object.AddComponent(std::move(component)));
    }
    // The parent's Transform has to exist first, as each child is created under it.
    for (const Node& child : node.children) BuildNode(tree, child, &transform, false, built);
    return &object;
}

}  // namespace

std::shared_ptr<const ObjectTree> ReadObjectTree(const ResourceFile& file, Resources& resources,
                                                 TreeKind kind) {
    auto tree = std::make_shared<ObjectTree>();
    tree->source = file.name;
    tree->kind = kind;
    json document;
    if (!ParseJsonText(file.text, file.name, document)) return nullptr;
    NodeReader reader(file.name);
    if (!document.is_object()) {
        reader.Fault("", "expected an object, found " + Describe(document));
        return nullptr;
    }
    // Having "roots" is what marks a scene file; a template's document is itself the root node.
    const bool isScene = document.contains("roots");
    if (kind == TreeKind::Template && isScene) {
        reader.Fault("", "is a scene file (it has \"roots\"), not a template");
        return nullptr;
    }
    // A scene with a "base" may leave "roots" out, because the merge brings them in.
    if (kind == TreeKind::Scene && !isScene && !document.contains("base")) {
        reader.Fault("", "is not a scene file: it has no \"roots\"");
        return nullptr;
    }

    if (auto base = document.find("base"); base != document.end()) {
        if (!base->is_string()) {
            reader.Fault("", "base: expected a resource path, found " + Describe(*base));
            return nullptr;
        }
        const std::string basePath = base->get<std::string>();
        const ObjectTree* baseTree = nullptr;
        // The base is loaded as the same kind, so a template inherits from a template and a scene
        // from a scene.
        if (kind == TreeKind::Template) {
            if (const Template* loaded = resources.Load<Template>(basePath)) baseTree = &loaded->Tree();
        } else if (const SceneFile* loaded = resources.Load<SceneFile>(basePath)) {
            baseTree = &loaded->Tree();
        }
        if (!baseTree) {
            reader.Fault("", "base: \"" + basePath + "\" could not be loaded");
            return nullptr;
        }
        // Taken out before the merge, or the checks below would report it as an unknown member.
        document.erase("base");
        // The base's document is already merged with its own base, so a chain of files resolves
        // one step at a time.
        document = MergeJson(baseTree->document, document, &TreeListKey);
    }
    // Moved into place before any node is read, since the component specs keep pointers into it.
    tree->document = std::move(document);

    const json& top = tree->document;
    if (kind == TreeKind::Template) {
        tree->roots.resize(1);
        // "Monsters/Zombie" gives "Zombie". Without a '/', rfind returns npos, adding 1 wraps to 0
        // and the whole path is used.
        const std::string fileStem = file.path.substr(file.path.rfind('/') + 1);
        reader.ReadNode(top, "", fileStem, tree->roots.front());
    } else {
        for (auto it = top.begin(); it != top.end(); ++it) {
            if (it.key() != "roots") reader.Fault("", "unknown member \"" + it.key() + "\"");
        }
        // Looking up a missing key with [] on a const json is undefined, so this line depends on
        // the earlier check that the file has "roots" or a base to supply them.
        const json& roots = top["roots"];
        if (!roots.is_array()) {
            reader.Fault("", "roots: expected a list, found " + Describe(roots));
        } else {
            tree->roots.resize(roots.size());
            for (size_t i = 0; i < roots.size(); ++i) reader.ReadNode(roots[i], "", "", tree->roots[i]);
        }
    }
    if (reader.Faults() > 0) return nullptr;

    // Check every field and reference now, on unattached instances, so that a bad file fails at
    // load and not at some later instantiation.
    std::map<const Node*, std::vector<std::shared_ptr<Component>>> made;
    for (const Node& root : tree->roots) MakePrototypes(root, reader, made);
    // Stops here so that CheckFields and the resolver see no null prototypes.
    if (reader.Faults() > 0) return nullptr;
    CheckingResolver resolver(*tree, made);
    // Counted apart from `reader`, because CheckFields uses readers of its own.
    int faults = 0;
    for (const Node& root : tree->roots) faults += CheckFields(root, tree->source, resolver, made);
    if (faults > 0) return nullptr;
    return tree;
}

std::vector<Ref<GameObject>> BuildObjectTree(const ObjectTree& tree, const Placement& placement) {
    Built built;
    std::vector<GameObject*> roots;
    roots.reserve(tree.roots.size());
    // All roots are built before any field is read, so a component under the first root can refer
    // to an object under the last.
    for (const Node& root : tree.roots) roots.push_back(BuildNode(tree, root, placement.parent, true, built));

    BuiltResolver resolver(tree, built);
    for (const auto& [spec, component] : built.components) {
        JsonFieldReader reader(tree.source, spec->entry, &resolver);
        // A fault at this point is logged and the field keeps its value; the build carries on.
        reader.ReadFields(*spec->fields, *component);
    }

    std::vector<Ref<GameObject>> result;
    for (size_t i = 0; i < roots.size(); ++i) {
        GameObject& root = *roots[i];
        // A given placement replaces the file's position for every root; without one, the local
        // position set by BuildNode stands. It is applied before waking, so components wake at the
        // final place.
        if (placement.position) root.Transform().SetPosition(*placement.position);
        if (placement.rotation) root.Transform().SetRotation(*placement.rotation);
        result.emplace_back(root);
    }
    // Woken last and in file order: references across the whole tree are already in place.
    for (size_t i = 0; i < roots.size(); ++i) {
        // `roots` was filled in the order of tree.roots, so the indices match. A root marked
        // inactive in the file stays asleep, and one that is no longer alive by its turn is
        // skipped.
        if (tree.roots[i].active && roots[i]->IsAlive()) roots[i]->SetActive(true);
    }
    return result;
}

}  // namespace engine::assets
