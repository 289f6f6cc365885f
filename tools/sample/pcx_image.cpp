#include "pcx_image.h"

#include "byte_order.h"

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr int kLongestRun = 63;

// A run of one value: a count byte (top two bits set) and the value, or the
// value alone where that cannot be read as a count.
void writeRun(std::vector<std::uint8_t>& out, std::uint8_t value, int count)
{
    if (count > 1 || value >= 0xC0)
        out.push_back(static_cast<std::uint8_t>(0xC0 | count));
    out.push_back(value);
}

} // namespace

std::vector<std::uint8_t> pcxFileBytes(const IndexedImage& image)
{
    // Lines hold an even number of bytes; runs never cross a line.
    const int lineBytes = (image.width + 1) & ~1;
    std::vector<std::uint8_t> out(kHeaderSize, 0);
    out[0] = 0x0A; // maker
    out[1] = 5;    // version with a 256-colour palette
    out[2] = 1;    // run-length encoding
    out[3] = 8;    // bits per pixel
    writeU16LE(&out[8], static_cast<std::uint16_t>(image.width - 1));
    writeU16LE(&out[10], static_cast<std::uint16_t>(image.height - 1));
    writeU16LE(&out[12], 72);
    writeU16LE(&out[14], 72);
    out[65] = 1; // planes
    writeU16LE(&out[66], static_cast<std::uint16_t>(lineBytes));
    writeU16LE(&out[68], 1); // colour palette

    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(y) * image.width];
        int x = 0;
        while (x < lineBytes) {
            const std::uint8_t value = x < image.width ? row[x] : 0;
            int count = 1;
            while (x + count < lineBytes && count < kLongestRun &&
                   (x + count < image.width ? row[x + count] : 0) == value)
                ++count;
            writeRun(out, value, count);
            x += count;
        }
    }

    out.push_back(0x0C); // the palette follows
    for (const auto& colour : image.palette)
        out.insert(out.end(), colour.begin(), colour.end());
    return out;
}
