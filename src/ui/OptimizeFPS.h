#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"
#include "util/Singleton.h"

class Text;

// Trades graphics quality for frame rate, and shows the developers' two overlays.
class OptimizeFPS : public Widget, public Singleton<OptimizeFPS> {
 public:
  enum class Quality { High, Medium, Low };

  static std::string_view NameOf(Quality quality);  // such as "Medium"

  Quality quality() const { return quality_; }
  bool throwsCrumbs() const { return quality_ != Quality::Low; }

  // One step at most. Call it between levels, so that a level keeps its look while it is played.
  void UpdateQualityBasedOnCurrentFPS();
  void UpdateForQuality(Quality quality);

  bool showsFPS() const;
  void ToggleShowFPS();
  void AddToMiniLog(std::string_view msg);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void StartShowFPS();
  Text& CreateText(std::string_view name, const Place& place, std::string_view text, float size,
                   Color color);

  Quality quality_ = Quality::High;
  float fps_ = 60.0f;  // smoothed
  std::uint64_t counter_ = 0;
  Quality bestAllowed_ = Quality::High;  // below any level that was too slow in this run
  Handle<Text> debugText_;
  Handle<Text> miniLogText_;
  std::deque<std::string> miniLog_;
};
