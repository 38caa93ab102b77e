// SceneObject: its place in space.

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "util/TQMath.h"

namespace {

glm::quat AboutZ(float degrees) { return glm::angleAxis(Radians(degrees), Vec3(0, 0, 1)); }

}  // namespace

// The rightmost factor of a quaternion product acts first, which gives the order z, x, y. angle()
// relies on this order.
glm::quat Euler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
         glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) * AboutZ(degrees.z);
}

// std::exchange stores the new value and hands back the old one, so setting an equal position
// neither stales matrices nor announces a change. The rotation and scale setters work alike.
SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
  return std::exchange(localPosition_, position) == position ? *this : TransformChanged();
}

SceneObject& SceneObject::SetLocalRotation(glm::quat rotation) {
  return std::exchange(localRotation_, rotation) == rotation ? *this : TransformChanged();
}

SceneObject& SceneObject::SetLocalAngle(float degrees) { return SetLocalRotation(AboutZ(degrees)); }

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
  return std::exchange(localScale_, scale) == scale ? *this : TransformChanged();
}

glm::quat SceneObject::rotation() const {
  return parent() ? parent_->rotation() * localRotation_ : localRotation_;
}

float SceneObject::angle() const {
  // The z of Euler(), which a tilt about the other axes leaves alone.
  const glm::quat q = rotation();
  const float degrees = Degrees(
      std::atan2(2 * (q.x * q.y + q.w * q.z), q.w * q.w - q.x * q.x + q.y * q.y - q.z * q.z));
  // atan2 gives -180..180, so -90 becomes 270. The fmod matters for a tiny negative angle, where
  // adding 360 can round to 360 itself and has to come out as 0.
  return degrees < 0 ? std::fmod(degrees + 360.0f, 360.0f) : degrees;
}

Vec2 SceneObject::right() const { return rotation() * Vec3(1, 0, 0); }

Vec2 SceneObject::up() const { return rotation() * Vec3(0, 1, 0); }

Vec3 SceneObject::scale() const { return parent() ? parent_->scale() * localScale_ : localScale_; }

SceneObject& SceneObject::SetPosition(Vec3 position) {
  return SetLocalPosition(parent() ? parent_->ToLocal(position) : position);
}

SceneObject& SceneObject::SetXY(Vec2 xy) { return SetPosition({xy, position().z}); }

SceneObject& SceneObject::SetRotation(glm::quat rotation) {
  // The conjugate of a unit quaternion is its inverse, so this takes the parent's world turn off
  // from the left, mirroring rotation().
  return SetLocalRotation(parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

SceneObject& SceneObject::SetAngle(float degrees) { return SetRotation(AboutZ(degrees)); }

SceneObject& SceneObject::SetPose(Vec2 xy, float degrees) {
  const Vec3 world(xy, position().z);
  localPosition_ = parent() ? parent_->ToLocal(world) : world;
  localRotation_ = glm::conjugate(parent_->rotation()) * AboutZ(degrees);
  return TransformChanged();
}

// Rebuilt on demand. Asking the parent for its matrix freshens it too, so a fresh matrix has fresh
// ones all the way up, which is what InvalidateMatrix() counts on.
const glm::mat4& SceneObject::matrix() const {
  if (std::exchange(matrixIsStale_, false)) {
    matrix_ = glm::mat4_cast(localRotation_);
    // Scaling the columns of the rotation applies the scale before the turn.
    for (int axis = 0; axis < 3; ++axis) matrix_[axis] *= localScale_[axis];
    matrix_[3] = Vec4(localPosition_, 1.0f);
    if (parent()) matrix_ = parent_->matrix() * matrix_;
  }
  return matrix_;
}

// Undoes each level from the top down: place, then turn, then scale. With no parent or turn,
// position 10 and scale 2, world 14 becomes (14 - 10) / 2 = 2.
Vec3 SceneObject::ToLocal(Vec3 world) const {
  const Vec3 scaled = glm::conjugate(localRotation_) *
                      ((parent() ? parent_->ToLocal(world) : world) - localPosition_);
  // Along an axis that is scaled to nothing, every point is the origin.
  const auto unscale = [&](int axis) {
    return localScale_[axis] == 0.0f ? 0.0f : scaled[axis] / localScale_[axis];
  };
  return {unscale(0), unscale(1), unscale(2)};
}

void SceneObject::SetInterpolated(bool interpolated) {
  if (interpolated == (stride_ != nullptr)) return;
  if (interpolated) {
    // It may be placed in this very step, and did not travel there.
    stride_ = std::make_unique<Stride>();
    scene_.newlyInterpolated_.emplace_back(this);
  } else {
    stride_.reset();
    std::erase(scene_.interpolated_, this);
    std::erase(scene_.newlyInterpolated_, this);
  }
}

glm::mat4 SceneObject::DrawMatrix() const {
  // The nearest interpolated object decides. Its stride is compared with world positions, so
  // movement from further up is not added again.
  const SceneObject* mover = this;
  while (mover && !mover->stride_) mover = mover->parent_;
  if (!mover) return matrix();

  const auto& [from, to] = *mover->stride_;
  if (from == to || mover->xy() != to.position) return matrix();  // at rest, or placed since

  // At step progress 0.25 the picture is 0.75 of a stride behind: a move from x = 0 to x = 4 is
  // drawn at 1.
  const float behind = 1.0f - scene_.stepProgress_;
  glm::mat4 back = glm::mat4_cast(AboutZ(TQMath::FixAngle(from.angle - to.angle) * behind));
  // With w = 0 the point is turned but not shifted. Subtracting it below makes the turn pivot on
  // the mover's position instead of the world's origin.
  const Vec2 pivot = back * Vec4(to.position, 0.0f, 0.0f);
  back[3] = Vec4(glm::mix(to.position, from.position, behind) - pivot, 0.0f, 1.0f);
  return back * matrix();
}

void SceneObject::InvalidateMatrix() {
  // What lies below a stale matrix is stale already.
  if (std::exchange(matrixIsStale_, true)) return;
  for (const auto& child : children_) child->InvalidateMatrix();
}

SceneObject& SceneObject::TransformChanged() {
  // Goes before the announcement, so that whoever hears it reads the new matrix.
  InvalidateMatrix();
  Announce(ObjectChange::Transform);
  return *this;
}
