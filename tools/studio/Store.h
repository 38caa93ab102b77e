#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

class Clock;
namespace SQLite {
class Database;
}

namespace Studio {

using Json = nlohmann::json;

// What a game sends as "last_sync" when it has never synced. Every change comes after it.
inline constexpr std::string_view kBeginning = "2019-01-01 00:00:00";

// The content database that is packaged with the game.
std::filesystem::path ShippedContent();

// The studio's database. Several processes may have it open at once, which is how the commands
// reach a running server. A statement that fails throws.
class Store {
 public:
  using Values = std::initializer_list<Json>;

  // A folder without a database gets one, filled from `shipped`: the game's content database.
  Store(const std::filesystem::path& folder, const std::filesystem::path& shipped,
        const Clock& clock);
  ~Store();

  // Runs `work` alone, and undoes it if it throws. Everything below is for use inside it.
  void Transact(const std::function<void()>& work);

  // The values are bound to the statement's parameters. A row is an object keyed by column name,
  // ready to go into a reply.
  void Run(const char* sql, Values values = {});
  Json Rows(const char* sql, Values values = {});
  std::optional<Json> Row(const char* sql, Values values = {});
  Json Value(const char* sql, Values values = {});  // the first of the first row, or null

  // The protocol's times have whole seconds, yet a sync must tell any two changes apart. So each
  // change gets a time of its own, and in a burst those run a little ahead of the clock.
  std::string NextChange();
  std::string LatestChange();

  std::string Now() const;                         // UTC
  std::string After(std::string_view time) const;  // now, but at least a second after `time`

 private:
  void Create(const std::filesystem::path& shipped);

  const Clock& clock_;
  std::mutex mutex_;
  std::unique_ptr<SQLite::Database> database_;
};

}  // namespace Studio
