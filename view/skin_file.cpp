/*
 * Recognises PNG, BMP, PCX and TGA images from their first bytes, loads such a file within bounds,
 * and works out the size and memory of the texture made from it. Each format check turns the
 * header into the decoded sides and two byte counts: the least the file must have and the most
 * worth reading. readSkinFile checks the head first, lets that upper count limit the reading, then
 * has checkSkin judge the bytes it kept. The texture functions at the end are plain arithmetic on
 * sides and share no state with the reading; sideWithinBudget tries ever smaller caps through the
 * other two.
 */
#include "skin_file.h"

#include "byte_order.h"
#include "file_io.h"
#include "model_store.h"
#include "pcx_image.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::size_t kPngHeadBytes = 8 + 8 + 13; // signature, IHDR's length and type, its fields
// Room for what a PNG may carry besides its pixels (text, a colour profile).
constexpr std::uint64_t kPngExtraBytes = 1u << 20;

constexpr std::size_t kBmpFileHeaderBytes = 14;
constexpr std::size_t kBmpCoreHeaderBytes = 12;
constexpr std::size_t kBmpInfoHeaderBytes = 40;
constexpr std::uint32_t kBmpRgb = 0;
constexpr std::uint32_t kBmpBitFields = 3;
constexpr std::size_t kBmpMaskBytes = 16;
// A gap between the palette and the pixels is allowed, up to this.
constexpr std::uint64_t kBmpMaxGapBytes = 1u << 16;

constexpr std::size_t kTgaHeaderBytes = 18;

// Takes a long long so that an unsigned 32-bit side, a negated BMP height or a TGA difference
// below zero arrives with its true value instead of wrapping into the range.
bool sideOk(long long side)
{
    return side >= 1 && side <= kMaxSkinSide;
}

// The casts come before the shifts: a plain byte promotes to int, where 128 or more shifted by 24
// would run into the sign bit.
std::uint32_t readU32BE(const std::uint8_t* p)
{
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

std::optional<SkinHeader> pngHeader(const std::uint8_t* head, std::size_t size)
{
    // The size test stands first because the rest of the condition, and the field reads below, go
    // as far as head[25].
    if (size < kPngHeadBytes || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), head) ||
        readU32BE(&head[8]) != 13 || !std::equal(head + 12, head + 16, "IHDR"))
        return std::nullopt;
    const std::uint32_t width = readU32BE(&head[16]);
    const std::uint32_t height = readU32BE(&head[20]);
    const int depth = head[24];
    int channels = 0;
    // The colour type gives the samples per pixel, and only with a bit depth allowed for it;
    // channels left at 0 marks a refused pair. A palette image counts as one channel, its index.
    switch (head[25]) {
    case 0: channels = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16 ? 1 : 0; break;
    case 2: channels = depth == 8 || depth == 16 ? 3 : 0; break;
    case 3: channels = depth == 1 || depth == 2 || depth == 4 || depth == 8 ? 1 : 0; break;
    case 4: channels = depth == 8 || depth == 16 ? 2 : 0; break;
    case 6: channels = depth == 8 || depth == 16 ? 4 : 0; break;
    default: break;
    }
    if (!sideOk(width) || !sideOk(height) || channels == 0)
        return std::nullopt;
    // Each row a filter byte and its pixels; even stored uncompressed, the
    // pixel data takes little more than that.
    const std::uint64_t raw = (1 + (std::uint64_t{width} * channels * depth + 7) / 8) * height;
    // For 100 x 50 RGB at 8 bits, raw is (1 + 300) * 50 = 15050 bytes, so at most 29 + 30100 +
    // 1048576 bytes are read. The minimum is just the head, as the compressed size can't be told
    // from it.
    return SkinHeader{SkinFormat::Png, static_cast<int>(width), static_cast<int>(height), kPngHeadBytes,
                      kPngHeadBytes + 2 * raw + kPngExtraBytes};
}

// A BMP's fields as its decoder reads them.
struct BmpLayout {
    long long width = 0;
    long long height = 0; // negative: the top row first
    unsigned bitsPerPixel = 0;
    std::uint32_t compression = kBmpRgb;
    std::uint64_t paletteEntries = 0; // as stored (0: none, or all of them for 1 to 8 bits)
    std::uint64_t pixelStart = 0;
    std::uint64_t stride = 0;
};

