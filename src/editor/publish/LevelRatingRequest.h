#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

class Image;

// Five stars with which a player rates a level, and the ways to discuss it. It starts hidden.
class LevelRatingRequest : public Widget {
 public:
  struct Def {};

  static constexpr Vec2 kSize{290.0f, 124.0f};  // canvas units

  explicit LevelRatingRequest(const Def& = {}) {}

  // Shows the widget, with the player's rating, if this level is theirs to rate. Else hides it.
  void Setup(int level_id);

 private:
  void OnCreate() override;
  void OnAppPause(bool paused) override;

  void GetRating();
  void DidTapStarButton(int stars);
  void UpdateStars(int rating);

  std::vector<Image*> stars_;
  int level_id_ = 0;
  int newestRating_ = 0;  // counts reads and taps, so that a late reply undoes neither
};
