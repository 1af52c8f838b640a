/*
 * Stores rendered icons as one file per key, where the key is a hash of what goes into the
 * picture. `KeyOf` starts from the hashed identity, so a changed identity leads to other file
 * names and old files are simply not found. `Read` treats any mismatch as a miss, and the picture
 * is then drawn again. `Write` goes through a temporary file, so a half-written picture does not
 * appear under its final name.
 */
#include "engine/render/icon_cache.h"

#include <epoxy/gl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/icon_atlas.h"

namespace engine {

namespace {

// A file: this header, then the picture's rows, top first.
struct FileHeader {
    char magic[4] = {'W', 'S', 'I', 'C'};
    uint32_t format = 1;
    uint64_t key = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint64_t pixelsHash = 0;
};
// The header is written as raw memory, so its size and layout are the file format. A 192-pixel
// slot gives 32 + 192 * 192 * 4 = 147488 bytes.
static_assert(sizeof(FileHeader) == 32);

// Word at a time: the pictures and meshes hashed at a start are megabytes.
class Hasher {
public:
    explicit Hasher(uint64_t seed = 0x243F6A8885A308D3ull) : hash_(seed) {}
    void Add(uint64_t word) {
        hash_ ^= word * 0x9E3779B97F4A7C15ull;
        hash_ = ((hash_ << 27) | (hash_ >> 37)) * 0xC2B2AE3D27D4EB4Full;
    }
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + at, 8);
            Add(word);
        }
        // The last 0 to 7 bytes are padded with zeros, and the length follows. Eleven bytes thus
        // add one full word, one word holding 3 bytes, and 11; without the length, data ending in
        // zero bytes could match shorter data.
        uint64_t tail = 0;
        std::memcpy(&tail, bytes + at, size - at);
        Add(tail);
        Add(uint64_t(size));
    }
    void Add(float value) {
        // Hashes the bit pattern, so 0.0 and -0.0 give different keys.
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        Add(uint64_t(bits));
    }
    uint64_t Value() const { return hash_ ^ (hash_ >> 31); }

private:
    uint64_t hash_;
};

uint64_t HashOf(const std::vector<uint8_t>& bytes) {
    Hasher hasher;
    hasher.Add(bytes.data(), bytes.size());
    return hasher.Value();
}

}  // namespace

IconCache::IconCache(std::filesystem::path folder, std::string identity) : folder_(std::move(folder)) {
    Hasher hasher;
    hasher.Add(identity.data(), identity.size());
    identity_ = hasher.Value();
}

uint64_t IconCache::KeyOf(const Mesh& mesh, const Mat4* bones, int boneCount, const MaterialParams& material,
                          const IconView& view, int slotPixels) const {
    Hasher hasher(identity_);
    hasher.Add(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex));
    hasher.Add(mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t));
    // The count separates the bone floats from what follows, and only the bones in use are read.
    hasher.Add(uint64_t(boneCount));
    for (int i = 0; i < boneCount; ++i)
        for (const float f : bones[i].m) hasher.Add(f);
    for (const float f :
         {material.tint.r, material.tint.g, material.tint.b, material.tint.a, material.flash, material.freeze,
          material.alpha, material.shadowRadius, view.yawDegrees, view.pitchDegrees, view.margin})
        hasher.Add(f);
    // Packed into one word: outline at bit 0, xray at bit 1, shadow from bit 8 and sortOrder in
    // the upper 32 bits.
    hasher.Add(uint64_t(material.outline) | uint64_t(material.xray) << 1 | uint64_t(material.shadow) << 8 |
               uint64_t(uint32_t(material.sortOrder)) << 32);
    hasher.Add(uint64_t(slotPixels));
    return hasher.Value();
}

std::filesystem::path IconCache::FileOf(uint64_t key) const {
    char name[32];
    // Zero-padded to 16 digits, so key 255 becomes 00000000000000ff.icon; with its terminator that
    // takes 22 of the 32 bytes.
    std::snprintf(name, sizeof name, "%016llx.icon", static_cast<unsigned long long>(key));
    return folder_ / name;
}

std::optional<Image> IconCache::Read(uint64_t key, int slotPixels) const {
    const int fd = ::open(FileOf(key).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const size_t pixelBytes = size_t(slotPixels) * size_t(slotPixels) * 4;
    struct stat info {};
    FileHeader header;
    Image image;
    // The exact size is checked first, so a truncated or overlong file is turned down before the
    // image is allocated. A short read also counts as a miss.
    bool whole = ::fstat(fd, &info) == 0 && size_t(info.st_size) == sizeof header + pixelBytes &&
                 ::read(fd, &header, sizeof header) == ssize_t(sizeof header);
    if (whole) {
        image = Image(slotPixels, slotPixels);
        whole = ::read(fd, image.pixels.data(), pixelBytes) == ssize_t(pixelBytes);
    }
    ::close(fd);
    // The stored key guards against a file under the wrong name, and the pixel hash against
    // damaged contents. `image` is empty when `whole` is false, but the test stops before hashing
    // it.
    if (!whole || std::memcmp(header.magic, FileHeader{}.magic, 4) != 0 ||
        header.format != FileHeader{}.format || header.key != key || header.width != slotPixels ||
        header.height != slotPixels || header.pixelsHash != HashOf(image.pixels))
        return std::nullopt;
    return image;
}

bool IconCache::Write(uint64_t key, const Image& pixels) const {
    std::error_code error;
    // A failure here is not checked, as opening the file below then fails and reports it.
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path file = FileOf(key);
    std::filesystem::path temporary = file;
    // The process id keeps two processes writing the same key out of each other's temporary file.
    // It lies in the same folder because rename works only within one file system.
    temporary += ".part" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Debug("icon cache: cannot write {}", temporary.string());
        return false;
    }
    FileHeader header;
    header.key = key;
    header.width = pixels.width;
    header.height = pixels.height;
    header.pixelsHash = HashOf(pixels.pixels);
    bool written = ::write(fd, &header, sizeof header) == ssize_t(sizeof header) &&
                   ::write(fd, pixels.pixels.data(), pixels.pixels.size()) == ssize_t(pixels.pixels.size());
    // close stands first so that it runs even after a failed write; its own failure also counts,
    // since it can report a late write error.
    written = ::close(fd) == 0 && written;
    // rename replaces an existing file in one step, so a reader opens either the old picture or
    // the new one, whole.
    if (written) written = ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!written) {
        log::Debug("icon cache: cannot write {}", file.string());
        ::unlink(temporary.c_str());
    }
    return written;
}

// Needs a current context. The newline is added even when GL returns null, so a missing string
// still keeps its place.
std::string GlDriverName() {
    std::string name;
    for (const GLenum what : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        if (const auto* text = reinterpret_cast<const char*>(glGetString(what))) name += text;
        name += '\n';
    }
    return name;
}

}  // namespace engine
