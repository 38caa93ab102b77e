#pragma once

#include <string_view>

#include "util/Math.h"

class SceneObject;

inline constexpr float kPickupPocket = 1.3f;  // radius

// At an obstacle's depth the rim of so small a pocket would hide it, so it is drawn at the mouth.
inline constexpr float kPickupForward = -3.9f;

// Takes a pickup out of play, with a puff of sparkles and a sound.
void VanishInSparkles(SceneObject& pickup, Color color, std::string_view clip);
