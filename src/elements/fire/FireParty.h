#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

class AudioSource;
class FirePart;
class FlamablePartScript;
class FlamableScript;
class MeshRenderer;
class SpriteRenderer;

// The fire on one object: counts the steps of its burning, healing and dissolving, and shows them.
// It stands still while the level is held for a hint.
class FireParty : public Component {
 public:
  void Init(const FlamablePartScript& part, FlamableScript& flameScript);

  void FireOn();
  void FireOff();
  void Dissolve();

 private:
  // With the looks they had before the fire.
  struct MeshPart {
    Handle<MeshRenderer> renderer;
    std::vector<Material> materials;
  };
  struct SpritePart {
    Handle<SpriteRenderer> renderer;
    Color color;
  };

  void OnStep() override;
  void Advance(int steps, int length);
  void Paint();
  void Fade_Glow(float end);
  void Fade_Sound(float endVolume);
  void ForEachFirePart(void (FirePart::*call)());

  Handle<FlamableScript> flameScript_;
  std::vector<MeshPart> meshParts_;
  std::vector<SpritePart> spriteParts_;
  Handle<AudioSource> audioSource_;
  int counter_ = 0;            // steps of the present phase
  float fireProgress_ = 0.0f;  // of the charring, and then of the dissolving
  float glow_ = 0.0f;          // 0..1
  bool paused_ = false;
};
