#pragma once

#include "engine/widgets/RoundedRect.h"
#include "ui/kit/Look.h"

struct SlabDef {
  Color color = Palette::kCream;
  float radius = Metrics::kPanelRadius;
  float lip = 6.0f;  // how much of the rectangle's height is the slab's darker lower side
  bool glossy = false;
  bool blocksPointer = true;
};

// The thick, rounded piece that panels, cards and buttons are made of. All its tones follow from
// its one colour.
class Slab : public Graphic {
 public:
  using Def = SlabDef;

  explicit Slab(const Def& def = {}) : Graphic(def.color, def.blocksPointer), def_(def) {}

  float lip() const { return def_.lip; }

  // How far the face is pushed down into the lip, in units.
  void SetSunk(float sunk) { sunk_ = sunk; }
  // Grey for the time being, whatever its colour.
  void SetGreyed(bool greyed) { greyed_ = greyed; }
  Color shownColor() const { return greyed_ ? WithAlpha(Palette::kDisabled, color().a) : color(); }

  void Paint(Painter& painter) const override;

 private:
  Def def_;
  float sunk_ = 0.0f;
  bool greyed_ = false;
};
