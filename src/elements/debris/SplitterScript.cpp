#include "elements/debris/SplitterScript.h"

#include "elements/Catalogue.h"
#include "engine/scene/Scene.h"

void SplitterScript::Init(int, float) { object().Destroy(); }

void RegisterDebris(Templates& templates) {
  templates.Register("Splitter", [](SceneObject& burst) { burst.Add<SplitterScript>(); });
  templates.Register("GoalParty", [](SceneObject&) {});
}