std::optional<BmpLayout> bmpLayout(const std::uint8_t* head, std::size_t size)
{
    if (size < kBmpFileHeaderBytes + 4 || head[0] != 'B' || head[1] != 'M')
        return std::nullopt;
    const std::uint32_t headerBytes = readU32LE(&head[14]);
    // headerBytes is still unchecked here, so it is capped at 40: no field past the 40-byte header
    // is read, and a 12-byte header needs only 26 bytes in all.
    if (size < kBmpFileHeaderBytes + std::min<std::size_t>(headerBytes, kBmpInfoHeaderBytes))
        return std::nullopt;
    BmpLayout bmp;
    std::uint64_t entryBytes = 4;
    if (headerBytes == kBmpCoreHeaderBytes) {
        // The short header's sides are taken as signed 16-bit, so a stored width of 40000 comes
        // out negative and is refused below.
        bmp.width = static_cast<std::int16_t>(readU16LE(&head[18]));
        bmp.height = static_cast<std::int16_t>(readU16LE(&head[20]));
        bmp.bitsPerPixel = readU16LE(&head[24]);
        entryBytes = 3;
    } else if (headerBytes == 40 || headerBytes == 52 || headerBytes == 56 || headerBytes == 108 || headerBytes == 124) {
        bmp.width = static_cast<std::int32_t>(readU32LE(&head[18]));
        bmp.height = static_cast<std::int32_t>(readU32LE(&head[22]));
        bmp.bitsPerPixel = readU16LE(&head[28]);
        bmp.compression = readU32LE(&head[30]);
        bmp.paletteEntries = readU32LE(&head[46]);
    } else {
        return std::nullopt;
    }
    const unsigned bits = bmp.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;
    // Run-length coded pixels are refused: their moves would take the decoder past the image.
    const bool bitFields = bmp.compression == kBmpBitFields && (bits == 16 || bits == 32);
    // The height is negated as a long long, so even the lowest 32-bit value has a positive
    // counterpart, which is then refused as too large.
    if (!sideOk(bmp.width) || !sideOk(bmp.height < 0 ? -bmp.height : bmp.height) ||
        (bmp.compression != kBmpRgb && !bitFields) || bmp.paletteEntries > 256)
        return std::nullopt;
    // A stored count of 0 means a full palette at these depths: 16 entries for 4 bits, 256 for 8.
    // It must be filled in before the palette's bytes are counted.
    if (bmp.paletteEntries == 0 && bits <= 8)
        bmp.paletteEntries = std::uint64_t{1} << bits;
    // Where the decoder takes the pixels from: it reads the masks after a
    // 40-byte header, then the palette, then skips as far as the pixels'
    // offset lies beyond the header and palette.
    const std::uint64_t paletteBytes = bmp.paletteEntries * entryBytes;
    const std::uint64_t read = kBmpFileHeaderBytes +
                               std::max<std::uint64_t>(headerBytes, bitFields ? kBmpInfoHeaderBytes + kBmpMaskBytes : 0) +
                               paletteBytes;
    const std::uint64_t counted = kBmpFileHeaderBytes + headerBytes + paletteBytes;
    const std::uint64_t offset = readU32LE(&head[10]);
    if (offset > counted + kBmpMaxGapBytes)
        return std::nullopt;
    // With a 40-byte header and 256 four-byte entries, read and counted are both 14 + 40 + 1024 =
    // 1078; an offset of 1100 adds 22 and the pixels start at 1100. An offset below counted moves
    // nothing back.
    bmp.pixelStart = read + (offset > counted ? offset - counted : 0);
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, which round up to 4
    // units, or 16 bytes.
    bmp.stride = ((static_cast<std::uint64_t>(bmp.width) * bits + 31) / 32) * 4;
    return bmp;
}

std::optional<SkinHeader> bmpHeader(const std::uint8_t* head, std::size_t size)
{
    const std::optional<BmpLayout> bmp = bmpLayout(head, size);
    if (!bmp)
        return std::nullopt;
    const long long height = bmp->height < 0 ? -bmp->height : bmp->height;
    // The last row may come without its padding.
    const std::uint64_t lastRow = (static_cast<std::uint64_t>(bmp->width) * bmp->bitsPerPixel + 7) / 8;
    // For that 5-pixel row, the last one needs only 15 of its 16 bytes in the minimum, while the
    // maximum counts the padding. The height is given without its sign, so the row order is not
    // passed on.
    return SkinHeader{SkinFormat::Bmp, static_cast<int>(bmp->width), static_cast<int>(height),
                      bmp->pixelStart + bmp->stride * static_cast<std::uint64_t>(height - 1) + lastRow,
                      bmp->pixelStart + bmp->stride * static_cast<std::uint64_t>(height)};
}

