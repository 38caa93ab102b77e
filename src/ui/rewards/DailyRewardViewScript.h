#pragma once

#include "ui/ViewScript.h"

// A free hint for coming back.
class DailyRewardViewScript : public ViewScript, public Singleton<DailyRewardViewScript> {
 public:
  void DidConsumeHint() {}
};
