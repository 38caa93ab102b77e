#pragma once

// The panels that add to the level. Each returns whether it just did.
bool SetupChooseBallMenu();
bool SetupChooseObstacleMenu();
