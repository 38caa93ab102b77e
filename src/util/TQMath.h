#pragma once

// Angle maths in degrees.
namespace TQMath {

// The direction of (dx, dy): 0..360 counter-clockwise from the x axis, or with `upIsZero`
// -270..90 clockwise from straight up.
float GetAngle(float dx, float dy, bool upIsZero);

// The same angle within (-180, 180].
float FixAngle(float angle);

float Sin(float a);
float Cos(float a);

// How far `value` has come from `min` to `max`, in 0..1; 1 for an empty interval.
float ProgressInIntervall(float value, float min, float max);

}  // namespace TQMath
