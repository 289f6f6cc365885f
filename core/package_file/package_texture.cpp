/*
 * Reads textures and palettes out of a package's exports. Both readers let ObjectBody consume the
 * properties, then carry on with its reader at the object's own data. The texture's properties
 * settle format, palette reference and masking before its mips are read. The palette itself is not
 * loaded here, only its reference handed on.
 */
#include "package_texture.h"

#include "no_case.h"
#include "package_object.h"

#include <new>

namespace {

// Larger than any skin the engine draws; bounds the pixel count before any multiplication.
constexpr std::uint32_t kMaxTextureSide = 8192;

// Keeps the first mip but walks them all, so damage in a later one rejects the whole texture.
void readMips(ObjectBody& body, int version, PackageTexture& texture)
{
    ByteReader& in = body.reader();
    // lazy data (skip offset from version 63), width, height, two bit counts
    const std::size_t mipCount = in.count(1 + 4 + 4 + 2);
    for (std::size_t mip = 0; mip < mipCount && in.ok(); ++mip) {
        std::size_t skipField = 0;
        std::uint32_t skipTo = 0;
        if (version >= 63) {
            skipField = in.pos();
            skipTo = in.u32();
        }
        const std::size_t sizeAt = in.pos();
        const std::size_t size = in.count(1);
        const std::uint8_t* data = in.take(size);
        // The stored offset must equal the file position just after the data; a mismatch is
        // reported at the offset field.
        if (version >= 63 && in.ok() && in.pos() != skipTo)
            in.fail(skipField);
        const std::size_t widthAt = in.pos();
        const std::uint32_t width = in.u32();
        const std::uint32_t height = in.u32();
        in.skip(2);
        if (!in.ok() || mip > 0)
            continue;
        if (width == 0 || height == 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
            in.fail(widthAt);
            continue;
        }
        texture.width = static_cast<int>(width);
        texture.height = static_cast<int>(height);
        // Other formats keep their dimensions but get no pixels, and their data size is not
        // compared with them.
        if (texture.format != TextureP8)
            continue;
        // One byte per pixel: 256 x 256 needs 65536 bytes. Surplus data is ignored.
        if (size < std::size_t{width} * height) {
            in.fail(sizeAt);
            continue;
        }
        texture.pixels.assign(data, data + std::size_t{width} * height);
    }
    // Without a mip there is no size or image to return, so an empty list counts as damage.
    if (in.ok() && mipCount == 0)
        in.fail(in.pos());
}

} // namespace

bool isTextureExport(const PackageFile& file, std::size_t exportIndex)
{
    return equalsNoCase(file.exportClass(exportIndex), "Texture");
}

bool isPaletteExport(const PackageFile& file, std::size_t exportIndex)
{
    return equalsNoCase(file.exportClass(exportIndex), "Palette");
}

PackageError readPackageTexture(const PackageFile& file, std::size_t exportIndex, PackageTexture& out)
{
    out = PackageTexture{};
    if (!file.objectsSupported())
        return {PackageErrorKind::UnsupportedVersion, 0, file.version};
    try {
        ObjectBody body(file, exportIndex);
        out.name = file.exports[exportIndex].objectName;
        out.format = body.byteProperty("Format", TextureP8);
        out.palette = body.objectProperty("Palette");
        out.masked = body.boolProperty("bMasked");
        if (body.reader().ok())
            readMips(body, file.version, out);
        // A failure may come after the first mip was stored; clearing out keeps a half-read
        // texture from the caller.
        const PackageError error = body.error();
        if (error)
            out = PackageTexture{};
        return error;
    } catch (const std::bad_alloc&) {
        out = PackageTexture{};
        return {PackageErrorKind::OutOfMemory, 0, 0};
    }
}

PackageError readPackagePalette(const PackageFile& file, std::size_t exportIndex, std::vector<PaletteColour>& out)
{
    out.clear();
    if (!file.objectsSupported())
        return {PackageErrorKind::UnsupportedVersion, 0, file.version};
    ObjectBody body(file, exportIndex);
    ByteReader& in = body.reader();
    const std::size_t countAt = in.pos();
    const std::size_t count = in.count(4);
    // SkinFinder copies the colours into an array of 256, so the upper limit must hold here.
    if (in.ok() && (count == 0 || count > 256))
        in.fail(countAt);
    if (!in.ok())
        return body.error();
    out.resize(count);
    for (PaletteColour& colour : out)
        for (std::uint8_t& channel : colour)
            channel = in.u8();
    // The channel reads can fail too, so the result is taken after them.
    return body.error();
}
