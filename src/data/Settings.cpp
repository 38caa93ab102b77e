// Remote settings, sync times and translated texts.

#include "data/AppVersion.h"
#include "data/LocalDB.h"
#include "data/Tables.h"
#include "platform/Platform.h"
#include "records/Parsing.h"
#include "util/Log.h"

namespace {

constexpr std::string_view kSelectSetting = "SELECT val FROM app_config WHERE prop=?";
constexpr std::string_view kFirstStoreVersion = "1.0.1";

}  // namespace

std::string LocalDB::GetAppConfigString(std::string_view prop,
                                        std::string_view defaultValue) const {
  return localDB_->First<std::string>(kSelectSetting, {prop}).value_or(std::string(defaultValue));
}

// A missing setting gives the default silently. One that is no integer, such as "yes", gives the
// default too but leaves a warning, issued through WarnOnce because settings are read again and
// again.
int LocalDB::GetAppConfigInt(std::string_view prop, int defaultValue) const {
  const std::optional<std::string> text = localDB_->First<std::string>(kSelectSetting, {prop});
  if (!text) return defaultValue;
  const std::optional<int> value = Parsing::ToNumber<int>(*text);
  if (!value) WarnOnce(fmt::format("The remote setting {} is no integer: {}", prop, *text));
  return value.value_or(defaultValue);
}

bool LocalDB::IsUpdateAvailable() const {
  std::string text = GetAppConfigString("app_store_version", "");
  // A setting that is absent and one that is empty are treated alike: both count as the first
  // store version.
  if (text.empty()) text = kFirstStoreVersion;
  const std::optional<AppVersion> inStore = AppVersion::Parse(text);
  if (!inStore) WarnOnce("app_store_version is no version number: " + text);
  const std::optional<AppVersion> running = AppVersion::Parse(platform_.info.appVersion);
  // Offers an update only if both versions parse and the running one is lower; equal versions give
  // false.
  if (!inStore || !running || *running >= *inStore) return false;
  Log::Debug("A new version is available in App Store:{}", text);
  return true;
}

// A row whose last_change is NULL is filtered out, since NULL would read as empty text and hide
// the kNeverSynced fallback.
std::string LocalDB::GetVersion(std::string_view name) const {
  return playerDB_
      ->First<std::string>(
          "SELECT last_change FROM Version WHERE name=? AND last_change IS NOT NULL", {name})
      .value_or(std::string(kNeverSynced));
}

void LocalDB::UpdateVersion(std::string_view name, std::string_view last_change) {
  playerDB_->ExecuteNonQuery("INSERT OR REPLACE INTO Version (name, last_change) VALUES (?, ?)",
                             {name, last_change});
}

// Asks whether the name has a row at all, so it can be true while GetVersion still answers
// kNeverSynced for a NULL time.
bool LocalDB::CheckDBVersion(std::string_view name) const {
  return playerDB_->Count("SELECT COUNT(*) FROM Version WHERE name=?", {name}) > 0;
}

void LocalDB::UpdateDBVersion(std::string_view name) {
  // Stamps the device's own time in UTC, whereas UpdateVersion stores the time its caller passes.
  UpdateVersion(name, Dates::Format(platform_.clock.Now(), Dates::Zone::Utc));
}

std::optional<LocalDB::Localization> LocalDB::GetLocalizationForKey(std::string_view key) const {
  return localDB_->First<Localization>("SELECT * FROM Localization WHERE key=?", {key});
}

void LocalDB::UpdateLocalization(std::string_view key, std::string_view language,
                                 std::string_view val) {
  const std::optional<std::size_t> index = Language::IndexOf(language);
  // Accepts "description" as if it were a language, for the translators' note; other unknown codes
  // end here, before a row is created.
  if (!index && language != "description") return;
  // Starts from the stored row because the whole row is written back: changing one language must
  // carry the others along. A new key starts with empty texts.
  Localization row = GetLocalizationForKey(key).value_or(Localization{.key = std::string(key)});
  (index ? row.texts[*index] : row.description) = val;
  WriteRow(*localDB_, row);
}
