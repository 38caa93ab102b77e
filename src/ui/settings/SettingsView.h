#pragma once

#include "ui/ViewScript.h"

// The player's switches.
class SettingsView : public ViewScript, public Singleton<SettingsView> {
 public:
  bool soundOn() const { return soundOn_; }
  bool musicOn() const { return musicOn_; }
  bool vibrateOn() const { return vibrateOn_; }
  bool contrastOn() const { return contrastOn_; }

 private:
  bool soundOn_ = true;
  bool musicOn_ = true;
  bool vibrateOn_ = true;
  bool contrastOn_ = false;
};
