#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "services/Services.h"
#include "util/Math.h"

// How one run of the game is set up.
struct Options {
  // From the command line and the settings file. Where there is nothing to run, because of a
  // mistake or a call for help, it has printed the usage and gives the exit code instead.
  static std::variant<Options, int> Parse(std::string description, int argc,
                                          const char* const* argv);

  std::optional<std::filesystem::path> dataDir;
  std::optional<glm::ivec2> size;  // pixels
  std::string language;            // these two: empty for the system's own
  std::string country;
  std::string link;

  std::string serverUrl;
  std::string serverSecret;
  std::string feedbackUrl;
  std::string editorGuideUrl;
  std::string contactAddress;
  std::string leaderboard;
  std::string campaignToken;
  ServicesDef services;

  bool halloween = false;
  bool editorUi = false;
  bool development = false;
  bool verbose = false;
};
