#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "util/Math.h"

class BodyLink;

enum class BodyType {
  Dynamic,    // moved by gravity, forces and contacts
  Kinematic,  // moved only by its own velocity
  Static,
};

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;  // the colliders only decide how it is spread
  float gravityScale = 1.0f;
  float linearDrag = 0.0f;    // per second
  float angularDrag = 0.05f;  // per second
  bool fixedRotation = false;
  bool continuous = false;   // never skips through other dynamic bodies; none does through the rest
  bool simulated = true;     // off: it stays put, and its colliders and joints are gone
  bool interpolated = true;  // drawn between steps
};

// Lets the physics move its object, with the colliders on and below it. Setting the object's
// transform teleports it. A body below another is not carried along by the simulation.
// Values that are not numbers are ignored, and absurd ones are limited.
class Body : public Component {
 public:
  explicit Body(const BodyDef& def = {});
  ~Body() override;

  BodyType type() const { return def_.type; }  // freezing leaves it as it is
  float mass() const { return def_.mass; }
  float gravityScale() const { return def_.gravityScale; }
  float linearDrag() const { return def_.linearDrag; }
  float angularDrag() const { return def_.angularDrag; }
  bool fixedRotation() const { return def_.fixedRotation; }
  bool continuous() const { return def_.continuous; }
  bool simulated() const { return def_.simulated; }
  Body& SetType(BodyType type);
  Body& SetMass(float mass);
  Body& SetGravityScale(float scale);
  Body& SetLinearDrag(float drag);
  Body& SetAngularDrag(float drag);
  Body& SetFixedRotation(bool fixed);
  Body& SetContinuous(bool continuous);
  Body& SetSimulated(bool simulated);

  // Motion ---------------------------------------------------------------------------------------

  Vec2 velocity() const;  // of the centre of mass; a step moves it 2 units at most
  float speed() const { return glm::length(velocity()); }
  float angularVelocity() const;  // degrees/s
  Body& SetVelocity(Vec2 velocity);
  Body& SetAngularVelocity(float degreesPerSecond);
  Body& Stop() { return SetVelocity({}).SetAngularVelocity(0.0f); }

  Vec2 centerOfMass() const;
  float inertia() const;  // about the centre of mass

  // These move only a dynamic body. A force lasts for the next step; points are in the world.
  void AddForce(Vec2 force);
  void AddForce(Vec2 force, Vec2 point);
  void AddImpulse(Vec2 impulse);
  void AddImpulse(Vec2 impulse, Vec2 point);
  void AddAngularImpulse(float impulse);  // adds impulse / inertia() radians/s

  // Turns to this angle during the next step, the short way, dragging along what touches it.
  void MoveAngle(float degrees);

  bool sleeping() const;
  void Sleep();
  void Wake();

  // A frozen body stands still like a kinematic one and ignores all of the above, until Thaw gives
  // it back the motion it had. Doing either twice does nothing.
  void Freeze();
  void Thaw();
  bool frozen() const { return savedMotion_.has_value(); }

 private:
  friend class BodyLink;

  struct Motion {
    Vec2 velocity;
    float angularVelocity = 0.0f;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnObjectChanged(ObjectChange change) override;

  BodyDef def_;
  std::optional<Motion> savedMotion_;
  std::unique_ptr<BodyLink> link_;
};
