#include "weathervane.h"

#include "mesh_builder.h"
#include "shapes.h"

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Heights, z up: the plinth stands on the ground, the arrow turns about the
// vertical axis through its pivot.
constexpr double kGround = -108.0;
constexpr double kPlinthTop = -96.0;
constexpr double kPostTop = 60.0;
constexpr double kArmHeight = 28.0;
constexpr double kHubCentre = 64.0;
constexpr double kPivot = 82.0;
constexpr double kArmReach = 104.0;
constexpr double kNodDegrees = 3.0;

enum Style : std::uint8_t {
    Normal = 0,
    TwoSided = 1,
    Translucent = 2,
    Masked = 3,
    Modulated = 4,
    Nameless = 5,
    WeaponTriangle = 8,
};

Surface surface(Style style, std::uint8_t flags, Material material)
{
    return {static_cast<std::uint8_t>(style | flags), material};
}

// A skin seen from above over the square from (x0, y0) to (x1, y1).
SkinMap topView(double x0, double y0, double x1, double y1, double z)
{
    return {{x0, y0, z}, {x1 - x0, 0.0, 0.0}, {0.0, y1 - y0, 0.0}};
}

// A skin seen from the side (looking along y) over x0 ... x1, top to bottom.
SkinMap sideView(double x0, double x1, double top, double bottom)
{
    return {{x0, 0.0, top}, {x1 - x0, 0.0, 0.0}, {0.0, 0.0, bottom - top}};
}

void addPlinth(MeshBuilder& builder)
{
    builder.setSkinMap(topView(-36.0, -36.0, 36.0, 36.0, kPlinthTop));
    const std::size_t underside = builder.triangles().size();
    addLathe(builder, 0.0, 0.0, {{0.0, kGround}, {36.0, kGround}, {28.0, kPlinthTop}, {0.0, kPlinthTop}}, 8,
             kPi / 8.0, surface(Normal, kFlagFlat, Wood));
    // One face of a style without a name, where no one looks.
    builder.triangles()[underside].setPolyType(Nameless | kFlagFlat);

    // A ring on the ground around the plinth, facing up.
    builder.setSkinMap(topView(-64.0, -64.0, 64.0, 64.0, kGround));
    addLathe(builder, 0.0, 0.0, {{64.0, kGround}, {38.0, kGround}}, 16, 0.0,
             surface(Modulated, kFlagUnlit, Shadow));
}

void addPostAndHub(MeshBuilder& builder)
{
    std::vector<ProfileStep> post;
    for (int i = 0; i <= 4; ++i)
        post.push_back({5.0, kPlinthTop + (kPostTop - kPlinthTop) * i / 4.0});
    builder.setSkinMap(sideView(-5.0, 5.0, kPostTop, kPlinthTop));
    addLathe(builder, 0.0, 0.0, post, 8, kPi / 8.0, surface(Normal, kFlagNoSmoothing, Wood));

    const double radius = 8.0;
    std::vector<ProfileStep> ball{{0.0, kHubCentre - radius}};
    for (int i = 1; i < 6; ++i) {
        const double latitude = kPi * (i / 6.0 - 0.5);
        ball.push_back({radius * std::cos(latitude), kHubCentre + radius * std::sin(latitude)});
    }
    ball.push_back({0.0, kHubCentre + radius});
    builder.setSkinMap(sideView(-radius, radius, kHubCentre + radius, kHubCentre - radius));
    addLathe(builder, 0.0, 0.0, ball, 8, 0.0, surface(Normal, kFlagEnvMapped, Iron));
}

struct Letter {
    double dirX;
    double dirY;
    std::vector<std::array<double, 4>> strokes; // u0, v0, u1, v1 in a 12 x 18 box
};

void addCross(MeshBuilder& builder)
{
    const std::vector<Letter> letters{
        {0.0, 1.0, {{0, 0, 0, 18}, {0, 18, 12, 0}, {12, 0, 12, 18}}},
        {1.0, 0.0, {{0, 0, 0, 18}, {0, 18, 12, 18}, {0, 9, 9, 9}, {0, 0, 12, 0}}},
        {0.0, -1.0, {{12, 18, 0, 18}, {0, 18, 0, 9}, {0, 9, 12, 9}, {12, 9, 12, 0}, {12, 0, 0, 0}}},
        {-1.0, 0.0, {{0, 18, 3, 0}, {3, 0, 6, 12}, {6, 12, 9, 0}, {9, 0, 12, 18}}},
    };
    const double armHalf = 2.0;
    for (const Letter& letter : letters) {
        builder.setSkinMap(topView(-kArmReach, -kArmReach, kArmReach, kArmReach, kArmHeight));
        addBar(builder, {4.0 * letter.dirX, 4.0 * letter.dirY, kArmHeight},
               {kArmReach * letter.dirX, kArmReach * letter.dirY, kArmHeight}, armHalf, armHalf,
               surface(Normal, kFlagNoSmoothing, Iron));

        // Upright on the arm near its end, read from outside.
        const double at = kArmReach - 6.0;
        const PlateFrame plate{{at * letter.dirX + 6.0 * letter.dirY, at * letter.dirY - 6.0 * letter.dirX,
                                kArmHeight + armHalf},
                               {-letter.dirY, letter.dirX, 0.0},
                               {0.0, 0.0, 1.0}};
        // The whole skin over the letter's box and the strokes' ends, upright.
        builder.setSkinMap({plate.at(-1.5, 19.5), 15.0 * plate.right, -21.0 * plate.up});
        for (const std::array<double, 4>& s : letter.strokes)
            addStroke(builder, plate, s[0], s[1], s[2], s[3], 1.25, surface(Masked, 0, Gilt));
    }
}

