#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// Each particle draws its own value between the two.
struct Between {
  constexpr Between(float both) : min(both), max(both) {}
  constexpr Between(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

// Where particles start and which way they fly, in the object's space.
struct Emitter {
  enum class Shape { Point, Cone, Circle, Box, Mesh };

  // Every way in the xy plane.
  static Emitter Point() { return {}; }
  // Up to `spread` degrees to either side of `direction` (90 is up), from within `radius`.
  static Emitter Cone(float direction, float spread, float radius = 0.0f) {
    return {Shape::Cone, direction, spread, Vec3(radius)};
  }
  // From the rim, outwards.
  static Emitter Circle(float radius) { return {.shape = Shape::Circle, .size = Vec3(radius)}; }
  static Emitter Box(Vec3 size, float direction = 90.0f, float spread = 0.0f) {
    return {Shape::Box, direction, spread, size};
  }
  // From all over the part of its surface that faces the camera.
  static Emitter Surface(MeshPtr mesh, Vec3 scale = Vec3(1.0f), float direction = 90.0f,
                         float spread = 180.0f) {
    return {Shape::Mesh, direction, spread, scale, std::move(mesh)};
  }

  Shape shape = Shape::Point;
  float direction = 90.0f;
  float spread = 180.0f;
  Vec3 size{0.0f};
  MeshPtr mesh;
};

struct ParticleDef {
  Material material = Material::Picture();
  Emitter emitter;

  float rate = 0.0f;              // particles a second while it plays
  int burst = 0;                  // particles at once when it starts to play
  std::optional<float> duration;  // seconds until it stops by itself; a lone burst stops at once
  bool playOnEnable = false;
  int maxParticles = 500;

  Between lifetime = 1.0f;  // seconds
  Between speed = 0.0f;     // units/s
  Between size = 1.0f;      // units; the object's scale moves the starting points but not this
  Between angle = 0.0f;     // degrees
  Between spin = 0.0f;      // degrees/s
  std::vector<Color> colors{kWhite};  // each particle takes one of them

  // Factors, spread evenly from birth to death.
  std::vector<float> sizeOverLife{1.0f};
  std::vector<Color> colorOverLife{kWhite, kWhite, WithAlpha(kWhite, 0.0f)};

  Vec3 gravity{0.0f};      // units/s²
  float drag = 0.0f;       // 1/s
  float stretch = 0.0f;    // seconds: if set, a particle points along its way, longer by this much
  bool worldSpace = true;  // off: particles move, turn and scale with the object
};

// Small pictures that fly and fade. They are only for show: they have random numbers of their own,
// and without a window none is made.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleDef def = {}) : def_(std::move(def)) {}

  // Changes apply from now on.
  ParticleDef& def() { return def_; }
  Material& material() { return def_.material; }

  void Play();   // starts, or goes on after Pause
  void Stop();   // emits no more; those in the air live out their time
  void Pause();  // freezes them all
  void Clear() { particles_.clear(); }
  void Emit(int count);

  bool playing() const { return emitting_ && !paused_; }
  bool paused() const { return paused_; }
  std::size_t particleCount() const { return particles_.size(); }

  void Submit(DrawQueue& queue) const override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0.0f;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  Particle NewParticle();
  Vec3 PointOnSurface();
  float Random(Between range);

  ParticleDef def_;
  std::vector<Particle> particles_;
  std::uint32_t random_ = 1;
  float elapsed_ = 0.0f;
  float owed_ = 0.0f;  // the fraction of a particle that the rate has not yet delivered
  bool emitting_ = false;
  bool burstIsDue_ = false;  // it waits for the frame, by when the object has been placed
  bool paused_ = false;
};
