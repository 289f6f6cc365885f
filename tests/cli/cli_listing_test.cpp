/*
 * Checks how the faces command prints the face table as CSV, JSON and aligned text, from one pair
 * whose faces cover ordinary and extreme values. The three formats must agree on the same rows,
 * and a model cut short must give an error.
 */
#include "cli_runner.h"
#include "test_pair.h"

#include <nlohmann/json.hpp>

namespace {

TestPair mixedStylePair()
{
    TestPair pair = cleanPair();
    // Material 255 and vertex 65535 are the largest values their fields hold, and the vertex lies
    // far beyond the model's four: the listing must show both as stored. In 0x65 = 101 the low
    // four bits give style 5, the rest the two effects.
    pair.faces.push_back({3, 0, 65535, 0x65, 255});
    return pair;
}

} // namespace

TEST_F(CliTest, FacesCsvHasRowTextsPolyTypeAndStyleNumber)
{
    const PairFiles files = writePair(mixedStylePair(), file("mixed"));
    const CliRun result = run("faces " + quoted(files.data) + " --format csv");
    ASSERT_EQ(result.status, 0) << result.err;
    // The test pair fills byte i of face t's record with 0xA0 + 16 t + i: u0 is byte 8.
    EXPECT_EQ(result.out, "Number,Vert A,Vert B,Vert C,Mat,Style,FX,polyType,styleNumber,u0,v0,u1,v1,u2,v2\n"
                          "Face 000,0,1,2,0,Normal,,0,0,168,169,170,171,172,173\n"
                          "Face 001,1,2,3,2,Masked 2-Sided,Unlit ,19,3,184,185,186,187,188,189\n"
                          "Face 002,2,3,0,2,Weapon Triangle,No Smoothing,136,8,200,201,202,203,204,205\n"
                          "Face 003,3,0,65535,255,oops...Please mail me that you saw this!,Flat Env. Mapped ,101,5,"
                          "216,217,218,219,220,221\n");
}

TEST_F(CliTest, FacesJsonAndText)
{
    const PairFiles files = writePair(mixedStylePair(), file("mixed"));

    const CliRun json = run("faces " + quoted(files.data) + " --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json rows = nlohmann::json::parse(json.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], nlohmann::json::parse(R"({"index": 3, "number": "Face 003", "vertexA": 3, "vertexB": 0,
        "vertexC": 65535, "material": 255, "style": "oops...Please mail me that you saw this!",
        "fx": "Flat Env. Mapped ", "polyType": 101, "styleNumber": 5,
        "u0": 216, "v0": 217, "u1": 218, "v1": 219, "u2": 220, "v2": 221})"));

    const CliRun text = run("faces " + quoted(files.data));
    ASSERT_EQ(text.status, 0) << text.err;
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // heading comes first.
    EXPECT_EQ(text.out.rfind("Number ", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("\nFace 001  1       2       3       2    Masked 2-Sided"), std::string::npos) << text.out;
}

TEST_F(CliTest, FacesOfAnIncompleteModelIsAFileError)
{
    TestPair pair = mixedStylePair();
    // Of 48 + 4 x 16 = 112 bytes 92 remain: two whole faces and 12 bytes of the third. Two
    // readable rows do not make it a success.
    pair.dataCut = 20;
    const PairFiles files = writePair(pair, file("short"));
    const CliRun result = run("faces " + quoted(files.data));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Unexpected end of file. File is possibly corrupted: " + files.data.string() + "\n");
}
