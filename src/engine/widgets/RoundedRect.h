#pragma once

#include "engine/widgets/Graphic.h"

// A corner radius that rounds the shorter sides off entirely.
constexpr float kPill = 1e6f;

// All but the fill. Its colours fade with the fill's alpha.
struct RoundedRectStyle {
  struct Border {
    float width = 0.0f;
    Color color = kWhite;
  };
  struct Shadow {
    Color color = kClear;
    Vec2 offset;
    float blur = 0.0f;
  };

  float radius = 0.0f;
  Color shade = kWhite;  // multiplies the fill towards the bottom
  Border border;
  Shadow shadow;
};

struct RoundedRectDef {
  Color color = kWhite;
  float radius = 0.0f;
  Color shade = kWhite;
  RoundedRectStyle::Border border;
  RoundedRectStyle::Shadow shadow;
  bool blocksPointer = true;
};

// A panel, a pill, a disc or a plain block of colour.
class RoundedRect : public Graphic {
 public:
  using Def = RoundedRectDef;

  explicit RoundedRect(const Def& def = {})
      : Graphic(def.color, def.blocksPointer),
        style{def.radius, def.shade, def.border, def.shadow} {}

  void Paint(Painter& painter) const override;

  RoundedRectStyle style;
};
