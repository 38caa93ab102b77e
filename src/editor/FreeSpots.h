#pragma once

#include "util/Math.h"

class SceneObject;

// Where the built level has room for something.
namespace FreeSpots {

// Whether the circle overlaps a ball, a cup or an obstacle other than `own`.
bool CheckCircularIntersect(const SceneObject* own, Vec2 pos, float radius);

// To the right of `pos`, and then up along the field's edge.
Vec2 FindFreePosNear(Vec2 pos, float radius);

// Around the middle of the field. In a crowd it gives up, and the spot may be taken.
Vec2 FindFreePos(float radius);

}  // namespace FreeSpots
