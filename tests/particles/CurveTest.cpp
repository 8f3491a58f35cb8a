// Curves: smoothing control points into a polyline and reading it back.
#include "ParticleTest.h"

#include "render/particles/Curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CGCurve Through(std::vector<CurvePoint> points, float minimum = -1, float maximum = 1)
{
    CGCurve curve;
    curve.minValue = minimum;
    curve.maxValue = maximum;
    SetCurve(curve, std::move(points));
    return curve;
}

TEST(CurveTest, ANewCurveIsFlatAtZeroWithinMinusOneToOne)
{
    const CGCurve curve;
    EXPECT_EQ(curve.points, (std::vector<CurvePoint>{{0, 0}, {1, 0}}));
    EXPECT_EQ(curve.minValue, -1.0f);
    EXPECT_EQ(curve.maxValue, 1.0f);
    for (float t : {0.0f, 0.3f, 1.0f})
        EXPECT_EQ(curve.Evaluate(t), 0.0f) << t;
}

// Both handles lie on the line, so the smoothed curve is the line itself.
TEST(CurveTest, TwoPointsFromZeroToOneGiveTheStraightLine)
{
    const CGCurve curve = Through({{0, 0}, {1, 1}});
    for (const CurvePoint& sample : curve.samples)
        EXPECT_NEAR(sample.value, sample.x, 1e-5f);
    for (float t = 0; t <= 1.0f; t += 0.0625f)
        EXPECT_NEAR(curve.Evaluate(t), t, 1e-5f) << t;
}

TEST(CurveTest, SegmentsAreSampledEightTimesPerUnitOfLength)
{
    // Length sqrt(2): steps of 1/(8 sqrt 2), 12 samples, then the end point.
    const CGCurve curve = Through({{0, 0}, {1, 1}});
    EXPECT_EQ(curve.samples.size(), 13u);
    EXPECT_EQ(curve.samples.front(), (CurvePoint{0, 0}));
    EXPECT_EQ(curve.samples.back(), (CurvePoint{1, 1}));
}

TEST(CurveTest, ValuesOutsideTheRangeAreClampedInTheSamples)
{
    const CGCurve colour = Through({{0, 0}, {0.5f, 1.5f}, {1, 0}}, 0, 1);
    EXPECT_EQ(colour.Evaluate(0.5f), 1.0f);
    for (const CurvePoint& sample : colour.samples) {
        EXPECT_GE(sample.value, 0.0f);
        EXPECT_LE(sample.value, 1.0f);
    }
    EXPECT_EQ(colour.points[1].value, 1.5f); // the control point itself is kept
}

TEST(CurveTest, TheCurvePassesThroughEveryControlPoint)
{
    const CGCurve curve = Through({{0, -0.5f}, {0.3f, 0.8f}, {0.6f, 0.1f}, {1, 0.4f}});
    for (const CurvePoint& point : curve.points)
        EXPECT_NEAR(curve.Evaluate(point.x), point.value, 1e-5f) << point.x;
}

// Inner handles mix the unit direction from the neighbour with the scaled
// direction of the segment: at the middle point of a symmetric peak the
// smoothed curve leaves flat, so just beside the peak it stays close to it.
TEST(CurveTest, InnerPointsAreSmoothedNotCornered)
{
    const CGCurve peak = Through({{0, 0}, {0.5f, 1}, {1, 0}}, 0, 1);
    const float beside = peak.Evaluate(0.45f);
    const float cornered = 0.9f; // the straight lines' value there
    EXPECT_GT(beside, cornered);
    EXPECT_LE(beside, 1.0f);
    EXPECT_NEAR(peak.Evaluate(0.45f), peak.Evaluate(0.55f), 5e-3f);
}

struct OutsideCase {
    const char* name;
    float t;
    float expected;
};

class CurveEvaluateTest : public testing::TestWithParam<OutsideCase> {};

TEST_P(CurveEvaluateTest, ReadsTheEndsAndRefusesTimesOutsideZeroToOne)
{
    const CGCurve curve = Through({{0, 0.25f}, {1, 0.75f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(GetParam().t), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Times, CurveEvaluateTest,
                         testing::Values(OutsideCase{"Start", 0.0f, 0.25f}, OutsideCase{"End", 1.0f, 0.75f},
                                         OutsideCase{"Middle", 0.5f, 0.5f},
                                         OutsideCase{"PastTheEnd", 1.2f, kCurveOutside},
                                         OutsideCase{"BeforeTheStart", -0.01f, kCurveOutside},
                                         OutsideCase{"NaN", std::nanf(""), kCurveOutside}),
                         [](const testing::TestParamInfo<OutsideCase>& info) { return std::string(info.param.name); });

// A wild value far outside the range still gives a bounded polyline.
TEST(CurveTest, AHugeSegmentIsSampledABoundedNumberOfTimes)
{
    const CGCurve curve = Through({{0, 0}, {1, 1e30f}});
    EXPECT_LE(curve.samples.size(), 1100u);
    EXPECT_EQ(curve.Evaluate(1), 1.0f);
}

} // namespace
