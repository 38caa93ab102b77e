#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "util/Singleton.h"

// Turns a text's key into the words of the device's language.
class LocalizationManager : public Component, public Singleton<LocalizationManager> {
 public:
  // Falls back on English, then on the default, and without one on "!key!".
  static std::string GetLocalizedValue(std::string_view key,
                                       std::optional<std::string_view> defaultEnglish);

  std::string_view GetCurrentDeviceLanguageCode() const;

 private:
  void OnCreate() override;
};

// For short. Most keys are their own English text.
inline std::string Localized(std::string_view key, std::string_view defaultEnglish = {}) {
  return LocalizationManager::GetLocalizedValue(key, defaultEnglish.empty() ? key : defaultEnglish);
}

// Puts the number in place of the text's "{0}".
std::string WithNumber(std::string text, int number);
