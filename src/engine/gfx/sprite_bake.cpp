/*
 * Writes and reads sprites drawn ahead of time: a text index per sprite folder, and pages of raw
 * pixels that are mapped rather than read whole. A lookup goes from the sprite's folder to its
 * index, then to its entry, then to the mapped page, and copies the pixels into the atlas. Indexes
 * and pages are opened on first use and kept. A baked sprite is used only if its scale and the
 * hash of its source text both match, so an outdated bake yields null rather than an old picture.
 */
#include "engine/gfx/sprite_bake.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_atlas.h"

namespace engine {
namespace {

constexpr std::string_view kIndexHeader = "whirlsteel sprites 1";
constexpr char kPageMagic[4] = {'W', 'S', 'P', 'G'};
// Wider or taller than any texture that the renderer makes.
constexpr uint32_t kLargestPagePixels = 16384;

// Written and read as raw bytes, so field order and sizes are the file format: 12 bytes without
// padding, in the machine's own byte order.
struct PageHeader {
    char magic[4];
    uint32_t width;
    uint32_t height;
};

// "Sprite/Icon_Gold" gives "Sprite"; a path without a slash gives an empty folder.
std::string_view FolderOfPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

std::string BakedIndexFile(std::string_view spriteFolder) {
    return "Baked/" + std::string(spriteFolder) + ".sprites";
}

std::string BakedPageFile(std::string_view spriteFolder, int page) {
    return "Baked/" + std::string(spriteFolder) + "." + std::to_string(page) + ".page";
}

// 64-bit FNV-1a: each byte is mixed in before the multiplication, and overflow wraps by design.
// The result is stored in index files, so changing anything here makes every existing bake fail to
// match.
uint64_t BakeHash(std::string_view text) {
    constexpr uint64_t kOffset = 14695981039346656037ull;
    constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash = kOffset;
    for (const char c : text) {
        hash ^= uint8_t(c);
        hash *= kPrime;
    }
    return hash;
}

bool WriteBakedFolder(const BakedFolder& folder, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the file";
        return false;
    }
    char line[512];
    out << kIndexHeader << '\n';
    // Nine significant digits bring a float back exactly, which matters because `Find` compares
    // the scale for equality.
    std::snprintf(line, sizeof line, "scale %.9g\n", folder.scale);
    out << line;
    // Pages come before sprites because the reader checks each sprite's page number against the
    // pages read so far.
    for (const std::string& page : folder.pages) out << "page " << page << '\n';
    for (const BakedSprite& sprite : folder.sprites) {
        const Rect& r = sprite.pixelRect;
        const Vec4& b = sprite.border;
        std::snprintf(line, sizeof line, "sprite %016" PRIx64 " %d %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g ",
                      sprite.hash, sprite.page, r.x, r.y, r.width, r.height, b.x, b.y, b.z, b.w);
        out << line << sprite.path << '\n';
    }
    // Flushing here brings out errors that buffered writes have not shown yet, such as a full
    // disk.
    if (!out.flush()) {
        error = "cannot write the file";
        return false;
    }
    return true;
}

bool ReadBakedFolder(const std::filesystem::path& file, BakedFolder& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line) || line != kIndexHeader) {
        error = "not an index of baked sprites";
        return false;
    }
    // From here on a failure leaves `out` partly filled, so callers must not use it after false.
    out = {};
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        // Stays false for an unknown kind or a blank line, so either one rejects the whole index.
        bool read = false;
        if (kind == "scale") {
            read = bool(fields >> out.scale);
        } else if (kind == "page") {
            std::string page;
            read = bool(fields >> page);
            out.pages.push_back(std::move(page));
        } else if (kind == "sprite") {
            BakedSprite sprite;
            Rect& r = sprite.pixelRect;
            Vec4& b = sprite.border;
            read = bool(fields >> std::hex >> sprite.hash >> std::dec >> sprite.page >> r.x >> r.y >>
                        r.width >> r.height >> b.x >> b.y >> b.z >> b.w >> sprite.path) &&
                   sprite.page >= 0 && sprite.page < int(out.pages.size());
            out.sprites.push_back(std::move(sprite));
        }
        if (!read) {
            error = "line " + std::to_string(number) + " is malformed";
            return false;
        }
    }
    return true;
}

