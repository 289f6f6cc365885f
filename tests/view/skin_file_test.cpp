/*
 * Checks how skin files are accepted, read and sized before they become textures. Files are built
 * in memory and their bytes handed to checkSkin, which gives a header with format, size and
 * maxBytes, or nothing when it refuses. Many refused files are well-formed ones with a single
 * property spoiled, so the case name tells the reason. The on-disk tests go through readSkinFile,
 * where the kind and length of the file matter too.
 */
#include "skin_file.h"

#include "byte_order.h"
#include "pcx_image.h"
#include "skin_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// Fills the type, size and depth of an 18-byte TGA header and leaves the other fields 0, among
// them the colour-map fields that callers set afterwards.
Bytes tgaFile(std::uint8_t imageType, std::uint8_t bits, int width, int height, const Bytes& rest)
{
    Bytes file(18, 0);
    file[2] = imageType;
    writeU16LE(&file[12], static_cast<std::uint16_t>(width));
    writeU16LE(&file[14], static_cast<std::uint16_t>(height));
    file[16] = bits;
    file.insert(file.end(), rest.begin(), rest.end());
    return file;
}

// 8-bit colour-mapped, with a palette of entries 24-bit colours.
Bytes mappedTga(std::uint8_t imageType, int entries, const Bytes& pixels)
{
    Bytes rest(static_cast<std::size_t>(3 * entries), 0x80);
    rest.insert(rest.end(), pixels.begin(), pixels.end());
    Bytes file = tgaFile(imageType, 8, 2, 2, rest);
    file[1] = 1;
    writeU16LE(&file[5], static_cast<std::uint16_t>(entries));
    file[7] = 24;
    return file;
}

const SkinPalette kTwoColours{{0, 0, 0}, {30, 200, 90}};

TEST(SkinFile, TakesTheFormatsTheViewDecodesAtTheirSize)
{
    struct Case {
        const char* name;
        Bytes file;
        SkinFormat format;
        int width, height;
    };
    // The TGA data is exact: 12 bytes are 2 x 2 pixels of 3, and the packet 0x83, 1 is a run of 4
    // pixels of index 1. The PNG has no image data, so its header alone must be enough.
    const Case cases[] = {
        {"pcx", pcxFile(3, 2, {0, 1, 1, 1, 1, 0}, kTwoColours), SkinFormat::Pcx, 3, 2},
        {"bmp with a short palette", bmpFile(3, 2, {0, 1, 1, 1, 1, 0}, kTwoColours), SkinFormat::Bmp, 3, 2},
        {"png of the largest side", pngStart(4096, 4096, 8, 6), SkinFormat::Png, 4096, 4096},
        {"true-colour tga", tgaFile(2, 24, 2, 2, Bytes(12, 7)), SkinFormat::Tga, 2, 2},
        {"run-length mapped tga", mappedTga(9, 4, {0x83, 1}), SkinFormat::Tga, 2, 2},
    };
    for (const Case& c : cases) {
        const std::optional<SkinHeader> header = checkSkin(c.file);
        ASSERT_TRUE(header) << c.name;
        EXPECT_EQ(header->format, c.format) << c.name;
        EXPECT_EQ(header->width, c.width) << c.name;
        EXPECT_EQ(header->height, c.height) << c.name;
        EXPECT_LE(c.file.size(), header->maxBytes) << c.name;
    }
}

TEST(SkinFile, RefusesWhatADecoderWouldTakeOnTrust)
{
    Bytes widePcx = pcxFile(2, 2, Bytes(4, 1), kTwoColours);
    writeU16LE(&widePcx[8], 4096); // 4097 wide
    // The line length grows along with the width, so the size limit is what refuses this file and
    // not a line too short.
    writeU16LE(&widePcx[66], 4098);
    Bytes fourBitPcx = pcxFile(2, 2, Bytes(4, 1), kTwoColours);
    fourBitPcx[3] = 4;
    const Bytes goodBmp = bmpFile(3, 2, {0, 1, 1, 1, 1, 0}, kTwoColours);
    Bytes runLengthBmp = goodBmp;
    writeU32LE(&runLengthBmp[30], 1);
    Bytes wideBmp = goodBmp;
    writeU32LE(&wideBmp[18], 5000);
    Bytes farPixelsBmp = goodBmp;
    writeU32LE(&farPixelsBmp[10], 1u << 30);
    const Bytes indexPastPaletteBmp = bmpFile(3, 2, {0, 1, 7, 1, 1, 0}, kTwoColours);
    const Bytes shortBmp(goodBmp.begin(), goodBmp.end() - 5);
    Bytes paletteFromFiveTga = mappedTga(1, 4, Bytes(4, 1));
    writeU16LE(&paletteFromFiveTga[3], 5);
    // Two bytes for each of the four pixels, so the length fits the depth and the index size is
    // the thing refused.
    Bytes sixteenBitIndexTga = mappedTga(1, 4, Bytes(8, 1));
    sixteenBitIndexTga[16] = 16;
    Bytes trueColourWithMapTga = tgaFile(2, 32, 2, 2, Bytes(16, 7));
    trueColourWithMapTga[1] = 1;
    trueColourWithMapTga[7] = 24;
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"pcx whose lines are shorter than its width", shortLinePcx()},
        {"pcx wider than the largest side", widePcx},
        {"pcx of 4 bits", fourBitPcx},
        {"png of 16384 x 16384", pngStart(16384, 16384, 1, 0)},
        {"png wider than the largest side", pngStart(4097, 1, 8, 2)},
        {"png of a depth its colour type has not", pngStart(4, 4, 3, 2)},
        {"run-length bmp", runLengthBmp},
        {"bmp wider than the largest side", wideBmp},
        {"bmp whose pixels lie a gigabyte on", farPixelsBmp},
        {"bmp naming a palette entry it has not", indexPastPaletteBmp},
        {"bmp cut short", shortBmp},
        {"tga palette from entry 5", paletteFromFiveTga},
        {"tga of 16-bit indices", sixteenBitIndexTga},
        {"true-colour tga with a palette", trueColourWithMapTga},
        {"tga cut short", tgaFile(2, 24, 2, 2, Bytes(11, 7))},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(checkSkin(c.file)) << c.name;
}

