#pragma once

#include <string_view>

class SceneObject;

// A prize before slowly turning rays. It takes a square of `size` in a column, and the rays reach
// `rayReach` times as far. Returns the prize.
SceneObject& AddShowcase(SceneObject& parent, std::string_view picture, float size, float rayReach);
