/*
 * Simulates and draws short-lived pictures. Play only arms the emitter; OnLateFrame then moves the
 * living particles, emits the burst and whatever the rate owes, and removes the expired.
 * NewParticle fixes each particle's random values at birth, while Submit works out size and colour
 * from its age at every draw. The random state belongs to the system, and each draw advances it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <random>

#include "engine/Engine.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

namespace {

// The value at `progress` (0..1) among evenly spaced keys; 1 if there are none.
template <class T>
T Along(const std::vector<T>& keys, float progress) {
  if (keys.empty()) return T(1.0f);
  // With three keys, a progress of 0.75 gives 1.5: halfway between the second and the third. At 1
  // there is no next key, and the last one is returned.
  const float at = progress * static_cast<float>(keys.size() - 1);
  const auto key = static_cast<std::size_t>(at);
  return key + 1 < keys.size() ? glm::mix(keys[key], keys[key + 1], glm::fract(at)) : keys.back();
}

// Calls `visit` with the corners of each triangle and the area it shows the camera.
template <class Visit>
void ForEachFrontTriangle(const Mesh& mesh, Visit visit) {
  for (const auto& indices : mesh.submeshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = mesh.positions[indices[i]];
      const Vec3 b = mesh.positions[indices[i + 1]];
      const Vec3 c = mesh.positions[indices[i + 2]];
      // The edges are in swapped order because a front is clockwise, so triangles seen from behind
      // or edge-on fail the test.
      if (const float area = Cross(c - a, b - a); area > 0.0f) visit(a, b, c, area);
    }
  }
}

}  // namespace

void ParticleSystem::Play() {
  // The pause is lifted in either case. A system paused after it had run goes on where it was; one
  // that ran out without a pause starts over.
  const bool resumes = std::exchange(paused_, false) && elapsed_ > 0.0f;
  if (emitting_ || resumes) return;
  emitting_ = true;
  burstIsDue_ = true;
  elapsed_ = 0.0f;
  owed_ = 0.0f;
}

void ParticleSystem::Stop() {
  emitting_ = false;
  paused_ = false;
  // Otherwise a later Pause and Play would take the system for a paused one and not start it.
  elapsed_ = 0.0f;
}

void ParticleSystem::Pause() { paused_ = true; }

void ParticleSystem::Emit(int count) {
  if (!engine().hasWindow()) return;
  // Particles beyond the limit are dropped, not saved for later.
  for (; count > 0 && std::ssize(particles_) < def_.maxParticles; --count) {
    particles_.push_back(NewParticle());
  }
}

void ParticleSystem::Submit(DrawQueue& queue) const {
  if (particles_.empty()) return;
  const glm::mat4 matrix = def_.worldSpace ? glm::mat4(1.0f) : object().DrawMatrix();
  queue.BeginShape(def_.material, object().position().z);
  for (const Particle& particle : particles_) {
    // Stays below 1, as OnLateFrame removes a particle once its age reaches its lifetime.
    const float progress = particle.age / particle.lifetime;
    Vec2 half(particle.size * Along(def_.sizeOverLife, progress) / 2.0f);
    Vec2 way = Direction(particle.angle);
    const float speed = glm::length(Vec2(particle.velocity));
    // At 4 units/s, a stretch of 0.1 adds 0.4 to the length. A particle at rest has no way to
    // point along and keeps its angle.
    if (def_.stretch > 0.0f && speed > 0.0f) {
      way = Vec2(particle.velocity) / speed;
      half.x += speed * def_.stretch / 2.0f;
    }
    // With a w of 0 the matrix turns and scales the half axes but does not move them.
    queue.AddQuad(matrix * Vec4(particle.position, 1.0f), matrix * Vec4(way * half.x, 0, 0),
                  matrix * Vec4(Perpendicular(way) * half.y, 0, 0),
                  particle.color * Along(def_.colorOverLife, progress));
  }
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // Spreads neighbouring serials apart, or systems made together would start alike.
  random_ = static_cast<std::uint32_t>(serial() * 2654435761u);
  if (def_.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::OnLateFrame() {
  if (paused_) return;
  const float delta = time().delta;
  // Stays between 0 and 1 however long the frame: a drag of 2 over a whole second keeps a third,
  // where 1 - drag * delta would reverse the motion.
  const float kept = 1.0f / (1.0f + def_.drag * delta);
  for (Particle& particle : particles_) {
    particle.age += delta;
    particle.velocity = (particle.velocity + def_.gravity * delta) * kept;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }

  if (emitting_) {
    if (std::exchange(burstIsDue_, false)) Emit(def_.burst);
    // At 90 a second and 60 frames, 1.5 are owed: one is emitted now, and the half left over makes
    // it two in the next frame.
    owed_ += def_.rate * delta;
    Emit(static_cast<int>(owed_));
    owed_ = glm::fract(owed_);
    elapsed_ += delta;
    // Without a duration, a lone burst ends after this frame. With neither burst nor rate the
    // system keeps playing, so a rate set later through def() takes effect.
    emitting_ = def_.duration ? elapsed_ < *def_.duration : def_.rate > 0.0f || def_.burst == 0;
  }
  std::erase_if(particles_,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  const Emitter& emitter = def_.emitter;
  Vec3 way(Direction(emitter.direction + Random({-emitter.spread, emitter.spread})), 0.0f);
  Vec3 position(0.0f);
  switch (emitter.shape) {
    case Emitter::Shape::Point:
      break;
    case Emitter::Shape::Cone:
      position = {Direction(Random({0.0f, 360.0f})), 0.0f};
      // The square root spreads the points evenly over the disc. Without it, half of them would
      // fall within half the radius, which is a quarter of the area.
      position *= std::sqrt(Random({0.0f, 1.0f}));
      break;
    case Emitter::Shape::Circle:
      // Starting along its own way puts the particle on the rim, flying outwards.
      position = way;
      break;
    case Emitter::Shape::Box:
      for (int axis = 0; axis < 3; ++axis) position[axis] = Random({-0.5f, 0.5f});
      break;
    case Emitter::Shape::Mesh:
      position = PointOnSurface();
      break;
  }
  position *= emitter.size;
  // Place and way are fixed in the world at birth, so the object can move on without its
  // particles. Unit removes the object's scale from the way, which leaves the speed in world
  // units.
  if (def_.worldSpace) {
    position = object().ToWorld(position);
    way = Unit(Vec3(object().matrix() * Vec4(way, 0.0f)));
  }

  const auto color =
      static_cast<std::size_t>(Random({0.0f, static_cast<float>(def_.colors.size())}));
  // The index check covers an empty list of colours, which gives white. The floor under the
  // lifetime keeps Submit from dividing by zero.
  return {.position = position,
          .velocity = way * Random(def_.speed),
          .color = color < def_.colors.size() ? def_.colors[color] : kWhite,
          .size = Random(def_.size),
          .angle = Random(def_.angle),
          .spin = Random(def_.spin),
          .lifetime = std::max(Random(def_.lifetime), std::numeric_limits<float>::min())};
}

Vec3 ParticleSystem::PointOnSurface() {
  Vec3 point(0.0f);
  if (!def_.emitter.mesh) return point;
  Vec2 share{Random({0.0f, 1.0f}), Random({0.0f, 1.0f})};
  // Two free shares cover a parallelogram; the half outside the triangle is folded back in, so
  // (0.8, 0.6) becomes (0.2, 0.4).
  if (share.x + share.y > 1.0f) share = 1.0f - share;

  // Each triangle takes over with its share of the area so far, which picks one by area.
  float total = 0.0f;
  ForEachFrontTriangle(*def_.emitter.mesh, [&](Vec3 a, Vec3 b, Vec3 c, float area) {
    total += area;
    // With areas of 1 and 3, the first triangle is taken for certain and the second replaces it
    // three times in four. If none faces the camera, the point stays at the origin.
    if (Random({0.0f, total}) <= area) point = a + share.x * (b - a) + share.y * (c - a);
  });
  return point;
}

float ParticleSystem::Random(Between range) {
  // The generator is rebuilt from its last output, so one integer holds the whole state.
  std::minstd_rand generator(random_);
  random_ = static_cast<std::uint32_t>(generator());
  return glm::mix(range.min, range.max,
                  static_cast<float>(random_) / static_cast<float>(std::minstd_rand::modulus));
}
