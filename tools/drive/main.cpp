/*
 * Reads commands from standard input until it ends and prints an answer for each. A failed command
 * does not stop the script, but makes the exit code 1.
 */
#include <iostream>

#include "drive/Commands.h"
#include "drive/ScriptedPlayer.h"
#include "platform/Window.h"
#include "records/Parsing.h"
#include "util/Log.h"

namespace {

constexpr const char* kDescription =
    "Plays Pobrix from a script on standard input, one command a line:\n"
    "  level ID | load FILE | dig X,Y ... | trace | tap NAME | drag X,Y ... | type TEXT\n"
    "  key NAME | link URL | wait SECONDS | settle | shot FILE.png | state";

// False if a command failed.
bool RunScript(ScriptedPlayer& player) {
  bool allWell = true;
  for (std::string line; std::getline(std::cin, line);) {
    const std::string_view command = Parsing::Trimmed(line);
    // Blank lines get no answer.
    if (command.empty()) continue;
    try {
      // endl flushes, so a program that drives this through a pipe can read each answer before it
      // sends the next command.
      std::cout << RunCommand(player, command) << std::endl;
    } catch (const std::runtime_error& error) {
      std::cout << "error: " << error.what() << std::endl;
      allWell = false;
    }
  }
  return allWell;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = Options::Parse(kDescription, argc, argv);
  // Parse gives either the options or an exit code, which ends the run before a window is made.
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  try {
    ScriptedPlayer player({.options = std::get<Options>(parsed), .canDraw = true});
    return RunScript(player) ? 0 : 1;
  } catch (const WindowError& error) {
    Log::Error("{}", error.what());
    return 1;
  }
}
