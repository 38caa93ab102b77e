#pragma once

#include "engine/scene/Component.h"
#include "util/Singleton.h"

class MeshRenderer;

// The sky. It fills the view from just behind the sand, where the sand's shadow falls on it.
class GradientSprite : public Component, public Singleton<GradientSprite> {
 public:
  // Takes the level's two background colours.
  void UpdateGradient();

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  Handle<MeshRenderer> renderer_;
};
