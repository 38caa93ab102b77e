/*
 * Looks a key up in the game's local database and takes its text in the device's language, then in
 * English, then the caller's default. The lookup is static but needs the component to exist, and
 * until then it answers with the default alone. A separate helper puts a number into a finished
 * text.
 */
#include "ui/LocalizationManager.h"

#include "core/GameManager.h"
#include "platform/Platform.h"
#include "records/Language.h"
#include "util/Log.h"

void LocalizationManager::OnCreate() {
  Log::Debug("•••Current Language:{}", GetCurrentDeviceLanguageCode());
}

std::string_view LocalizationManager::GetCurrentDeviceLanguageCode() const {
  return Language::CodeFor(platform().info.language);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key,
                                                   std::optional<std::string_view> defaultEnglish) {
  if (key.empty()) {
    Log::Debug("LocalizationManager GetLocalizedValue empty key");
    return "";
  }
  if (!instance) {
    Log::Debug("Localization Manager not ready yet!");
    return std::string(defaultEnglish.value_or(""));
  }
  if (const auto row = Game().localDB->GetLocalizationForKey(key)) {
    // An empty translation counts as missing, so the English text steps in for it.
    for (const std::string_view text :
         {row->In(instance->GetCurrentDeviceLanguageCode()), row->In("en")}) {
      if (!text.empty()) return std::string(text);
    }
  }
  return defaultEnglish ? std::string(*defaultEnglish) : fmt::format("!{}!", key);
}

// Not fmt: a translation may come from the server with any braces in it.
std::string WithNumber(std::string text, int number) {
  constexpr std::string_view kPlaceholder = "{0}";
  const std::size_t at = text.find(kPlaceholder);
  // Only the first placeholder is filled, and a text without one comes back unchanged.
  if (at != std::string::npos) text.replace(at, kPlaceholder.size(), std::to_string(number));
  return text;
}
