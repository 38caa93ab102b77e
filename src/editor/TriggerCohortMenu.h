#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

// Holding its object down for a while turns the frame-rate display on or off.
class TriggerCohortMenu : public Widget, public PointerListener {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
};