bool WritePage(const Image& image, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    PageHeader header{};
    std::memcpy(header.magic, kPageMagic, sizeof kPageMagic);
    header.width = uint32_t(image.width);
    header.height = uint32_t(image.height);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(image.pixels.data()), std::streamsize(image.pixels.size()));
    if (!out.flush()) {
        error = "cannot write the file";
        return false;
    }
    return true;
}

std::unique_ptr<BakedPage> BakedPage::Open(const std::filesystem::path& file, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the file";
        return nullptr;
    }
    struct stat status {};
    const bool sized = ::fstat(fd, &status) == 0 && size_t(status.st_size) >= sizeof(PageHeader);
    // A file too short for a header takes the same error path as a failed mapping. The mapping
    // stays valid after the descriptor is closed.
    void* map = sized ? ::mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (map == MAP_FAILED) {
        error = "not a page of baked sprites";
        return nullptr;
    }
    std::unique_ptr<BakedPage> page(new BakedPage());
    // Handed over before the header is checked, so that the destructor unmaps the file on the
    // early returns below.
    page->map_ = map;
    page->mapSize_ = size_t(status.st_size);
    PageHeader header{};
    std::memcpy(&header, map, sizeof header);
    if (std::memcmp(header.magic, kPageMagic, sizeof kPageMagic) != 0 || header.width == 0 ||
        header.height == 0 || header.width > kLargestPagePixels || header.height > kLargestPagePixels) {
        error = "not a page of baked sprites";
        return nullptr;
    }
    // The size must match exactly, since `Copy` reads rows straight from the map. A 1024 x 1024
    // page takes 12 + 4194304 = 4194316 bytes. The cast to `size_t` comes first so that the
    // product is not computed in 32 bits.
    if (page->mapSize_ != sizeof header + size_t(header.width) * header.height * 4) {
        error = "the pixels are cut short or run long";
        return nullptr;
    }
    page->pixels_ = static_cast<const uint8_t*>(map) + sizeof header;
    page->width_ = int(header.width);
    page->height_ = int(header.height);
    return page;
}

BakedPage::~BakedPage() {
    if (map_) ::munmap(map_, mapSize_);
}

// Does no bounds check: the caller must keep the rectangle within the page, as `Find` does.
Image BakedPage::Copy(int x, int y, int width, int height) const {
    Image out(width, height);
    for (int row = 0; row < height; ++row) {
        const uint8_t* from = pixels_ + (size_t(y + row) * size_t(width_) + size_t(x)) * 4;
        std::memcpy(out.At(0, row), from, size_t(width) * 4);
    }
    // The rows read leave the process's resident memory: the game keeps only its copy in the
    // atlas, and the file's cache gives them back at once should another sprite need them.
    static const auto kMemoryPage = uintptr_t(::sysconf(_SC_PAGESIZE));
    // `madvise` needs a start on a memory page boundary, so it is rounded down. That may also drop
    // bytes before the first row, which is harmless: the mapping is read-only and they are read
    // from the file again when touched.
    const auto first =
        reinterpret_cast<uintptr_t>(pixels_ + size_t(y) * size_t(width_) * 4) & ~(kMemoryPage - 1);
    const auto last = reinterpret_cast<uintptr_t>(pixels_ + size_t(y + height) * size_t(width_) * 4);
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    return out;
}

BakedSprites::BakedSprites() = default;
BakedSprites::~BakedSprites() = default;

