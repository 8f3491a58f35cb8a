// The matrix, vector and quaternion math against values worked out by hand
// in the row-vector, left-handed convention.
#include "platform/graphics/D3DXMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// An absolute allowance per component, so it suits values near 1 rather than large ones.
constexpr float tolerance = 1e-5f;

// Transforms v as a row vector with w 1, then drops w without dividing. This is exact only for
// matrices whose last column is (0,0,0,1), as translation, scaling, rotation and look-at are.
D3DXVECTOR3 Apply(const D3DXMATRIX& m, D3DXVECTOR3 v)
{
    D3DXVECTOR4 r;
    D3DXVec3Transform(&r, &v, &m);
    return D3DXVECTOR3(r.x, r.y, r.z);
}

void ExpectNear(D3DXVECTOR3 actual, D3DXVECTOR3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Checks all sixteen elements and names the row and column of each one that differs.
void ExpectNear(const D3DXMATRIX& actual, const D3DXMATRIX& expected)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << "element " << r << "," << c;
}

// These helpers return a copy of the matrix the out-parameter function filled, through the pointer
// it returns.
D3DXMATRIX Translation(float x, float y, float z)
{
    D3DXMATRIX m;
    return *D3DXMatrixTranslation(&m, x, y, z);
}
D3DXMATRIX Scaling(float x, float y, float z)
{
    D3DXMATRIX m;
    return *D3DXMatrixScaling(&m, x, y, z);
}
// Going through a quaternion means each use tests the yaw-pitch-roll composition and the
// quaternion-to-matrix conversion together.
D3DXMATRIX FromYawPitchRoll(float yaw, float pitch, float roll)
{
    D3DXQUATERNION q;
    D3DXQuaternionRotationYawPitchRoll(&q, yaw, pitch, roll);
    D3DXMATRIX m;
    return *D3DXMatrixRotationQuaternion(&m, &q);
}

} // namespace

TEST(MatrixMath, ProductAppliesTheLeftMatrixFirst)
{
    const D3DXMATRIX move = Translation(1, 2, 3);
    const D3DXMATRIX grow = Scaling(2, 2, 2);
    D3DXMATRIX moveThenGrow;
    // With row vectors the left matrix acts first. Moving (1,1,1) by (1,2,3) gives (2,3,4), and
    // doubling that gives (4,6,8). The other order doubles first, giving (2,2,2), then moves it to
    // (3,4,5).
    D3DXMatrixMultiply(&moveThenGrow, &move, &grow);
    ExpectNear(Apply(moveThenGrow, {1, 1, 1}), {4, 6, 8});
    ExpectNear(Apply(grow * move, {1, 1, 1}), {3, 4, 5});
    // The result may be one of the inputs.
    D3DXMATRIX inPlace = move;
    // The output aliases the first input, so the product must read all of it before writing any
    // element.
    D3DXMatrixMultiply(&inPlace, &inPlace, &grow);
    ExpectNear(inPlace, moveThenGrow);
}

TEST(MatrixMath, TransformGivesAllFourComponentsWithoutDividing)
{
    // Translation puts 1 in _41, so x becomes 3 + 1 = 4, while _14 and _44 only feed w.
    D3DXMATRIX m = Translation(1, 0, 0);
    m._44 = 2;
    m._14 = 1;
    const D3DXVECTOR3 v(3, 4, 5);
    D3DXVECTOR4 r;
    D3DXVec3Transform(&r, &v, &m);
    EXPECT_FLOAT_EQ(r.x, 4);
    EXPECT_FLOAT_EQ(r.y, 4);
    EXPECT_FLOAT_EQ(r.z, 5);
    EXPECT_FLOAT_EQ(r.w, 5); // 3 * 1 + 2
}

