#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "pack/ContentError.h"

// Parses a JSON file and hands it to `read`. Whatever goes wrong in either is thrown as a
// ContentError that names the file.
void ReadSourceFile(const std::filesystem::path& file,
                    const std::function<void(const nlohmann::json&)>& read);

// Reads an object that a person wrote: a key of the wrong type is an error, and so is one that
// nobody asks for, since that is most likely a typing mistake.
class SourceObject {
 public:
  template <class Reader>
  static void Read(const nlohmann::json& json, Reader read) {
    SourceObject object(json);
    read(object);
    object.RefuseUnreadKeys();
  }

  // Leaves the value as it is, and says so, if the key is not there.
  template <class Value>
  bool Optional(const std::string& key, Value& value) {
    if (!json_.contains(key)) return false;
    read_.insert(key);
    try {
      if (std::is_same_v<Value, int> && !json_[key].is_number_integer()) {
        throw ContentError("expected a whole number");
      }
      json_[key].get_to(value);
    } catch (const std::exception& error) {
      throw ContentError('"' + key + "\": " + error.what());
    }
    return true;
  }

  template <class Value>
  void Required(const std::string& key, Value& value) {
    if (!Optional(key, value)) throw ContentError('"' + key + "\" is missing");
  }

 private:
  explicit SourceObject(const nlohmann::json& json);
  void RefuseUnreadKeys() const;

  const nlohmann::json& json_;
  std::set<std::string> read_;
};
