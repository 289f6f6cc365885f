/*
 * Turns the bytes of a skin file into RGBA texture rows. PCX goes through decodePcx and the other
 * formats through wxImage, and both paths end in the same Pixels record. decodeSkinImage then
 * resamples that record to the size skinTextureSize gives. The TGA and PNG handlers have to be
 * registered before such a file is decoded, since wxImage finds its decoder by type.
 */
#include "skin_image.h"

#include "palette_indices.h"
#include "pcx_image.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/imagtga.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/palette.h>

namespace {

// Decoded pixels before stretching: 3 bytes a pixel, and an alpha byte a
// pixel or none (all opaque).
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    std::vector<std::uint8_t> alpha;
};

// Tests the index, not the colour: indices 0, 7, 0 give alpha 0, 255, 0, and another index with
// the same colour as index 0 stays opaque.
std::vector<std::uint8_t> alphaOfIndices(const std::vector<std::uint8_t>& indices)
{
    std::vector<std::uint8_t> alpha(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        alpha[i] = indices[i] == 0 ? 0 : 255;
    return alpha;
}

std::optional<Pixels> decodePcxPixels(const SkinFile& file)
{
    std::optional<PcxImage> pcx = decodePcx(file.bytes);
    if (!pcx)
        return std::nullopt;
    // Without indices the alpha stays empty, which decodeSkinImage reads as opaque throughout.
    std::vector<std::uint8_t> alpha = pcx->indices.empty() ? std::vector<std::uint8_t>{} : alphaOfIndices(pcx->indices);
    return Pixels{pcx->width, pcx->height, std::move(pcx->rgb), std::move(alpha)};
}

// PCX never arrives here, as decodeSkinImage sends it the other way. A format without its own case
// is tried as PNG.
wxBitmapType toolkitType(SkinFormat format)
{
    switch (format) {
    case SkinFormat::Bmp:
        return wxBITMAP_TYPE_BMP;
    case SkinFormat::Tga:
        return wxBITMAP_TYPE_TGA;
    default:
        return wxBITMAP_TYPE_PNG;
    }
}

std::optional<Pixels> decodeToolkitPixels(const SkinFile& file)
{
    wxImage image;
    {
        // A skin that does not load draws its material's colour; no message box.
        const wxLogNull quiet;
        // From the bytes read, with the one handler of the format checked: no other decoder sees them.
        wxMemoryInputStream stream(file.bytes.data(), file.bytes.size());
        if (!image.LoadFile(stream, toolkitType(file.header.format)) || !image.IsOk())
            return std::nullopt;
    }
    Pixels pixels;
    pixels.width = image.GetWidth();
    pixels.height = image.GetHeight();
    const std::size_t count = static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
    const unsigned char* rgb = image.GetData();
    pixels.rgb.assign(rgb, rgb + 3 * count);

    const std::optional<PaletteIndices> indexed = decodePaletteIndices(file.bytes);
    // Indices come first because they tell equal colours apart. The size check guarantees one
    // alpha per pixel, which decodeSkinImage relies on when it reads alpha and colour with the
    // same index.
    if (indexed && indexed->width == pixels.width && indexed->height == pixels.height) {
        pixels.alpha = alphaOfIndices(indexed->indices);
    } else if (image.HasPalette() && image.GetPalette().GetColoursCount() > 0) {
        // Other paletted images come as colours only: index 0 is known by its colour.
        unsigned char r = 0, g = 0, b = 0;
        image.GetPalette().GetRGB(0, &r, &g, &b);
        pixels.alpha.resize(count);
        // Matching by colour also clears pixels of other indices that share it: if index 0 is
        // black, every black pixel becomes see-through.
        for (std::size_t i = 0; i < count; ++i)
            pixels.alpha[i] = rgb[3 * i] == r && rgb[3 * i + 1] == g && rgb[3 * i + 2] == b ? 0 : 255;
    } else if (image.HasAlpha()) {
        pixels.alpha.assign(image.GetAlpha(), image.GetAlpha() + count);
    }
    return pixels;
}

} // namespace

void registerSkinImageHandlers()
{
    // AddHandler takes ownership of the new handler; the lookup keeps a repeated call from adding
    // a second one.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_TGA))
        wxImage::AddHandler(new wxTGAHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // BMP is always there; PCX is decoded here.
}

std::optional<SkinImage> decodeSkinImage(const SkinFile& file, int maxSide)
{
    const std::optional<Pixels> pixels =
        file.header.format == SkinFormat::Pcx ? decodePcxPixels(file) : decodeToolkitPixels(file);
    if (!pixels)
        return std::nullopt;
    const int width = pixels->width;
    const int height = pixels->height;
    const TextureSize size = skinTextureSize(width, height, maxSide);

    SkinImage skin;
    skin.width = size.width;
    skin.height = size.height;
    skin.rgba.resize(static_cast<std::size_t>(skin.width) * static_cast<std::size_t>(skin.height) * 4);
    std::uint8_t* out = skin.rgba.data();
    // Nearest pixel, so a see-through pixel never bleeds into its neighbours.
    for (int y = 0; y < skin.height; ++y) {
        // Rounds down, so the result stays below height for each y. A side of 3 stretched to 4
        // reads source pixels 0, 0, 1, 2. The product is taken in long long so that it cannot
        // overflow int.
        const std::size_t row = static_cast<std::size_t>(static_cast<long long>(y) * height / skin.height);
        for (int x = 0; x < skin.width; ++x, out += 4) {
            const std::size_t column = static_cast<std::size_t>(static_cast<long long>(x) * width / skin.width);
            const std::size_t i = row * static_cast<std::size_t>(width) + column;
            out[0] = pixels->rgb[3 * i];
            out[1] = pixels->rgb[3 * i + 1];
            out[2] = pixels->rgb[3 * i + 2];
            out[3] = pixels->alpha.empty() ? 255 : pixels->alpha[i];
        }
    }
    return skin;
}
