#pragma once

#include <functional>

#include "ui/ViewScript.h"

class Text;

// The house ad, for when the publisher has none. It can be closed after a countdown.
class OfflineAdScript : public ViewScript, public Singleton<OfflineAdScript> {
 public:
  using ViewScript::Show;
  void Show(std::function<void()> onComplete);

 private:
  void Build(SceneObject& container) override;

  void OKButtonTapped();
  void CloseButtonTapped();
  Routine Countdown(int seconds);

  Handle<SceneObject> closeButton_;
  Handle<SceneObject> timer_;
  Handle<Text> timerText_;
  std::function<void()> onComplete_;
};
