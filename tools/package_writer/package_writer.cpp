/*
 * Assembles a package file in memory from models, skins and options. It first registers the
 * imports, exports and names, because objects refer to each other and to names by index. Then it
 * writes the summary with empty table fields, the names, the object bodies, and the import and
 * export tables, and patches the summary last. Version checks along the way decide which fields
 * exist. For a LodMesh, writeMesh works out a vertex order that writeLodArrays then relies on.
 */
#include "package_writer.h"

#include "package_bytes.h"
#include "vane_package.h"
#include "weathervane.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

const char* const kVaneMeshName = "WeatherVane";

namespace {

constexpr std::uint32_t kTag = 0x9E2A83C1;
constexpr std::uint32_t kObjectFlags = 0x00070004; // public, standalone, loaded for client, server, editor

// The importer's mapping of a face's style and flags to the engine's PolyFlags.
constexpr std::uint32_t kPfInvisible = 0x1, kPfMasked = 0x2, kPfTranslucent = 0x4, kPfEnvironment = 0x10,
                        kPfModulated = 0x40, kPfTwoSided = 0x100, kPfNoSmooth = 0x800, kPfFlat = 0x4000,
                        kPfAlphaBlend = 0x20000, kPfUnlit = 0x400000;

struct SequenceSpec {
    const char* name;
    const char* group;
    int start;
    int count;
    float rate;
    const char* notify; // empty for none
    float notifyTime;
};

// The names, groups and notifies used here must be in the name table before it is written.
// Writer::write registers the sequence names from this array, but Wind and Creak from its own
// list, so a new group or notify has to be added there too.
const SequenceSpec kSequences[] = {
    {"All", "None", 0, kWeathervaneFrames, 15.0f, "", 0.0f},
    {"Gust", "Wind", 0, kWeathervaneFrames / 4, 30.0f, "Creak", 0.5f},
    {"Calm", "None", kWeathervaneFrames / 2, kWeathervaneFrames / 2, 6.0f, "", 0.0f},
};

// Serves for one package: the tables only grow and write() moves the bytes out at the end. The
// models are reached through pointers and must stay alive until write() returns.
class Writer {
public:
    Writer(const VanePackageOptions& options, std::vector<NamedModel> models) : o_(options), models_(std::move(models)) {}

    std::vector<std::uint8_t> write();

private:
    int name(const std::string& text);
    void nameRef(const std::string& text) { out_.compact(name(text)); }
    // Object references: imports -1, -2 ..., exports 1, 2 ...
    int addImport(const std::string& classPackage, const std::string& className, int package, const std::string& n);
    int addExport(int classRef, int package, const std::string& n);
    // Takes an export reference, which counts from 1, hence the - 1. An import's negative
    // reference has no body here and must not be passed.
    void beginObject(int ref) { exports_[static_cast<std::size_t>(ref - 1)].offset = out_.size(); }
    void endObject(int ref)
    {
        // The size is whatever was appended since beginObject, so bodies must not be nested or
        // interleaved.
        Export& e = exports_[static_cast<std::size_t>(ref - 1)];
        e.size = out_.size() - e.offset;
    }
    // A lazy array's skip offset from version 62; returns where to patch it.
    std::size_t beginLazy();
    void endLazy(std::size_t field);
    void box();
    void sphere();
    void writePalette(int ref, const IndexedImage& image);
    void writeTexture(int ref, int paletteRef, const VaneSkin& skin);
    void writeMesh(int ref, const SampleModel& model, const std::vector<int>& textureRefs);
    void writeLodArrays(const SampleModel& model);

    // The package is itself a reference: 0 for the top level, or the negative reference of the
    // import that holds this one.
    struct Import {
        std::string classPackage, className;
        int package;
        std::string name;
    };
    // Offset and size stay 0 until a body is written. The Skins group never gets one, and the
    // export table then leaves its offset out.
    struct Export {
        int classRef, package;
        std::string name;
        std::size_t offset = 0, size = 0;
    };

