/*
 * Reads each pixel's palette index rather than its colour, trying the PCX decoder first and the
 * BMP reader second. The caller gets a full width * height array with the top row first, or
 * nothing.
 */
#include "palette_indices.h"

#include "byte_order.h"
#include "pcx_image.h"
#include "skin_file.h"

namespace {

constexpr std::size_t kBmpHeadersSize = 54;

bool sideOk(long side)
{
    return side > 0 && side <= kMaxSkinSide;
}

std::optional<PaletteIndices> decodeBmp(const std::vector<std::uint8_t>& file)
{
    // The size test comes first because the reads after it reach up to byte 33.
    if (file.size() < kBmpHeadersSize || file[0] != 'B' || file[1] != 'M' || readU32LE(&file[14]) < 40 ||
        readU16LE(&file[28]) != 8 || readU32LE(&file[30]) != 0)
        return std::nullopt;
    const std::size_t pixels = readU32LE(&file[10]);
    const long width = static_cast<std::int32_t>(readU32LE(&file[18]));
    const long signedHeight = static_cast<std::int32_t>(readU32LE(&file[22]));
    const long height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (!sideOk(width) || !sideOk(height))
        return std::nullopt;
    // Rows are padded to a multiple of four: a width of 5 gives a stride of 8, so 3 rows need 8 *
    // 2 + 5 = 21 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    // The last row may come without its padding.
    const std::size_t needed = stride * static_cast<std::size_t>(height - 1) + static_cast<std::size_t>(width);
    // The offset is compared first so that the unsigned subtraction can't wrap.
    if (pixels > file.size() || file.size() - pixels < needed)
        return std::nullopt;

    PaletteIndices image{static_cast<int>(width), static_cast<int>(height), {}};
    image.indices.reserve(static_cast<std::size_t>(width * height));
    for (long y = 0; y < height; ++y) {
        // A positive height stores the bottom row first.
        const long stored = signedHeight < 0 ? y : height - 1 - y;
        const auto row = file.begin() + static_cast<std::ptrdiff_t>(pixels + static_cast<std::size_t>(stored) * stride);
        image.indices.insert(image.indices.end(), row, row + width);
    }
    return image;
}

} // namespace

std::optional<PaletteIndices> decodePaletteIndices(const std::vector<std::uint8_t>& file)
{
    // A three-plane PCX decodes but carries no indices: it ends here with none and isn't tried as
    // a BMP.
    if (std::optional<PcxImage> pcx = decodePcx(file))
        return pcx->indices.empty() ? std::nullopt
                                    : std::optional<PaletteIndices>({pcx->width, pcx->height, std::move(pcx->indices)});
    return decodeBmp(file);
}
