#pragma once

#include <functional>

#include "services/PublisherScreens.h"
#include "ui/ViewScript.h"

class ProgressBar;
class Text;

// Stands where a publisher's video or interstitial would. No finger digs while it is active.
class FullScreenAd : public ViewScript, public Singleton<FullScreenAd> {
 public:
  using ViewScript::Show;
  void Show(PublisherScreens::AdKind kind, std::function<void()> onCloseTapped);
  void SetProgress(float secondsPlayed, float secondsInAll);

 private:
  void Build(SceneObject& container) override;

  Handle<Text> title_;
  Handle<Text> advice_;
  Handle<Text> secondsLeft_;
  Handle<ProgressBar> progress_;
  std::function<void()> onCloseTapped_;
};
