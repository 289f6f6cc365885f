/*
 * Turns a mesh's texture reference into a decoded skin, and a skin into BMP bytes.
 * SkinFinder::find resolves the reference to an export, in the mesh's own package or in another
 * one that otherPackage loads, and decode reads that texture with its palette. Problems do not
 * stop the caller: they end up as text in the returned skin, with decoded left false.
 */
#include "skin_files.h"

#include "byte_order.h"
#include "no_case.h"
#include "package_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string lower(std::string text)
{
    for (char& c : text)
        c = lowerAscii(c);
    return text;
}

// The texture named name, else any other object of that name (told as not
// supported), else exports.size().
std::size_t findTexture(const PackageFile& file, const std::string& name)
{
    // Two passes, so a texture wins even when another object of the same name comes earlier in the
    // table.
    for (std::size_t i = 0; i < file.exports.size(); ++i)
        if (isTextureExport(file, i) && equalsNoCase(file.exports[i].objectName, name))
            return i;
    for (std::size_t i = 0; i < file.exports.size(); ++i)
        if (equalsNoCase(file.exports[i].objectName, name) && !equalsNoCase(file.exportClass(i), "Package"))
            return i;
    return file.exports.size();
}

} // namespace

SkinFinder::SkinFinder(const PackageFile& file, std::vector<std::string> folders)
    : file_(file), folders_(std::move(folders))
{
    const fs::path own = fs::u8path(file.path).parent_path();
    // Search order is the caller's folders, this one, then the game folder's Textures and System.
    // An empty parent means the current folder.
    folders_.push_back(own.empty() ? "." : own.u8string());
    const std::string ownName = own.filename().u8string();
    if (equalsNoCase(ownName, "System") || equalsNoCase(ownName, "Textures")) {
        const fs::path game = own.parent_path();
        for (const char* sub : {"Textures", "System"})
            if (const auto found = findPathNoCase(game.empty() ? "." : game.u8string(), sub))
                folders_.push_back(*found);
    }
}

// The returned package belongs to loaded_, which drops no entry while the finder lives.
const PackageFile* SkinFinder::otherPackage(const std::string& root)
{
    const std::string key = lower(root);
    const auto known = loaded_.find(key);
    if (known != loaded_.end())
        return known->second.get();
    std::unique_ptr<PackageFile> package;
    for (const std::string& folder : folders_) {
        for (const char* type : {".utx", ".u"}) {
            const auto path = findPathNoCase(folder, root + type);
            if (!path || fs::u8path(*path) == fs::u8path(file_.path))
                continue;
            auto candidate = std::make_unique<PackageFile>();
            // A candidate that cannot be read is passed over, and the search goes on with the next
            // type or folder.
            if (!readPackageFile(*path, *candidate)) {
                package = std::move(candidate);
                break;
            }
        }
        if (package)
            break;
    }
    // A null result is stored as well, so a missing package is searched for only once.
    return (loaded_[key] = std::move(package)).get();
}

// The reference must not be 0. Positive values name exports and negative ones imports, both
// counted from 1: 3 is export 2, -3 is import 2.
ExtractedSkin SkinFinder::find(ObjectRef texture, int material)
{
    ExtractedSkin skin;
    skin.material = material;
    skin.texture = file_.objectName(texture);
    if (texture > 0) {
        decode(file_, static_cast<std::size_t>(texture) - 1, skin);
        return skin;
    }
    // Widened before negating, since the lowest 32-bit value has no positive counterpart.
    const std::string& root = file_.importRoot(static_cast<std::size_t>(-static_cast<std::int64_t>(texture)) - 1);
    const PackageFile* other = otherPackage(root);
    if (!other) {
        skin.problem = "not found: no package file " + root + ".utx or " + root + ".u in the folders searched";
        return skin;
    }
    const std::size_t found = findTexture(*other, skin.texture);
    if (found == other->exports.size()) {
        skin.problem = "not found in " + other->path;
        return skin;
    }
    decode(*other, found, skin);
    return skin;
}

// Each early return leaves its reason in problem; decoded turns true only once palette, size and
// pixels are all in place.
void SkinFinder::decode(const PackageFile& file, std::size_t exportIndex, ExtractedSkin& skin)
{
    skin.source = file.path;
    if (!isTextureExport(file, exportIndex)) {
        skin.problem = "its class " + file.exportClass(exportIndex) + " is not supported";
        return;
    }
    PackageTexture texture;
    if (const PackageError error = readPackageTexture(file, exportIndex, texture)) {
        skin.problem = packageErrorText(error);
        return;
    }
    skin.masked = texture.masked;
    if (texture.format != TextureP8) {
        skin.problem = "texture format " + std::to_string(texture.format) + " is not supported";
        return;
    }
    // Only a palette exported by the texture's own package is accepted; an imported one has a
    // negative reference and ends here.
    if (texture.palette <= 0 || !isPaletteExport(file, static_cast<std::size_t>(texture.palette) - 1)) {
        skin.problem = "its palette is not in " + file.path;
        return;
    }
    std::vector<PaletteColour> colours;
    if (const PackageError error = readPackagePalette(file, static_cast<std::size_t>(texture.palette) - 1, colours)) {
        skin.problem = "its palette: " + packageErrorText(error);
        return;
    }
    // A palette may hold fewer than 256 colours; the remaining entries stay zero.
    std::copy(colours.begin(), colours.end(), skin.image.palette.begin());
    skin.image.width = texture.width;
    skin.image.height = texture.height;
    skin.image.pixels = std::move(texture.pixels);
    skin.decoded = true;
}

// Expects width * height pixels in the image; the copy below does not check.
std::vector<std::uint8_t> bmpFileBytes(const SkinImage& image)
{
    const std::size_t width = static_cast<std::size_t>(image.width);
    const std::size_t height = static_cast<std::size_t>(image.height);
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 8.
    const std::size_t stride = (width + 3) / 4 * 4;
    const std::size_t pixelsAt = 14 + 40 + 4 * 256;
    // The zero fill supplies the row padding and the header fields not set below.
    std::vector<std::uint8_t> bytes(pixelsAt + stride * height, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    writeU32LE(&bytes[2], static_cast<std::uint32_t>(bytes.size()));
    writeU32LE(&bytes[10], static_cast<std::uint32_t>(pixelsAt));
    writeU32LE(&bytes[14], 40);
    writeU32LE(&bytes[18], static_cast<std::uint32_t>(width));
    writeU32LE(&bytes[22], static_cast<std::uint32_t>(height)); // bottom-up
    writeU16LE(&bytes[26], 1);
    writeU16LE(&bytes[28], 8);
    writeU32LE(&bytes[34], static_cast<std::uint32_t>(stride * height));
    writeU32LE(&bytes[46], 256);
    for (std::size_t i = 0; i < 256; ++i) {
        std::uint8_t* entry = &bytes[54 + 4 * i];
        // BMP stores blue, green, red and a reserved byte, so the colour is reversed and its alpha
        // dropped.
        entry[0] = image.palette[i][2];
        entry[1] = image.palette[i][1];
        entry[2] = image.palette[i][0];
    }
    // Rows are flipped for the bottom-up layout: with height 3, row 0 is written as row 2.
    for (std::size_t y = 0; y < height; ++y)
        std::copy_n(&image.pixels[y * width], width, &bytes[pixelsAt + (height - 1 - y) * stride]);
    return bytes;
}
