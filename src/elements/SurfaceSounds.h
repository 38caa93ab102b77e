#pragma once

#include "engine/scene/SceneObject.h"

class AudioSource;
struct Collision;

// The knock of an impact and the rumble of rolling, by what is being touched. Its owner passes on
// the contacts that should be heard.
class SurfaceSounds : public Component {
 public:
  enum class Voice { Ball, Obstacle };

  explicit SurfaceSounds(Voice voice) : voice_(voice) {}

  void Hit(const Collision& hit);
  void Roll(const Collision& contact, float speed);
  void Leave(const Collision& contact);
  void StopRolling();

 private:
  void OnCreate() override;

  Voice voice_;
  Handle<AudioSource> impact_;
  Handle<AudioSource> roll_;
};