TEST(MatrixMath, InverseUndoesScaleAndTranslation)
{
    // Scaling then moving takes (1,1,1) to (2,4,8) and then to (3,6,11), so the inverse must bring
    // (3,6,11) back. The determinant is 2 * 4 * 8 = 64.
    const D3DXMATRIX m = Scaling(2, 4, 8) * Translation(1, 2, 3);
    D3DXMATRIX inverse;
    float determinant = 0;
    ASSERT_NE(D3DXMatrixInverse(&inverse, &determinant, &m), nullptr);
    EXPECT_FLOAT_EQ(determinant, 64);
    ExpectNear(Apply(inverse, {3, 6, 11}), {1, 1, 1});
}

TEST(MatrixMath, SingularMatrixHasNoInverse)
{
    // A zero y scale gives determinant 0. out and determinant are preset to other values so that
    // the test can tell the failing call reports 0 but writes no matrix.
    const D3DXMATRIX flat = Scaling(1, 0, 1);
    D3DXMATRIX out = Translation(7, 7, 7);
    float determinant = 5;
    EXPECT_EQ(D3DXMatrixInverse(&out, &determinant, &flat), nullptr);
    EXPECT_EQ(determinant, 0);
    ExpectNear(out, Translation(7, 7, 7)); // left alone
}

// make builds the matrix when called, so each case's lambda stays a plain function pointer with no
// capture.
struct AxisCase {
    const char* name;
    D3DXMATRIX (*make)();
    D3DXVECTOR3 in, out;
};

TEST(MatrixMath, RotationsTurnTheAxesAsWorkedOut)
{
    // Each turn is +90 degrees in the left-handed, row-vector convention, and each case maps one
    // input point to the expected point.
    const AxisCase cases[] = {
        {"z by 90: x to y",
         [] {
             D3DXMATRIX m;
             return *D3DXMatrixRotationZ(&m, pi / 2);
         },
         {1, 0, 0},
         {0, 1, 0}},
        {"x by 90: y to z",
         [] {
             D3DXMATRIX m;
             return *D3DXMatrixRotationX(&m, pi / 2);
         },
         {0, 1, 0},
         {0, 0, 1}},
        {"y by 90: z to x",
         [] {
             D3DXMATRIX m;
             return *D3DXMatrixRotationY(&m, pi / 2);
         },
         {0, 0, 1},
         {1, 0, 0}},
        {"axis (0,0,2) by 90 as z",
         [] {
             D3DXMATRIX m;
             // The axis has length 2, so it must be normalised to act like the z rotation above.
             const D3DXVECTOR3 axis(0, 0, 2);
             return *D3DXMatrixRotationAxis(&m, &axis, pi / 2);
         },
         {1, 0, 0},
         {0, 1, 0}},
        {"zero axis is no turn",
         [] {
             D3DXMATRIX m;
             // With angle 0 the result must be the identity, with no NaN from normalising a
             // zero-length axis.
             const D3DXVECTOR3 axis(0, 0, 0);
             return *D3DXMatrixRotationAxis(&m, &axis, 0);
         },
         {1, 2, 3},
         {1, 2, 3}},
        {"yaw then nothing: x to -z", [] { return FromYawPitchRoll(pi / 2, 0, 0); }, {1, 0, 0}, {0, 0, -1}},
        {"pitch before yaw: y to z to x", [] { return FromYawPitchRoll(pi / 2, pi / 2, 0); }, {0, 1, 0}, {1, 0, 0}},
        {"roll before pitch: x to y to z", [] { return FromYawPitchRoll(0, pi / 2, pi / 2); }, {1, 0, 0}, {0, 0, 1}},
    };
    // SCOPED_TRACE attaches the case name to any failure inside the loop.
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Apply(c.make(), c.in), c.out);
    }
}

TEST(QuaternionMath, YawPitchRollEqualsRollThenPitchThenYaw)
{
    // The triples mix signs and include angles past pi/2, so that a swapped order or sign cannot
    // pass by chance.
    const float angles[][3] = {{0.3f, -1.1f, 2.0f}, {-2.5f, 0.7f, -0.4f}, {1.0f, 1.0f, 1.0f}};
    for (const auto& a : angles) {
        D3DXMATRIX yaw, pitch, roll;
        D3DXMatrixRotationY(&yaw, a[0]);
        D3DXMatrixRotationX(&pitch, a[1]);
        D3DXMatrixRotationZ(&roll, a[2]);
        // With row vectors, roll * pitch * yaw applies roll first, then pitch, then yaw.
        ExpectNear(FromYawPitchRoll(a[0], a[1], a[2]), roll * pitch * yaw);
    }
}

