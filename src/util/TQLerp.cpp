/*
 * Computes easing curves for numbers, vectors and colours. The float functions hold the formulas;
 * the vector and colour versions apply them axis by axis through PerAxis, and colours get their
 * alpha separately.
 */
#include "util/TQLerp.h"

#include <algorithm>

namespace TQLerp {
namespace {

using Curve = float (*)(float, float, float, float);

// The type Curve picks the float overload where several functions share a name.
Vec3 PerAxis(Curve curve, Vec3 a, Vec3 b, float t, float d) {
  return {curve(a.x, b.x, t, d), curve(a.y, b.y, t, d), curve(a.z, b.z, t, d)};
}

// Four parabolas: the fall, then three ever lower bounces.
float Bounce(float u) {
  // 7.5625 is 2.75 squared, so the fall reaches 1 at u = 1 / 2.75. The next piece dips to 0.75 at
  // 1.5 / 2.75 and is back at 1 at 2 / 2.75.
  const auto parabola = [](float x) { return 7.5625f * x * x; };
  if (u < 1.0f / 2.75f) return parabola(u);
  if (u < 2.0f / 2.75f) return parabola(u - 1.5f / 2.75f) + 0.75f;
  if (u < 2.5f / 2.75f) return parabola(u - 2.25f / 2.75f) + 0.9375f;
  return parabola(u - 2.625f / 2.75f) + 0.984375f;
}

}  // namespace

float LinearTween(float a, float b, float t, float d) {
  return a + (b - a) * std::clamp(t, 0.0f, d) / d;
}

float EaseInOut(float a, float b, float t, float d) {
  const float v = t / (d / 2);
  // From 0 to 10 with d = 2, t = 0.5 gives v = 0.5 and the value 1.25.
  if (v < 1) return a + (b - a) / 2 * v * v;
  const float w = v - 1;
  // At v = 1 the bracket is -1, which meets the first half midway; at v = 2 it is -2, which gives
  // b.
  return a - (b - a) / 2 * (w * (w - 2) - 1);
}

float EaseInCubic(float a, float b, float t, float d) {
  const float u = t / d;
  return a + (b - a) * u * u * u;
}

float EaseOutQuad(float a, float b, float t, float d) {
  const float u = t / d;
  // The product runs from 0 down to -1, hence the minus; at half time 0.75 of the way is done.
  return a - (b - a) * u * (u - 2);
}

float EaseOutCubic(float a, float b, float t, float d) {
  const float w = t / d - 1;
  return a + (b - a) * (w * w * w + 1);
}

float EaseInOutCubic(float a, float b, float t, float d) {
  const float v = t / (d / 2);
  if (v < 1) return a + (b - a) / 2 * v * v * v;
  // w runs from -1 to 0 here and the bracket from 1 to 2, so the halves join midway.
  const float w = v - 2;
  return a + (b - a) / 2 * (w * w * w + 2);
}

float EaseOutBounce(float a, float b, float t, float d) { return a + (b - a) * Bounce(t / d); }

Vec3 LinearTween(Vec3 a, Vec3 b, float t, float d) { return PerAxis(LinearTween, a, b, t, d); }

Vec3 EaseOutCubic(Vec3 a, Vec3 b, float t, float d) { return PerAxis(EaseOutCubic, a, b, t, d); }

Color EaseInOut(Color a, Color b, float t, float d) {
  return {PerAxis(EaseInOut, a, b, t, d), EaseInOut(a.a, b.a, t, d)};
}

Color LinearTween(Color a, Color b, float t, float d) {
  return {PerAxis(LinearTween, a, b, t, d), 0.0f};
}

Color EaseOutCubic(Color a, Color b, float t, float d) {
  return {PerAxis(EaseOutCubic, a, b, t, d), 0.0f};
}

}  // namespace TQLerp
