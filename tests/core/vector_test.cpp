/*
 * Checks Vector2 and Vector3 arithmetic against exact or near-exact numbers: normalising, dot and
 * cross products, linear interpolation, perspective projection, triangle normals, and the three
 * axis rotations, which are also compared with Matrix's rotation builders. Each test builds
 * vectors from literal coordinates, calls one operation and compares components. expectNear checks
 * all three components within a tolerance, and the cases whose result must be exact pass zero.
 */
#include "core/matrix.h"
#include "core/vector2.h"
#include "core/vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float halfPi = 1.5707963705062866f;

// The default tolerance of 1e-6 absorbs the small residue that sine and cosine of halfPi leave in
// the rotation results.
void expectNear(const Vector3& v, float x, float y, float z, float tolerance = 1e-6f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

} // namespace

TEST(Vector, NormalizeGivesExactUnitVectorAndNaNForZero)
{
    // A 3-0-4 vector has length 5, so the components are 3/5 and 4/5, and the test demands they
    // equal the floats 0.6f and 0.8f exactly.
    Vector3 v(3, 0, 4);
    v.normalize();
    EXPECT_EQ(v.x, 0.6f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 0.8f);
    EXPECT_EQ(Vector3(3, 0, 4).length(), 5.0f);

    Vector2 w(3, 4);
    w.normalize();
    EXPECT_EQ(w.x, 0.6f);
    EXPECT_EQ(w.y, 0.8f);

    // The expectations give a zero vector no special case: each component must come out NaN, as
    // 0/0 does.
    Vector3 zero(0, 0, 0);
    zero.normalize();
    EXPECT_TRUE(std::isnan(zero.x));
    EXPECT_TRUE(std::isnan(zero.y));
    EXPECT_TRUE(std::isnan(zero.z));
}

TEST(Vector, ProductsAndLerp)
{
    const Vector3 a(1, 2, 3), b(4, 5, 6);
    // The dot product is 1*4 + 2*5 + 3*6 = 32, and the cross product is (2*6 - 3*5, 3*4 - 1*6, 1*5
    // - 2*4) = (-3, 6, -3).
    EXPECT_EQ(a.dot(b), 32.0f);
    expectNear(a.cross(b), -3, 6, -3, 0);
    Vector3 c;
    c.setCross(Vector3(1, 0, 0), Vector3(0, 1, 0));
    expectNear(c, 0, 0, 1, 0);
    // The 2D cross product is the scalar 1*4 - 2*3 = -2.
    EXPECT_EQ(Vector2(1, 2).cross(Vector2(3, 4)), -2.0f);

    Vector3 l(0, 10, -4);
    // With t = 0.25 each component moves a quarter of the way: 0 + 0.25*10 = 2.5, 10 + 0.25*10 =
    // 12.5, -4 + 0.25*8 = -2.
    l.lerp(Vector3(10, 20, 4), 0.25f);
    expectNear(l, 2.5f, 12.5f, -2, 0);
    Vector2 l2(0, 10);
    l2.lerp(Vector2(10, 20), 0.25f);
    EXPECT_EQ(l2.x, 2.5f);
    EXPECT_EQ(l2.y, 12.5f);

    Vector3 fromFour(1, 2, 3, 99);
    expectNear(fromFour, 1, 2, 3, 0);
}

// The three results fit (256 + 256*x/z, 192 - 256*y/z), and a negative z is not rejected: (64,
// -32, -128) gives 256 - 128 = 128 and 192 - 64 = 128.
TEST(Vector, ProjectUsesFocal256AndCentre256By192)
{
    const Vector2 centre = Vector3(0, 0, 256).project();
    EXPECT_EQ(centre.x, 256.0f);
    EXPECT_EQ(centre.y, 192.0f);
    const Vector2 corner = Vector3(256, 256, 256).project();
    EXPECT_EQ(corner.x, 512.0f);
    EXPECT_EQ(corner.y, -64.0f);
    const Vector2 behind = Vector3(64, -32, -128).project();
    EXPECT_EQ(behind.x, 128.0f);
    EXPECT_EQ(behind.y, 128.0f);
}

TEST(Vector, TriangleNormalFollowsTheWinding)
{
    const Vector3 p1(0, 0, 0), p2(1, 0, 0), p3(0, 1, 0);
    // For these points (p2-p1) x (p3-p1) is (0, 0, 1), and the expected normal is its opposite, so
    // swapping p2 and p3 flips the sign.
    expectNear(triangleNormal(p1, p2, p3), 0, 0, -1, 0);
    expectNear(triangleNormal(p1, p3, p2), 0, 0, 1, 0);
    // Unit length whatever the triangle's size.
    expectNear(triangleNormal(Vector3(0, 0, 0), Vector3(5, 0, 0), Vector3(0, 0, 7)), 0, 1, 0, 0);
}

// rotateX turns like the matrix; rotateY and rotateZ turn the other way.
TEST(Vector, RotationsAgainstTheMatrixBuilders)
{
    Vector3 v(0, 1, 0);
    v.rotateX(halfPi);
    expectNear(v, 0, 0, 1);
    Matrix m;
    m.setRotationX(halfPi);
    expectNear(m.transformPoint(Vector3(0, 1, 0)), 0, 0, 1);

    // The vector is reset because rotateX left it at (0, 0, 1).
    v.set(1, 0, 0);
    v.rotateY(halfPi);
    expectNear(v, 0, 0, 1);
    m.setRotationY(halfPi);
    expectNear(m.transformPoint(Vector3(1, 0, 0)), 0, 0, -1);

    v.set(1, 0, 0);
    v.rotateZ(halfPi);
    expectNear(v, 0, -1, 0);
    m.setRotationZ(halfPi);
    expectNear(m.transformPoint(Vector3(1, 0, 0)), 0, 1, 0);
}
