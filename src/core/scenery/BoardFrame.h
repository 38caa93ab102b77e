#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

class MeshRenderer;

// The frame left of, right of and below the field. Nothing gets past it.
class BoardFrame : public Component {
 public:
  void SetColor(Color color);

 private:
  void OnCreate() override;
  void AddSide(std::string_view name, const Rect& solid, const Rect& visible);

  std::vector<Handle<MeshRenderer>> sides_;
};