// Built pointing along +x; the animation turns it.
void addArrow(MeshBuilder& builder)
{
    builder.setSkinMap(sideView(-84.0, kArmReach, kPivot + 22.0, kPivot - 22.0));
    addLathe(builder, 0.0, 0.0, {{2.0, kHubCentre + 6.0}, {2.0, kPivot}}, 4, kPi / 4.0,
             surface(Normal, 0, Iron));
    addBar(builder, {-76.0, 0.0, kPivot}, {66.0, 0.0, kPivot}, 1.5, 1.5, surface(Normal, kFlagNoSmoothing, Iron));

    const std::uint16_t notch = builder.addVertex({62.0, 0.0, kPivot});
    const std::uint16_t right = builder.addVertex({54.0, -14.0, kPivot});
    const std::uint16_t tip = builder.addVertex({kArmReach, 0.0, kPivot});
    const std::uint16_t left = builder.addVertex({54.0, 14.0, kPivot});
    const Surface head = surface(TwoSided, kFlagFlat, Gilt);
    builder.setSkinMap(topView(54.0, -14.0, kArmReach, 14.0, kPivot));
    builder.addFace(notch, right, tip, head);
    builder.addFace(notch, tip, left, head);

    // The tail fin: an upper and a lower lobe swept back from the shaft.
    const Surface fin = surface(Translucent, 0, Fin);
    builder.setSkinMap(sideView(-84.0, -46.0, kPivot + 22.0, kPivot - 22.0));
    addPatch(builder, {-46.0, 0.0, kPivot + 1.5}, {-76.0, 0.0, kPivot + 1.5}, {-84.0, 0.0, kPivot + 22.0},
             {-60.0, 0.0, kPivot + 22.0}, 4, 2, fin);
    addPatch(builder, {-60.0, 0.0, kPivot - 22.0}, {-84.0, 0.0, kPivot - 22.0}, {-76.0, 0.0, kPivot - 1.5},
             {-46.0, 0.0, kPivot - 1.5}, 4, 2, fin);

    // The marker for a held item, just under the tip.
    const std::uint16_t back = builder.addVertex({92.0, 0.0, kPivot - 3.0});
    const std::uint16_t front = builder.addVertex({96.0, 0.0, kPivot - 3.0});
    const std::uint16_t below = builder.addVertex({94.0, 0.0, kPivot - 6.0});
    builder.addFace(back, front, below, surface(WeaponTriangle, 0, Iron));
}

// A full turn over the frames, nodding twice per turn.
Point vanePosition(Point rest, int frame)
{
    const double yaw = 2.0 * kPi * frame / kWeathervaneFrames;
    const double nod = kNodDegrees * kPi / 180.0 * std::sin(2.0 * yaw);
    const Point p{rest.x, rest.y, rest.z - kPivot};
    const double x = p.x * std::cos(nod) - p.z * std::sin(nod);
    const double z = p.x * std::sin(nod) + p.z * std::cos(nod);
    return {x * std::cos(yaw) - p.y * std::sin(yaw), x * std::sin(yaw) + p.y * std::cos(yaw), z + kPivot};
}

// Every position here lies well clear of a midpoint between grid points of
// either layout, so last-bit differences between maths libraries cannot
// change a word.
void appendVertex(Frame& frame, AnimLayout layout, Point p)
{
    appendEncodedVertex(frame, layout, {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
}

} // namespace

SampleModel buildWeathervane(AnimLayout layout)
{
    MeshBuilder builder;
    addPlinth(builder);
    addPostAndHub(builder);
    addCross(builder);
    builder.setMotion(Motion::Vane);
    addArrow(builder);

    SampleModel model;
    model.triangles = builder.triangles();
    const std::vector<Point>& rest = builder.positions();
    writeU16LE(&model.header.bytes[0], static_cast<std::uint16_t>(model.triangles.size()));
    writeU16LE(&model.header.bytes[2], static_cast<std::uint16_t>(rest.size()));
    writeU16LE(&model.animHeader.bytes[0], kWeathervaneFrames);
    writeU16LE(&model.animHeader.bytes[2], static_cast<std::uint16_t>(vertexSize(layout) * rest.size()));

    for (int f = 0; f < kWeathervaneFrames; ++f) {
        Frame frame;
        for (std::size_t v = 0; v < rest.size(); ++v)
            appendVertex(frame, layout, builder.motions()[v] == Motion::Vane ? vanePosition(rest[v], f) : rest[v]);
        model.frames.push_back(frame);
    }
    return model;
}
