#pragma once
/// Content by resource path: `Load<TextAsset>("RefData/Monster")`, `Load<Template>("Fx/Hit")`.
///
/// A resource path is relative to the resource root and has no extension. The root is the
/// source tree's `data/` folder unless set otherwise, so a build in the source tree reads its
/// content in place and a change of content needs no rebuild.
///
/// What the build makes from the content (rendered music, character maps, tables from
/// formulas) lies in a second root, the build tree's copy of the content folder
/// (`BuiltRoot()`). A path that the root lacks, in any of its type's extensions, is read from
/// there; what the root has always wins.
///
/// - Each type of resource knows its file extensions and how to read its file. Text assets,
///   templates (`template.h`), scene files (`scene_file.h`) and settings assets (any record
///   with a field list, read as field-name JSON) are provided.
/// - A loaded resource is cached per path and type and never released: the pointer stays valid
///   for the life of this object.
/// - A missing resource, one whose file is of another type, or one that is malformed gives
///   null and logs an error naming the file, the entry and the reason.
/// - A path may not leave the roots: absolute paths and `.` or `..` segments are refused with an
///   error.
/// - `LoadAsync` returns at once; the load happens, and the request finishes, in the next step
///   (at its start, so routines waiting for it resume in that step).
#include <array>
#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/json_fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

class Resources;

/// A resource's file, as handed to its type's reader.
struct ResourceFile {
    /// The resource path, e.g. "Templates/Hero".
    std::string path;
    /// The file for messages: the root's folder name and the path with extension,
    /// e.g. "data/Templates/Hero.json".
    std::string name;
    /// The whole content, without a UTF-8 byte order mark.
    std::string text;
};

/// A resource type: its name for messages, its file extensions in order of preference, and a
/// reader that returns null having logged why it cannot read the file.
template <class T>
concept ResourceType = requires(const ResourceFile& file, Resources& resources) {
    { T::kResourceKind } -> std::convertible_to<std::string_view>;
    {std::span<const std::string_view>(T::kResourceExtensions)};
    { T::ReadResource(file, resources) } -> std::same_as<std::unique_ptr<T>>;
};

/// The text of a file.
class TextAsset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

    static constexpr std::string_view kResourceKind = "text";
    static constexpr std::array<std::string_view, 6> kResourceExtensions = {".txt",   ".json", ".csv",
                                                                            ".bytes", ".xml",  ".yaml"};
    static std::unique_ptr<TextAsset> ReadResource(const ResourceFile& file, Resources& resources);

private:
    std::string text_;
};

/// A pending `LoadAsync`; `Asset()` is set (or stays null on failure) once it is done.
template <class T>
class ResourceRequest final : public AsyncOperation {
public:
    const T* Asset() const { return asset_; }

private:
    friend class Resources;
    const T* asset_ = nullptr;
};

class Resources final : public Service {
public:
    Resources();
    ~Resources() override;

    /// The resources of the running world.
    static Resources& Current();

    /// The folder that resource paths start from. Changing it forgets the cache for later loads;
    /// what was loaded before stays valid.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    /// The second root: the build tree's `data/` folder, or empty for none. It stays when the
    /// root changes, so a copy of the content folder still finds what the build made. Changing
    /// it forgets the cache as `SetRoot` does.
    void SetBuiltRoot(std::filesystem::path root);
    const std::filesystem::path& BuiltRoot() const { return builtRoot_; }

    /// Resources held: the cache and what was loaded before the root last changed.
    int LoadedCount() const { return static_cast<int>(cache_.size() + retired_.size()); }

    /// The file of a well-formed path with its extension ("Audio/Theme.wav") under the root,
    /// else under the built root; empty when neither has it. For files that a resource's
    /// reader takes beside its own (the rendering of a tune, a character map).
    std::filesystem::path Locate(std::string_view file) const;

    /// The resource, loaded at first use; null (logged) when missing, of another type or malformed.
    template <class T>
    const T* Load(std::string_view path) {
        return static_cast<const T*>(LoadErased(path, KindOf<T>()));
    }

    /// Starts a deferred load that finishes in the next step.
    template <class T>
    std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        Enqueue(request, [this, request, path = std::string(path)] { request->asset_ = Load<T>(path); });
        return request;
    }

    /// True when the path is a well-formed resource path inside the root; otherwise false with
    /// the reason.
    static bool CheckPath(std::string_view path, std::string& reason);

    /// The one `T` that the resource types share among what they read through this object
    /// (the pages that sprites are packed into): made at first use, kept as long as this.
    template <class T>
    T& Shared() {
        std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /// Reads the file of a resource path with one of the given extensions; false (logged) when
    /// it cannot. For resource types that read other resources' files.
    bool ReadFile(std::string_view path, std::string_view kind, std::span<const std::string_view> extensions,
                  ResourceFile& out);

private:
    struct Kind {
        std::type_index type;
        std::string_view name;
        std::span<const std::string_view> extensions;
        std::shared_ptr<const void> (*read)(const ResourceFile&, Resources&);
    };

    template <class T>
    static std::shared_ptr<const void> ReadAs(const ResourceFile& file, Resources& resources) {
        if constexpr (ResourceType<T>) {
            return T::ReadResource(file, resources);
        } else {
            auto record = std::make_unique<T>();
            if (!ReadJson(file.text, *record, file.name)) return nullptr;
            return record;
        }
    }

    template <class T>
    static const Kind& KindOf() {
        static_assert(ResourceType<T> || HasFields<T>, "not a resource type nor a record with a field list");
        static constexpr std::array<std::string_view, 1> kSettingsExtensions = {".json"};
        static const Kind kind = [] {
            if constexpr (ResourceType<T>) {
                return Kind{std::type_index(typeid(T)), T::kResourceKind, T::kResourceExtensions, &ReadAs<T>};
            } else {
                return Kind{std::type_index(typeid(T)), "settings asset", kSettingsExtensions, &ReadAs<T>};
            }
        }();
        return kind;
    }

    const void* LoadErased(std::string_view path, const Kind& kind);
    void Enqueue(std::shared_ptr<AsyncOperation> request, std::function<void()> load);
    void FinishPending();

    void Forget();

    std::filesystem::path root_;
    std::filesystem::path builtRoot_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>, std::less<>> cache_;
    // What was loaded before the root changed: kept so that earlier pointers stay valid.
    std::vector<std::shared_ptr<const void>> retired_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    // Paths being loaded, to refuse a resource that (through its bases) needs itself.
    std::vector<std::string> loading_;

    struct Pending {
        std::shared_ptr<AsyncOperation> request;
        std::function<void()> load;
    };
    std::vector<Pending> pending_;
    World* hookedWorld_ = nullptr;
};

}  // namespace engine
