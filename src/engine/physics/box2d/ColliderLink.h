#pragma once

#include <box2d/b2_fixture.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/box2d/Link.h"
#include "engine/physics/box2d/Placement.h"

class BodyLink;

// A Collider's fixtures, on its Body's b2Body or on a static one of its own.
class ColliderLink final : public Link {
 public:
  explicit ColliderLink(Collider& owner);

  static ColliderLink& Of(const Collider& collider) { return *collider.link_; }

  Collider& owner() const { return owner_; }
  std::uint32_t id() const { return id_; }  // rises with each collider made
  int layer() const { return layer_; }
  Body* body() const;
  b2Body* box2d() const { return box2d_; }  // not null while in play
  bool inPlay() const;

  // Whether anything takes these reports, as of the first time it is asked in `step`.
  bool HearsStays(bool trigger, std::uint64_t step);

  void ShapeChanged();
  void BodyChanged();

  // Leaves the simulation at once.
  void Detach();

 private:
  void Refresh() override;
  void Attach(Body* body);
  void DestroyFixtures();
  void CreateFixtures();
  bool AddIfConvex(std::span<const Vec2> corners);
  void Add(const b2Shape& shape);

  Collider& owner_;
  const std::uint32_t id_;
  BodyLink* carrier_ = nullptr;
  b2Body* box2d_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Placement placement_;
  int layer_ = 0;
  bool shapeIsStale_ = true;
  bool bodyIsStale_ = true;

  std::uint64_t hearingAsOf_ = 0;
  bool hearsCollisionStays_ = false;
  bool hearsTriggerStays_ = false;
};
