/*
 * Runs the restore command on model pairs written to the test's own folder. A finished model is
 * kept in memory, a copy of it is stripped of attributes or faces and written as the target, and
 * the files are compared byte for byte after the run. The reference is another pair, a faces
 * export or a mesh in a package. Restore writes over the target unless told otherwise, so later
 * runs in a test start from what earlier ones left.
 */
#include "cli_runner.h"
#include "package_writer.h"
#include "pair_model.h"
#include "test_pair.h"

#include <fstream>
#include <functional>

namespace {

const std::filesystem::path kSamples = POLYVANE_SAMPLES_DIR;

PairModel sample()
{
    return PairModel::read(kSamples / "weathervane_d.3d", kSamples / "weathervane_a.3d");
}

PairModel sample16()
{
    return PairModel::read(kSamples / "weathervane16_d.3d", kSamples / "weathervane16_a.3d");
}

// The sample's weapon triangle: its last face, on its last three vertices.
constexpr std::size_t kSampleWeapon = 342;

// Fills one 16-byte face record: corners at bytes 0, 2 and 4, the type at 6, three skin coordinate
// pairs at 8 to 13 and the material at 14. Corner order sets which way the face is wound.
MeshTriangle face(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint8_t polyType, std::uint8_t material,
                  std::array<std::uint8_t, 6> skin)
{
    MeshTriangle t;
    writeU16LE(&t.bytes[0], a);
    writeU16LE(&t.bytes[2], b);
    writeU16LE(&t.bytes[4], c);
    t.setPolyType(polyType);
    t.setMaterialIndex(material);
    for (std::size_t i = 0; i < 6; ++i)
        t.bytes[8 + i] = skin[i];
    // Bytes 7 and 15 belong to no argument. Nonzero values there make a byte comparison fail if
    // restore clears them.
    t.bytes[7] = 0x77;
    t.bytes[15] = 0x5C;
    return t;
}

// Each frame lifts the whole shape by its own number, so a vertex at {1, 0, 0} in frame 0 stands
// at {1, 1, 0} in frame 1.
PairModel handMade(const std::vector<Vec3f>& positions, std::vector<MeshTriangle> faces, std::uint16_t frameCount = 2)
{
    PairModel model;
    for (std::size_t i = 0; i < model.header.bytes.size(); ++i)
        model.header.bytes[i] = static_cast<std::uint8_t>(i * 5);
    model.triangles = std::move(faces);
    model.dataTail = {1, 2, 3};
    model.frameCount = frameCount;
    for (std::uint16_t f = 0; f < frameCount; ++f) {
        std::vector<std::vector<std::uint8_t>> frame;
        for (Vec3f p : positions) {
            const PackedVertex word = encodePackedVertex({p.x, p.y + f, p.z});
            frame.push_back({static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                             static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)});
        }
        model.frames.push_back(frame);
    }
    return model;
}

// An L-shaped plate and a spike: nothing like itself in a mirror.
PairModel asymmetricShape()
{
    // Points 0 to 5 lie flat at z = 0, point 6 rises to z = 6. The five type bytes all differ, so
    // a type put on the wrong face shows.
    return handMade({{1, 0, 0}, {9, 0, 0}, {9, 2, 0}, {3, 2, 0}, {3, 8, 0}, {1, 8, 0}, {5, 1, 6}},
                    {face(0, 1, 2, 0x01, 2, {0, 0, 80, 0, 80, 20}), face(0, 2, 3, 0x13, 2, {0, 0, 80, 20, 20, 20}),
                     face(0, 3, 4, 0x42, 1, {0, 0, 20, 20, 20, 80}), face(0, 4, 5, 0x80, 1, {0, 0, 20, 80, 0, 80}),
                     face(1, 2, 6, 0x24, 0, {9, 9, 9, 9, 9, 9})});
}

// A plate drawn from both sides, and a decal laid on its front face with
// other skin coordinates.
PairModel twoSidedShape()
{
    // Faces 0 and 2 have the same corners and the same skin at each corner; only the winding tells
    // them apart. Faces 0 and 4 share corners and winding; only the skin differs. Getting all five
    // types right takes both comparisons.
    return handMade({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
                    {face(0, 1, 2, 0x00, 0, {0, 0, 100, 0, 100, 100}), face(0, 2, 3, 0x00, 0, {0, 0, 100, 100, 0, 100}),
                     face(0, 2, 1, 0x01, 1, {0, 0, 100, 100, 100, 0}), face(0, 3, 2, 0x01, 1, {0, 0, 0, 100, 100, 100}),
                     face(0, 1, 2, 0x12, 2, {200, 200, 250, 200, 250, 250})});
}

struct RestoreCase {
    const char* name;
    std::function<PairModel()> expected; // the target as it should come out
    std::function<PairModel(const PairModel&)> strip;
    std::function<PairModel()> reference;
    const char* options;
    const char* summary; // the report's first line starts so
};

} // namespace

