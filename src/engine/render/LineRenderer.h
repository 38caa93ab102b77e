#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

struct LineDef {
  std::vector<Vec3> points;
  float width = 0.2f;  // world units
  Color color = kWhite;
  Material material = Material::Picture();  // u runs from 0 to 1 along the line, v across it
  bool worldSpace = true;                   // off: the points are in the object's space
  bool loop = false;
  bool roundEnds = true;
};

// A band through points that faces the camera, with round joins.
class LineRenderer : public Drawable {
 public:
  explicit LineRenderer(LineDef def = {}) : def_(std::move(def)) {}

  std::vector<Vec3>& points() { return def_.points; }
  void SetPoints(std::vector<Vec3> points) { def_.points = std::move(points); }

  void SetWidth(float width) { def_.width = width; }
  Color color() const { return def_.color; }
  void SetColor(Color color) { def_.color = color; }
  Material& material() { return def_.material; }

  void Submit(DrawQueue& queue) const override;

 private:
  LineDef def_;
};
