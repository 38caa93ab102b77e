#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "util/Math.h"

class Body;
class ColliderLink;

// A shape that things touch, on its object's layer. It belongs to the nearest Body on or above its
// object, and is static without one. Shapes are given in the object's own space and follow its
// transform; one with no area touches nothing. SetEnabled switches it off and on.
class Collider : public Component {
 public:
  ~Collider() override;

  Body* body() const;
  Tag tag() const { return object().tag(); }
  int layer() const { return object().layer(); }
  Rect bounds() const;  // in the world

  // A trigger reports what overlaps it and stops nothing.
  bool trigger() const { return surface_.trigger; }
  Collider& SetTrigger(bool trigger);

  // A contact takes the geometric mean of the two frictions and the larger bounciness. Nothing
  // bounces below 1 unit/s.
  float friction() const { return surface_.friction; }
  float bounciness() const { return surface_.bounciness; }
  Collider& SetFriction(float friction);
  Collider& SetBounciness(float bounciness);

  static constexpr float kDefaultFriction = 0.4f;

 protected:
  struct Surface {
    bool trigger;
    float friction;
    float bounciness;
  };

  // A circle when it has a radius, otherwise a polygon.
  struct Figure {
    bool operator==(const Figure&) const = default;

    Vec2 center;
    float radius = 0.0f;
    std::vector<Vec2> outline;
    std::vector<int> triangles;
  };

  Collider(Surface surface, Figure figure);

  const Figure& figure() const { return figure_; }
  void SetFigure(Figure figure);

 private:
  friend class ColliderLink;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnObjectChanged(ObjectChange change) override;

  Collider& Rebuild();

  Surface surface_;
  Figure figure_;
  std::unique_ptr<ColliderLink> link_;
};

struct CircleDef {
  float radius = 0.5f;
  Vec2 center;
  bool trigger = false;
  float friction = Collider::kDefaultFriction;
  float bounciness = 0.0f;
};

// Stays round: it grows with the larger of the x and y scales.
class CircleCollider : public Collider {
 public:
  explicit CircleCollider(const CircleDef& def = {});

  float radius() const { return figure().radius; }
  void SetRadius(float radius);
};

struct BoxDef {
  Vec2 size{1.0f};
  Vec2 center;
  bool trigger = false;
  float friction = Collider::kDefaultFriction;
  float bounciness = 0.0f;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const BoxDef& def = {});

  void SetBox(Vec2 size, Vec2 center = {});
};

struct PolygonDef {
  std::vector<Vec2> outline;
  bool trigger = false;
  float friction = Collider::kDefaultFriction;
  float bounciness = 0.0f;
};

// The inside of one closed outline, which may be concave and run either way round.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(const PolygonDef& def = {});

  const std::vector<Vec2>& outline() const { return figure().outline; }
  void SetOutline(std::vector<Vec2> outline);

  // For a caller that has run the Triangulator already.
  void SetOutline(std::vector<Vec2> outline, std::vector<int> triangles);
};
