#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// File operations that report failure instead of throwing.
namespace Files {

std::optional<std::string> Read(const std::filesystem::path& file);

// Writes beside the file and renames, so a crash leaves the old contents or the new, whole. What a
// crash left beside it goes first, so a file must have one writer at a time.
[[nodiscard]] bool Replace(const std::filesystem::path& file, std::string_view bytes);

// Makes the file for its owner alone: empty if it is not there, and with its "-wal" and "-shm"
// files closed to others if it is. False if it is not there and could not be made.
bool MakePrivate(const std::filesystem::path& file);

// Makes the folder, and those above it that are missing, the new ones for their owner alone. The
// error, if it is not there and could not be made.
std::error_code MakeFolder(const std::filesystem::path& folder);

// Renames a damaged file to a free name beside it, with its "-wal" and "-shm" files if it has any.
bool SetAside(const std::filesystem::path& file);

// An SQLite address that reads the database in the file without writing beside it. Immutable, it
// also passes over its journal, which a folder where nothing can be written may lack.
std::string ReadOnlyDatabaseUri(const std::filesystem::path& file, bool immutable);

// The player's folder for this game, by the XDG rules.
std::filesystem::path DefaultDataFolder();

// An empty folder that is removed, with what it then holds, when this goes away.
// Unlike the rest it throws, when the system has no room for one.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Files
