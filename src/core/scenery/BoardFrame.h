#pragma once

#include "engine/scene/SceneObject.h"

class MeshRenderer;

// The frame left of, right of and below the field, and the patterned wall that a wide window shows
// around it. Nothing gets past it.
class BoardFrame : public Component {
 public:
  void SetColors(Color color, Color sky);

 private:
  void OnCreate() override;
  void AddSolid(std::string_view name, const Rect& solid);

  Handle<MeshRenderer> moulding_;
  Handle<MeshRenderer> wallpaper_;
};
