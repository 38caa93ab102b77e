#pragma once

#include "engine/scene/SceneObject.h"

// On a part with a body of its own: passes the part's contacts on to the object above it, which
// would not hear of them otherwise.
class ContactRelay : public Component {
 private:
  void OnCollisionEnter(const Collision& hit) override { Pass(Hook::CollisionEnter, hit); }
  void OnCollisionStay(const Collision& contact) override { Pass(Hook::CollisionStay, contact); }
  void OnCollisionExit(const Collision& contact) override { Pass(Hook::CollisionExit, contact); }

  void Pass(Hook hook, const Collision& contact) { object().parent()->Report(hook, contact); }
};
