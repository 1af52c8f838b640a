/*
 * Turns CPU textures and meshes into GL objects on demand. Both `Use` overloads find the entry by
 * id, create its GL names at first use and upload when the stored version differs, so an unchanged
 * object costs a lookup. `ReadBack` goes the other way, copying a texture's pixels out through a
 * temporary framebuffer. `FreeReleased` and the destructor delete the GL names, which the records
 * themselves do not. Every path here issues GL calls, so the context that made the names must be
 * current.
 */
#include "engine/render/gpu_cache.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/gfx/mesh.h"

namespace engine {
namespace {

struct GlFormat {
    GLint internal;
    GLenum pixels;
};

// Any format other than Rg8 is treated as RGBA8, so a new `PixelFormat` value needs its own case
// here.
GlFormat GlFormatOf(PixelFormat format) {
    return format == PixelFormat::Rg8 ? GlFormat{GL_RG8, GL_RG} : GlFormat{GL_RGBA8, GL_RGBA};
}

// Rows of either format start at a multiple of its pixel's bytes.
void SetUnpackRows(PixelFormat format) { glPixelStorei(GL_UNPACK_ALIGNMENT, BytesPerPixel(format)); }

void ApplySampling(const GpuTexture& texture) {
    const GLint filter = texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 is ever filled. GL's default minifying filter expects mipmaps and would leave
    // such a texture incomplete, so this must be set before the texture is sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Location 0..3 of the mesh programs: position, normal, colour, the four extra bytes.
template <class Vertex>
void DescribeVertices() {
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0; the bytes at location 3 are
    // not, so a 3 there arrives as 3.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, bone)));
}

// Serves body and hull alike, whose vertex types differ but share the member names that
// `DescribeVertices` reads. The ids are passed by reference because the first call fills them in;
// later calls refill the same buffers.
template <class Vertex>
void Upload(unsigned& array, unsigned& vertexBuffer, unsigned& indexBuffer,
            const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
    // The three names are made together, so a zero array id stands for all of them.
    if (!array) {
        glGenVertexArrays(1, &array);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
    }
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so this must come after the array is
    // bound. Likewise the attribute pointers capture whichever GL_ARRAY_BUFFER is bound when they
    // are set.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    DescribeVertices<Vertex>();
    // Unbinding keeps a later index buffer bind from changing this mesh's array.
    glBindVertexArray(0);
}

// Into the bound texture, of the regions' format.
void UploadRegions(PixelFormat format, const std::vector<Texture::Region>& regions) {
    SetUnpackRows(format);
    for (const Texture::Region& region : regions)
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.pixels.width, region.pixels.height,
                        GlFormatOf(format).pixels, GL_UNSIGNED_BYTE, region.pixels.pixels.data());
}

// GL ignores zero names, so a record that was never uploaded can be passed. The ids are left in
// the record; callers erase it or are being destroyed themselves.
void Free(GpuMesh& mesh) {
    const GLuint arrays[] = {mesh.bodyArray, mesh.hullArray};
    const GLuint buffers[] = {mesh.bodyVertices, mesh.bodyIndices, mesh.hullVertices, mesh.hullIndices};
    glDeleteVertexArrays(2, arrays);
    glDeleteBuffers(4, buffers);
}

}  // namespace

GpuCache::GpuCache() {
    // From here on the ids of ended textures and meshes are kept for `FreeReleased`; those
    // that ended before had no copy here.
    Texture::TakeReleased();
    Mesh::TakeReleased();
    glGenTextures(1, &white_.name);
    glBindTexture(GL_TEXTURE_2D, white_.name);
    // Every byte is the same, so the machine's byte order does not matter.
    const uint32_t white = 0xFFFFFFFFu;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    ApplySampling(white_);
    white_.width = white_.height = 1;
}

GpuCache::~GpuCache() {
    // Must come before the deletions: reading pixels back goes through `ReadBack`, which needs the
    // entries in `textures_` and their GL names alive.
    Texture::ReturnPixels(*this);
    glDeleteTextures(1, &white_.name);
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.name);
    for (auto& [id, mesh] : meshes_) Free(mesh);
}

