#pragma once

#include "engine/render/gl/FramePlan.h"

class Camera;

// The world is a shallow box, so its shadow map is a small picture of the plane z = 0 that holds
// the depth at which each ray of light is stopped, blurred. A surface darkens with its distance
// behind that depth: one tap gives soft edges, and tunnel walls that fade into the dark.
class ShadowPass {
 public:
  explicit ShadowPass(RenderStats& stats);

  void Draw(const FramePlan& plan, const Camera& camera, Vec3 lightDirection);

  // From the world to the map's texture coordinates and depth, each 0..1.
  const glm::mat4& toMap() const { return toMap_; }
  void BindMap(GLuint unit) const { map_.BindTexture(unit); }

 private:
  glm::ivec2 FitMap(const Camera& camera, Vec3 lightDirection);
  void Blur(const Gl::Canvas& from, Gl::Canvas& to, glm::ivec2 size, Vec2 way);

  RenderStats& stats_;
  Gl::Program caster_;
  Gl::Program blur_;
  Gl::VertexArray noVertices_;
  Gl::Canvas map_;
  Gl::Canvas halfBlurred_;
  glm::mat4 toMap_{1.0f};
};
