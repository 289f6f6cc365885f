/*
 * Checks the header into a layout, then unpacks the run-length stream line by line and plane by
 * plane into RGB. Three-plane images write their colours directly; one-plane images collect
 * indices first and look them up in the trailing palette once all pixels are in. A stream that
 * ends early discards the whole image.
 */
#include "pcx_image.h"

#include "byte_order.h"
#include "skin_file.h"

namespace {

// The run-length coded bytes from in to end, one at a time; a run may go on
// from one line into the next.
class RunReader {
public:
    RunReader(const std::vector<std::uint8_t>& file, std::size_t in, std::size_t end) : file_(file), in_(in), end_(end) {}

    // False when the stream ends before the byte.
    bool next(std::uint8_t& out)
    {
        // A byte with both top bits set is a count for the byte after it: 0xC5 0x07 gives five 7s.
        // Other bytes stand for themselves. A count of zero (0xC0) yields nothing, so the loop
        // goes on to the next code.
        while (run_ == 0) {
            if (in_ >= end_)
                return false;
            value_ = file_[in_++];
            run_ = 1;
            if ((value_ & 0xC0) == 0xC0) {
                if (in_ >= end_)
                    return false;
                run_ = value_ & 0x3Fu;
                value_ = file_[in_++];
            }
        }
        --run_;
        out = value_;
        return true;
    }

private:
    const std::vector<std::uint8_t>& file_;
    std::size_t in_;
    std::size_t end_;
    unsigned run_ = 0;
    std::uint8_t value_ = 0;
};

} // namespace

std::optional<PcxLayout> pcxLayout(const std::uint8_t* head, std::size_t size)
{
    // The size test guards the header reads that follow, so head may be short or empty.
    if (size < kPcxHeaderBytes || head[0] != 0x0A || head[2] != 1 || head[3] != 8 || (head[65] != 1 && head[65] != 3))
        return std::nullopt;
    // The header's bounds are inclusive: 0 to 255 is a width of 256. Signed arithmetic lets
    // reversed bounds come out below 1 and be refused.
    const long width = static_cast<long>(readU16LE(&head[8])) - readU16LE(&head[4]) + 1;
    const long height = static_cast<long>(readU16LE(&head[10])) - readU16LE(&head[6]) + 1;
    const std::size_t lineBytes = readU16LE(&head[66]);
    if (width < 1 || width > kMaxSkinSide || height < 1 || height > kMaxSkinSide ||
        lineBytes < static_cast<std::size_t>(width) || lineBytes > 2 * static_cast<std::size_t>(width))
        return std::nullopt;
    return PcxLayout{static_cast<int>(width), static_cast<int>(height), head[65], lineBytes};
}

std::optional<PcxImage> decodePcx(const std::vector<std::uint8_t>& file)
{
    const std::optional<PcxLayout> layout = pcxLayout(file.data(), file.size());
    if (!layout)
        return std::nullopt;
    // One plane: the palette at the end is no pixel data, and there must be one.
    std::size_t end = file.size();
    if (layout->planes == 1) {
        if (file.size() < kPcxHeaderBytes + kPcxPaletteBytes || file[file.size() - kPcxPaletteBytes] != 0x0C)
            return std::nullopt;
        // The reader stops before the marker, so a short stream can't take palette bytes for
        // pixels.
        end -= kPcxPaletteBytes;
    }
    const std::size_t width = static_cast<std::size_t>(layout->width);
    const std::size_t pixels = width * static_cast<std::size_t>(layout->height);
    PcxImage image{layout->width, layout->height, std::vector<std::uint8_t>(3 * pixels), {}};
    if (layout->planes == 1)
        image.indices.resize(pixels);

    // One reader serves the whole image; a new one per line would drop the rest of a run that
    // crosses a line end.
    RunReader stream(file, kPcxHeaderBytes, end);
    std::uint8_t value = 0;
    for (std::size_t y = 0; y < static_cast<std::size_t>(layout->height); ++y) {
        for (std::size_t plane = 0; plane < static_cast<std::size_t>(layout->planes); ++plane) {
            for (std::size_t x = 0; x < layout->lineBytes; ++x) {
                if (!stream.next(value))
                    return std::nullopt;
                // Padding is still read from the stream, or the next line would start at the wrong
                // byte.
                if (x >= width)
                    continue; // padding
                if (layout->planes == 1)
                    image.indices[y * width + x] = value;
                else
                    image.rgb[3 * (y * width + x) + plane] = value;
            }
        }
    }
    if (layout->planes == 1) {
        // Skips the marker. The highest index, 255, reads bytes 765 to 767, the last of the 768.
        const std::uint8_t* palette = &file[file.size() - kPcxPaletteBytes + 1];
        for (std::size_t i = 0; i < pixels; ++i)
            for (std::size_t c = 0; c < 3; ++c)
                image.rgb[3 * i + c] = palette[3 * image.indices[i] + c];
    }
    return image;
}
