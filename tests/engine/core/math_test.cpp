/*
 * Pins down the conventions of the vector, quaternion, matrix and colour code by turning known
 * axes and comparing with worked results. Angles go in as degrees, forward is +z at zero yaw, and
 * positive yaw turns it towards +x. Most checks lean on the approximate equality of Vec3, which
 * has a test of its own here.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

TEST(Math, YawFacesSinCos) {
    for (float a : {0.0f, 30.0f, 90.0f, 200.0f, -45.0f}) {
        Vec3 forward = Quat::Euler(0, a, 0) * Vec3::Forward();
        Vec3 right = Quat::Euler(0, a, 0) * Vec3::Right();
        // At a = 90 forward becomes (1, 0, 0) and right becomes (0, 0, -1).
        EXPECT_EQ(forward, Vec3(std::sin(a * kDeg2Rad), 0, std::cos(a * kDeg2Rad))) << a;
        EXPECT_EQ(right, Vec3(std::cos(a * kDeg2Rad), 0, -std::sin(a * kDeg2Rad))) << a;
    }
}

TEST(Math, EulerAppliesZThenXThenY) {
    // (90, -180, -180) points straight down.
    EXPECT_EQ(Quat::Euler(90, -180, -180) * Vec3::Forward(), Vec3::Down());
    // The rightmost factor acts first: roll 10 about z, then pitch 25 about x, then yaw 40 about
    // y.
    Quat composed = Quat::Euler(0, 40, 0) * Quat::Euler(25, 0, 0) * Quat::Euler(0, 0, 10);
    EXPECT_EQ(Quat::Euler(25, 40, 10), composed);
}

TEST(Math, EulerReadBackRoundTrips) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 120}, {80, 190, 10}};
    for (Vec3 e : cases) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        // Rotations are compared, as one rotation can be written with different angles; only yaw
        // must also come back as the same number, so 270 may not return as -90.
        EXPECT_EQ(Quat::Euler(back), Quat::Euler(e));
        EXPECT_NEAR(back.y, e.y, 1e-3f);
    }
    // Setting only yaw keeps pitch and roll.
    Vec3 e = Quat::Euler(20, 0, 15).EulerAngles();
    e.y = 123;
    Vec3 again = Quat::Euler(e).EulerAngles();
    EXPECT_NEAR(again.x, 20, 1e-3f);
    EXPECT_NEAR(again.z, 15, 1e-3f);
}

TEST(Math, DegenerateInputsAreSafe) {
    EXPECT_EQ(Vec3::Zero().Normalized(), Vec3::Zero());
    EXPECT_EQ(Vec3(NAN, 0, 1).Normalized(), Vec3::Zero());
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
    // The factor is clamped to 0..1, so 2 stops at the end point and -1 at the start.
    EXPECT_EQ(Lerp(Vec3::Zero(), Vec3::One(), 2.0f), Vec3::One());
    EXPECT_EQ(Lerp(Vec3::Zero(), Vec3::One(), -1.0f), Vec3::Zero());
    EXPECT_EQ(Slerp(Quat::Identity(), Quat::Euler(0, 90, 0), 2.0f), Quat::Euler(0, 90, 0));
}

TEST(Math, VectorEqualityIsApproximate) {
    EXPECT_EQ(Vec3(1, 2, 3), Vec3(1, 2, 3.000001f));
    EXPECT_NE(Vec3(1, 2, 3), Vec3(1, 2, 3.001f));
}

TEST(Math, LookRotationFacesTarget) {
    Vec3 dir = Vec3(1, 0.5f, -2).Normalized();
    EXPECT_EQ(Quat::LookRotation(dir) * Vec3::Forward(), dir);
    // Looking straight up is the awkward case, since the direction is parallel to the up axis.
    EXPECT_EQ(Quat::LookRotation(Vec3::Up()) * Vec3::Forward(), Vec3::Up());
    EXPECT_EQ(Quat::FromToRotation(Vec3::Right(), Vec3::Forward()) * Vec3::Right(), Vec3::Forward());
}

TEST(Math, ReflectAndMatrices) {
    EXPECT_EQ(Reflect(Vec3(1, -1, 0), Vec3::Up()), Vec3(1, 1, 0));
    // Scale acts first, then rotation, then translation: (0, 0, 1) -> (0, 0, 2) -> (2, 0, 0) ->
    // (3, 2, 3).
    Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(0, 90, 0), {2, 2, 2});
    Vec3 p = m.MultiplyPoint({0, 0, 1});
    EXPECT_EQ(p, Vec3(3, 2, 3));
    EXPECT_EQ(m.Inverse().MultiplyPoint(p), Vec3(0, 0, 1));
}

TEST(Math, HexColoursReadInTheirThreeLengths) {
    const struct {
        const char* text;
        std::optional<Color> color;
    } cases[] = {
        {"#72C452", Color::Rgb(0x72C452)},
        {"#72c452", Color::Rgb(0x72C452)},
        {"#72C45280", Color::Rgba(0x72C45280)},
        {"#f0a", Color::Rgb(0xFF00AA)},
        {"72C452", std::nullopt},
        {"#72C45", std::nullopt},
        {"#72C4528", std::nullopt},
        {"#72G452", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseHexColor(c.text), c.color) << c.text;
}
