#pragma once

#include "engine/widgets/Graphic.h"
#include "ui/kit/Look.h"

class Toggle;

struct ProgressBarDef {
  float progress = 0.0f;  // 0..1
  Color color = Palette::kGreen;
  Color track = Palette::kBiscuit;
};

class ProgressBar : public Graphic {
 public:
  using Def = ProgressBarDef;

  explicit ProgressBar(const Def& def = {})
      : Graphic(def.color), progress(def.progress), track_(def.track) {}

  void Paint(Painter& painter) const override;

  float progress;

 private:
  Color track_;
};

// The look of a Toggle on or above its object: a knob that slides along a groove.
class SwitchLook : public Graphic {
 public:
  explicit SwitchLook(const Toggle& toggle) : Graphic(Palette::kGreen), toggle_(toggle) {}

  void Paint(Painter& painter) const override;

 private:
  void OnFirstFrame() override { OnEnable(); }
  void OnEnable() override;
  void OnLateFrame() override;

  const Toggle& toggle_;
  float slide_ = 0.0f;  // 0 off, 1 on
};