TEST(QuaternionMath, AxisAngleRoundTrip)
{
    D3DXQUATERNION q;
    D3DXQuaternionRotationYawPitchRoll(&q, 1.0f, 0, 0);
    D3DXVECTOR3 axis;
    float angle = 0;
    D3DXQuaternionToAxisAngle(&q, &axis, &angle);
    // The vector part as it is: sin(0.5) on y.
    ExpectNear(axis, {0, std::sin(0.5f), 0});
    // A yaw of 1 gives w = cos 0.5, and the expected angle 1 is twice its arc cosine.
    EXPECT_NEAR(angle, 1.0f, tolerance);

    D3DXQuaternionRotationYawPitchRoll(&q, 0.4f, -0.9f, 1.7f);
    D3DXQuaternionToAxisAngle(&q, &axis, &angle);
    D3DXMATRIX fromAxis;
    // The axis here is the unnormalised vector part, which works because RotationAxis normalises
    // its axis, as the length-2 case shows.
    D3DXMatrixRotationAxis(&fromAxis, &axis, angle);
    D3DXMATRIX fromQuaternion;
    D3DXMatrixRotationQuaternion(&fromQuaternion, &q);
    ExpectNear(fromAxis, fromQuaternion);
}

TEST(QuaternionMath, ToAxisAngleSurvivesRoundingPastOne)
{
    // w lies just past 1, where an arc cosine would give NaN. The expected angle is exactly 0, and
    // a null axis pointer must be accepted.
    const D3DXQUATERNION q(0, 0, 0, 1.0000001f);
    float angle = -1;
    D3DXQuaternionToAxisAngle(&q, nullptr, &angle);
    EXPECT_EQ(angle, 0.0f);
}

TEST(QuaternionMath, NormaliseKeepsZeroAndScalesOthers)
{
    // (0,0,0,2) scales to w 1, while the zero quaternion must stay zero instead of dividing by its
    // zero length.
    D3DXQUATERNION q(0, 0, 0, 2);
    D3DXQuaternionNormalize(&q, &q);
    EXPECT_FLOAT_EQ(q.w, 1);
    D3DXQUATERNION zero(0, 0, 0, 0);
    D3DXQuaternionNormalize(&zero, &zero);
    EXPECT_EQ(zero.w, 0);
    EXPECT_FALSE(std::isnan(zero.x));
}

TEST(VectorMath, NormaliseInPlaceAndZero)
{
    // A 3-4-5 triangle gives 0.6 and 0.8. Each call passes the same pointer in and out, and a zero
    // vector must come back zero with no NaN.
    D3DXVECTOR2 v2(3, 4);
    D3DXVec2Normalize(&v2, &v2);
    EXPECT_FLOAT_EQ(v2.x, 0.6f);
    EXPECT_FLOAT_EQ(v2.y, 0.8f);
    D3DXVECTOR3 v3(0, -2, 0);
    D3DXVec3Normalize(&v3, &v3);
    ExpectNear(v3, {0, -1, 0});
    D3DXVECTOR3 zero;
    D3DXVec3Normalize(&zero, &zero);
    ExpectNear(zero, {0, 0, 0});
    EXPECT_FALSE(std::isnan(zero.x));
}