    VanePackageOptions o_;
    std::vector<NamedModel> models_;
    PackageBytes out_;
    std::vector<std::string> names_;
    std::vector<Import> imports_;
    std::vector<Export> exports_;
    // Set with lodToOld_ by writeMesh for each LodMesh, and read by writeLodArrays for the same
    // mesh.
    std::uint16_t specialVerts_ = 0;
    std::vector<std::uint16_t> lodToOld_; // LOD vertex -> animation vertex
};

// Returns the index of a name, adding it if it is new. Once the name table has been written this
// must only find names: an added one would get an index with no entry in the file.
int Writer::name(const std::string& text)
{
    const auto found = std::find(names_.begin(), names_.end(), text);
    if (found != names_.end())
        return static_cast<int>(found - names_.begin());
    names_.push_back(text);
    return static_cast<int>(names_.size() - 1);
}

// References count down from -1, so the first import gives -1 and the second -2. The three names
// are registered at once, which lets the import table be written long after the name table.
int Writer::addImport(const std::string& classPackage, const std::string& className, int package, const std::string& n)
{
    imports_.push_back({classPackage, className, package, n});
    name(classPackage);
    name(className);
    name(n);
    return -static_cast<int>(imports_.size());
}

int Writer::addExport(int classRef, int package, const std::string& n)
{
    exports_.push_back({classRef, package, n});
    name(n);
    return static_cast<int>(exports_.size());
}

// The position is returned in every version, but a field is reserved there only from version 62.
// endLazy makes the same test, so callers need none of their own.
std::size_t Writer::beginLazy()
{
    const std::size_t field = out_.size();
    if (o_.version > 61)
        out_.u32(0);
    return field;
}

// Stores the absolute position just behind the array, so a reader can jump over it.
void Writer::endLazy(std::size_t field)
{
    if (o_.version > 61)
        out_.patchU32(field, static_cast<std::uint32_t>(out_.size()));
}

// Two corners, -128 three times and then 128 three times, followed by one byte of 1: 25 bytes in
// all.
void Writer::box()
{
    for (int i = 0; i < 6; ++i)
        out_.f32(i < 3 ? -128.0f : 128.0f);
    out_.u8(1);
}

// Up to version 61 there is a centre alone, 12 bytes; later versions add the radius, 16 bytes.
void Writer::sphere()
{
    for (int i = 0; i < 3; ++i)
        out_.f32(0.0f);
    if (o_.version > 61)
        out_.f32(222.0f);
}

// The name None ends the property list, which is empty here. The count is fixed at 256, so the
// image's palette must have exactly that many colours.
void Writer::writePalette(int ref, const IndexedImage& image)
{
    beginObject(ref);
    nameRef("None");
    out_.compact(256);
    for (const auto& colour : image.palette) {
        out_.raw(colour.data(), 3);
        out_.u8(0);
    }
    endObject(ref);
}

void Writer::writeTexture(int ref, int paletteRef, const VaneSkin& skin)
{
    beginObject(ref);
    // The importer's properties: the palette, the size and, for masked skins, bMasked.
    nameRef("Palette");
    // The low four bits are the type and the next three a size code, where 0 stands for one byte.
    // The reference below must therefore fit one compact byte, that is, be at most 63.
    out_.u8(0x05 | 0x00); // object, 1 byte
    out_.compact(paletteRef);
    for (const char* prop : {"USize", "VSize"}) {
        nameRef(prop);
        out_.u8(0x02 | 0x20); // int, 4 bytes
        out_.i32(skin.image.width);
    }
    if (skin.masked) {
        nameRef("bMasked");
        // A bool has no data bytes: its value is the top bit of this byte.
        out_.u8(0x03 | 0x80); // bool, true
    }
    nameRef("None");
    // Mips: the full size only, then one smaller, as the engine keeps a chain.
    out_.compact(2);
    // The second mip takes every second pixel of every second row: its pixel x 3, y 2 is x 6, y 4
    // of the image.
    for (int mip = 0; mip < 2; ++mip) {
        const int width = skin.image.width >> mip;
        const int height = skin.image.height >> mip;
        const std::size_t field = out_.size();
        // The skip offset of a mip starts with version 63, one later than that of the mesh arrays,
        // so beginLazy does not fit here.
        if (o_.version >= 63)
            out_.u32(0);
        out_.compact(width * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out_.u8(skin.image.pixels[static_cast<std::size_t>((y << mip) * skin.image.width + (x << mip))]);
        if (o_.version >= 63)
            out_.patchU32(field, static_cast<std::uint32_t>(out_.size()));
        out_.u32(static_cast<std::uint32_t>(width));
        out_.u32(static_cast<std::uint32_t>(height));
        out_.u8(static_cast<std::uint8_t>(6 - mip));
        out_.u8(static_cast<std::uint8_t>(6 - mip));
    }
    endObject(ref);
}

// Writes the fields in a fixed order, as the reader finds each by its place alone. The frames of
// the model must be in the layout that wideVertices names, since they are copied word by word
// without conversion.
void Writer::writeMesh(int ref, const SampleModel& model, const std::vector<int>& textureRefs)
{
    const bool lod = o_.meshClass == VaneMeshClass::LodMesh;
    const std::size_t vertexCount = model.header.vertexCount();
    const std::size_t wordsPerVert = o_.wideVertices ? 2 : 1;

    // The LOD order: the weapon triangle's corners first (the special
    // vertices), then every vertex of the animation, last first.
    std::vector<std::uint16_t> weaponCorners;
    // With ten vertices and a weapon triangle on 7, 8 and 9, the order becomes 7, 8, 9, 9, 8 and
    // so on down to 0: 13 entries. The corners appear twice, once as special and once as ordinary
    // vertices. Without a weapon triangle there are no special ones and the order is just the
    // reverse.
    if (lod) {
        for (const MeshTriangle& t : model.triangles)
            if ((t.polyType() & kStyleMask) == 8)
                weaponCorners = {t.vertexA(), t.vertexB(), t.vertexC()};
        specialVerts_ = static_cast<std::uint16_t>(weaponCorners.size());
        lodToOld_ = weaponCorners;
        // Testing before the decrement lets the unsigned counter reach 0 and stop there, also when
        // there are no vertices.
        for (std::size_t v = vertexCount; v-- > 0;)
            lodToOld_.push_back(static_cast<std::uint16_t>(v));
    }
    const std::size_t frameVerts = lod ? lodToOld_.size() : vertexCount;

    beginObject(ref);
    nameRef("None");
    box();
    sphere();
    // Verts: every frame in the animation's order, or in the LOD order unless remapped.
    const bool stored = !lod || o_.remap;
    // With a remap table the frames keep the animation's own vertices, ten in the example above.
    // Without one, each frame holds all 13 in LOD order, with the corners repeated.
    const std::size_t verts = stored ? vertexCount : frameVerts;
    std::size_t lazy = beginLazy();
    // One count covers all frames together: ten vertices in four frames give 40.
    out_.compact(static_cast<std::int32_t>(verts * model.frames.size()));
    for (const Frame& frame : model.frames)
        for (std::size_t v = 0; v < verts; ++v) {
            // Turns a place in the file into a vertex of the animation frame.
            const std::size_t source = stored ? v : lodToOld_[v];
            for (std::size_t w = 0; w < wordsPerVert; ++w)
                out_.u32(frame[source * wordsPerVert + w]);
        }
    endLazy(lazy);
    // Tris: a plain mesh's faces; a LodMesh keeps its own.
    lazy = beginLazy();
    out_.compact(lod ? 0 : static_cast<std::int32_t>(model.triangles.size()));
    if (!lod)
        for (const MeshTriangle& t : model.triangles) {
            for (int c = 0; c < 3; ++c)
                out_.u16(t.vertex(c));
            for (int c = 0; c < 3; ++c) {
                out_.u8(t.u(c));
                out_.u8(t.v(c));
            }
            out_.u32(polyFlagsOf(t.polyType()));
            out_.i32(t.materialIndex());
        }
    endLazy(lazy);
    out_.compact(static_cast<std::int32_t>(std::size(kSequences)));
    for (const SequenceSpec& seq : kSequences) {
        nameRef(seq.name);
        nameRef(seq.group);
        out_.i32(seq.start);
        out_.i32(seq.count);
        // The number of notifies, 0 or 1 here; the time and name follow only when there is one.
        out_.compact(*seq.notify ? 1 : 0);
        if (*seq.notify) {
            out_.f32(seq.notifyTime);
            nameRef(seq.notify);
        }
        out_.f32(seq.rate);
    }
    lazy = beginLazy(); // Connects: left empty, as the reader never needs them
    out_.compact(lod ? 0 : 1);
    if (!lod) {
        out_.i32(0);
        out_.i32(0);
    }
    endLazy(lazy);
    box();
    sphere();
    lazy = beginLazy(); // VertLinks
    out_.compact(lod ? 0 : 2);
    if (!lod) {
        out_.i32(0);
        out_.i32(1);
    }
    endLazy(lazy);
    out_.compact(static_cast<std::int32_t>(textureRefs.size()));
    for (const int texture : textureRefs)
        out_.compact(texture);
    out_.compact(1); // BoundingBoxes, one a frame in real files; one is enough here
    box();
    out_.compact(1);
    sphere();
    // For a LodMesh this counts the special vertices too, even if a remap table makes the stored
    // frames shorter. The stored count then follows at the end of writeLodArrays.
    out_.i32(static_cast<std::int32_t>(frameVerts));
    out_.i32(static_cast<std::int32_t>(model.frames.size()));
    out_.u32(0);          // AndFlags
    out_.u32(0x00000100); // OrFlags
    for (const float s : {0.1f, 0.1f, 0.2f})
        out_.f32(s);
    for (const float origin : {1.0f, -2.5f, 3.0f})
        out_.f32(origin);
    for (const std::int32_t r : {0, 16384, -512})
        out_.i32(r);
    out_.u32(0); // CurPoly
    out_.u32(0); // CurVertex
    // Version 65 has a single float here, later versions a counted array with one for each
    // texture, and earlier ones nothing.
    if (o_.version == 65) {
        out_.f32(1.0f);
    } else if (o_.version >= 66) {
        out_.compact(static_cast<std::int32_t>(textureRefs.size()));
        for (std::size_t i = 0; i < textureRefs.size(); ++i)
            out_.f32(1.0f);
    }
    // The LOD arrays belong to the same object, so they must come before endObject takes the size.
    if (lod)
        writeLodArrays(model);
    endObject(ref);
}

// Needs lodToOld_ and specialVerts_ as writeMesh left them for this model. It gathers wedges,
// materials and faces first and writes afterwards, because the counts come before the data and the
// faces refer to wedges and materials by index.
void Writer::writeLodArrays(const SampleModel& model)
{
    std::map<std::uint16_t, std::uint16_t> oldToLod; // a model vertex's place after the special ones
    // Starting behind the special vertices skips the first copy of the weapon corners. In the
    // example with ten vertices, vertex 9 maps to 0 and vertex 0 to 9.
    for (std::size_t i = specialVerts_; i < lodToOld_.size(); ++i)
        oldToLod[lodToOld_[i]] = static_cast<std::uint16_t>(i - specialVerts_);

    std::vector<std::tuple<std::uint16_t, std::uint8_t, std::uint8_t>> wedges;
    std::map<std::tuple<std::uint16_t, std::uint8_t, std::uint8_t>, std::uint16_t> wedgeOf;
    // Corners that share vertex, u and v share one wedge. The same vertex with other texture
    // coordinates gets a new one, so there can be more wedges than vertices.
    const auto wedge = [&](std::uint16_t vertex, std::uint8_t u, std::uint8_t v) {
        const auto key = std::make_tuple(vertex, u, v);
        const auto found = wedgeOf.find(key);
        if (found != wedgeOf.end())
            return found->second;
        wedges.push_back(key);
        return wedgeOf[key] = static_cast<std::uint16_t>(wedges.size() - 1);
    };
    std::vector<std::pair<std::uint32_t, std::int32_t>> materials;
    // Equal pairs of flags and texture index share one entry, numbered by first use.
    const auto material = [&](std::uint32_t flags, std::int32_t texture) {
        const auto key = std::make_pair(flags, texture);
        const auto found = std::find(materials.begin(), materials.end(), key);
        if (found != materials.end())
            return static_cast<std::uint16_t>(found - materials.begin());
        materials.push_back(key);
        return static_cast<std::uint16_t>(materials.size() - 1);
    };
    struct Face {
        std::uint16_t w[3];
        std::uint16_t m;
    };
    std::vector<Face> faces, special;
    // The importer sorts faces by material: so does this, to keep the
    // extraction honest about face order.
    std::vector<MeshTriangle> sorted = model.triangles;
    // The stable sort keeps faces of one material in their old order, so the same model gives the
    // same bytes.
    std::stable_sort(sorted.begin(), sorted.end(), [](const MeshTriangle& a, const MeshTriangle& b) {
        return a.materialIndex() < b.materialIndex();
    });
    // Special and ordinary faces number their vertices apart: a weapon corner is 0 to 2 among the
    // special vertices, any other corner counts from the first vertex after them.
    for (const MeshTriangle& t : sorted) {
        const bool weapon = (t.polyType() & kStyleMask) == 8;
        Face face{};
        for (int c = 0; c < 3; ++c) {
            const std::uint16_t vertex =
                weapon ? static_cast<std::uint16_t>(c) : oldToLod.at(t.vertex(c));
            face.w[c] = wedge(vertex, t.u(c), t.v(c));
        }
        // A weapon face is marked invisible and nothing else; its other flag bits are dropped.
        face.m = material(weapon ? kPfInvisible : polyFlagsOf(t.polyType()), t.materialIndex());
        (weapon ? special : faces).push_back(face);
    }
    const auto writeFaces = [&](const std::vector<Face>& list) {
        out_.compact(static_cast<std::int32_t>(list.size()));
        for (const Face& f : list) {
            for (const std::uint16_t w : f.w)
                out_.u16(w);
            out_.u16(f.m);
        }
    };
    const auto writeWords = [&](std::size_t count, std::uint16_t value) {
        out_.compact(static_cast<std::int32_t>(count));
        for (std::size_t i = 0; i < count; ++i)
            out_.u16(value);
    };
    const std::size_t modelVerts = lodToOld_.size() - specialVerts_;
    // Each of these arrays must match the length of what it describes: one entry a model vertex
    // here, then one a face and one a wedge.
    writeWords(modelVerts, 0); // CollapsePointThus
    writeWords(faces.size(), 0); // FaceLevel
    writeFaces(faces);
    writeWords(wedges.size(), 0); // CollapseWedgeThus
    out_.compact(static_cast<std::int32_t>(wedges.size()));
    for (const auto& [vertex, u, v] : wedges) {
        out_.u16(vertex);
        out_.u8(u);
        out_.u8(v);
    }
    out_.compact(static_cast<std::int32_t>(materials.size()));
    for (const auto& [flags, texture] : materials) {
        out_.u32(flags);
        out_.i32(texture);
    }
    writeFaces(special);
    out_.i32(static_cast<std::int32_t>(modelVerts));
    out_.i32(specialVerts_);
    out_.f32(0.2f);  // MeshScaleMax
    out_.f32(300.0f); // LODHysteresis
    out_.f32(1.5f);  // LODStrength
    out_.i32(20);    // LODMinVerts
    out_.f32(0.25f); // LODMorph
    out_.f32(-8.0f); // LODZDisplace
    // The table leads from each LOD vertex, special ones included, to its animation vertex, and
    // the number of stored vertices follows. An empty table and a 0 go with frames already written
    // in LOD order.
    if (o_.remap) {
        out_.compact(static_cast<std::int32_t>(lodToOld_.size()));
        for (const std::uint16_t v : lodToOld_)
            out_.u16(v);
        out_.i32(static_cast<std::int32_t>(model.header.vertexCount()));
    } else {
        out_.compact(0);
        out_.i32(0);
    }
}

// Registration has to be finished before the first byte of the name table. The import and export
// tables come behind the bodies, since the export table needs their offsets and sizes.
std::vector<std::uint8_t> Writer::write()
{
    name("None");
    const int core = addImport("Core", "Package", 0, "Core");
    const int engine = addImport("Core", "Package", 0, "Engine");
    const int packageClass = addImport("Core", "Class", core, "Package");
    const int meshClass =
        addImport("Core", "Class", engine, o_.meshClass == VaneMeshClass::LodMesh ? "LodMesh" : "Mesh");
    const int textureClass = addImport("Core", "Class", engine, "Texture");
    const int paletteClass = addImport("Core", "Class", engine, "Palette");

    std::vector<VaneSkin> skins;
    if (o_.skins)
        skins = vaneSkins();
    std::vector<int> palettes, textures;
    // Skins kept in this package become exports: the group is 1, the first palette 2 and its
    // texture 3. Without skins no group is made.
    if (o_.skinPackage.empty()) {
        const int group = skins.empty() ? 0 : addExport(packageClass, 0, "Skins");
        for (const VaneSkin& skin : skins) {
            palettes.push_back(addExport(paletteClass, group, skin.texture + "Pal"));
            textures.push_back(addExport(textureClass, group, skin.texture));
        }
    } else {
        // Skins from another package are only imported, so the textures get negative references.
        // Clearing the list keeps the loop over the bodies from writing them here.
        const int other = addImport("Core", "Package", 0, o_.skinPackage);
        const int group = addImport("Core", "Package", other, "Skins");
        for (const VaneSkin& skin : skins)
            textures.push_back(addImport("Engine", "Texture", group, skin.texture));
        skins.clear();
    }
    std::vector<int> meshes;
    if (o_.mesh)
        for (const NamedModel& model : models_)
            meshes.push_back(addExport(meshClass, 0, model.name));
    // Names the objects use, so the name table can be written before them.
    for (const char* n : {"Palette", "USize", "VSize", "bMasked", "Wind", "Creak"})
        name(n);
    // A name that one of the object writers uses must be registered by this point, even if the
    // chosen options leave it unused.
    for (const SequenceSpec& seq : kSequences)
        name(seq.name);

    // Summary; its table offsets are filled in at the end.
    out_.u32(kTag);
    out_.u16(static_cast<std::uint16_t>(o_.version));
    out_.u16(0);
    out_.u32(0x00000001); // allow download
    // The six fields start at byte 12, after the tag, two 16-bit values and the flags.
    const std::size_t tables = out_.size();
    for (int i = 0; i < 6; ++i)
        out_.u32(0);
    // From version 68 the GUID and the generations follow; before, the heritage table's place.
    std::size_t generation = 0;
    // From version 68 the names start at byte 64. In older versions the heritage offset stands at
    // byte 40 and points to 44, right behind itself, where the GUID lies, and the names start at
    // 60.
    std::size_t heritage = 0;
    if (o_.version >= 68) {
        for (int i = 0; i < 16; ++i)
            out_.u8(static_cast<std::uint8_t>(0xA0 + i));
        out_.i32(1);
        generation = out_.size();
        out_.u32(0);
        out_.u32(0);
    } else {
        out_.i32(1);
        heritage = out_.size();
        out_.u32(static_cast<std::uint32_t>(heritage + 4));
        for (int i = 0; i < 16; ++i)
            out_.u8(static_cast<std::uint8_t>(0xA0 + i));
    }

    const std::size_t nameOffset = out_.size();
    for (const std::string& n : names_) {
        // From version 64 a length that counts the closing zero comes before the text; older
        // versions have the zero alone.
        if (o_.version >= 64)
            out_.compact(static_cast<std::int32_t>(n.size() + 1));
        out_.raw(n.data(), n.size());
        out_.u8(0);
        out_.u32(0x00070010);
    }
    // Palettes, textures and skins run in step, so one index picks the three that belong together.
    for (std::size_t i = 0; i < skins.size(); ++i) {
        writePalette(palettes[i], skins[i].image);
        writeTexture(textures[i], palettes[i], skins[i]);
    }
    for (std::size_t i = 0; i < meshes.size(); ++i)
        writeMesh(meshes[i], *models_[i].model, textures);

    // The lookups here find names that addImport and addExport registered, so the name table does
    // not grow any more.
    const std::size_t importOffset = out_.size();
    for (const Import& i : imports_) {
        out_.compact(name(i.classPackage));
        out_.compact(name(i.className));
        out_.i32(i.package);
        out_.compact(name(i.name));
    }
    const std::size_t exportOffset = out_.size();
    for (const Export& e : exports_) {
        out_.compact(e.classRef);
        out_.compact(0);
        out_.i32(e.package);
        out_.compact(name(e.name));
        out_.u32(kObjectFlags);
        out_.compact(static_cast<std::int32_t>(e.size));
        // An entry of size 0 ends after its size, so its offset must be left out and not written
        // as 0.
        if (e.size > 0)
            out_.compact(static_cast<std::int32_t>(e.offset));
    }
    // The fields are pairs of count and offset, in the order names, exports, imports, which is not
    // the order of the tables in the file.
    out_.patchU32(tables, static_cast<std::uint32_t>(names_.size()));
    out_.patchU32(tables + 4, static_cast<std::uint32_t>(nameOffset));
    out_.patchU32(tables + 8, static_cast<std::uint32_t>(exports_.size()));
    out_.patchU32(tables + 12, static_cast<std::uint32_t>(exportOffset));
    out_.patchU32(tables + 16, static_cast<std::uint32_t>(imports_.size()));
    out_.patchU32(tables + 20, static_cast<std::uint32_t>(importOffset));
    // Stays 0 before version 68, where there is no generation entry to patch.
    if (generation) {
        out_.patchU32(generation, static_cast<std::uint32_t>(exports_.size()));
        out_.patchU32(generation + 4, static_cast<std::uint32_t>(names_.size()));
    }
    return std::move(out_.bytes());
}

} // namespace

// The style picks its base flags and the four flag bits are added on top. Style 2 with the unlit
// bit gives 0x4 + 0x100 + 0x400000 = 0x400104. Styles without an entry give 0.
std::uint32_t polyFlagsOf(std::uint8_t polyType)
{
    static const std::uint32_t styles[16] = {0,
                                             kPfTwoSided,
                                             kPfTranslucent | kPfTwoSided,
                                             kPfMasked | kPfTwoSided,
                                             kPfModulated | kPfTwoSided,
                                             kPfAlphaBlend | kPfTwoSided,
                                             0,
                                             0,
                                             kPfInvisible};
    std::uint32_t flags = styles[polyType & kStyleMask];
    if (polyType & kFlagUnlit)
        flags |= kPfUnlit;
    if (polyType & kFlagFlat)
        flags |= kPfFlat;
    if (polyType & kFlagEnvMapped)
        flags |= kPfEnvironment;
    if (polyType & kFlagNoSmoothing)
        flags |= kPfNoSmooth;
    return flags;
}

// The same option chooses the layout of the model and the words a vertex in writeMesh, so the two
// agree.
std::vector<std::uint8_t> writeVanePackage(const VanePackageOptions& options)
{
    const SampleModel vane = buildWeathervane(options.wideVertices ? AnimLayout::Int16 : AnimLayout::Packed);
    return Writer(options, {{kVaneMeshName, &vane}}).write();
}

// The frames of the caller's models must already be packed or 16-bit as wideVertices says.
std::vector<std::uint8_t> writeModelsPackage(const std::vector<NamedModel>& models, const VanePackageOptions& options)
{
    return Writer(options, models).write();
}

// The versions fall on different sides of the writer's checks: 61 has no skip offsets, 65 has the
// single float after the mesh, 68 and 69 have the generations. VaneSkins.utx has no mesh; it holds
// the group and textures that VaneSkinsElsewhere69.u imports.
std::vector<VanePackageVariant> vanePackageVariants()
{
    return {
        {"VaneMesh61.u", {61, VaneMeshClass::Mesh, false, false, true}},
        {"VaneMesh68.u", {68, VaneMeshClass::Mesh, false, false, true}},
        {"VaneLodMesh69.u", {69, VaneMeshClass::LodMesh, false, true, true}},
        {"VaneDeusEx68.u", {68, VaneMeshClass::LodMesh, true, true, true}},
        {"VaneLodNoRemap69.u", {69, VaneMeshClass::LodMesh, false, false, true}},
        {"VaneNoSkins65.u", {65, VaneMeshClass::Mesh, false, false, false}},
        {"VaneSkinsElsewhere69.u", {69, VaneMeshClass::LodMesh, false, true, true, "VaneSkins"}},
        {"VaneSkins.utx", {69, VaneMeshClass::Mesh, false, false, true, "", false}},
    };
}
