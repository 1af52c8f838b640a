/*
 * Turns a resource path into a cached object in two stages. LoadErased looks in the cache, refuses
 * circular loads and passes the file to the reader of the wanted type; ReadFile checks the path,
 * searches the two roots and fills a ResourceFile. Readers get the Resources object back, so loads
 * can nest, and loading_ acts as the stack of those in progress. Changing either root moves the
 * cache to retired_ instead of freeing it.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

#ifdef WS_DEFAULT_DATA_DIR
const char* const kDefaultRoot = WS_DEFAULT_DATA_DIR;
#else
const char* const kDefaultRoot = "data";
#endif

#ifdef WS_BUILT_DATA_DIR
const char* const kDefaultBuiltRoot = WS_BUILT_DATA_DIR;
#else
const char* const kDefaultBuiltRoot = "";
#endif

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Opening at the end makes tellg give the size; the buffer is then cut to what was really read, so
// a file that shrank in between leaves no padding.
bool ReadWholeFile(const std::filesystem::path& location, std::string& out) {
    std::ifstream in(location, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // In one read of the size that the file has now, not a character at a time; whatever it has
    // grown by since follows.
    const std::streamoff size = std::max<std::streamoff>(in.tellg(), 0);
    in.seekg(0);
    out.resize(size_t(size));
    in.read(out.data(), size);
    out.resize(size_t(in.gcount()));
    // A short read sets eof and fail, which would also stop the append below. Only these two are
    // cleared, so that a real I/O error still shows in bad().
    if (in.eof()) in.clear(in.rdstate() & ~(std::ios::eofbit | std::ios::failbit));
    out.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    if (out.starts_with(kByteOrderMark)) out.erase(0, kByteOrderMark.size());
    return true;
}

// The extension of a file beside the wanted ones that has the resource's name, if any:
// tells "of another type" from "missing".
std::string OtherExtension(const std::filesystem::path& root, std::string_view path) {
    const std::filesystem::path wanted = root / std::filesystem::path(path);
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty iteration instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(wanted.parent_path(), error)) {
        if (entry.path().stem() == wanted.filename() && entry.is_regular_file(error)) {
            return entry.path().extension().string();
        }
    }
    return {};
}

// A root's folder name, for messages: "data".
std::string RootName(const std::filesystem::path& root) {
    // A root written with a trailing slash, as "data/", has an empty filename, so the name comes
    // from its parent path.
    return root.filename().empty() ? root.parent_path().filename().string() : root.filename().string();
}

std::string Join(std::span<const std::string_view> parts) {
    std::string out;
    for (auto part : parts) {
        if (!out.empty()) out += ", ";
        out += part;
    }
    return out;
}

}  // namespace

std::unique_ptr<TextAsset> TextAsset::ReadResource(const ResourceFile& file, Resources&) {
    return std::make_unique<TextAsset>(file.text);
}

Resources::Resources() : root_(kDefaultRoot), builtRoot_(kDefaultBuiltRoot) {}
Resources::~Resources() = default;

void Resources::Forget() {
    // Moving the shared pointers keeps each object at its address, so pointers handed out by Load
    // survive while the next load of the same path reads from the new root.
    for (auto& [key, resource] : cache_) retired_.push_back(std::move(resource));
    cache_.clear();
}

void Resources::SetRoot(std::filesystem::path root) {
    Forget();
    root_ = std::move(root);
}

void Resources::SetBuiltRoot(std::filesystem::path root) {
    Forget();
    builtRoot_ = std::move(root);
}

std::filesystem::path Resources::Locate(std::string_view file) const {
    std::string reason;
    // Unlike ReadFile, a bad path is not logged here: the reason is dropped and the caller sees
    // just an empty path.
    if (!CheckPath(file, reason)) return {};
    std::error_code error;
    for (const std::filesystem::path* root : {&root_, &builtRoot_}) {
        // An empty built root means none. Joined to the file it would give a path relative to the
        // working directory, so it is skipped.
        if (root == &builtRoot_ && root->empty()) continue;
        std::filesystem::path location = *root / std::filesystem::path(file);
        if (std::filesystem::is_regular_file(location, error)) return location;
    }
    return {};
}

bool Resources::CheckPath(std::string_view path, std::string& reason) {
    if (path.empty()) {
        reason = "the resource path is empty";
        return false;
    }
    if (path.find('\0') != std::string_view::npos) {
        reason = "the resource path holds a NUL character";
        return false;
    }
    if (path.front() == '/') {
        reason = "a resource path is relative to the resource root, not absolute";
        return false;
    }
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "Fx/" the second round starts
    // at 3, the size, and finds an empty segment. "Fx/Hit" ends with start at 7, past its size of
    // 6.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) {
            reason = "the resource path has an empty part";
            return false;
        }
        if (segment == "." || segment == "..") {
            reason = "a resource path may not hold \".\" or \"..\"";
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool Resources::ReadFile(std::string_view path, std::string_view kind,
                         std::span<const std::string_view> extensions, ResourceFile& out) {
    std::string reason;
    if (!CheckPath(path, reason)) {
        log::Error("resource \"{}\": {}", path, reason);
        return false;
    }
    // The whole root first, so that a file of the content is never passed over for what the
    // build made of it (a tune's rendering).
    for (const std::filesystem::path* root : {&root_, &builtRoot_}) {
        if (root == &builtRoot_ && root->empty()) continue;
        const std::string rootName = RootName(*root);
        // The order of the extensions decides: with "Hit.txt" and "Hit.json" side by side, a
        // TextAsset reads the first.
        for (std::string_view extension : extensions) {
            std::string relative = std::string(path) + std::string(extension);
            const std::filesystem::path location = *root / relative;
            std::error_code error;
            if (!std::filesystem::is_regular_file(location, error)) continue;
            out.path = std::string(path);
            out.name = rootName.empty() ? relative : std::string(rootName).append("/").append(relative);
            // A file that exists but cannot be read ends the search; neither the other extensions
            // nor the built root stand in for it.
            if (!ReadWholeFile(location, out.text)) {
                log::Error("{}: cannot be read", out.name);
                return false;
            }
            return true;
        }
    }
    // Nothing was found, so this pass over the roots just picks the better message: a file of the
    // same name with another extension, or none at all.
    for (const std::filesystem::path* root : {&root_, &builtRoot_}) {
        if (root == &builtRoot_ && root->empty()) continue;
        const std::string other = OtherExtension(*root, path);
        if (other.empty()) continue;
        log::Error("{}/{}{}: is not a {} (which is {})", RootName(*root), path, other, kind,
                   Join(extensions));
        return false;
    }
    log::Error("{}/{}: no such {} (looked for {})", RootName(root_), path, kind, Join(extensions));
    return false;
}

const void* Resources::LoadErased(std::string_view path, const Kind& kind) {
    // The type is part of the key, so one path loaded as two types gives two separate resources.
    const auto key = std::make_pair(std::string(path), kind.type);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();

    // Compared by path alone. If A loads B and B loads A, loading_ holds A and B, and the message
    // reads "A -> B -> A".
    if (std::find(loading_.begin(), loading_.end(), key.first) != loading_.end()) {
        std::string chain;
        for (const auto& loading : loading_) chain += loading + " -> ";
        log::Error("resource \"{}\": needs itself ({}{})", path, chain, path);
        return nullptr;
    }
    ResourceFile file;
    if (!ReadFile(path, kind.name, kind.extensions, file)) return nullptr;

    // Pushed only around the reader, after the file was found, and popped whatever it returns, so
    // that a failed load does not block a later one of the same path.
    loading_.push_back(key.first);
    std::shared_ptr<const void> resource = kind.read(file, *this);
    loading_.pop_back();
    // Failures are not cached: the next Load of this path reads the file, and logs, again.
    if (!resource) return nullptr;
    return cache_.emplace(key, std::move(resource)).first->second.get();
}

}  // namespace engine
