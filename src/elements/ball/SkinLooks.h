#pragma once

#include <optional>
#include <vector>

#include "records/Enums.h"
#include "util/Math.h"

// The shape of a skin. Its details are painted on from the front, by the picture "Skins/Parts/" +
// its name. Lengths are in that picture's units, but with y up.
struct SkinLook {
  static constexpr float kBallRadius = 50.0f;
  static constexpr float kPictureSize = 140.0f;

  // The part of the ball between two latitudes, with the south pole tilted towards the player.
  struct Zone {
    float from = -90.0f;
    float to = 0.0f;
    float tilt = 0.0f;
  };

  // An ear, a stem or a leaf: only to be seen, since every ball collides as the same circle.
  struct Lump {
    Vec2 center;
    Vec2 radii;
    float angle = 0.0f;
    bool pointed = false;
    bool paired = false;  // has a mirror image
  };

  struct Eyes {
    Vec2 right;
    float size = 0.0f;
  };

  Skin skin = Skin::Ball;
  Zone second;                  // the area that marks a blue ball in colour-blind mode
  std::optional<Color> accent;  // of that area otherwise; the ball's own colour without one
  std::vector<Lump> lumps;
  std::optional<Eyes> eyes;
};

// One for each skin.
std::vector<SkinLook> SkinLooks();
