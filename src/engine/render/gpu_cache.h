#pragma once
/// The GPU copies of textures and meshes, keyed by their ids and renewed when their versions
/// move on; copies of textures and meshes that ended are freed once a frame.
///
/// A texture that keeps no pixels (`Texture::keepPixels` false) is uploaded whole once and
/// its CPU pixels dropped; what is copied into it later is uploaded by region. The cache is
/// then its keeper: it reads its pixels back when asked, and for all it holds as it ends, so it
/// must end while its context is current.
///
/// A copy has its texture's pixel format (RGBA8, or RG8 for the glyph pages): one upload path
/// and one read-back serve both.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gfx/texture.h"

namespace engine {

class Mesh;

struct GpuTexture {
    unsigned name = 0;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    uint64_t version = 0;
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
};

struct GpuMesh {
    unsigned bodyArray = 0, bodyVertices = 0, bodyIndices = 0;
    unsigned hullArray = 0, hullVertices = 0, hullIndices = 0;
    int bodyIndexCount = 0;
    int hullIndexCount = 0;
    uint64_t version = 0;
};

class GpuCache final : public TextureKeeper {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    /// Binds the texture to the active unit, uploaded (or, for a render target, sized) as of
    /// its version; a null texture is plain white.
    const GpuTexture& Use(const Texture* texture);
    /// The mesh's buffers as of its version.
    const GpuMesh& Use(const Mesh& mesh);
    /// Frees the copies of textures and meshes that ended; returns the ids of those textures.
    std::vector<uint64_t> FreeReleased();

    size_t TextureCount() const { return textures_.size(); }
    size_t MeshCount() const { return meshes_.size(); }
    /// How many uploads have been made, for tests of re-uploading; an upload of regions
    /// counts once.
    int Uploads() const { return uploads_; }

    Image ReadBack(const Texture& texture) override;

private:
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    GpuTexture white_;
    int uploads_ = 0;
};

}  // namespace engine
