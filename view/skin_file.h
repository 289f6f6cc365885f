#pragma once
// A skin file is hostile input: its header is checked before any decoder
// sees it, and no more of it is read than an image of that header can hold.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The largest side of a skin the view decodes; a larger one is refused
// before anything is decoded.
constexpr int kMaxSkinSide = 4096;

// How many of a file's first bytes the header checks read.
constexpr std::size_t kSkinHeadBytes = 128;

enum class SkinFormat { Pcx, Bmp, Tga, Png };

struct SkinHeader {
    SkinFormat format = SkinFormat::Pcx;
    int width = 0; // as decoded, each from 1 to kMaxSkinSide
    int height = 0;
    std::uint64_t minBytes = 0; // the file is refused when shorter
    std::uint64_t maxBytes = 0; // what such an image can hold; bytes past it are not read
};

// The image that head (a file's first bytes, size of them) begins, when it
// is one the view decodes safely:
// - PNG: sides from its IHDR chunk;
// - BMP: uncompressed or bit-field pixels (1, 4, 8, 16, 24 or 32 bits),
//   a known header size, at most 256 palette entries;
// - PCX: as pcxLayout accepts;
// - TGA: colour-mapped 8-bit with a palette of 1 to 256 entries from index 0,
//   true-colour 16, 24 or 32-bit, or grey 8 or 16-bit, raw or run-length coded.
std::optional<SkinHeader> checkSkinHeader(const std::uint8_t* head, std::size_t size);

// The header of the whole file's bytes, checked as above, together with what
// its decoder would take on trust: the file is long enough, and a BMP whose
// palette is shorter than its bit depth allows names only entries it has.
std::optional<SkinHeader> checkSkin(const std::vector<std::uint8_t>& bytes);

struct SkinFile {
    SkinHeader header;
    std::vector<std::uint8_t> bytes; // at most header.maxBytes
};

// The skin at path (UTF-8), opened once without waiting (a FIFO or device at
// the path is refused), its header checked before more than kSkinHeadBytes
// are read; none when it cannot be read or is refused.
std::optional<SkinFile> readSkinFile(const std::string& path);

// The texture of a skin: each side stretched to the next power of two, at
// most maxSide.
struct TextureSize {
    int width = 0;
    int height = 0;
};
TextureSize skinTextureSize(int width, int height, int maxSide);

// The bytes GL holds for such a texture, its smaller copies included.
std::uint64_t textureBytes(TextureSize size);

// maxSide, halved until the skin's texture takes no more than budget bytes;
// 0 when even a 1 x 1 texture does not fit.
int sideWithinBudget(int width, int height, int maxSide, std::uint64_t budget);
