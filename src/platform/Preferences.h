#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Small values by key that outlast the run. A write is stored at once and survives a kill.
// Reading a key as another type than it was written with gives the fallback.
class Preferences {
 public:
  // A damaged file is set aside and the preferences start empty.
  explicit Preferences(const std::filesystem::path& file);
  ~Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  struct Store;
  std::unique_ptr<Store> store_;
};
