#pragma once

#include <vector>

#include "drive/ScriptedPlayer.h"

// The whole game on a virtual clock, the same on every machine: in English, in the United States,
// on 12 June 2024.
PlayerDef FuzzedGame(Options options = {});

// The main menu's level, then every level of every stage in track order.
std::vector<int> ShippedLevels();

// Throws a FuzzFault if a ball or an obstacle of the open level stands nowhere: the physics took
// in a number that is not one.
void RequireFiniteField();
