#pragma once
/// A texture as the engine knows it: pixels in memory, or a target that a camera draws into.
///
/// The renderer keeps the GPU copy. It uploads an image texture when first drawn and again
/// whenever `Version()` has moved on, and frees the copy when the texture ends: textures are
/// plain CPU objects, so everything above the renderer runs, and is tested, without a GPU.
///
/// A texture whose pixels nothing reads on the CPU after upload (`keepPixels` false: atlas
/// and glyph pages, sprites' own textures) is held once: the renderer drops the CPU pixels
/// once it has uploaded them and becomes their keeper. Pixels copied in later wait as regions,
/// which the keeper uploads alone. Whoever still asks for `Pixels()` gets them read back from
/// the keeper, and a keeper that ends (its context goes) reads back all it holds first, so a
/// texture never loses them.
///
/// A texture has the pixel format of its image (`Format()`), RGBA8 unless made from an RG8
/// image; the GPU copy, the regions and what is read back are all of that format.
#include <cstdint>
#include <vector>

#include "engine/gfx/image.h"

namespace engine {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

class Texture;

/// Holds the only copy of the pixels of textures that dropped theirs (the renderer's GPU cache).
class TextureKeeper {
public:
    /// The texture's pixels as this keeper holds them, before any region that waits.
    virtual Image ReadBack(const Texture& texture) = 0;

protected:
    ~TextureKeeper() = default;
};

class Texture {
public:
    /// Pixels copied in after the keeper took the texture, not uploaded yet.
    struct Region {
        int x = 0;
        int y = 0;
        Image pixels;
    };

    /// An image texture, of the image's format.
    explicit Texture(Image image);
    /// A render target of this size (camera targets, model previews, cached scenery).
    static Texture RenderTarget(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    Texture(Texture&&) noexcept;
    Texture& operator=(Texture&&) noexcept;

    /// Unique for the life of the process; the renderer's key for its GPU copy.
    uint64_t Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsRenderTarget() const { return renderTarget_; }
    /// The format of the pixels, held or kept; a render target's is RGBA8.
    PixelFormat Format() const { return format_; }

    /// The pixels of an image texture; empty for a render target. Read back from the keeper
    /// when it holds them, which brings them onto the CPU again until the next upload.
    const Image& Pixels() const;
    /// Replaces the pixels (of the same or another size or format) and moves the version on.
    void SetPixels(Image image);
    /// Copies `source`, of the texture's format, into an image texture with its top-left
    /// corner at (x, y), clipped to the texture, and moves the version on.
    void CopyPixels(const Image& source, int x, int y);
    /// Changes a render target's size.
    void Resize(int width, int height);
    /// Moves on whenever the pixels or size change.
    uint64_t Version() const { return version_; }

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    /// False when nothing reads the pixels on the CPU after upload: the renderer may then
    /// hold them alone (`DropPixels`).
    bool keepPixels = true;

    /// The keeper that holds the pixels in place of this texture, or null.
    const TextureKeeper* Keeper() const { return keeper_; }
    /// Frees the CPU pixels, now held by `keeper` alone (which has all of them as of this
    /// version). The texture's pixels and version stay what they were.
    void DropPixels(TextureKeeper& keeper) const;
    /// The regions copied in since the keeper took the pixels, oldest first; they are the
    /// keeper's to upload.
    std::vector<Region> TakeRegions() const;
    /// Reads back the pixels of every texture that `keeper` holds: it is about to end.
    static void ReturnPixels(const TextureKeeper& keeper);

    /// Ids of textures that ended since the last call; the renderer frees their copies.
    static std::vector<uint64_t> TakeReleased();

private:
    Texture() = default;
    /// Brings the pixels back from the keeper, with the regions that wait.
    void Restore() const;
    void Unregister() const;

    uint64_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgba8;
    bool renderTarget_ = false;
    // Where the pixels live is not part of the texture's value: a const texture may drop and
    // restore them.
    mutable Image image_;
    mutable TextureKeeper* keeper_ = nullptr;
    mutable std::vector<Region> regions_;
    uint64_t version_ = 1;
};

}  // namespace engine