// Both target files must match, so a restore that mends the types but disturbs positions or the
// animation fails too.
TEST_F(CliTest, RestoreGivesStrippedCopiesBackTheirBytes)
{
    const auto same = [](const PairModel& m) { return m; };
    // In the rows with the weapon triangle removed, 342 faces match but the expected model has
    // 343: without --what, restore also adds the missing face. With a mirrored reference it must
    // land in the target's own unmirrored space. The asymmetric row gets no --mirror although its
    // reference is mirrored, so the program has to find that out itself, by 5 matches against 0.
    const std::vector<RestoreCase> cases = {
        {"types zeroed", sample, typesZeroed, sample, "", "343 of 343 faces matched by their corners in frame 0 (not mirrored)"},
        {"texture numbers renumbered", sample, materialsRenumbered, sample, "", "343 of 343 faces matched"},
        {"faces shuffled", [] { return facesShuffled(sample()); }, typesZeroed, sample, "", "343 of 343 faces matched"},
        {"vertices split per corner", [] { return verticesSplit(sample()); },
         [](const PairModel& m) { return materialsRenumbered(typesZeroed(m)); }, sample, "", "343 of 343 faces matched"},
        {"weapon triangle removed", sample, [](const PairModel& m) { return typesZeroed(faceRemoved(m, kSampleWeapon)); }, sample,
         "", "342 of 342 faces matched"},
        {"mirrored with corners swapped", sample, typesZeroed, [] { return mirrored(sample()); }, "--mirror",
         "343 of 343 faces matched by their corners in frame 0 (mirrored, as asked)"},
        {"mirrored, weapon triangle removed", sample, [](const PairModel& m) { return typesZeroed(faceRemoved(m, kSampleWeapon)); },
         [] { return mirrored(sample()); }, "--mirror --frame 5", "342 of 342 faces matched by their corners in frame 5"},
        {"16-bit reference, packed target", sample, typesZeroed, sample16, "", "343 of 343 faces matched"},
        {"packed reference, 16-bit target", [] { return facesShuffled(sample16()); }, typesZeroed, sample,
         "", "343 of 343 faces matched"},
        {"asymmetric shape mirrored", asymmetricShape, typesZeroed, [] { return mirrored(asymmetricShape()); }, "",
         "5 of 5 faces matched by their corners in frame 0 (mirrored: that matches clearly more than the 0 faces unmirrored)"},
        {"two-sided plate with a decal, shuffled", [] { return facesShuffled(twoSidedShape()); },
         [](const PairModel& m) { return materialsRenumbered(typesZeroed(m)); }, twoSidedShape, "", "5 of 5 faces matched"},
        {"nothing stripped", sample, same, sample, "", "343 of 343 faces matched"},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built once and kept: strip works on this very model, so the target has the face and
        // vertex order of the bytes compared below.
        const PairModel expected = c.expected();
        c.strip(expected).write(file("target"));
        c.reference().write(file("reference"));
        const CliRun result = run("restore " + quoted(file("target_d.3d")) + " --from " + quoted(file("reference_a.3d")) + " " +
                                  c.options);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out.substr(0, std::string(c.summary).size()), c.summary) << result.out;
        EXPECT_EQ(readBytes(file("target_d.3d")), expected.dataBytes()) << result.out;
        EXPECT_EQ(readBytes(file("target_a.3d")), expected.animBytes());
    }
}

