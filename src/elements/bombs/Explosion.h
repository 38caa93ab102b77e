#pragma once

#include "engine/scene/SceneObject.h"

// The two halves of a blast's show. Put each at the blast's point first; size 1 is a usual bomb's.

// The comic flash, drawn over the level. It goes by itself.
class Explosion : public Component {
 public:
  void Show(float size);

 private:
  Routine Grow();
};

// The stars and the smoke.
class BombParty : public Component {
 public:
  void Show(float size);
};
