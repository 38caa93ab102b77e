/*
 * Declares the settings view, whose getters give other code the state of the switches as Apply
 * last stored it in the rows.
 */
#pragma once

#include <array>

#include "ui/ViewScript.h"

class Image;
class Text;

// The player's switches.
class SettingsView : public ViewScript, public Singleton<SettingsView> {
 public:
  // The values index rows_ and the table of definitions, so kSwitches has to stay last to be their
  // size.
  enum Switch { kSound, kMusic, kVibrate, kContrast, kSwitches };

  void Show() override;

  // Until Build has run, these getters return false, whatever the preferences say.
  bool soundOn() const { return rows_[kSound].on; }
  bool musicOn() const { return rows_[kMusic].on; }
  bool vibrateOn() const { return rows_[kVibrate].on; }
  bool contrastOn() const { return rows_[kContrast].on; }

 private:
  struct Row {
    bool on = false;
    Handle<Image> icon;
    Handle<Text> label;
  };

  void Build(SceneObject& container) override;
  void OnFrame() override;

  void SwitchTapped(Switch which, bool on);
  void Apply(Switch which, bool on);
  void RefreshAccount();

  std::array<Row, kSwitches> rows_;
  Handle<SceneObject> adminButton_;
  Handle<SceneObject> gdprButton_;
  Handle<SceneObject> gpgsButton_;
  Handle<Text> IDLabel_;
};