// Covers faces that restore must leave alone. Only face 4 has exactly one reference face with the
// same corners, winding and skin.
TEST_F(CliTest, RestoreReportsUnmatchedAmbiguousAndOtherWindingFacesAndLeavesThem)
{
    // Faces 0 and 1 lie on the same corners with the same skin; face 2 is
    // wound the other way round in the target; face 3 moved away.
    const PairModel reference = handMade({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {8, 8, 8}},
                                         {face(0, 1, 2, 0x01, 1, {}), face(1, 2, 0, 0x02, 2, {}), face(0, 2, 3, 0x03, 3, {}),
                                          face(2, 3, 4, 0x04, 4, {}), face(1, 2, 4, 0x10, 5, {})});
    PairModel target = typesZeroed(reference);
    // Swaps corner B (bytes 2-3) with corner C (bytes 4-5): (0, 2, 3) becomes (0, 3, 2). The skin
    // is all zero and needs no matching swap.
    std::swap_ranges(target.triangles[2].bytes.begin() + 2, target.triangles[2].bytes.begin() + 4,
                     target.triangles[2].bytes.begin() + 4);
    // Corner C goes from vertex 4 to vertex 1, giving (2, 3, 1), corners that no reference face
    // has.
    writeU16LE(&target.triangles[3].bytes[4], 1);
    target.write(file("target"));
    reference.write(file("reference"));

    const CliRun result = run("restore " + quoted(file("target_d.3d")) + " --from " + quoted(file("reference_d.3d")));
    ASSERT_EQ(result.status, 0) << result.err;
    // Reference faces 0 (0, 1, 2) and 1 (1, 2, 0) are one triangle started at different corners,
    // with types 0x01 and 0x02. Either choice would be a guess, so both target faces are listed
    // with both candidates.
    EXPECT_EQ(result.out, "1 of 5 faces matched by their corners in frame 0 (not mirrored; mirrored would match 0)\n"
                          "Unmatched: faces 3\n"
                          "Several equally good matches, none taken: 0 (reference faces 0, 1); 1 (reference faces 0, 1)\n"
                          "Wound the other way round, not taken: 2 (reference faces 2)\n"
                          "Changed: 1 faces (style, flags, material)\n"
                          "Written: " + file("target_d.3d").string() + "\n");
    PairModel expected = target;
    expected.triangles[4] = reference.triangles[4];
    EXPECT_EQ(readBytes(file("target_d.3d")), expected.dataBytes());

    // Face 4 has its attributes back by now, yet the lists stay the same, because matching goes by
    // corners and skin, not by types.
    const CliRun json = run("restore " + quoted(file("target_d.3d")) + " --from " + quoted(file("reference_d.3d")) +
                            " --dry-run --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"unmatched\": [\n    3\n  ]"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"referenceFaces\": [\n        0,\n        1\n      ]"), std::string::npos) << json.out;
}

// Style, flags, materials and the weapon triangle are stripped, but only the style is asked for.
// The rest must stay stripped in the output.
TEST_F(CliTest, RestoreWritesOnlyTheAskedParts)
{
    const PairModel original = sample();
    const PairModel stripped = materialsRenumbered(typesZeroed(faceRemoved(original, kSampleWeapon)));
    stripped.write(file("target"));
    original.write(file("reference"));
    const std::vector<std::uint8_t> animBefore = readBytes(file("target_a.3d"));

    const CliRun result = run("restore " + quoted(file("target_d.3d")) + " --from " + quoted(file("reference_d.3d")) +
                              " --what style --output " + quoted(file("out_d.3d")));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Weapon triangle: reference face 342, the target has none: give --what weapon to add it\n"),
              std::string::npos)
        << result.out;
    PairModel expected = stripped;
    // The removed face was the last, so face f has the same number in both models. The mask keeps
    // the style and drops the flags: 0x13 would give 0x03.
    for (std::size_t f = 0; f < expected.triangles.size(); ++f)
        expected.triangles[f].setPolyType(original.triangles[f].polyType() & 0x0F);
    EXPECT_EQ(readBytes(file("out_d.3d")), expected.dataBytes());
    EXPECT_EQ(readBytes(file("target_d.3d")), stripped.dataBytes());
    EXPECT_EQ(readBytes(file("target_a.3d")), animBefore);
    EXPECT_FALSE(std::filesystem::exists(file("out_a.3d")));
}

