#pragma once

#include "engine/widgets/Controls.h"

class RoundedRect;

// A box over one cell of the sand, which a tap fills or empties.
class WireframeSandScript : public Button {
 public:
  WireframeSandScript(int px, int py) : px_(px), py_(py) {}

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  bool HasSand() const;
  void SandGridTapped() const;

  int px_;
  int py_;
  Handle<RoundedRect> box_;
  Handle<SceneObject> tick_;
};
