#pragma once

#include <memory>
#include <string>

#include "engine/widgets/Graphic.h"

class Texture;

enum class ImageFit {
  Contain,  // all of it, in its own proportions
  Cover,    // in its own proportions, cropped to the rectangle
  Stretch,
};

struct ImageDef {
  std::string picture;  // a texture's name; nothing is drawn without one
  Color color = kWhite;
  ImageFit fit = ImageFit::Contain;
  float radius = 0.0f;
  Insets slices;            // texels at the edges that keep their size while the middle stretches
  float sliceScale = 1.0f;  // units per texel of those edges
  bool blocksPointer = false;
};

// A tinted picture. It is loaded when it is first needed.
class Image : public Graphic {
 public:
  using Def = ImageDef;

  explicit Image(const Def& def = {}) : Graphic(def.color, def.blocksPointer), def_(def) {}

  const std::string& picture() const { return def_.picture; }
  void SetPicture(std::string_view name);

  const std::shared_ptr<Texture>& texture() const;
  void SetTexture(std::shared_ptr<Texture> texture);

  void Paint(Painter& painter) const override;

 private:
  void PaintSlices(Painter& painter) const;

  Def def_;
  mutable std::shared_ptr<Texture> texture_;
};
