#pragma once

#include <optional>

#include "engine/physics/Joint.h"
#include "engine/physics/box2d/Link.h"

class b2Body;
class b2Joint;

// A Joint's b2Joint, while it has both its bodies.
class JointLink final : public Link {
 public:
  explicit JointLink(Joint& owner);

  static JointLink& Of(const Joint& joint) { return *joint.link_; }

  // The anchor on one of its two bodies, in that body's space.
  Vec2 pointOn(const b2Body& body) const;

  // Lets go at once, and forgets how the bodies stood.
  void Drop();

 private:
  // How the bodies stood when the joint took hold. It outlasts a change of scale.
  struct Hold {
    const b2Body* body;
    Vec2 connectedAnchor;
    float angle;  // radians
  };

  void Refresh() override;
  void Create(b2Body& connected, b2Body& own);
  void Destroy();

  Joint& owner_;
  b2Joint* joint_ = nullptr;
  std::optional<Hold> hold_;
  Vec2 ownPoint_;
  Vec2 connectedPoint_;
};
