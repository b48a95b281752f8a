/*
 * Tests Matrix through its 16 stored elements and through the points it moves, and tests
 * Quaternion algebra and its conversion to a Matrix. The element tables show translation kept in
 * m[12] to m[14]. They also show that a.product(b) and a.multiply(b) move a point by a first and
 * by b second. Rotation tests cover each axis, Euler order, lookAt with roll, and the two
 * perspective forms; most use exact equality and the rest a small tolerance.
 */
#include "core/matrix.h"
#include "core/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pi over two as the nearest float, written out in full so the literal is exact.
const float halfPi = 1.5707963705062866f;

void expectNear(const Vector3& v, float x, float y, float z, float tolerance = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

// Exact comparison, so it is used only where every expected element is exactly representable or is
// computed the same way.
void expectElements(const Matrix& m, const float (&expected)[16])
{
    for (int i = 0; i < 16; i++) EXPECT_EQ(m.m[i], expected[i]) << "m[" << i << "]";
}

} // namespace

TEST(Matrix, DefaultIsIdentity) { expectElements(Matrix(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}); }

TEST(Matrix, ProductCoversAllSixteenElements)
{
    Matrix a;
    a.set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    // Worked: element 0 is row 0 times column 0, which is 1*1 + 2*5 + 3*9 + 4*13 = 90.
    expectElements(a.product(a), {90, 100, 110, 120, 202, 228, 254, 280, 314, 356, 398, 440, 426, 484, 542, 600});
    // Multiplying by itself must read the old elements throughout.
    a.multiply(&a);
    expectElements(a, {90, 100, 110, 120, 202, 228, 254, 280, 314, 356, 398, 440, 426, 484, 542, 600});
}

TEST(Matrix, ProductAppliesTheLeftMatrixFirst)
{
    Matrix scale, move;
    scale.setScale(Vector3(2, 3, 4));
    move.setTranslation(Vector3(10, 20, 30));
    // Scaling first leaves the translation at 10, 20, 30 as set. Moving first lets the scale reach
    // the translation, giving 20, 60, 120.
    expectElements(scale.product(move), {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 10, 20, 30, 1});
    expectElements(move.product(scale), {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 20, 60, 120, 1});

    Matrix a, b;
    a.setRotationEuler(Vector3(0.3f, -1.1f, 2.0f));
    // Translations are set by hand on top of the rotations, so the composed check also covers the
    // translation elements.
    a.m[12] = 4;
    b.setRotationEuler(Vector3(-0.7f, 0.2f, 0.9f));
    b.m[13] = -5;
    const Vector3 p(1.5f, -2, 3);
    Matrix ab = a;
    ab.multiply(b);
    const Vector3 twoSteps = b.transformPoint(a.transformPoint(p));
    // The composed matrix must move p the same as a followed by b; a tolerance is used because
    // rounding differs between the two routes.
    expectNear(ab.transformPoint(p), twoSteps.x, twoSteps.y, twoSteps.z);
}

TEST(Matrix, TranslationAndRotationMovePoints)
{
    Matrix m;
    m.setTranslation(Vector3(10, 20, 30));
    expectNear(m.transformPoint(Vector3(1, 2, 3)), 11, 22, 33, 0);
    // transformVector leaves the translation out.
    expectNear(m.transformVector(Vector3(1, 2, 3)), 1, 2, 3, 0);
    m.setRotationZ(halfPi);
    expectNear(m.transformPoint(Vector3(1, 0, 0)), 0, 1, 0, 1e-6f);
    m.setRotationX(halfPi);
    expectNear(m.transformPoint(Vector3(0, 1, 0)), 0, 0, 1, 1e-6f);
    m.setRotationY(halfPi);
    expectNear(m.transformPoint(Vector3(0, 0, 1)), 1, 0, 0, 1e-6f);

    const float a = 0.6f;
    m.setRotationX(a);
    // This double equals 0.6f, so the expected values come from the same angle the matrix
    // receives. Sine sits in m[6] and minus sine in m[9].
    const float c = static_cast<float>(std::cos(0.6000000238418579));
    const float s = static_cast<float>(std::sin(0.6000000238418579));
    expectElements(m, {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1});
}

TEST(Matrix, EulerTurnsAboutXThenYThenZ)
{
    Matrix euler, x;
    euler.setRotationEuler(Vector3(0.8f, 0, 0));
    x.setRotationX(0.8f);
    // With y and z at zero, the Euler form must match setRotationX element for element.
    for (int i = 0; i < 16; i++) EXPECT_EQ(euler.m[i], x.m[i]) << i;

    Matrix z;
    z.setRotationZ(0.5f);
    const Matrix xz = x.product(z), zx = z.product(x);
    bool differs = false;
    for (int i = 0; i < 16; i++) differs = differs || xz.m[i] != zx.m[i];
    // x then z differs from z then x, so the order checked next has something to tell apart.
    EXPECT_TRUE(differs);

    // (0, 1, 0) about x by 90 degrees goes to z, then about y by 90 degrees to x.
    euler.setRotationEuler(Vector3(halfPi, halfPi, 0));
    expectNear(euler.transformPoint(Vector3(0, 1, 0)), 1, 0, 0, 1e-6f);
}

