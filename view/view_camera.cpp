/*
 * Builds the model and pick matrices on the CPU. Each further factor is multiplied on the right,
 * as GL's matrix calls do, so the factor written last acts on a point first. Angles and projection
 * terms are worked out in double and rounded to float when stored.
 */
#include "view_camera.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

Matrix4 identity()
{
    return Matrix4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// Takes row before column although storage runs by column: row 2, column 3 is element 14, the z
// translation.
float& at(Matrix4& m, int row, int column)
{
    return m[static_cast<std::size_t>(column * 4 + row)];
}

Matrix4 translation(float x, float y, float z)
{
    Matrix4 m = identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

Matrix4 scaling(float x, float y, float z)
{
    Matrix4 m = identity();
    m[0] = x;
    m[5] = y;
    m[10] = z;
    return m;
}

// About one axis (0 = x, 1 = y, 2 = z); sine and cosine as GL takes them:
// in double precision, then rounded.
Matrix4 rotation(float degrees, int axis)
{
    const double radians = static_cast<double>(degrees) * kPi / 180.0;
    const auto s = static_cast<float>(std::sin(radians));
    const auto c = static_cast<float>(std::cos(radians));
    // The two axes that turn, in cyclic order: for y they are z and x, which gives the sines their
    // right signs without a case per axis.
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    Matrix4 m = identity();
    at(m, a, a) = c;
    at(m, b, b) = c;
    at(m, a, b) = -s;
    at(m, b, a) = s;
    return m;
}

Matrix4 perspective(double aspect)
{
    const double half = kFieldOfView / 2.0 * kPi / 180.0;
    const double cotangent = std::cos(half) / std::sin(half);
    const double depth = kFarPlane - kNearPlane;
    Matrix4 m{};
    at(m, 0, 0) = static_cast<float>(cotangent / aspect);
    at(m, 1, 1) = static_cast<float>(cotangent);
    at(m, 2, 2) = static_cast<float>(-(kFarPlane + kNearPlane) / depth);
    // Puts -z into w, so the later divide by w shrinks what is farther away.
    at(m, 3, 2) = -1.0f;
    at(m, 2, 3) = static_cast<float>(-2.0 * kNearPlane * kFarPlane / depth);
    return m;
}

} // namespace

Matrix4 multiply(const Matrix4& a, const Matrix4& b)
{
    Matrix4 product{};
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < 4; ++column)
            product[column * 4 + row] = a[row] * b[column * 4] + a[4 + row] * b[column * 4 + 1] +
                                        a[8 + row] * b[column * 4 + 2] + a[12 + row] * b[column * 4 + 3];
    return product;
}

Matrix4 modelTransform(const ViewState& state)
{
    Matrix4 m = translation(state.cameraX, state.cameraY, state.cameraZ);
    m = multiply(m, rotation(state.rotX, 0));
    m = multiply(m, rotation(state.rotY, 1));
    return multiply(m, rotation(state.rotZ, 2));
}

Matrix4 pickProjection(const PickRegion& region, int width, int height)
{
    const double w = width;
    const double h = height;
    // Moves the region's centre to 0 and stretches the region to fill -1 to 1. With width 800 and
    // a region 8 wide centred at 200, the scale is 100 and the shift 50: the centre, at -0.5,
    // lands on 0. The region's sides and the height are divisors, so none may be zero.
    Matrix4 m = translation(static_cast<float>((w - 2.0 * region.centreX) / region.width),
                            static_cast<float>((h - 2.0 * region.centreY) / region.height), 0.0f);
    m = multiply(m, scaling(static_cast<float>(w / region.width), static_cast<float>(h / region.height), 1.0f));
    return multiply(m, perspective(w / h));
}
