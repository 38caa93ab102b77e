#pragma once

#include "records/LevelData.h"

class SceneObject;

// An obstacle that stands at its record's position and turn, and waits for its type's rule to size
// it and dig its pocket.
struct Placement {
  // What a board's pocket leaves for its thickness, before the padding.
  static constexpr float kBoardPocket = 1.2f;

  void SetDepth(float z) const;

  // Pockets at the record's position; a box is padded on every side and turned like the record.
  void CutRound(float radius) const;
  void CutPaddedBox(Vec2 size) const { CutPaddedBox(record.pos, size, record.rotation); }
  void CutPaddedBox(Vec2 center, Vec2 size, float degrees) const;

  // Some types have no radius of their own, and use it to choose between two pockets.
  bool WantsWidePocket() const { return record.radius >= 2.0f; }

  // For the holes: a rectangle of the record's length and height, grown by its radius. In the
  // main menu a special one rises with the title.
  void CutRoundedHole() const;

  // For the round, loose types: sets the depth, the size and the collision detection, and returns
  // the radius.
  float SizeAsBall() const;

  SceneObject& object;
  Obstacle& record;
  float padding;
  float main_dy;  // lifts the main menu's title and buttons on a very tall screen
};