TEST(SkinFile, ThreePlanePcxGivesRedGreenAndBlue)
{
    // 2 x 1: a run goes on from the red line into the green.
    Bytes file(128, 0);
    file[0] = 0x0A;
    file[1] = 5;
    file[2] = 1;
    file[3] = 8;
    writeU16LE(&file[8], 1);
    file[65] = 3;
    writeU16LE(&file[66], 2);
    // The scanline is 3 planes of 2 bytes. 10 and the first 20 of the run are red, the other two
    // 20s green; 0xC1 carries 200, which alone would read as a run count, and 0 ends blue.
    // Interleaved, that is 10, 20, 200 and 20, 20, 0.
    file.insert(file.end(), {10, 0xC3, 20, 0xC1, 200, 0});
    const std::optional<PcxImage> image = decodePcx(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgb, (Bytes{10, 20, 200, 20, 20, 0}));
    EXPECT_TRUE(image->indices.empty());
}

TEST(SkinFile, SkinsPastTheBudgetAreDrawnSmaller)
{
    const std::uint64_t full = textureBytes({4096, 4096});
    // A texture counts 4 bytes a pixel over all its mipmap levels: 2 x 1 and 1 x 1 give 12.
    EXPECT_EQ(textureBytes({2, 1}), 4u * (2 + 1));
    EXPECT_EQ(skinTextureSize(300, 3, 4096).width, 512);
    EXPECT_EQ(skinTextureSize(300, 3, 4096).height, 4);
    EXPECT_EQ(sideWithinBudget(4096, 4096, 4096, full), 4096);
    EXPECT_EQ(sideWithinBudget(4096, 4096, 4096, full - 1), 2048);
    // The budget is exactly that of 1024 x 16, since the height of 10 goes up to 16; a side of
    // 2048 would pass it. The 3 bytes of the next case do not hold even one pixel, hence 0.
    EXPECT_EQ(sideWithinBudget(3000, 10, 4096, textureBytes({1024, 16})), 1024);
    EXPECT_EQ(sideWithinBudget(64, 64, 4096, 3), 0);
}

class SkinFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::mt19937 rng(std::random_device{}());
        folder_ = fs::temp_directory_path() / ("polyvane-skin-file-test-" + std::to_string(rng()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string writeFile(const std::string& name, const Bytes& bytes)
    {
        const fs::path path = folder_ / name;
        // The temporary stream closes at the end of the statement, so the bytes are flushed before
        // the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path folder_;
};

TEST_F(SkinFileOnDisk, ReadsNoMoreThanTheImageCanHold)
{
    const Bytes bmp = bmpFile(64, 64, Bytes(64 * 64, 1), kTwoColours);
    const std::string path = writeFile("tail.bmp", bmp);
    // A hole of 4 GB after the pixels: it takes no disk, but reading it would take the memory.
    fs::resize_file(path, std::uintmax_t{4} << 30);
    const std::optional<SkinFile> skin = readSkinFile(path);
    ASSERT_TRUE(skin);
    // The read must stop after headers, palette and 64 x 64 pixels: 54 + 8 + 4096 = 4158 bytes.
    EXPECT_EQ(skin->bytes, bmp);
    EXPECT_EQ(skin->header.width, 64);

    EXPECT_FALSE(readSkinFile(folder_.string())) << "a folder";
    EXPECT_FALSE(readSkinFile((folder_ / "none.bmp").string()));
}

TEST_F(SkinFileOnDisk, AFifoInPlaceOfTheSkinIsRefusedWithoutWaiting)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFOs in its file system";
#else
    const fs::path path = folder_ / "skin.pcx";
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(readSkinFile(path.string()));
#endif
}

} // namespace
