/*
 * Finds and reads the files packaged with the game. Every lookup by name goes through Exists,
 * which refuses names that could climb out of the content folder, and Find and Read share one
 * record of the names already reported.
 */
#include "platform/Resources.h"

#include <algorithm>

#include "platform/Files.h"
#include "util/Log.h"

namespace fs = std::filesystem;

namespace {

// Any ".." is refused, even in "a/../b", and so is a zero byte, where the system would cut the
// path short.
bool StaysInside(std::string_view name) {
  const fs::path path(name);
  return name.find('\0') == std::string_view::npos && path.is_relative() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

fs::path Resources::PackagedFolder() {
  std::error_code error;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path inBuildTree = programFolder / "content";
  // Otherwise a program in /usr/bin gets /usr/share/pobrix/content.
  if (fs::is_directory(inBuildTree, error)) return inBuildTree;
  return programFolder.parent_path() / "share/pobrix/content";
}

Resources::Resources(fs::path folder) : folder_(std::move(folder)) {}

bool Resources::Exists(std::string_view name) const {
  std::error_code error;
  return StaysInside(name) && fs::is_regular_file(folder_ / name, error);
}

std::optional<fs::path> Resources::Find(std::string_view name) const {
  if (Exists(name)) return folder_ / name;
  ReportMissing(name);
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view name) const {
  // A file that exists but cannot be read is reported as missing too.
  auto bytes = Exists(name) ? Files::Read(folder_ / name) : std::nullopt;
  if (!bytes) ReportMissing(name);
  return bytes;
}

void Resources::ReportMissing(std::string_view name) const {
  if (reportedMissing_.emplace(name).second) Log::Warning("Missing resource \"{}\"", name);
}
