#pragma once
/// Private to the assets library: object trees read from text, shared by templates (one root)
/// and scene files (several roots).
///
/// A node:
///
///     {
///         "name": "Zombie",              // a template's root defaults to the file's name
///         "active": true,                // default true
///         "layer": 12,                   // 0..31, default 0
///         "tag": "Untagged",
///         "position": [0, 0, 0],         // local, like every pose member
///         "rotation": [0, 90, 0],        // Euler degrees
///         "scale": [1, 1, 1],
///         "components": [
///             {"type": "Mover", "Speed": 3.5, "Muzzle": "@Body/Muzzle"}
///         ],
///         "children": [{"name": "Body", "children": [{"name": "Muzzle"}]}]
///     }
///
/// A component lists its type's registered name under "type" (a reserved word there) and its
/// fields by name, as field-name JSON. A reference field holds "@" and a path of node names
/// from the file's root ("@" alone is the root; in a scene file the path starts with a root's
/// name); it points at the component of the field's type on that node (or at the node itself
/// or its transform), and is resolved once the whole tree is built.
///
/// `"base": "Templates/Zombie"` at the top of a file inherits that file and overrides it:
/// - objects merge member by member, the file's value winning;
/// - child nodes (and a scene's roots) are matched by name, components by type; the n-th of a
///   name or type matches the n-th in the base; unmatched ones are appended;
/// - every other value, arrays included, replaces the base's.
/// So a variant is three lines: the base, a name, and the one field that differs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Resources;
class Transform;
struct ResourceFile;

namespace assets {

class ObjectTree;

enum class TreeKind { Template, Scene };

/// Reads a file, merges it over its base and checks it whole: node members, component types,
/// field values and references. Null, every fault logged, when anything is wrong.
std::shared_ptr<const ObjectTree> ReadObjectTree(const ResourceFile& file, Resources& resources,
                                                 TreeKind kind);

/// Where the built roots go. With a position and rotation, the (single) root takes that world pose.
struct Placement {
    engine::Transform* parent = nullptr;
    const Vec3* position = nullptr;
    const Quat* rotation = nullptr;
};

/// Creates the tree's objects and components, reads their fields and resolves references, and
/// only then activates the roots that are authored active, so that awake and enable run once
/// the tree is whole, inside this call, in file order. Returns the roots.
std::vector<Ref<GameObject>> BuildObjectTree(const ObjectTree& tree, const Placement& placement);

}  // namespace assets
}  // namespace engine
