#pragma once

#include "util/Math.h"

// Easing curves. Each gives the value at time `t` on the way from `a` to `b` over the duration
// `d`, which must be above 0. Only LinearTween clamps `t`.
namespace TQLerp {

float LinearTween(float a, float b, float t, float d);
float EaseInOut(float a, float b, float t, float d);
float EaseInCubic(float a, float b, float t, float d);
float EaseOutQuad(float a, float b, float t, float d);
float EaseOutCubic(float a, float b, float t, float d);
float EaseInOutCubic(float a, float b, float t, float d);
float EaseOutBounce(float a, float b, float t, float d);

Vec3 LinearTween(Vec3 a, Vec3 b, float t, float d);
Vec3 EaseOutCubic(Vec3 a, Vec3 b, float t, float d);

Color EaseInOut(Color a, Color b, float t, float d);

// These two are for emission colours: the alpha of the result is 0.
Color LinearTween(Color a, Color b, float t, float d);
Color EaseOutCubic(Color a, Color b, float t, float d);

}  // namespace TQLerp
