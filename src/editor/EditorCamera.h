#pragma once

#include "engine/scene/Component.h"

struct Touch;

// Zooms and pans the game's camera while the editor is open.
class EditorCamera : public Component {
 private:
  void OnFrame() override;

  void Zoom();
  void PinchZoom(const Touch& first, const Touch& second);
  void DragField(const Touch& touch);

  bool draggingField_ = false;
};
