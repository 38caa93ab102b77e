#pragma once

#include "engine/widgets/Place.h"

class SceneObject;

// The studio's other game.
namespace PromotedGame {

// Its picture under its name, filling the place.
SceneObject& AddPoster(SceneObject& parent, const Place& place);

void OpenStorePage();

}  // namespace PromotedGame