// Refused runs must leave the target alone. The one run that succeeds sits between them, and the
// final check expects exactly its result.
TEST_F(CliTest, RestoreRefusesWhatItCannotDo)
{
    sample().write(file("reference"));
    PairModel shortReference = sample();
    shortReference.frames.resize(3);
    shortReference.frameCount = 3;
    shortReference.write(file("short"));
    typesZeroed(faceRemoved(sample(), kSampleWeapon)).write(file("target"));
    const std::vector<std::uint8_t> before = readBytes(file("target_d.3d"));
    const std::string target = quoted(file("target_d.3d"));

    std::ofstream(file("Vane.u")) << "not a package";
    // The mesh name follows the closing quote directly, which keeps it in one word with the path.
    const CliRun package = run("restore " + target + " --from " + quoted(file("Vane.u")) + ":Weathervane");
    EXPECT_EQ(package.status, 1);
    EXPECT_EQ(package.err.substr(0, package.err.find(": ")), "not a package file") << package.err;

    // Matching needs one frame, so the attributes come back. The weapon triangle would need
    // vertices for all 36 frames and this reference has 3, yet the partial result still exits with
    // 0.
    const CliRun frames = run("restore " + target + " --from " + quoted(file("short_d.3d")));
    EXPECT_EQ(frames.status, 0) << frames.err;
    EXPECT_NE(frames.out.find("not added, the two animations do not have the same number of frames"), std::string::npos)
        << frames.out;

    const CliRun noFrame = run("restore " + target + " --from " + quoted(file("short_d.3d")) + " --frame 3");
    EXPECT_EQ(noFrame.status, 1);
    EXPECT_EQ(noFrame.err, "The reference holds no frame 3: " + file("short_d.3d").string() + "\n");

    // Face data written here would replace the target's animation. This is a usage error (2),
    // while the failures above come from file contents (1).
    const CliRun ownFile = run("restore " + target + " --from " + quoted(file("reference_d.3d")) + " --output " +
                               quoted(file("target_a.3d")));
    EXPECT_EQ(ownFile.status, 2);
    const CliRun badPart = run("restore " + target + " --from " + quoted(file("reference_d.3d")) + " --what style,colour");
    EXPECT_EQ(badPart.status, 2);
    EXPECT_NE(badPart.err.find("not a list of parts"), std::string::npos) << badPart.err;
    // Only the run against the short reference wrote: the attributes, not the weapon.
    PairModel expected = faceRemoved(sample(), kSampleWeapon);
    EXPECT_EQ(readBytes(file("target_d.3d")), expected.dataBytes());
    EXPECT_NE(readBytes(file("target_d.3d")), before);
}

// Rows of an export can only be laid on faces by face number, with the vertex numbers as a check
// that they describe the same face.
TEST_F(CliTest, RestoreFromAFacesExportGoesByFaceAndVertexNumbers)
{
    const PairModel original = sample();
    original.write(file("original"));
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        const std::filesystem::path exported = file(std::string("faces.") + format);
        ASSERT_EQ(run("faces " + quoted(file("original_d.3d")) + " --format " + format, {exported.string()}).status, 0);

        typesZeroed(materialsRenumbered(original)).write(file("target"));
        const CliRun result = run("restore " + quoted(file("target_d.3d")) + " --from " + quoted(exported));
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
                  "343 of 343 faces matched by face number and vertex numbers (a faces export holds no positions)");
        EXPECT_EQ(readBytes(file("target_d.3d")), original.dataBytes());

        // Renumbered vertices: no row is laid on a face it may not describe.
        const PairModel split = typesZeroed(verticesSplit(original));
        // Splitting keeps the faces in place but changes their vertex numbers, so no row fits. The
        // run still succeeds and reports 0 matches.
        split.write(file("split"));
        const CliRun renumbered = run("restore " + quoted(file("split_d.3d")) + " --from " + quoted(exported) + " --dry-run");
        ASSERT_EQ(renumbered.status, 0) << renumbered.err;
        EXPECT_EQ(renumbered.out.substr(0, renumbered.out.find('\n')),
                  "0 of 343 faces matched by face number and vertex numbers (a faces export holds no positions)");

        // Without face 0 each later face moves down one number. The counts, 343 against 342, give
        // that away and stop the run.
        faceRemoved(original, 0).write(file("fewer"));
        const CliRun fewer = run("restore " + quoted(file("fewer_d.3d")) + " --from " + quoted(exported));
        EXPECT_EQ(fewer.status, 2);
        EXPECT_NE(fewer.err.find("the faces export lists 343 faces, the model has 342"), std::string::npos) << fewer.err;
    }
}

TEST_F(CliTest, RestoreFromAMeshInAPackageFile)
{
    const std::filesystem::path package = file("Vane.u");
    const std::vector<std::uint8_t> bytes = writeVanePackage({});
    // The temporary stream closes at the end of the statement, so the package is complete on disk
    // before the program opens it.
    std::ofstream(package, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::streamsize>(bytes.size()));
    typesZeroed(faceRemoved(sample(), kSampleWeapon)).write(file("target"));

    // The mesh's name in any letter case.
    const CliRun result = run("restore " + quoted(file("target_d.3d")) + " --from " + quoted(package) + ":WEATHERVANE --format json");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\"referenceKind\": \"package mesh\""), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\"matched\": 342"), std::string::npos) << result.out;
    // The 342 matched faces and the added weapon triangle make up the sample's 343.
    EXPECT_EQ(readBytes(file("target_d.3d")), sample().dataBytes());
    EXPECT_EQ(readBytes(file("target_a.3d")), sample().animBytes());

    const CliRun missing = run("restore " + quoted(file("target_d.3d")) + " --from " + quoted(package) + ":Teapot");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "no Mesh or LodMesh named Teapot: " + package.string() + ":Teapot\n");
}
