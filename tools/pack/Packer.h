#pragma once

#include <filesystem>

struct PackDef {
  std::filesystem::path content;  // the folder of sources
  std::filesystem::path output;   // the folder that gets the two databases
  std::filesystem::path hints;    // holds "<id>.hint", a stored solution, for some or all levels
};

// Makes the content database and the empty player database. Throws ContentError, and then leaves
// the earlier ones as they were.
void PackDatabases(const PackDef& def);
