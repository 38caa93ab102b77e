#pragma once

class SceneObject;

// The burst of joy where a ball has come home. It starts by itself.
void BuildGoalParty(SceneObject& party);
