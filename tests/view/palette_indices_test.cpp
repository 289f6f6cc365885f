#include "palette_indices.h"

#include "byte_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// An 8-bit PCX of 3 x 2 pixels, lines padded to 4 bytes; body is its
// run-length coded pixel stream, a palette of 256 greys follows.
Bytes pcx(const Bytes& body, std::uint8_t bitsPerPixel = 8)
{
    Bytes file(128, 0);
    file[0] = 0x0A;
    file[1] = 5;
    file[2] = 1;
    file[3] = bitsPerPixel;
    writeU16LE(&file[8], 2);  // xmax
    writeU16LE(&file[10], 1); // ymax
    file[65] = 1;
    writeU16LE(&file[66], 4);
    file.insert(file.end(), body.begin(), body.end());
    file.push_back(0x0C);
    for (int i = 0; i < 256; ++i)
        file.insert(file.end(), 3, static_cast<std::uint8_t>(i));
    return file;
}

// An uncompressed 8-bit BMP of 3 x 2 pixels; a negative height stores the top row first.
Bytes bmp(const Bytes& storedRows, std::int32_t height)
{
    Bytes file(54 + 1024, 0);
    file[0] = 'B';
    file[1] = 'M';
    writeU32LE(&file[10], 54 + 1024);
    writeU32LE(&file[14], 40);
    writeU32LE(&file[18], 3);
    writeU32LE(&file[22], static_cast<std::uint32_t>(height));
    writeU16LE(&file[26], 1);
    writeU16LE(&file[28], 8);
    file.insert(file.end(), storedRows.begin(), storedRows.end());
    return file;
}

TEST(PaletteIndices, ReadsPcxAndBmpRowsFromTheTop)
{
    const Bytes want{0, 5, 200, 0, 0, 7};
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        // 200 is above 0xBF, so it must come as a run of one; a run of three
        // zeros starts at line 0's padding byte and carries on into line 1.
        {"pcx", pcx({0x00, 0x05, 0xC1, 200, 0xC3, 0x00, 0x07, 0x00})},
        {"bmp bottom-up", bmp({0, 0, 7, 0, 0, 5, 200, 0}, 2)},
        {"bmp top-down", bmp({0, 5, 200, 0, 0, 0, 7, 0}, -2)},
        {"bmp without the last row's padding", bmp({0, 0, 7, 0, 0, 5, 200}, 2)},
    };
    for (const Case& c : cases) {
        const std::optional<PaletteIndices> image = decodePaletteIndices(c.file);
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->width, 3) << c.name;
        EXPECT_EQ(image->height, 2) << c.name;
        EXPECT_EQ(image->indices, want) << c.name;
    }
}

TEST(PaletteIndices, OtherOrDamagedImagesHaveNone)
{
    Bytes hugePcx = pcx({0x00});
    writeU16LE(&hugePcx[8], 0xFFFF);
    writeU16LE(&hugePcx[10], 0xFFFF);
    Bytes rleBmp = bmp({7, 0, 0, 0, 0, 5, 200, 0}, 2);
    writeU32LE(&rleBmp[30], 1);
    Bytes trueColourBmp = bmp({7, 0, 0, 0, 0, 5, 200, 0}, 2);
    writeU16LE(&trueColourBmp[28], 24);
    const Bytes cases[] = {
        {},
        pcx({0x00, 0x05}),                         // stream ends early, before the palette
        pcx({0xC5}),                               // a run without its value
        pcx({0x00, 0x05, 0xC1, 200}, 24),          // not 8-bit
        hugePcx,
        bmp({7, 0, 0, 0, 0, 5}, 2),                // rows cut short
        rleBmp,
        trueColourBmp,
        Bytes{'B', 'M', 0, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FALSE(decodePaletteIndices(cases[i])) << i;
}

} // namespace