TEST(Matrix, TranslationRotatedAndAxes)
{
    Matrix m;
    m.setScale(Vector3(2, 3, 4));
    // The translation is passed through the existing 3 by 3 part: (1, -1, 0.5) scaled by (2, 3, 4)
    // is (2, -3, 2), and the scale stays.
    m.setTranslationRotated(Vector3(1, -1, 0.5f));
    expectElements(m, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 2, -3, 2, 1});

    m.setFromAxes(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 9), Vector3(10, -11, 12));
    // The axes become columns of the 3 by 3 part, with the x axis in m[0], m[4] and m[8], and the
    // position is stored negated.
    expectElements(m, {1, 4, 7, 0, 2, 5, 8, 0, 3, 6, 9, 0, -10, 11, -12, 1});
}

TEST(Matrix, LookAtMapsIntoCameraSpaceWithRollInDegrees)
{
    Matrix view;
    view.lookAt(Vector3(0, 0, 10), Vector3(0, 0, 0), Vector3(0, 1, 0), 0);
    // The eye is at z = 10, facing the origin: the target lands 10 ahead on -z, and the eye lands
    // at the origin.
    expectNear(view.transformPoint(Vector3(0, 0, 0)), 0, 0, -10, 0);
    expectNear(view.transformPoint(Vector3(0, 0, 10)), 0, 0, 0, 0);
    expectNear(view.transformPoint(Vector3(1, 0, 0)), 1, 0, -10, 0);

    // Roll is in degrees: 90 turns the x axis onto y.
    view.lookAt(Vector3(0, 0, 10), Vector3(0, 0, 0), Vector3(0, 1, 0), 90);
    expectNear(view.transformPoint(Vector3(1, 0, 0)), 0, 1, -10, 1e-6f);

    // An oblique eye: the target lies straight ahead, world up stays up.
    view.lookAt(Vector3(3, 4, 12), Vector3(0, 0, 0), Vector3(0, 1, 0), 0);
    // The eye is sqrt(9 + 16 + 144) = 13 from the target, so the target maps to (0, 0, -13).
    expectNear(view.transformPoint(Vector3(0, 0, 0)), 0, 0, -13);
    EXPECT_GT(view.transformPoint(Vector3(0, 1, 0)).y, 0.0f);
    // The last column stays 0, 0, 0, 1, so this view matrix has no projective part.
    EXPECT_EQ(view.m[3], 0.0f);
    EXPECT_EQ(view.m[7], 0.0f);
    EXPECT_EQ(view.m[11], 0.0f);
    EXPECT_EQ(view.m[15], 1.0f);
}

TEST(Matrix, PerspectiveForms)
{
    Matrix p;
    p.setPerspective(1.0f, 3.0f, 2.0f, halfPi, halfPi);
    // In the five-argument form, m[11] = -1 and m[15] = 0 make the output w depend on z instead of
    // staying 1.
    expectElements(p, {0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0});
    p.setPerspective(2.0f, 3.0f, 1.0f, 3.0f);
    expectElements(p, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1.5f, -1.5f, 0, 0, 1, 0});
}

TEST(Quaternion, BasicOperations)
{
    // The identity quaternion, with w = 1, converts to the identity matrix.
    expectElements(Quaternion(0, 0, 0, 1).toMatrix(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const Quaternion c = Quaternion(1, 2, 3, 4).conjugate();
    EXPECT_EQ(c.x, -1.0f);
    EXPECT_EQ(c.y, -2.0f);
    EXPECT_EQ(c.z, -3.0f);
    EXPECT_EQ(c.w, 4.0f);

    // i j = k, j i = -k
    const Quaternion i(1, 0, 0, 0), j(0, 1, 0, 0);
    // Quaternion multiplication does not commute: i * j = k but j * i = -k, and i * i = -1.
    const Quaternion k = i * j, minusK = j * i;
    EXPECT_EQ(k.z, 1.0f);
    EXPECT_EQ(minusK.z, -1.0f);
    EXPECT_EQ(k.w, 0.0f);
    const Quaternion sq = i * i;
    EXPECT_EQ(sq.w, -1.0f);

    Quaternion n(1, 1, 1, 1);
    EXPECT_EQ(n.lengthSquared(), 4.0f);
    EXPECT_EQ(n.dot(Quaternion(1, 2, 3, 4)), 10.0f);
    // (1, 1, 1, 1) has length 2, so normalizing halves each part.
    n.normalize();
    EXPECT_EQ(n.x, 0.5f);
    EXPECT_EQ(n.w, 0.5f);
    // (1, 2, 3, 4) + (2, 2, 2, 2) - (0, 0, 0, 1) = (3, 4, 5, 5).
    const Quaternion sum = Quaternion(1, 2, 3, 4) + Quaternion(1, 1, 1, 1).scale(2) - Quaternion(0, 0, 0, 1);
    EXPECT_EQ(sum.x, 3.0f);
    EXPECT_EQ(sum.w, 5.0f);
}

TEST(Quaternion, AxisAngleMatchesTheRotationMatrix)
{
    Quaternion q(0, 0, 0, 1);
    // The angle comes first, then the axis; a quarter turn about z must match setRotationZ to
    // within 1e-6.
    q.setFromAxisAngle(halfPi, Vector3(0, 0, 1));
    Matrix fromQ = q.toMatrix(), rotZ;
    rotZ.setRotationZ(halfPi);
    for (int e = 0; e < 16; e++) EXPECT_NEAR(fromQ.m[e], rotZ.m[e], 1e-6f) << e;
}
