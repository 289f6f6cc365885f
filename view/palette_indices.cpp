#include "palette_indices.h"

#include "byte_order.h"
#include "file_io.h"
#include "model_store.h"

namespace {

// Larger than any skin; keeps a damaged header from asking for gigabytes.
constexpr int kMaxSide = 8192;

constexpr std::size_t kPcxHeaderSize = 128;
constexpr std::size_t kPcxPaletteSize = 1 + 768; // a 0x0C marker, then 256 RGB triples
constexpr std::size_t kBmpHeadersSize = 54;

bool sideOk(long side)
{
    return side > 0 && side <= kMaxSide;
}

std::optional<PaletteIndices> decodePcx(const std::vector<std::uint8_t>& file)
{
    if (file.size() < kPcxHeaderSize || file[0] != 0x0A || file[2] != 1 || file[3] != 8 || file[65] != 1)
        return std::nullopt;
    const long width = static_cast<long>(readU16LE(&file[8])) - readU16LE(&file[4]) + 1;
    const long height = static_cast<long>(readU16LE(&file[10])) - readU16LE(&file[6]) + 1;
    const std::size_t lineBytes = readU16LE(&file[66]);
    if (!sideOk(width) || !sideOk(height) || lineBytes < static_cast<std::size_t>(width))
        return std::nullopt;

    // The palette at the end is no pixel data: a stream cut short stops there.
    const std::size_t end =
        file.size() >= kPcxHeaderSize + kPcxPaletteSize && file[file.size() - kPcxPaletteSize] == 0x0C
            ? file.size() - kPcxPaletteSize
            : file.size();
    // Runs may carry over from one line into the next: decode all lines as
    // one stream, then keep width bytes of each.
    std::vector<std::uint8_t> lines(lineBytes * static_cast<std::size_t>(height));
    std::size_t in = kPcxHeaderSize;
    std::size_t out = 0;
    while (out < lines.size()) {
        if (in >= end)
            return std::nullopt;
        std::size_t run = 1;
        std::uint8_t value = file[in++];
        if ((value & 0xC0) == 0xC0) {
            if (in >= end)
                return std::nullopt;
            run = value & 0x3F;
            value = file[in++];
        }
        for (; run > 0 && out < lines.size(); --run)
            lines[out++] = value;
    }

    PaletteIndices image{static_cast<int>(width), static_cast<int>(height), {}};
    image.indices.reserve(static_cast<std::size_t>(width * height));
    for (long y = 0; y < height; ++y) {
        const auto row = lines.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * lineBytes);
        image.indices.insert(image.indices.end(), row, row + width);
    }
    return image;
}

std::optional<PaletteIndices> decodeBmp(const std::vector<std::uint8_t>& file)
{
    if (file.size() < kBmpHeadersSize || file[0] != 'B' || file[1] != 'M' || readU32LE(&file[14]) < 40 ||
        readU16LE(&file[28]) != 8 || readU32LE(&file[30]) != 0)
        return std::nullopt;
    const std::size_t pixels = readU32LE(&file[10]);
    const long width = static_cast<std::int32_t>(readU32LE(&file[18]));
    const long signedHeight = static_cast<std::int32_t>(readU32LE(&file[22]));
    const long height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (!sideOk(width) || !sideOk(height))
        return std::nullopt;
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    // The last row may come without its padding.
    const std::size_t needed = stride * static_cast<std::size_t>(height - 1) + static_cast<std::size_t>(width);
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
    if (std::optional<PaletteIndices> pcx = decodePcx(file))
        return pcx;
    return decodeBmp(file);
}

std::optional<PaletteIndices> readPaletteIndices(const std::string& path)
{
    const FileStream file(openRegularFile(path, "rb"));
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> chunk(1 << 16);
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    if (std::ferror(file.get()))
        return std::nullopt;
    return decodePaletteIndices(bytes);
}
