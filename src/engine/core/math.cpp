/*
 * Does the scalar, vector, rotation, matrix, colour and box arithmetic that is too long to sit
 * inline in the header. The functions keep no state; SmoothDamp alone carries some between calls,
 * in the caller's velocity. Rotations are unit quaternions: the builders normalise or start from
 * unit axes, and comparing, rotating and interpolating rely on that length. Degenerate input
 * mostly ends in a neutral value, such as a zero vector or the identity, so that NaN does not
 * spread.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {

namespace {

// Squared, so that the approximate comparisons need no square root. Such equality is not
// transitive: a can equal b and b equal c while a differs from c.
constexpr float kSqrEqualTolerance = 1e-10f;  // (1e-5)^2

}  // namespace

float WrapDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which would fall outside the
    // half-open range; it becomes 0.
    return r >= 360.0f ? 0.0f : r;
}

// From 350 to 10 the difference is -340, which wraps to 20; from 10 to 350 it is 340, which
// becomes -20.
float DeltaAngle(float a, float b) {
    float d = WrapDegrees(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

// Landing exactly on the target when it is within reach keeps repeated calls from swinging around
// it. A negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float SmoothStep(float edge0, float edge1, float x) {
    // Equal edges would divide by zero, so they act as a hard step, with 1 at the edge itself.
    if (edge0 == edge1) return x < edge0 ? 0.0f : 1.0f;
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    // With edges 0 and 10, x = 2.5 gives t = 0.25 and 0.0625 * 2.5 = 0.156. The slope is zero at
    // both ends.
    return t * t * (3.0f - 2.0f * t);
}

// The velocity is the spring's memory: keep one variable per damped value and pass it back
// unchanged on the next call. From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.1, decay is
// about 0.819, so the first step returns about 0.17 and leaves a velocity of about 3.28.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps omega finite for a zero or negative time.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of exp(-x); it stays between 0 and 1 for any positive x, so long
    // frames do not make the spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

bool Vec2::operator==(Vec2 o) const { return (*this - o).SqrMagnitude() < kSqrEqualTolerance; }

Vec2 Vec2::Normalized() const {
    float m = Magnitude();
    // Written as a negated comparison so that NaN fails it too. The finite check also catches
    // components so large that their squares overflow, such as 1e20.
    if (!(m > kEpsilon) || !std::isfinite(m)) return Zero();
    return *this / m;
}

bool Vec3::operator==(Vec3 o) const { return (*this - o).SqrMagnitude() < kSqrEqualTolerance; }

Vec3 Vec3::Normalized() const {
    float m = Magnitude();
    if (!(m > kEpsilon) || !std::isfinite(m)) return Zero();
    return *this / m;
}

bool Vec4::operator==(const Vec4& o) const {
    float dx = x - o.x, dy = y - o.y, dz = z - o.z, dw = w - o.w;
    return dx * dx + dy * dy + dz * dz + dw * dw < kSqrEqualTolerance;
}

float Angle(Vec3 from, Vec3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

// The size is the full angle between the two vectors, not the angle between their projections
// around the axis; the axis decides only the sign. From forward to right, the cross product is (0,
// 1, 0), so about up the result is +90 and about down it is -90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 delta = target - current;
    float distance = delta.Magnitude();
    // The zero test matters when maxDistance is negative: the first test then fails even at the
    // target, and the step below would divide by zero.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

// Comparing squares saves the root for vectors that are short enough, and a zero vector returns
// before the division. (3, 4, 0) limited to 2 has square 25 against 4 and becomes (1.2, 1.6, 0).
Vec3 ClampMagnitude(Vec3 v, float maxLength) {
    float sq = v.SqrMagnitude();
    if (sq <= maxLength * maxLength) return v;
    return v / std::sqrt(sq) * maxLength;
}

Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * kDeg2Rad * 0.5f, hy = yDeg * kDeg2Rad * 0.5f, hz = zDeg * kDeg2Rad * 0.5f;
    Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first, which gives the order Z, X, Y. EulerAngles relies on this
    // same order.
    return qy * qx * qz;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // Normalized gives exactly zero for an unusable axis, so an exact comparison is enough here.
    if (n.SqrMagnitude() == 0.0f) return Identity();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

namespace {

// Rotation from an orthonormal basis (columns right, up, forward).
Quat FromBasis(Vec3 r, Vec3 u, Vec3 f) {
    // The trace equals 4w² - 1 for a unit quaternion. Each branch takes the root for a component
    // that is sure not to be small and divides by s, four times that component, so that no
    // division is by nearly zero. The identity basis has trace 3, so s = 4 and w = 1.
    float trace = r.x + u.y + f.z;
    Quat q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

}  // namespace

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    // Up cross forward points right in this left-handed world; swapping the operands would mirror
    // the basis.
    Vec3 r = Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // Looking along the up axis: any right-angle roll will do; keep it stable.
        return FromToRotation(Vec3::Forward(), f);
    }
    // Already of unit length, since f and r are perpendicular unit vectors.
    Vec3 u = Cross(f, r);
    return FromBasis(r, u, f);
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.Normalized(), b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    float d = Dot(a, b);
    if (d > 1.0f - 1e-6f) return Identity();
    if (d < -1.0f + 1e-6f) {
        // Opposite directions have no usable cross product, so any axis perpendicular to a serves
        // for the half turn. The second choice covers a lying along the X axis, where the first
        // one vanishes.
        Vec3 axis = Cross(Vec3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Cross(Vec3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which after normalising are
    // the sine and cosine of half the angle. For a right angle both are 1 and become 0.707, the
    // values for 45 degrees.
    return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Needs a unit quaternion; any other length would distort the vector as well as turn it.
Vec3 Quat::operator*(Vec3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vec3 q{x, y, z};
    Vec3 t = Cross(q, v) * 2.0f;
    return v + t * w + Cross(q, t);
}

// The absolute value makes q and -q equal, as both stand for the same rotation.
bool Quat::operator==(Quat o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }

Quat Quat::Normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (!(m > 1e-12f) || !std::isfinite(m)) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Vec3 Quat::EulerAngles() const {
    // Matrix of this rotation, M = Ry * Rx * Rz.
    float xx = x * x, yy = y * y, zz = z * z;
    float xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y, wz = w * z;
    float m00 = 1 - 2 * (yy + zz), m01 = 2 * (xy - wz), m02 = 2 * (xz + wy);
    float m10 = 2 * (xy + wz), m11 = 1 - 2 * (xx + zz), m12 = 2 * (yz - wx);
    float m20 = 2 * (xz - wy), m22 = 1 - 2 * (xx + yy);
    (void)m01;
    // For this order, m12 is -sin(x). Rounding may carry it just past 1, which asin would turn
    // into NaN.
    float sinX = Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    ex = std::asin(sinX);
    // m02, m22, m10 and m11 all carry the factor cos(x), which fades out near 90 degrees and would
    // leave atan2 with noise. The other branch takes over within about 0.8 degrees of straight up
    // or down.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold all yaw into y.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

float Angle(Quat a, Quat b) {
    // The dot product is the cosine of half the angle, hence the doubling below. Its sign is
    // dropped because q and -q are the same rotation.
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // Nearly equal rotations report exactly 0, which RotateTowards tests before it divides by the
    // angle.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        // Negating all four components keeps the rotation but picks the shorter of the two arcs.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // As theta nears zero the division by its sine loses precision, so close rotations are blended
    // linearly and renormalised.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

// Blends the components and renormalises, which needs no trigonometry; the path is that of Slerp,
// but the turning speed varies along it.
Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // For rotations 90 degrees apart and a limit of 30, t is 1/3. The cap at 1 stops the turn at
    // the target; a negative limit gives a negative t and turns away from it.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

// Each of the first three columns is a scaled axis after rotation and the fourth is the position,
// so a point is scaled, then rotated, then moved.
Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 r;
    Vec3 cx = rotation * Vec3{scale.x, 0, 0}, cy = rotation * Vec3{0, scale.y, 0},
         cz = rotation * Vec3{0, 0, scale.z};
    r.m[0] = cx.x, r.m[1] = cx.y, r.m[2] = cx.z, r.m[3] = 0;
    r.m[4] = cy.x, r.m[5] = cy.y, r.m[6] = cy.z, r.m[7] = 0;
    r.m[8] = cz.x, r.m[9] = cz.y, r.m[10] = cz.z, r.m[11] = 0;
    r.m[12] = position.x, r.m[13] = position.y, r.m[14] = position.z, r.m[15] = 1;
    return r;
}

// Maps the box to -1..1 on each axis, for a view that looks along negative z: z = -zNear goes to
// -1 and z = -zFar to 1. Opposite sides must differ, or the divisions are by zero.
Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Mat4 o;
    o.At(0, 0) = 2.0f / (right - left);
    o.At(1, 1) = 2.0f / (top - bottom);
    o.At(2, 2) = -2.0f / (zFar - zNear);
    o.At(0, 3) = -(right + left) / (right - left);
    o.At(1, 3) = -(top + bottom) / (top - bottom);
    o.At(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return o;
}

Mat4 Mat4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    Mat4 o;
    // Scales the top edge of the view to 1 after the division by w; a 90 degree field of view
    // gives c = 1.
    float c = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    o.At(0, 0) = c / aspect;
    o.At(1, 1) = c;
    o.At(2, 2) = -(zFar + zNear) / (zFar - zNear);
    o.At(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    // Copies -z into w, so the later division shrinks what is farther away. The 1 that the
    // identity left in the corner must be cleared for this.
    o.At(3, 2) = -1.0f;
    o.At(3, 3) = 0.0f;
    return o;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, c);
            r.At(row, c) = sum;
        }
    }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3) * v.w,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3) * v.w,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3) * v.w,
            At(3, 0) * v.x + At(3, 1) * v.y + At(3, 2) * v.z + At(3, 3) * v.w};
}

// With w = 1 the matrix's translation applies. The division by w makes projections work; a result
// with w = 0 is returned undivided.
Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    Vec4 r = *this * Vec4{p.x, p.y, p.z, 1.0f};
    if (r.w != 0.0f && r.w != 1.0f) return {r.x / r.w, r.y / r.w, r.z / r.w};
    return {r.x, r.y, r.z};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    // A w of 0 cancels the translation, as directions have no position.
    Vec4 r = *this * Vec4{v.x, v.y, v.z, 0.0f};
    return {r.x, r.y, r.z};
}

Mat4 Mat4::Transposed() const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r.At(row, c) = At(c, row);
    return r;
}

Mat4 Mat4::Inverse() const {
    // Cofactor expansion; the matrices here are small and rare.
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // inv holds the adjugate so far; the first column of the matrix times the first row of inv
    // gives the determinant.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A singular matrix yields the identity, since r has not been written yet. Only an exact zero
    // counts; a nearly singular matrix gives very large entries.
    if (det == 0.0f) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

bool Color::operator==(const Color& o) const {
    float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    return dr * dr + dg * dg + db * db + da * da < kSqrEqualTolerance;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string_view hex = text.substr(1);
    // This length check also guards the fixed array of eight digits below.
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int digits[8] = {};
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // The short form repeats each digit, and d * 16 + d is d * 17: "#F80" gives 255, 136 and 0,
    // the same as "#FF8800".
    if (hex.size() == 3)
        return Color(float(digits[0] * 17) / 255, float(digits[1] * 17) / 255, float(digits[2] * 17) / 255);
    // Joins the digit pair of component i: "80" gives 8 * 16 + 0 = 128, or about 0.502. Alpha is
    // read only when all eight digits are there.
    auto byte = [&](int i) { return float(digits[2 * i] * 16 + digits[2 * i + 1]) / 255; };
    return Color(byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 1.0f);
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Points on the faces count as inside. A box with a negative extent contains nothing.
bool Bounds::Contains(Vec3 p) const {
    Vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// Grows the box through its corners, then derives centre and half size again. Centre 0 and extents
// 1 with the point (3, 0, 0) become centre (1, 0, 0) and extents (2, 1, 1). A default box is the
// single point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(Vec3 p) {
    // The qualified names are needed because the member functions Min and Max hide the free ones.
    Vec3 lo = engine::Min(Min(), p), hi = engine::Max(Max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

Vec3 Bounds::ClosestPoint(Vec3 p) const {
    Vec3 lo = Min(), hi = Max();
    return {Clamp(p.x, lo.x, hi.x), Clamp(p.y, lo.y, hi.y), Clamp(p.z, lo.z, hi.z)};
}

}  // namespace engine
