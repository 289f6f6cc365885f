#include "skin_image.h"

#include "palette_indices.h"

#include <wx/image.h>
#include <wx/imagpcx.h>
#include <wx/imagpng.h>
#include <wx/imagtga.h>
#include <wx/log.h>
#include <wx/palette.h>

namespace {

int powerOfTwoAtLeast(int side, int maxSide)
{
    int p = 1;
    while (p < side && p < maxSide)
        p *= 2;
    return p;
}

// Where the see-through pixels are, as one flag a pixel; empty: none.
std::vector<bool> indexZeroPixels(const wxImage& image, const std::string& path)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<bool> seeThrough;
    const std::optional<PaletteIndices> indexed = readPaletteIndices(path);
    if (indexed && indexed->width == width && indexed->height == height) {
        seeThrough.resize(pixels);
        for (std::size_t i = 0; i < pixels; ++i)
            seeThrough[i] = indexed->indices[i] == 0;
        return seeThrough;
    }
    // Other paletted images come as colours only: index 0 is known by its colour.
    if (!image.HasPalette() || image.GetPalette().GetColoursCount() == 0)
        return seeThrough;
    unsigned char r = 0, g = 0, b = 0;
    image.GetPalette().GetRGB(0, &r, &g, &b);
    const unsigned char* rgb = image.GetData();
    seeThrough.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        seeThrough[i] = rgb[3 * i] == r && rgb[3 * i + 1] == g && rgb[3 * i + 2] == b;
    return seeThrough;
}

} // namespace

void registerSkinImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PCX))
        wxImage::AddHandler(new wxPCXHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_TGA))
        wxImage::AddHandler(new wxTGAHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // BMP is always there.
}

std::optional<SkinImage> loadSkinImage(const std::string& path, int maxSide)
{
    wxImage image;
    {
        // A skin that does not load draws its material's colour; no message box.
        const wxLogNull quiet;
        if (!image.LoadFile(wxString::FromUTF8(path)) || !image.IsOk())
            return std::nullopt;
    }
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const std::vector<bool> seeThrough = indexZeroPixels(image, path);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = seeThrough.empty() && image.HasAlpha() ? image.GetAlpha() : nullptr;

    SkinImage skin;
    skin.width = powerOfTwoAtLeast(width, maxSide);
    skin.height = powerOfTwoAtLeast(height, maxSide);
    skin.rgba.resize(static_cast<std::size_t>(skin.width) * static_cast<std::size_t>(skin.height) * 4);
    std::uint8_t* out = skin.rgba.data();
    // Nearest pixel, so a see-through pixel never bleeds into its neighbours.
    for (int y = 0; y < skin.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(static_cast<long long>(y) * height / skin.height);
        for (int x = 0; x < skin.width; ++x, out += 4) {
            const std::size_t column = static_cast<std::size_t>(static_cast<long long>(x) * width / skin.width);
            const std::size_t i = row * static_cast<std::size_t>(width) + column;
            out[0] = rgb[3 * i];
            out[1] = rgb[3 * i + 1];
            out[2] = rgb[3 * i + 2];
            out[3] = !seeThrough.empty() ? (seeThrough[i] ? 0 : 255) : alpha ? alpha[i] : 255;
        }
    }
    return skin;
}
