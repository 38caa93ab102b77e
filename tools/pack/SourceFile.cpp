/*
 * Loads hand-written JSON for the packer; a complaint thrown by SourceObject inside `read` passes
 * through ReadSourceFile, which adds the file's name.
 */
#include "pack/SourceFile.h"

#include <fstream>

void ReadSourceFile(const std::filesystem::path& file,
                    const std::function<void(const nlohmann::json&)>& read) {
  std::ifstream stream(file);
  if (!stream) throw ContentError(file, "cannot be opened");
  try {
    read(nlohmann::json::parse(stream));
  } catch (const std::exception& error) {
    throw ContentError(file, error.what());
  }
}

SourceObject::SourceObject(const nlohmann::json& json) : json_(json) {
  if (!json.is_object()) throw ContentError("expected an object, not " + json.dump());
}

// Has to run after the reader, because Optional fills `read_` as keys are asked for.
void SourceObject::RefuseUnreadKeys() const {
  for (const auto& member : json_.items()) {
    if (!read_.contains(member.key())) throw ContentError("unknown key \"" + member.key() + '"');
  }
}
