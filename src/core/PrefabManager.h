#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "util/Singleton.h"

// The game's way to its templates. They are code, so there is nothing to load, cache or unload.
class PrefabManager : public Component, public Singleton<PrefabManager> {
 public:
  // Null for a name that has none.
  static const Template* getPrefab(std::string_view name) {
    return instance->scene().templates().Find(name);
  }

  // A copy of a template that the game cannot do without. A missing one is logged and comes out
  // as an empty object.
  static SceneObject& Spawn(std::string_view name, SceneObject* parent = nullptr);
  static SceneObject& Spawn(std::string_view name, Vec3 position) {
    return Spawn(name).SetPosition(position);
  }
};
