#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>

#include "engine/scene/Component.h"
#include "util/Math.h"

struct CameraDef {
  float fieldOfView = 45.0f;  // vertical, degrees
  float nearClip = 5.0f;
  float farClip = 400.0f;
  Color background = kBlack;
  std::uint32_t layerMask = ~0u;  // a bit for each layer that is drawn
};

// Looks along its object's z axis. The one enabled last is the one that draws.
class Camera : public Component {
 public:
  explicit Camera(const CameraDef& def = {}) : def_(def) {}

  float fieldOfView() const { return def_.fieldOfView; }
  float farClip() const { return def_.farClip; }
  float aspect() const;

  Color background() const { return def_.background; }
  void SetBackground(Color color) { def_.background = color; }

  bool DrawsLayer(int layer) const { return (def_.layerMask >> layer & 1u) != 0; }
  void SetDrawsLayer(int layer, bool drawn);

  // The point of the plane at depth `z` that is seen at this place.
  Vec3 ScreenToWorld(Vec2 screen, float z = 0.0f) const;
  Vec3 ViewportToWorld(Vec2 viewport, float z = 0.0f) const;

  Vec2 WorldToScreen(Vec3 world) const;
  Vec2 WorldToViewport(Vec3 world) const;  // (0, 0) bottom left, (1, 1) top right

  // From the world to clip space, as it is drawn: between physics steps if its object asks so.
  glm::mat4 DrawViewProjection() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  glm::mat4 ViewProjection(const glm::mat4& pose) const;

  CameraDef def_;
};