const GpuTexture& GpuCache::Use(const Texture* texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        glBindTexture(GL_TEXTURE_2D, white_.name);
        return white_;
    }
    // Creates an empty entry for a new id. References into an unordered_map survive rehashing, so
    // the returned one holds until `FreeReleased` erases the entry.
    GpuTexture& gpu = textures_[texture->Id()];
    if (!gpu.name) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (gpu.version != texture->Version()) {
        // Compared before the fields below are overwritten. A new entry has width and height 0, so
        // it counts as resized and gets its storage.
        const bool resized = gpu.width != texture->Width() || gpu.height != texture->Height() ||
                             gpu.format != texture->Format();
        gpu.version = texture->Version();
        // Regions are enough only while the GL copy holds the rest of the picture at the same size
        // and format; otherwise the storage is specified again as a whole.
        if (texture->Keeper() == this && !resized) {
            UploadRegions(gpu.format, texture->TakeRegions());
            ++uploads_;
        } else {
            gpu.width = texture->Width();
            gpu.height = texture->Height();
            gpu.format = texture->Format();
            const Image& pixels = texture->Pixels();
            // Pixels of another size than the texture would make GL read past their end, so they
            // are not passed; storage is then allocated with undefined contents.
            const bool hasPixels =
                !texture->IsRenderTarget() && pixels.width == gpu.width && pixels.height == gpu.height;
            // A render target keeps what was drawn into it unless its size changed.
            if (hasPixels || resized || !texture->IsRenderTarget()) {
                const GlFormat format = GlFormatOf(gpu.format);
                // An RG8 row 3 pixels wide is 6 bytes; under GL's default alignment of 4 it would
                // be read as 8 and the rows would shear.
                SetUnpackRows(gpu.format);
                glTexImage2D(GL_TEXTURE_2D, 0, format.internal, gpu.width, gpu.height, 0, format.pixels,
                             GL_UNSIGNED_BYTE, hasPixels ? pixels.pixels.data() : nullptr);
                ++uploads_;
            }
            // GL has copied the data by the time glTexImage2D returns, so the CPU pixels can go.
            // From then on the GL copy is what `ReadBack` restores them from.
            if (hasPixels && !texture->keepPixels) texture->DropPixels(*this);
        }
        gpu.filter = texture->filter;
        gpu.wrap = texture->wrap;
        ApplySampling(gpu);
    } else if (gpu.filter != texture->filter || gpu.wrap != texture->wrap) {
        gpu.filter = texture->filter;
        gpu.wrap = texture->wrap;
        ApplySampling(gpu);
    }
    return gpu;
}

// Body and hull are refilled together and count as one upload. The version is recorded last, after
// buffers and index counts match it.
const GpuMesh& GpuCache::Use(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.Id()];
    if (gpu.version == mesh.Version()) return gpu;
    Upload(gpu.bodyArray, gpu.bodyVertices, gpu.bodyIndices, mesh.vertices, mesh.indices);
    Upload(gpu.hullArray, gpu.hullVertices, gpu.hullIndices, mesh.hullVertices, mesh.hullIndices);
    gpu.bodyIndexCount = int(mesh.indices.size());
    gpu.hullIndexCount = int(mesh.hullIndices.size());
    gpu.version = mesh.Version();
    ++uploads_;
    return gpu;
}

// Gives the copy as last uploaded, without bringing it up to date first. A texture with no entry
// yields the freshly constructed image, and so does one of no size.
Image GpuCache::ReadBack(const Texture& texture) {
    Image image(texture.Width(), texture.Height(), texture.Format());
    const auto it = textures_.find(texture.Id());
    if (it == textures_.end() || image.Empty()) return image;
    // Through a framebuffer of its own: OpenGL ES reads pixels only from one.
    GLint drawn = 0, read = 0;
    // Binding GL_FRAMEBUFFER replaces both the draw and the read binding, so both are saved and
    // put back, even if they differed.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, it->second.name, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Texture rows go up from the first uploaded, which is the image's top row. RGBA8 is the
    // one format that OpenGL ES reads from every eight-bit colour buffer; an RG8 copy keeps
    // red and green of it.
    if (image.format == PixelFormat::Rgba8) {
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    } else {
        Image rgba(image.width, image.height);
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.pixels.data());
        // Pixel 1, for instance, takes bytes 4 and 5 of the RGBA copy into bytes 2 and 3.
        for (size_t i = 0, o = 0; o < image.pixels.size(); i += 4, o += 2) {
            image.pixels[o] = rgba.pixels[i];
            image.pixels[o + 1] = rgba.pixels[i + 1];
        }
    }
    glDeleteFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawn));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
    return image;
}

// The returned list holds each released texture id, including those that never had a copy here.
std::vector<uint64_t> GpuCache::FreeReleased() {
    std::vector<uint64_t> textures = Texture::TakeReleased();
    for (uint64_t id : textures) {
        auto it = textures_.find(id);
        if (it == textures_.end()) continue;
        glDeleteTextures(1, &it->second.name);
        textures_.erase(it);
    }
    for (uint64_t id : Mesh::TakeReleased()) {
        auto it = meshes_.find(id);
        if (it == meshes_.end()) continue;
        Free(it->second);
        meshes_.erase(it);
    }
    return textures;
}

}  // namespace engine
