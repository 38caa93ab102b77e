#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// The files packaged with the game, by names such as "Sand/Dune.png". A name can come from the
// server, so none reaches outside the content folder.
class Resources {
 public:
  // The content folder that belongs to the running program, wherever it was started from.
  static std::filesystem::path PackagedFolder();

  explicit Resources(std::filesystem::path folder = PackagedFolder());

  bool Exists(std::string_view name) const;

  // Both log a missing resource, once for each name.
  std::optional<std::filesystem::path> Find(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;

 private:
  void ReportMissing(std::string_view name) const;

  std::filesystem::path folder_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};
