#pragma once

#include "editor/handles/HandleShapes.h"

// Where a drag stands. Both points are in world units from the handle's centre at the grab.
struct HandleDrag {
  // How far a move has taken a point that was at `from`.
  Vec2 Moved(Vec2 from) const;

  // The obstacle as this drag of a grip other than the position's leaves it.
  Obstacle Reshaped(const Obstacle& atGrab, EditorHandleState grip) const;

  Vec2 grab;
  Vec2 pointer;
  bool snapping = false;
};
