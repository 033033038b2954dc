// Point3D operations, the angle tables and the small solvers.
#include <gtest/gtest.h>

#include "math/AngleTables.h"
#include "math/Matrix3.h"
#include "math/Point3D.h"

namespace {

// Holds weighted points, the angle tables and the small linear solvers to values worked out by
// hand. Points are compared component by component with the weight included, so an operation that
// gets x, y and z right but w wrong still fails. The solver tests also fix what the output
// arguments hold after a refusal, since callers can see those values.
void ExpectPoint(const Point3D& p, float x, float y, float z, float w, float eps = 1e-6f) {
    EXPECT_NEAR(p.x, x, eps);
    EXPECT_NEAR(p.y, y, eps);
    EXPECT_NEAR(p.z, z, eps);
    EXPECT_NEAR(p.w, w, eps);
}

TEST(Point3DTest, OperationsCarryTheWeightAsDefined) {
    ExpectPoint(Point3D(), 0, 0, 0, 1);
    ExpectPoint(Point3D(1, 2, 3, 1) - Point3D(1, 2, 3, 1), 0, 0, 0, 0);
    ExpectPoint(Point3D(1, 2, 3, 1) + Point3D(1, 1, 1, 1), 2, 3, 4, 2);
    ExpectPoint(2.0f * Point3D(1, 2, 3, 1), 2, 4, 6, 2);
    ExpectPoint(-Point3D(1, 2, 3, 1), -1, -2, -3, -1);
    ExpectPoint(Cross(Point3D(1, 0, 0, 1), Point3D(0, 1, 0, 1)), 0, 0, 1, 2);
    // The weights take part in the product: 4 + 10 + 18 + 1 * 1 = 33.
    EXPECT_FLOAT_EQ(Dot(Point3D(1, 2, 3, 1), Point3D(4, 5, 6, 1)), 33.0f);
    // The length leaves the weight out, but normalizing divides the weight as well: 2 / 5 = 0.4
    // below.
    EXPECT_FLOAT_EQ(Length(Point3D(3, 4, 0, 7)), 5.0f);
    ExpectPoint(Normalized(Point3D(3, 4, 0, 2)), 0.6f, 0.8f, 0.0f, 0.4f);
}

TEST(AngleTablesTest, FilledOnceWithTenthsOfADegree) {
    // The tables are process-wide: another test may have filled them already.
    FillAngleTables();
    EXPECT_FLOAT_EQ(CosTable[0], 1.0f);
    EXPECT_FLOAT_EQ(SinTable[900], 1.0f);
    EXPECT_FLOAT_EQ(CosTable[1800], -1.0f);
    EXPECT_EQ(WrapAngle(3600 + 195), 195);
    // Negative angles must also land in 0..3599: -1 + 3600 = 3599.
    EXPECT_EQ(WrapAngle(-1), 3599);
    EXPECT_EQ(WrapAngle(-7200), 0);
}

TEST(SolverTest, Solve2x2RefusesNearSingularSystems) {
    float x = 0, y = 0;
    // det = 1e-6 fails with the far-away answer.
    EXPECT_FALSE(Solve2x2(0.001f, 0, 1, 0, 0.001f, 1, x, y));
    // The exact solution of 0.001x = 1, 0.001y = 1 is 1000, 1000; a refused system stores this
    // fixed pair instead.
    EXPECT_EQ(x, 100000.0f);
    EXPECT_EQ(y, 100000.0f);
    // det = 2e-5 solves.
    EXPECT_TRUE(Solve2x2(0.002f, 0, 0.002f, 0, 0.01f, 0.03f, x, y));
    EXPECT_NEAR(x, 1.0f, 1e-5f);
    EXPECT_NEAR(y, 3.0f, 1e-5f);
}

TEST(SolverTest, Invert3x3) {
    Matrix3 identity, out;
    // A stale value that the inversion has to overwrite with 0.
    out.m[0][1] = 7;
    ASSERT_TRUE(Invert3x3(identity, out));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(out.m[i][j], i == j ? 1.0f : 0.0f);

    Matrix3 nearSingular;
    nearSingular.m[0][0] = 0.01f;
    nearSingular.m[1][1] = 0.01f;
    nearSingular.m[2][2] = 0.01f;  // det = 1e-6
    Matrix3 untouched;
    untouched.m[2][0] = 5;
    EXPECT_FALSE(Invert3x3(nearSingular, untouched));
    EXPECT_EQ(untouched.m[2][0], 5.0f);
    // A default matrix is the identity, so this 1 and the 5 above show that a refusal leaves the
    // output alone.
    EXPECT_EQ(untouched.m[0][0], 1.0f);

    Matrix3 m;
    // With the ones on the diagonal the determinant is 1 + 2 * 3 * 4 = 25, far from singular.
    m.m[0][1] = 2;
    m.m[1][2] = 3;
    m.m[2][0] = 4;
    ASSERT_TRUE(Invert3x3(m, out));
    const Point3D p(1, 2, 3);
    const Point3D back = Apply(out, Apply(m, p));
    ExpectPoint(back, 1, 2, 3, 1, 1e-5f);
}

TEST(SolverTest, AxisRotationQuarterTurnAboutZ) {
    FillAngleTables();
    // The axis has length 2, yet the turned point keeps length 1: only the direction counts.
    const Matrix3 r = AxisRotation(Point3D(0, 0, 2, 0), 900);
    ExpectPoint(Apply(r, Point3D(1, 0, 0)), 0, -1, 0, 1);
    // Angles wrap into one turn; an axis without direction turns nothing.
    ExpectPoint(Apply(AxisRotation(Point3D(0, 0, 2, 0), 900 - 3600), Point3D(1, 0, 0)), 0, -1, 0, 1);
    ExpectPoint(Apply(AxisRotation(Point3D(0, 0, 0, 0), 900), Point3D(1, 2, 3)), 1, 2, 3, 1);
}

}  // namespace
