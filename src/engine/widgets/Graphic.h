#pragma once

#include "engine/widgets/Widget.h"

class Painter;

// Something to see. Graphics are painted parents first, then in the order of their siblings; a
// disabled one is neither painted nor hit.
class Graphic : public Widget {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Whether a touch on its rectangle stops here.
  bool blocksPointer() const { return blocksPointer_; }

  // Draws into bounds(). It must not change the scene.
  virtual void Paint(Painter& painter) const = 0;

 protected:
  explicit Graphic(Color color = kWhite, bool blocksPointer = false)
      : color_(color), blocksPointer_(blocksPointer) {}

 private:
  Color color_;
  bool blocksPointer_;
};
