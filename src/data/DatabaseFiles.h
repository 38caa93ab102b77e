#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Database;
struct Platform;

// One of the two databases: packaged with the game, and worked on as a copy in the data folder.
struct DBInfo {
  static constexpr std::string_view kContentFile = "LocalDB006.db";
  static constexpr std::string_view kPlayerFile = "PlayerDB.db";

  DBInfo(std::string_view filename, const Platform& platform);

  bool Exists() const;

  // Makes the working copy if it is missing or to be replaced. `prepare` works on the new copy
  // before it takes the old one's place; if that or anything else fails, the old one stays.
  bool CopyToPersistent(bool replaceExisting, const std::function<bool(Database&)>& prepare = {});

  const Platform& platform;
  const std::string filename;
  const std::filesystem::path persistentPath;
};

struct OpenDatabases {
  std::unique_ptr<Database> player;
  std::unique_ptr<Database> content;  // with the player's attached as PlayerDB
  bool contentIsCurrent = true;       // false if it should have been replaced and could not be
  bool saved = true;                  // false for copies in memory, which are lost with the run
};

// Puts both working copies in place, whatever state they were found in, and opens them. After an
// update the content is replaced, except for the drafts of the designer with this id, and the syncs
// start again from what the package holds. Where the folder cannot keep them, the game plays on
// copies in memory. `forgetProgress` runs before the player's progress is set aside, so that what
// depends on it never outlives it.
OpenDatabases InstallDatabases(const Platform& platform, bool appWasUpdated, int designer,
                               const std::function<void()>& forgetProgress);

// Selects the drafts of the designer whose id is bound to the "?".
inline constexpr std::string_view kDraftCondition = "creator=? AND state IN (0,4) AND uploaded=0";
