/*
 * Provides the small value types for positions, colours, rectangles and 2D placement. Most of it
 * is plain component arithmetic; the part with rules is Affine2. FromTransform builds a node's
 * local matrix, operator* chains parent * child into a world matrix, Apply carries a point out of
 * local space, and Inverse gives the matrix that carries it back, as a hit test needs.
 */
#pragma once

#include <cmath>

namespace velmora::platform {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison without tolerance: values one rounding step apart are unequal, and NaN equals
  // nothing.
  friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Explicit, so a Vec2 does not silently become a point at z 0.
  constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Component-wise product, used for scales.
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  friend constexpr bool operator==(Color a, Color b) = default;
};

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  // All four edges count as inside: with x 10 and w 5, both 10 and 15 match. Two rectangles that
  // touch therefore share their border points, and a negative size contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  friend constexpr bool operator==(Rect a, Rect b) = default;
};

// t is not clamped: Lerp(10, 20, 1.5) gives 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegreesToRadians = kPi / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / kPi;

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty). Nodes rotate about z only, so
// the world placement of a node is this matrix plus a z offset kept beside it.
struct Affine2 {
  // The defaults form the identity, which is what Inverse returns through {} for a singular
  // matrix.
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine2 FromTransform(Vec2 position, float rotationDegrees, Vec2 scale) {
    // Most nodes are not turned; the hit test and the renderer build these for every node.
    if (rotationDegrees == 0.0f) return {scale.x, 0.0f, 0.0f, scale.y, position.x, position.y};
    const float radians = rotationDegrees * kDegreesToRadians;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // Scales first, then turns, then moves. With 90 degrees and scale (2, 1) the point (1, 0)
    // becomes (2, 0), then (0, 2), before the position is added.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, for directions and extents that must not shift with the node's
  // position.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this * other: apply `other` first, then this.
  constexpr Affine2 operator*(const Affine2& o) const {
    // The other's offset passes through this matrix too: a parent with scale 2 at (10, 0) puts a
    // child at (3, 0) at x = 2 * 3 + 10 = 16.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // The inverse, or the identity when the matrix is singular (a zero scale).
  constexpr Affine2 Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {};
    const float inv = 1.0f / det;
    // For scale 2 at (10, 0), det is 4, so a becomes 0.5 and tx becomes -20 / 4 = -5; x 16 maps
    // back to 16 * 0.5 - 5 = 3.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
};

}  // namespace velmora::platform
