/*
 * Converts between screen, viewport and world positions in a perspective view. Projecting a point
 * and drawing share one matrix builder, given the object's current matrix or its draw matrix. The
 * way back follows a ray from the eye to a plane of constant z.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

float Camera::aspect() const { return engine().screenAspect(); }

void Camera::SetDrawsLayer(int layer, bool drawn) {
  const std::uint32_t bit = 1u << layer;
  def_.layerMask = drawn ? def_.layerMask | bit : def_.layerMask & ~bit;
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float z) const {
  return ViewportToWorld(screen / Vec2(engine().screenSize()), z);
}

Vec3 Camera::ViewportToWorld(Vec2 viewport, float z) const {
  const Vec2 halfView = std::tan(Radians(def_.fieldOfView / 2.0f)) * Vec2(aspect(), 1.0f);
  // With w = 0 the object's position stays out of the ray, which is a direction.
  const Vec3 ray = object().matrix() * Vec4((2.0f * viewport - 1.0f) * halfView, 1.0f, 0.0f);
  const Vec3 eye = object().position();
  // A ray parallel to the plane never meets it, so the far distance stands in.
  const float along = ray.z == 0.0f ? def_.farClip : (z - eye.z) / ray.z;
  return {Vec2(eye + along * ray), z};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  return WorldToViewport(world) * Vec2(engine().screenSize());
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
  const Vec4 clip = ViewProjection(object().matrix()) * Vec4(world, 1.0f);
  // A point level with the eye has no projection and is put in the middle.
  return clip.w == 0.0f ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f;
}

glm::mat4 Camera::DrawViewProjection() const { return ViewProjection(object().DrawMatrix()); }

void Camera::OnEnable() { engine().renderer().cameras_.push_back(this); }

void Camera::OnDisable() { std::erase(engine().renderer().cameras_, this); }

glm::mat4 Camera::ViewProjection(const glm::mat4& pose) const {
  return glm::perspectiveLH_NO(Radians(def_.fieldOfView), aspect(), def_.nearClip, def_.farClip) *
         glm::inverse(pose);
}
