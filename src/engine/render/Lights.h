#pragma once

#include "engine/scene/Component.h"
#include "util/Math.h"

struct DirectionalLightDef {
  Color color = kWhite;
  Vec3 direction{0.2f, -0.32f, 1.0f};  // the way it shines, in the world; always into the screen
  bool shadows = true;                 // if the quality allows
};

// The sun. A scene without one is lit as by the default one, without shadows.
class DirectionalLight : public Component {
 public:
  explicit DirectionalLight(const DirectionalLightDef& def = {}) : def_(def) {}

  const DirectionalLightDef& def() const { return def_; }
  Color color() const { return def_.color; }
  void SetColor(Color color) { def_.color = color; }
  bool shadows() const { return def_.shadows; }
  void SetShadows(bool shadows) { def_.shadows = shadows; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  DirectionalLightDef def_;
};

struct SpotLightDef {
  Color color = Rgb(0xfff4e0);
  float intensity = 0.08f;  // the share of light it adds in its middle
  float angle = 50.0f;      // the whole cone, degrees
};

// A soft pool of extra light along its object's z axis. It casts no shadow; one shines at a time.
class SpotLight : public Component {
 public:
  explicit SpotLight(const SpotLightDef& def = {}) : def_(def) {}

  const SpotLightDef& def() const { return def_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  SpotLightDef def_;
};
