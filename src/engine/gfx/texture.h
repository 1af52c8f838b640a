#pragma once
/// A texture as the engine knows it: pixels in memory, or a target that a camera draws into.
///
/// The renderer keeps the GPU copy. It uploads an image texture when first drawn and again
/// whenever `Version()` has moved on, and frees the copy when the texture ends: textures are
/// plain CPU objects, so everything above the renderer runs, and is tested, without a GPU.
#include <cstdint>

#include "engine/gfx/image.h"

namespace engine {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

class Texture {
public:
    /// An image texture.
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

    /// The pixels of an image texture; empty for a render target.
    const Image& Pixels() const { return image_; }
    /// Replaces the pixels (of the same or another size) and moves the version on.
    void SetPixels(Image image);
    /// Copies `source` into an image texture with its top-left corner at (x, y), clipped to
    /// the texture, and moves the version on.
    void CopyPixels(const Image& source, int x, int y);
    /// Changes a render target's size.
    void Resize(int width, int height);
    /// Moves on whenever the pixels or size change.
    uint64_t Version() const { return version_; }

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;

    /// Ids of textures that ended since the last call; the renderer frees their copies.
    static std::vector<uint64_t> TakeReleased();

private:
    Texture() = default;
    uint64_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool renderTarget_ = false;
    Image image_;
    uint64_t version_ = 1;
};

}  // namespace engine
