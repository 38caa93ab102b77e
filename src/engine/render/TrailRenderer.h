#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

struct TrailDef {
  float time = 0.2f;   // seconds for which a place stays in the trail
  float width = 0.5f;  // at the object, world units
  float endWidth = 0.0f;
  Color color = kWhite;
  Color endColor = WithAlpha(kWhite, 0.0f);
  Material material = Material::Picture();  // u runs from 0 at the tail to 1 at the object
  float spacing = 0.2f;                     // the least distance between places
};

// A band along the way its object has come.
class TrailRenderer : public Drawable {
 public:
  explicit TrailRenderer(TrailDef def = {}) : def_(std::move(def)) {}

  // Infinity keeps the trail as it is.
  float duration() const { return def_.time; }
  void SetDuration(float seconds) { def_.time = seconds; }

  void SetColors(Color color, Color endColor);
  Material& material() { return def_.material; }

  // Forgets the way so far; call it after a jump.
  void Clear() { places_.clear(); }

  void Submit(DrawQueue& queue) const override;

 private:
  struct Place {
    Vec3 position;
    double time;
  };

  void OnDisable() override;
  void OnLateFrame() override;

  TrailDef def_;
  std::vector<Place> places_;  // the oldest first
};