// Every pixel of a paletted BMP names an entry its palette has: the decoder
// looks the index up without checking.
bool bmpIndicesInRange(const std::vector<std::uint8_t>& file)
{
    const std::optional<BmpLayout> bmp = bmpLayout(file.data(), file.size());
    // True also for what is no BMP, has no palette indices, or has an entry for each value an
    // index can take: there is nothing to look up wrongly, and the pixel scan is spared.
    if (!bmp || bmp->bitsPerPixel > 8 || bmp->paletteEntries >= (std::uint64_t{1} << bmp->bitsPerPixel))
        return true;
    const unsigned bits = bmp->bitsPerPixel;
    const unsigned mask = (1u << bits) - 1;
    const long long height = bmp->height < 0 ? -bmp->height : bmp->height;
    for (long long y = 0; y < height; ++y) {
        const std::uint64_t row = bmp->pixelStart + static_cast<std::uint64_t>(y) * bmp->stride;
        for (long long x = 0; x < bmp->width; ++x) {
            const std::uint64_t bit = static_cast<std::uint64_t>(x) * bits;
            const std::uint64_t at = row + bit / 8;
            if (at >= file.size())
                return false;
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1
            // by 0; at 1 bit, x = 3 shifts by 4.
            const unsigned index = (file[at] >> (8 - bits - bit % 8)) & mask;
            if (index >= bmp->paletteEntries)
                return false;
        }
    }
    return true;
}

std::optional<SkinHeader> tgaHeader(const std::uint8_t* head, std::size_t size)
{
    if (size < kTgaHeaderBytes)
        return std::nullopt;
    const unsigned idBytes = head[0];
    const unsigned mapType = head[1];
    const unsigned imageType = head[2];
    const unsigned mapFirst = readU16LE(&head[3]);
    const unsigned mapEntries = readU16LE(&head[5]);
    const unsigned mapBits = head[7];
    const unsigned bits = head[16];
    // Clearing that bit maps types 9, 10 and 11 to 1, 2 and 3, so both codings share the checks
    // below. A type that maps to anything else leaves ok false.
    const unsigned rawType = imageType & ~8u; // 8: run-length coded
    bool ok = false;
    std::uint64_t paletteBytes = 0;
    if (rawType == 1) {
        // The decoder knows only palettes from index 0, and 16-bit indices it mishandles.
        ok = mapType == 1 && bits == 8 && mapFirst == 0 && mapEntries >= 1 && mapEntries <= 256 &&
             (mapBits == 15 || mapBits == 16 || mapBits == 24 || mapBits == 32);
        // 15-bit entries are stored in two bytes, where dividing by 8 would give one.
        paletteBytes = std::uint64_t{mapEntries} * (mapBits == 15 ? 2 : mapBits / 8);
    } else if (rawType == 2) {
        ok = mapType == 0 && (bits == 16 || bits == 24 || bits == 32);
    } else if (rawType == 3) {
        ok = mapType == 0 && (bits == 8 || bits == 16);
    }
    // The decoder takes the origin off the size.
    const long long width = static_cast<long long>(readU16LE(&head[12])) - readU16LE(&head[8]);
    // A size of 64 with an origin of 16 leaves 48; an origin at or past the size leaves zero or
    // less, which sideOk refuses.
    const long long height = static_cast<long long>(readU16LE(&head[14])) - readU16LE(&head[10]);
    if (!ok || !sideOk(width) || !sideOk(height))
        return std::nullopt;
    // Reached only when ok holds, so bits is at least 8 and the division by bits / 8 further down
    // can't be by zero.
    const std::uint64_t pixelBytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * (bits / 8);
    const std::uint64_t start = kTgaHeaderBytes + idBytes + paletteBytes;
    // Run-length data has no length known in advance, so its minimum stops at the start of the
    // pixels. For 64 x 64 at 24 bits the maximum adds 12288 pixel bytes and 4096 count bytes.
    const bool runLength = (imageType & 8u) != 0;
    // A run-length packet holds at least one pixel after its one-byte count.
    return SkinHeader{SkinFormat::Tga, static_cast<int>(width), static_cast<int>(height),
                      runLength ? start : start + pixelBytes,
                      start + (runLength ? pixelBytes + pixelBytes / (bits / 8) : pixelBytes)};
}

