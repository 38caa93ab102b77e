#pragma once

#include <string>

class Engine;

// The area of all the sand that is left, in square world units.
float SandArea();

// The running game as one line of JSON: its screen, its level's objects, and what can be read and
// pressed.
std::string StateReport(Engine& engine);
