#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

struct SpriteDef {
  TexturePtr texture;  // null for a plain rectangle, and for a drop of liquid
  Vec2 size{1.0f};     // in the object's units
  Vec2 pivot{0.5f};    // the point of the picture that lies on the object
  Color color = kWhite;
  Shading shading = Shading::Unlit;
  Blend blend = Blend::Alpha;
  int sortOrder = 0;
  bool alwaysOnTop = false;
};

// A flat picture in its object's xy plane, seen from both sides.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(const SpriteDef& def = {});

  const TexturePtr& texture() const { return material_.mainTex; }
  void SetTexture(TexturePtr texture) { material_.mainTex = std::move(texture); }

  // Sprites that differ only in this still draw together.
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }

  Material& material() { return material_; }

  void Submit(DrawQueue& queue) const override;

 private:
  Material material_;
  Vec2 size_;
  Vec2 pivot_;
  Color color_;
};