std::optional<SkinHeader> pcxHeader(const std::uint8_t* head, std::size_t size)
{
    const std::optional<PcxLayout> pcx = pcxLayout(head, size);
    if (!pcx)
        return std::nullopt;
    // The palette is counted in both limits, for single-plane images only.
    const std::uint64_t palette = pcx->planes == 1 ? kPcxPaletteBytes : 0;
    // A coded byte takes at most two.
    const std::uint64_t coded = 2 * std::uint64_t{pcx->lineBytes} * pcx->planes * static_cast<std::uint64_t>(pcx->height);
    return SkinHeader{SkinFormat::Pcx, pcx->width, pcx->height, kPcxHeaderBytes + palette, kPcxHeaderBytes + coded + palette};
}

} // namespace

// The first check to accept decides the format. A refused PNG or BMP can't pass as a TGA, because
// its second byte, 'P' or 'M', stands where a TGA needs a map type of 0 or 1.
std::optional<SkinHeader> checkSkinHeader(const std::uint8_t* head, std::size_t size)
{
    // TGA has no signature: it comes last.
    for (auto check : {pngHeader, bmpHeader, pcxHeader, tgaHeader})
        if (std::optional<SkinHeader> header = check(head, size))
            return header;
    return std::nullopt;
}

std::optional<SkinHeader> checkSkin(const std::vector<std::uint8_t>& bytes)
{
    std::optional<SkinHeader> header = checkSkinHeader(bytes.data(), bytes.size());
    if (!header || bytes.size() < header->minBytes || (header->format == SkinFormat::Bmp && !bmpIndicesInRange(bytes)))
        return std::nullopt;
    return header;
}

std::optional<SkinFile> readSkinFile(const std::string& path)
{
    const FileStream file(openRegularFile(path, "rb"));
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(kSkinHeadBytes);
    // Cut to what was really read, so a file shorter than the head is judged by its own length and
    // not by the zeros the buffer began with.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    const std::optional<SkinHeader> head = checkSkinHeader(bytes.data(), bytes.size());
    if (!head)
        return std::nullopt;
    constexpr std::size_t kChunk = 1u << 20;
    // Memory grows a chunk at a time with the data that arrives: a short file whose header claims
    // 4096 x 4096 pixels doesn't get a buffer of the claimed size.
    while (bytes.size() < head->maxBytes && !std::feof(file.get()) && !std::ferror(file.get())) {
        const std::size_t had = bytes.size();
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, head->maxBytes - had));
        bytes.resize(had + want);
        bytes.resize(had + std::fread(bytes.data() + had, 1, want, file.get()));
    }
    // A read error is refused here; otherwise the part read before it could pass as a whole file
    // when the minimum is low.
    if (std::ferror(file.get()))
        return std::nullopt;
    // The head read may already exceed the maximum: a 1 x 1 BMP of 24 bits with a 40-byte header
    // holds 58 bytes at most, yet up to 128 were read.
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), head->maxBytes)));
    const std::optional<SkinHeader> header = checkSkin(bytes);
    if (!header)
        return std::nullopt;
    return SkinFile{*header, std::move(bytes)};
}

// Each side is worked out alone, so the proportions may change. With a maxSide of 1024, 300
// becomes 512 and 256 stays; with a maxSide of 256, 300 becomes 256.
TextureSize skinTextureSize(int width, int height, int maxSide)
{
    const auto side = [maxSide](int length) {
        int p = 1;
        while (p < length && p < maxSide)
            p *= 2;
        return p;
    };
    return {side(width), side(height)};
}

// Sums four bytes a pixel over the halved copies down to 1 x 1, the shorter side staying at 1 once
// there: 4 x 2 gives 32 + 8 + 4 = 44.
std::uint64_t textureBytes(TextureSize size)
{
    std::uint64_t total = 0;
    std::uint64_t w = static_cast<std::uint64_t>(size.width);
    std::uint64_t h = static_cast<std::uint64_t>(size.height);
    for (;;) {
        total += 4 * w * h;
        if (w == 1 && h == 1)
            return total;
        w = std::max<std::uint64_t>(w / 2, 1);
        h = std::max<std::uint64_t>(h / 2, 1);
    }
}

int sideWithinBudget(int width, int height, int maxSide, std::uint64_t budget)
{
    int side = maxSide;
    while (side > 1 && textureBytes(skinTextureSize(width, height, side)) > budget)
        side /= 2;
    // The loop also ends at 1 without a fit, so the size is tested once more.
    return textureBytes(skinTextureSize(width, height, side)) <= budget ? side : 0;
}
