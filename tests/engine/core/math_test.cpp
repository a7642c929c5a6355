/*
 * Pins down rotation conventions, seeded random ranges, damping and the shape of curves, with a
 * tolerance where rounding may creep in.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"

using namespace engine;

TEST(MathTest, EulerAnglesTurnAboutZThenXThenYAndComeBack) {
    // Y alone leaves up where it is, so ending at right shows that X turned it first.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 0}) * WorldUp, WorldRight), 1e-5f);
    for (const Vec3& angles : {Vec3(10, 200, 300), {350, 0, 45}, {90, 30, 0}, {270, 30, 60}}) {
        const Quat rotation = FromEuler(angles);
        // A quaternion and its negative are the same rotation, hence the abs. With X at 90 or 270
        // the angles themselves may come back different.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-5f);
    }
    for (const Vec3& direction : {Vec3(0.6f, 0, -0.8f), WorldUp}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * WorldForward, direction), 1e-5f);
    }
}

TEST(MathTest, RandomIntegersLeaveOutTheUpperBoundAndFollowTheSeed) {
    RandomGenerator random(7);
    RandomGenerator twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = random.Range(-1, 3);
        ASSERT_EQ(value, twin.Range(-1, 3));
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 2), 4);
}

TEST(MathTest, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    // At 500 a second, two undamped frames would cover 16.7 and pass the target.
    float speed = 500;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 10, speed, 0.2f, 1.0f / 60);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(MathTest, ACurveIsLevelAtItsPeakAndBeyondItsEnds) {
    const Curve curve({{0, 0}, {1, 4}, {3, 2}});
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(9), 2);
    EXPECT_LT(curve.Evaluate(0.9f), 4);
    // A slope taken from the neighbours, (2 - 0) / (3 - 0), would carry the curve above 4 here.
    EXPECT_LT(curve.Evaluate(1.1f), 4);
    EXPECT_THROW(Curve({{1, 0}, {1, 1}}), std::invalid_argument);
}
