#pragma once

#include <string_view>

#include "engine/widgets/Widget.h"
#include "util/Singleton.h"

// Trades graphics quality for frame rate.
class OptimizeFPS : public Widget, public Singleton<OptimizeFPS> {
 public:
  enum class Quality { High, Medium, Low };

  Quality quality() const { return quality_; }
  bool throwsCrumbs() const { return quality_ != Quality::Low; }

  void UpdateQualityBasedOnCurrentFPS() {}
  void ToggleShowFPS() {}
  void AddToMiniLog(std::string_view /*msg*/) {}

 private:
  Quality quality_ = Quality::High;
};
