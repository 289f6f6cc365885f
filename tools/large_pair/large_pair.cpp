/*
 * Builds a torus model in memory from a size, a seed and a vertex layout. The headers are filled
 * first, then the faces, then the frames. The seed decides just the style, flags and material of
 * the faces; corners and positions follow from the size. The finished model is either returned or
 * moved into a store as the open model.
 */
#include "large_pair.h"

#include <cmath>
#include <random>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Raw engine output only: the standard distributions differ between
// standard libraries, the engine's sequence does not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(engine_() % bound); }

private:
    std::mt19937 engine_;
};

// Style 0 fills four of the nine places, so it is drawn about four times as often as each other
// style.
const std::uint8_t kStyles[] = {0, 0, 0, 0, 1, 2, 3, 4, 8};

// Takes three draws a face, in the order style, flags, material. Another order or number of draws
// would change the faces that follow for the same seed.
MeshTriangle face(std::uint16_t a, std::uint16_t b, std::uint16_t c, Dice& dice)
{
    MeshTriangle triangle;
    writeU16LE(&triangle.bytes[0], a);
    writeU16LE(&triangle.bytes[2], b);
    writeU16LE(&triangle.bytes[4], c);
    const std::uint8_t style = kStyles[dice.below(sizeof kStyles)];
    // The style stays in the low four bits and the flags fill the high four: style 3 with a draw
    // of 5 gives 0x53.
    triangle.setPolyType(static_cast<std::uint8_t>(style | (dice.below(16) << 4)));
    triangle.setMaterialIndex(static_cast<std::uint8_t>(dice.below(8)));
    return triangle;
}

} // namespace

SampleModel buildLargePair(LargePairSize size, std::uint32_t seed, AnimLayout layout)
{
    Dice dice(seed);
    SampleModel model;
    writeU16LE(&model.header.bytes[0], size.faces);
    writeU16LE(&model.header.bytes[2], size.vertices);
    writeU16LE(&model.animHeader.bytes[0], size.frames);
    // The cast keeps 16 bits, so the product must not pass 65,535: 16,383 packed vertices give
    // 65,532.
    writeU16LE(&model.animHeader.bytes[2], static_cast<std::uint16_t>(size.vertices * vertexSize(layout)));

    // A torus grid of rings x segments vertices (the last ring may be short).
    const unsigned vertices = size.vertices == 0 ? 1 : size.vertices;
    // Both divisions round up, so the grid has room for every vertex: 300 vertices give 18 rings
    // of 17 segments, 306 places, and the last ring holds 11.
    const auto rings = static_cast<unsigned>(std::ceil(std::sqrt(static_cast<double>(vertices))));
    const unsigned segments = (vertices + rings - 1) / rings;

    // Every quad of the grid gives two faces; further laps pair each vertex
    // with farther neighbours, so faces overlap as in a dense real model.
    model.triangles.reserve(size.faces);
    for (unsigned i = 0; model.triangles.size() < size.faces; ++i) {
        // One lap makes up to two faces a vertex. With 300 vertices, 1,000 faces take lap 1 for
        // the first 600 and lap 2 for the other 400.
        const unsigned lap = i / vertices + 1;
        const unsigned v = i % vertices;
        const auto a = static_cast<std::uint16_t>(v);
        // The remainder joins the grid's end to its start and keeps each corner below the vertex
        // count.
        const auto b = static_cast<std::uint16_t>((v + lap) % vertices);
        const auto c = static_cast<std::uint16_t>((v + segments * lap) % vertices);
        const auto d = static_cast<std::uint16_t>((v + segments * lap + lap) % vertices);
        model.triangles.push_back(face(a, b, d, dice));
        // An odd face count ends on the first half of a quad.
        if (model.triangles.size() < size.faces)
            model.triangles.push_back(face(a, d, c, dice));
    }

    model.frames.resize(size.frames);
    for (unsigned f = 0; f < size.frames; ++f) {
        model.frames[f].reserve(size.vertices * wordsPerVertex(layout));
        const double phase = 2.0 * kPi * f / (size.frames == 0 ? 1 : size.frames);
        for (unsigned v = 0; v < size.vertices; ++v) {
            // The integer division must come first, as it gives the ring: with 17 segments, vertex
            // 20 is place 3 of ring 1.
            const double u = 2.0 * kPi * (v / segments) / rings;
            const double w = 2.0 * kPi * (v % segments) / segments;
            const double tube = 36.0 + 6.0 * std::sin(3.0 * u + phase);
            const double radius = 80.0 + tube * std::cos(w);
            const Vec3f p = {static_cast<float>(radius * std::cos(u + phase / 4.0)),
                             static_cast<float>(radius * std::sin(u + phase / 4.0)),
                             static_cast<float>(tube * std::sin(w))};
            appendEncodedVertex(model.frames[f], layout, p);
        }
    }
    return model;
}

void holdLargePair(ModelStore& store, LargePairSize size, std::uint32_t seed)
{
    SampleModel model = buildLargePair(size, seed);
    store.header = model.header;
    store.triangles = std::move(model.triangles);
    store.animHeader = model.animHeader;
    store.frames = std::move(model.frames);
    store.currentFrame = 0;
    store.modelOpen = true;
}
