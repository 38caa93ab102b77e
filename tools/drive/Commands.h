#pragma once

#include <string>
#include <string_view>

class ScriptedPlayer;

// Carries out one line of a script, and gives its answer. Throws when it cannot.
std::string RunCommand(ScriptedPlayer& player, std::string_view line);
