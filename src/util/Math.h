#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

// x points right, y up and z into the screen. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

// Red, green, blue and alpha in 0..1, not premultiplied.
using Color = glm::vec4;

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * kPi / 180.0f; }
constexpr float Degrees(float radians) { return radians * 180.0f / kPi; }

constexpr Color Rgb(std::uint32_t hex, float alpha = 1.0f) {
  return {static_cast<float>(hex >> 16 & 0xff) / 255.0f,
          static_cast<float>(hex >> 8 & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
          alpha};
}
constexpr Color WithAlpha(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }

constexpr Color kWhite = Rgb(0xffffff);
constexpr Color kBlack = Rgb(0x000000);
constexpr Color kClear = Rgb(0x000000, 0.0f);

// The direction of `v`, or zero when it is too short to have one.
template <class Vector>
Vector Unit(Vector v) {
  const float length = glm::length(v);
  return length < 1e-5f ? Vector(0.0f) : v / length;
}

inline Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// `v` turned a quarter counter-clockwise.
constexpr Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 right = Direction(degrees);
  return v.x * right + v.y * Perpendicular(right);
}

constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Vec2 ClosestPoint(Vec2 p) const { return glm::clamp(p, min, max); }
  bool operator==(const Rect&) const = default;
};
