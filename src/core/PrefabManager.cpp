/*
 * Instantiates templates by name, and substitutes a logged, empty object under the same parent
 * when none is found.
 */
#include "core/PrefabManager.h"

#include "util/Log.h"

SceneObject& PrefabManager::Spawn(std::string_view name, SceneObject* parent) {
  Scene& scene = instance->scene();
  if (const Template* prefab = getPrefab(name)) return scene.Instantiate(*prefab, parent);
  Log::Error("prefab not found:{}", name);
  return parent ? parent->AddChild(name) : scene.Create(name);
}
