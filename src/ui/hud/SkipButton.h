#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Widget.h"

class CanvasGroup;
class Image;
class Text;

// Slides in from above its parent's top edge, and offers a skip or a free hint for a video.
class SkipButton : public Widget {
 public:
  explicit SkipButton(std::function<void()> onTap) : onTap_(std::move(onTap)) {}

  // What this player gets for the video: a hint, or else a skip.
  static bool OffersSolution();
  static std::string Wording();

  bool isShowing() const { return isShowing_; }  // or sliding in

  void Show();
  void Hide();  // not while it slides
  void HideNow();
  void Shrink();  // to a square, out of the way of a player who digs

 private:
  void OnCreate() override;
  void OnDisable() override;

  void ResetButton();
  void Narrow(float elapsed);
  void Rest();
  Routine MoveSkipButton_CR();

  std::function<void()> onTap_;
  Handle<UiRect> buttonTRN_;
  Handle<CanvasGroup> wording_;
  Handle<Image> tipImage_;
  Handle<Text> label_;
  bool isShowing_ = false;
  bool shrink_ = false;
};