// An index that fails to read is kept as a null entry, so its error is logged once and later
// sprites of the folder give up quickly. A folder without an index file is not remembered and is
// located again each time.
BakedSprites::Folder* BakedSprites::FolderOf(Resources& resources, std::string_view spriteFolder) {
    const std::filesystem::path file = resources.Locate(BakedIndexFile(spriteFolder));
    if (file.empty()) return nullptr;
    auto found = folders_.find(file);
    if (found != folders_.end()) return found->second.get();
    auto folder = std::make_unique<Folder>();
    std::string error;
    if (!ReadBakedFolder(file, folder->index, error)) {
        log::Error("{}: {}", file.string(), error);
        folder.reset();
    } else {
        // `emplace` keeps the first entry when a path occurs twice.
        for (size_t i = 0; i < folder->index.sprites.size(); ++i)
            folder->byPath.emplace(folder->index.sprites[i].path, i);
        // One empty slot per page, filled by `PageOf` when a sprite first needs it.
        folder->pages.resize(folder->index.pages.size());
    }
    // The map holds folders by pointer, so a returned `Folder` stays put when others are added.
    return folders_.emplace(file, std::move(folder)).first->second.get();
}

// `page` must be an index that `ReadBakedFolder` has range-checked. A page that fails to open
// leaves its slot empty, so the next sprite on it tries, and logs, again.
const BakedPage* BakedSprites::PageOf(Resources& resources, Folder& folder, int page) {
    std::unique_ptr<BakedPage>& mapped = folder.pages[size_t(page)];
    if (mapped) return mapped.get();
    const std::string& name = folder.index.pages[size_t(page)];
    const std::filesystem::path file = resources.Locate(name);
    if (file.empty()) {
        log::Error("{}: the baked page is missing", name);
        return nullptr;
    }
    std::string error;
    mapped = BakedPage::Open(file, error);
    if (!mapped) log::Error("{}: {}", file.string(), error);
    return mapped.get();
}

std::unique_ptr<Sprite> BakedSprites::Find(Resources& resources, const ResourceFile& file, float scale,
                                           SpriteAtlas& atlas) {
    Folder* folder = FolderOf(resources, FolderOfPath(file.path));
    // The comparison is exact: a folder baked at scale 2 serves nothing at 2.25.
    if (!folder || folder->index.scale != scale) return nullptr;
    const auto found = folder->byPath.find(file.path);
    if (found == folder->byPath.end()) return nullptr;
    const BakedSprite& baked = folder->index.sprites[found->second];
    // The source text has changed since the bake, so the baked pixels no longer show it.
    if (baked.hash != BakeHash(file.text)) return nullptr;
    const BakedPage* page = PageOf(resources, *folder, baked.page);
    if (!page) return nullptr;

    // A packed sprite comes with its gutter; a very large one keeps a texture of its own.
    const Rect& r = baked.pixelRect;
    const bool large =
        r.width > SpriteAtlas::kLargestPackedPixels || r.height > SpriteAtlas::kLargestPackedPixels;
    // The index stores the picture without its gutter. A 100 x 50 sprite at (2, 2) is therefore
    // copied as 104 x 54 from (0, 0).
    const int gutter = large ? 0 : SpriteAtlas::kGutterPixels;
    const int x = int(r.x) - gutter, y = int(r.y) - gutter;
    const int width = int(r.width) + 2 * gutter, height = int(r.height) + 2 * gutter;
    // Index and page are separate files that may disagree, and `Copy` trusts its arguments, so the
    // rectangle, gutter included, is checked here.
    if (r.width < 1 || r.height < 1 || x < 0 || y < 0 || x + width > page->Width() ||
        y + height > page->Height()) {
        log::Error("{}: {} lies outside its baked page", BakedIndexFile(FolderOfPath(file.path)), file.path);
        return nullptr;
    }
    Image pixels = page->Copy(x, y, width, height);
    // Over the 508 pixel limit, `Add` gives the picture its own texture and no gutter is made.
    if (large) return atlas.Add(std::move(pixels), baked.border, scale);
    return atlas.AddWithGutter(pixels, baked.border, scale);
}

}  // namespace engine
