/*
 * Reads, replaces, protects and moves the game's files, and finds the folders they belong in.
 * Replace builds new contents in a draft beside the target and renames it only once the bytes are
 * on disk; drafts left by an interrupted run are cleared by the next Replace of the same file.
 * MakePrivate and SetAside treat a database and its companion files as one unit, so that their
 * permissions and names stay in step. Failures come back as return values, except in
 * TemporaryFolder, whose constructor throws.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr const char* kGameFolder = "pobrix";
// SQLite finds these by adding the suffix to the database's own name.
constexpr std::array kCompanionSuffixes{"-wal", "-shm"};

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A single write may take only part of the bytes, so the rest is tried again, as is a call
// interrupted by a signal. The sync must come before Replace renames the draft, or a crash could
// leave the new name on contents that never reached the disk.
bool WriteDurably(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return fdatasync(descriptor) == 0;
}

// What mkstemp makes into a free name.
constexpr std::string_view kDraftSuffix = ".XXXXXX";

// The drafts of a Replace that was killed during its write.
void RemoveDrafts(const fs::path& file) {
  std::error_code error;
  // A bare file name has no parent path, and an empty path cannot be listed.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::string stem = file.filename().string() + '.';
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // The stem already holds the dot, hence the 1 taken off. For "save.db" a draft has 8 + 7 - 1 =
    // 14 characters, so "save.db.damaged", with 15, stays.
    if (name.starts_with(stem) && name.size() == stem.size() + kDraftSuffix.size() - 1) {
      fs::remove(entry.path(), error);
    }
  }
}

// The XDG rules ignore a relative path.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An empty value is not an absolute path either, so it counts as unset.
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

// Falls back from HOME to the user's entry in the password database, then to the current folder.
fs::path HomeFolder() {
  if (const auto home = FolderFromEnvironment("HOME")) return *home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

}  // namespace

// Reads block by block to the end and does not ask for the size, which files under /sys do not
// state truly. An empty file gives an empty string; a failed open or read gives nothing, even if
// some bytes had arrived.
std::optional<std::string> Read(const fs::path& file) {
  const std::unique_ptr<std::FILE, CloseFile> stream(std::fopen(file.c_str(), "rbe"));
  if (!stream) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> block;
  while (!std::feof(stream.get())) {
    bytes.append(block.data(), std::fread(block.data(), 1, block.size(), stream.get()));
    if (std::ferror(stream.get())) return std::nullopt;
  }
  return bytes;
}

bool Replace(const fs::path& file, std::string_view bytes) {
  RemoveDrafts(file);
  // The draft lies in the target's folder because a rename is atomic only within one file system.
  // mkstemp fills in the name in place and opens the file to its owner alone, and the replaced
  // file takes on those permissions.
  std::string draft = file.string() + std::string(kDraftSuffix);
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  const bool written = WriteDurably(descriptor, bytes);
  // Closed whether or not the write succeeded, and a failed close counts as a failed write.
  const bool closed = close(descriptor) == 0;
  if (written && closed && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

bool MakePrivate(const fs::path& file) {
  // O_EXCL tells a new file from an existing one in a single step, and the mode applies from
  // creation, so there is no moment when others could open it.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor >= 0) return close(descriptor) == 0;
  if (errno != EEXIST) return false;
  // One made by an earlier version may be open to all; a folder that cannot change keeps it so.
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  std::error_code ignored;
  fs::permissions(file, others, fs::perm_options::remove, ignored);
  for (const char* suffix : kCompanionSuffixes) {
    fs::permissions(file.string() + suffix, others, fs::perm_options::remove, ignored);
  }
  return true;
}

std::error_code MakeFolder(const fs::path& folder) {
  std::error_code error;
  // For the player's eyes only: it will hold their sign-in.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  return error;
}

bool SetAside(const fs::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".damaged";
  // Tries "save.db.damaged", then "save.db.damaged-2", "save.db.damaged-3" and so on, so an
  // earlier damaged copy is not overwritten.
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, aside, error);
  if (error) return false;
  for (const char* suffix : kCompanionSuffixes) {
    // The companions must follow the new name, or SQLite could apply an old journal to a new
    // database of the old name. Either may be absent, so errors here do not count.
    fs::rename(file.string() + suffix, aside + suffix, error);
  }
  return true;
}

std::string ReadOnlyDatabaseUri(const fs::path& file, bool immutable) {
  std::error_code ignored;
  std::string uri = "file:";
  // Other bytes are escaped one by one: a space becomes "%20", and a "?" becomes "%3F", which
  // would otherwise end the path and begin the parameters.
  for (const char character : fs::absolute(file, ignored).string()) {
    const bool plain = std::isalnum(static_cast<unsigned char>(character)) ||
                       std::string_view("/-._~").find(character) != std::string_view::npos;
    uri += plain ? std::string(1, character)
                 : fmt::format("%{:02X}", static_cast<unsigned char>(character));
  }
  return uri + (immutable ? "?immutable=1" : "?mode=ro");
}

fs::path DefaultDataFolder() {
  return FolderFromEnvironment("XDG_DATA_HOME").value_or(HomeFolder() / ".local/share") /
         kGameFolder;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "pobrix-XXXXXX";
  // mkdtemp replaces the X's within the string itself, so name is the real path only after this
  // call.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace Files
