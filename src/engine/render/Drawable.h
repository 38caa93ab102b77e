#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class DrawQueue;

// A component that shows something while it is running and its object's layer is drawn.
class Drawable : public Component {
 public:
  // Hands over what to draw in this frame.
  virtual void Submit(DrawQueue& queue) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Different each time a drawable is enabled, and rising.
  std::uint64_t serial() const { return serial_; }

 private:
  std::uint64_t serial_ = 0;
};
