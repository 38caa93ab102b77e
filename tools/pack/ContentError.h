#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A mistake in the content's sources, worded for whoever wrote them.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
  ContentError(const std::filesystem::path& file, const std::string& what)
      : std::runtime_error(file.string() + ": " + what) {}
};
