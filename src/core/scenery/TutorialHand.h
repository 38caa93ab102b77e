#pragma once

#include "engine/scene/SceneObject.h"

class Animator;
class SpriteRenderer;

// A hand or a tool that shows where the finger is, for videos. The admin switches it on.
class TutorialHand : public Component {
 public:
  // Does nothing while it is switched off.
  void ShowAt(Vec2 position);
  void Hide();
  void SetPressed(bool pressed);

 private:
  void OnCreate() override;

  Handle<Animator> animator_;
  Handle<SpriteRenderer> sprite_;
};

// Marks the pointer while a hint is recorded. It starts inactive.
SceneObject& AddFingerMarker(SceneObject& parent);
