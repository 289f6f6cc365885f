/*
 * Draws a small paletted skin for each material and builds the import script that names them. One
 * table of slots drives the script, the skin files and the list from vaneSkins, so the three agree
 * on names, numbers and order. Pixels come from integer functions of x and y that return a palette
 * index, and images are drawn afresh on each call. Results are returned in memory; nothing here
 * writes to disk.
 */
#include "vane_package.h"

#include "pcx_image.h"
#include "weathervane.h"

#include <functional>

namespace {

constexpr int kSkinSize = 64;

using Colour = std::array<std::uint8_t, 3>;

// Indices 1 ... 16 run evenly from one colour to the other; index 0 stays black.
void fillRamp(IndexedImage& image, Colour from, Colour to)
{
    // Entries above 16 stay black as well, so the pattern functions keep to 0 ... 16. The division
    // truncates: from 92 to 196, index 2 is 92 + 104 / 15 = 98 and index 16 is exactly 196.
    for (int i = 1; i <= 16; ++i)
        for (int c = 0; c < 3; ++c)
            image.palette[i][c] = static_cast<std::uint8_t>(from[c] + (to[c] - from[c]) * (i - 1) / 15);
}

// Integer patterns only, so every compiler writes the same pixels.
IndexedImage makeSkin(Colour from, Colour to, const std::function<int(int x, int y)>& index)
{
    IndexedImage image;
    image.width = kSkinSize;
    image.height = kSkinSize;
    fillRamp(image, from, to);
    for (int y = 0; y < kSkinSize; ++y)
        for (int x = 0; x < kSkinSize; ++x)
            image.pixels.push_back(static_cast<std::uint8_t>(index(x, y)));
    return image;
}

// Climbs from 0 to period / 2 and back: with period 32, t = 16 gives 16 and t = 31 gives 1. t must
// not be negative, or the remainder could be too.
int triangleWave(int t, int period)
{
    const int phase = t % period;
    return phase < period / 2 ? phase : period - phase;
}

// Grain running down the skin, wavering a little.
int woodGrain(int x, int y)
{
    const int waver = triangleWave(y, 32) / 4;
    // The wave's 0 ... 8 is stretched to 0 ... 15. At (5, 16) waver is 4, the wave at 9 is 7, and
    // 1 + 105 / 8 gives 14.
    return 1 + triangleWave(x + waver, 16) * 15 / 8;
}

// Mottled plates with a rivet every 16 texels.
int ironPlate(int x, int y)
{
    if (x % 16 == 7 && y % 16 == 7)
        return 16;
    return 3 + ((x * 73 + y * 151 + x * y) % 5);
}

// A diagonal sheen; pinholes of index 0, which masked faces leave out.
int giltLeaf(int x, int y)
{
    if (x % 8 < 2 && y % 8 < 2)
        return 0;
    // Runs from 4 to 16, so index 0 comes from the pinholes alone.
    return 4 + triangleWave(x + y, 32) * 12 / 16;
}

int finGradient(int x, int)
{
    return 1 + x * 15 / (kSkinSize - 1);
}

// Darkest in the middle, fading out towards the edge.
int shadowFade(int x, int y)
{
    // Doubled distances keep the centre, which lies between pixels 31 and 32, in whole numbers.
    const int dx = 2 * x - (kSkinSize - 1);
    const int dy = 2 * y - (kSkinSize - 1);
    const int reach = (kSkinSize - 1) * (kSkinSize - 1);
    // At a corner the quotient is 30, so the clamp holds the index at 16.
    return 1 + std::min(15, (dx * dx + dy * dy) * 15 / reach);
}

struct SkinSlot {
    Material material;
    const char* texture;
    const char* file;
    // vaneSkins takes any non-empty value as masked.
    const char* flags; // empty, or the TEXTURE IMPORT's FLAGS= value
};

const SkinSlot kSlots[] = {
    {Wood, "VaneWood", "wood.pcx", ""},
    {Iron, "VaneIron", "iron.pcx", ""},
    {Gilt, "VaneGilt", "gilt.pcx", "2"}, // masked: index 0 is left out
    {Fin, "VaneFin", "fin.pcx", ""},
    {Shadow, "VaneShadow", "shadow.pcx", ""},
};

IndexedImage skinImage(Material material)
{
    switch (material) {
    case Wood:
        return makeSkin({92, 56, 28}, {196, 140, 84}, woodGrain);
    case Iron:
        return makeSkin({36, 40, 48}, {150, 156, 168}, ironPlate);
    case Gilt:
        return makeSkin({150, 104, 20}, {255, 226, 120}, giltLeaf);
    case Fin:
        return makeSkin({200, 24, 16}, {255, 210, 40}, finGradient);
    case Shadow:
        // Leaves the switch for the return below, which also covers a value no case names.
        break;
    }
    // Modulated: mid grey leaves what is under it as it is.
    return makeSkin({40, 40, 40}, {128, 128, 128}, shadowFade);
}

std::string importScript()
{
    // Calm reaches the last frame only when this count is even, since its start and length are
    // both whole-number halves.
    const std::string frames = std::to_string(kWeathervaneFrames);
    std::string script =
        "//=============================================================================\n"
        "// WeatherVane: the sample model's import script. Polyvane reads it to name\n"
        "// the sequences and to find each material's skin.\n"
        "//=============================================================================\n"
        "class WeatherVane extends Decoration;\n"
        "\n"
        "#exec MESH IMPORT MESH=WeatherVane ANIVFILE=weathervane_a.3d DATAFILE=weathervane_d.3d X=0 Y=0 Z=0\n"
        "#exec MESH ORIGIN MESH=WeatherVane X=0 Y=0 Z=0 YAW=0\n"
        "\n"
        "// A whole turn, a gust that swings it a quarter round, and the calm half.\n"
        "#exec MESH SEQUENCE MESH=WeatherVane SEQ=All STARTFRAME=0 NUMFRAMES=" + frames + "\n" +
        "#exec MESH SEQUENCE MESH=WeatherVane SEQ=Gust STARTFRAME=0 NUMFRAMES=" + std::to_string(kWeathervaneFrames / 4) +
        "\n" + "#exec MESH SEQUENCE MESH=WeatherVane SEQ=Calm STARTFRAME=" + std::to_string(kWeathervaneFrames / 2) +
        " NUMFRAMES=" + std::to_string(kWeathervaneFrames / 2) + "\n" +
        "\n"
        "#exec MESHMAP NEW MESHMAP=WeatherVane MESH=WeatherVane\n"
        "#exec MESHMAP SCALE MESHMAP=WeatherVane X=0.1 Y=0.1 Z=0.2\n"
        "\n";
    for (const SkinSlot& slot : kSlots) {
        // The texture is imported before the line that assigns it to its material number.
        script += "#exec TEXTURE IMPORT NAME=" + std::string(slot.texture) + " FILE=Skins\\" + slot.file +
                  " GROUP=Skins" + (*slot.flags ? std::string(" FLAGS=") + slot.flags : "") + "\n";
        script += "#exec MESHMAP SETTEXTURE MESHMAP=WeatherVane NUM=" + std::to_string(slot.material) +
                  " TEXTURE=" + slot.texture + "\n";
    }
    return script;
}

} // namespace

std::vector<VaneSkin> vaneSkins()
{
    std::vector<VaneSkin> skins;
    for (const SkinSlot& slot : kSlots)
        skins.push_back({slot.material, slot.texture, *slot.flags != 0, skinImage(slot.material)});
    return skins;
}

std::vector<PackageFolderFile> buildVanePackage()
{
    const std::string script = importScript();
    std::vector<PackageFolderFile> files{{"Classes/WeatherVane.uc", {script.begin(), script.end()}}};
    for (const SkinSlot& slot : kSlots)
        files.push_back({std::string("Skins/") + slot.file, pcxFileBytes(skinImage(slot.material))});
    return files;
}
