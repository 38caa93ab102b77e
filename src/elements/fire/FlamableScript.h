#pragma once

#include <vector>

#include "elements/Element.h"

class Collider;
class FireParty;
class FlamableScript;

enum class FireState { fireproof, flamable, burning, healing, dissolving, dissolved };

struct FlamableDef {
  FireState fireState = FireState::flamable;  // to begin with
  bool essential = false;                     // burning it away loses the level
  bool combustible = true;                    // off: it only glows, and burns until it is put out
  SceneObject* part = nullptr;                // what burns, if not the whole object
  Collider* ash = nullptr;                    // a shape that turns solid when it has burnt away
};

// The object that burns, with all that is below it. It hears the contacts, so it must be the one
// that has the body.
class FlamablePartScript : public Component {
 public:
  explicit FlamablePartScript(FlamableScript& owner) : owner_(owner) {}

  // This part's object and those below it, short of any other obstacle that hangs there.
  std::vector<SceneObject*> Pieces() const;

 private:
  friend class FlamableScript;

  void OnCollisionEnter(const Collision& hit) override;
  void OnCollisionStay(const Collision& contact) override;
  void OnTriggerEnter(Collider& other) override;

  FlamableScript& owner_;
};

// Lets a ball, a cup or an obstacle burn. One call on its root makes a template flamable:
//   board.Add<FlamableScript>();
class FlamableScript : public Element {
 public:
  explicit FlamableScript(const FlamableDef& def = {}) : def_(def), fireState_(def.fireState) {}

  // The one that this shape burns with; null for a fireproof shape.
  static FlamableScript* Of(const Collider& shape);

  FireState fireState() const { return fireState_; }
  bool burning() const { return fireState_ == FireState::burning; }
  bool combustible() const { return def_.combustible; }

  // Counts one contact with fire; enough of them light it.
  void Ignite();

  // Each does nothing in a state that it cannot follow.
  void FireOn();
  void FireOff();
  void FireDone();

  void BombDidExplode(const Blast& blast) override;
  void Replay(const SolutionPlayback& event) override;

 private:
  friend class FireParty;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnStep() override;
  void OnDisable() override;

  bool CanCatchFire() const;
  void StartFire();
  void Dissolved();

  const FlamableDef def_;
  FireState fireState_;
  int ignition_ = 0;
  Handle<FlamablePartScript> part_;
  Handle<FireParty> fp_;  // made when it first catches fire
};
