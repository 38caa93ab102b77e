#pragma once

#include "engine/scene/SceneObject.h"

class MeshRenderer;
class ParticleSystem;

// The flames over one mesh. It follows the mesh, and goes when that does.
class FirePart : public Component {
 public:
  void Init(const MeshRenderer& model);

  void Play();
  void Stop();
  void Quench();   // stops with a puff of steam
  void Crumble();  // stops with a fall of ash

  void Pause();
  void Resume();

 private:
  void OnFrame() override;

  Handle<const MeshRenderer> model_;
  Handle<ParticleSystem> flames_;
  Handle<ParticleSystem> steam_;
  Handle<ParticleSystem> ash_;
  bool onFire_ = false;
};
