#pragma once

#include <memory>

#include "util/Math.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Shading {
  Lit,       // a surface that faces the camera shows its own colours; others are shaded
  Unlit,     // its own colours whatever the light, and no shadow
  Gradient,  // from bottomColor at texture coordinate v = 0 to topColor at 1; takes shadows
  Liquid,    // for sprites: all of them melt into one body, in the colour of the oldest
};

enum class Blend { Opaque, Alpha, Additive };

// How a surface looks. A plain value: each renderer has its own, and equal ones draw together.
struct Material {
  bool operator==(const Material&) const = default;

  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;

  Color color = kWhite;          // "_Color": multiplies the texture and the vertex colours
  Color emissionColor = kBlack;  // "_EmissionColor": added, in light and shadow alike
  TexturePtr mainTex;            // "_MainTex"
  Vec2 textureScale{1.0f};
  Vec2 textureOffset{0.0f};
  bool repeat = true;  // off: the texture's edge stretches outwards
  TexturePtr decal;    // laid over the colour by its alpha, neither tinted nor scaled

  float gloss = 0.0f;  // the highlight: 0 none, 0.3 wood, 1 a marble
  float rim = 0.0f;    // the sheen along the outline, 0..1

  float dissolveProgress = 0.0f;  // "_DissolveProgress": 0 whole, 1 burnt away
  Color topColor = kWhite;        // "_TopColor"
  Color bottomColor = kWhite;     // "_BottomColor"

  bool doubleSided = false;
  bool castShadows = true;     // only opaque, lit meshes do
  bool receiveShadows = true;  // worth switching off on a large surface that nothing can shade

  // What is blended draws after what is opaque: by this order, then from back to front.
  int sortOrder = 0;
  bool alwaysOnTop = false;  // drawn last, and hidden by nothing

  // A flat picture that is blended over what lies behind it.
  static Material Picture(TexturePtr texture = nullptr, Blend blend = Blend::Alpha) {
    return {
        .shading = Shading::Unlit, .blend = blend, .mainTex = std::move(texture), .repeat = false};
  }
};
