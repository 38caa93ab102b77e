#pragma once

#include "ui/ViewScript.h"

// The house ad, for when the publisher has none.
class OfflineAdScript : public ViewScript, public Singleton<OfflineAdScript> {
 public:
  using ViewScript::Show;
  void Show(std::function<void()> onComplete) { onComplete(); }
};
