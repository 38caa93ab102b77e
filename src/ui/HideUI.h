#pragma once

#include "engine/widgets/Canvas.h"

// Makes its object invisible while the admin has the UI off, as of the last time it became active.
// Its buttons still work, or there would be no way back to the switch.
class HideUI : public CanvasGroup {
 private:
  void OnEnable() override;
};
