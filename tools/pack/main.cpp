/*
 * Turns the command line into a PackDef, runs the packer once and reports an exception as exit
 * status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/Packer.h"

int main(int argc, char** argv) {
  PackDef def;
  CLI::App app("Makes the two databases that ship with Pobrix.", "pobrix-pack");
  app.add_option("--content", def.content, "The folder of sources")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--output", def.output, "The folder that gets the databases")->required();
  app.add_option("--hints", def.hints, "A folder of <id>.hint files, each a stored solution");
  // Returns from main by itself on a bad option or --help, so nothing is packed then.
  CLI11_PARSE(app, argc, argv);

  try {
    PackDatabases(def);
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
