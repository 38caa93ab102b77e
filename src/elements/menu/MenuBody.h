#pragma once

#include <vector>

#include "elements/ObstacleScript.h"

// A heavy body of the main menu's level, which carries one of the menu's pictures on its face.
class MenuBody : public ObstacleScript {
 public:
  MenuBody() : ObstacleScript({.sounds = true}) {}

 protected:
  // Between a body and its pocket. One that is pinched never comes to rest.
  static constexpr float kClearance = 0.15f;

  // A screen narrower than the field's own shape has room for a larger menu.
  float Enlargement() const;

  // From the sand's face, where the picture lies, into the level. Place the body first.
  void AddModel(std::vector<Vec2> outline, Color color);

 private:
  void OnCreate() override;
};