TEST(CameraMath, LookAtIsLeftHanded)
{
    D3DXMATRIX view;
    // The eye is 5 behind the origin on -z, so world points come out 5 further along view z.
    // Left-handed means +z points away from the viewer.
    const D3DXVECTOR3 eye(0, 0, -5), at(0, 0, 0), up(0, 1, 0);
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    ExpectNear(Apply(view, {0, 0, 0}), {0, 0, 5});
    ExpectNear(Apply(view, {1, 2, 0}), {1, 2, 5});

    // From +x looking back at the origin, +z lies to the right.
    const D3DXVECTOR3 side(3, 0, 0);
    // From (3,0,0) looking back along -x with +y up, the right axis is up × forward = (0,1,0) ×
    // (-1,0,0) = (0,0,1). World (0,0,1) is therefore view x 1, at depth 3 from the eye.
    D3DXMatrixLookAtLH(&view, &side, &at, &up);
    ExpectNear(Apply(view, {0, 0, 1}), {1, 0, 3});
}

TEST(CameraMath, PerspectiveMapsNearToZeroAndFarToOne)
{
    D3DXMATRIX projection;
    // With fov pi/2 the y scale is 1, and aspect 2 halves the x scale. z maps to 1.1 * z - 1.1
    // with w = z, so depth 1 gives 0/1 and depth 11 gives 11/11.
    D3DXMatrixPerspectiveFovLH(&projection, pi / 2, 2.0f, 1.0f, 11.0f);
    D3DXVECTOR4 r;
    const D3DXVECTOR3 nearPoint(0, 0, 1), farPoint(0, 0, 11), corner(2, 1, 1);
    D3DXVec3Transform(&r, &nearPoint, &projection);
    EXPECT_NEAR(r.z / r.w, 0, tolerance);
    D3DXVec3Transform(&r, &farPoint, &projection);
    EXPECT_NEAR(r.z / r.w, 1, tolerance);
    // Aspect 2: x = 2 at depth 1 is the right edge, y = 1 the top.
    D3DXVec3Transform(&r, &corner, &projection);
    EXPECT_NEAR(r.x / r.w, 1, tolerance);
    EXPECT_NEAR(r.y / r.w, 1, tolerance);
}

// u, v and distance are checked only when hit is true.
struct RayCase {
    const char* name;
    D3DXVECTOR3 origin, direction;
    bool hit;
    float u, v, distance;
};

TEST(IntersectTri, HitsGiveBarycentricsAndDistanceInDirectionUnits)
{
    // The triangle lies in the plane z = 5, and a point is p0 + u(p1 - p0) + v(p2 - p0), so (0.25,
    // 0.5, ...) hits at u 0.25, v 0.5. Distance counts direction lengths: (0,0,2) covers 5 in 2.5
    // steps. Back faces count, hits behind the origin do not, and a ray in the x direction from z
    // 0 never reaches the plane.
    const D3DXVECTOR3 p0(0, 0, 5), p1(1, 0, 5), p2(0, 1, 5);
    const RayCase cases[] = {
        {"front, long direction", {0.25f, 0.5f, 0}, {0, 0, 2}, true, 0.25f, 0.5f, 2.5f},
        {"from behind the face", {0.25f, 0.5f, 10}, {0, 0, -1}, true, 0.25f, 0.5f, 5},
        {"triangle behind the origin", {0.25f, 0.5f, 10}, {0, 0, 1}, false, 0, 0, 0},
        {"beside the triangle", {1, 1, 0}, {0, 0, 1}, false, 0, 0, 0},
        {"parallel", {0, 0, 0}, {1, 0, 0}, false, 0, 0, 0},
        {"on a corner", {1, 0, 0}, {0, 0, 1}, true, 1, 0, 5},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The outputs are preset to -1, but they are compared only on a hit, so values left on a
        // miss are not checked.
        float u = -1, v = -1, distance = -1;
        const BOOL hit = D3DXIntersectTri(&p0, &p1, &p2, &c.origin, &c.direction, &u, &v, &distance);
        EXPECT_EQ(hit != 0, c.hit);
        if (c.hit) {
            EXPECT_NEAR(u, c.u, tolerance);
            EXPECT_NEAR(v, c.v, tolerance);
            EXPECT_NEAR(distance, c.distance, tolerance);
        }
    }
}
