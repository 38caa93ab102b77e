#pragma once

#include "engine/widgets/Widget.h"
#include "util/Singleton.h"

class Graphic;

// A full-screen view. It is made once, hidden, and then shown and hidden as a whole.
class ViewScript : public Widget {
 public:
  virtual void Show();
  virtual void Hide();
  void SetShown(bool shown) { shown ? Show() : Hide(); }

  // Shows the view while what lies behind it slowly darkens. It is active only after that.
  void ShowFade();

  bool active() const { return active_; }

  // The buttons that many views have.
  static void HomeButtonTapped();
  static void BackButtonTapped();
  static void StageButtonTapped();
  static void InsaneButtonTapped();
  static void SettingsButtonTapped();

 protected:
  // Fills the container. The game manager and the views below this one exist by then.
  virtual void Build(SceneObject& /*container*/) {}

  SceneObject& container() const { return *container_; }

  // The graphic that ShowFade darkens.
  void SetFade(Graphic& fade);

 private:
  void OnCreate() final;
  Routine ShowFade_CR();

  Handle<SceneObject> container_;
  Handle<Graphic> fade_;
  bool active_ = false;
};
