#pragma once

#include <optional>
#include <string>

// What only the studio can do. Each command is one transaction, and throws a Refusal if it cannot
// be done.
namespace Studio {

class Store;

struct WizardDef {
  std::string email;  // the login; any text will do
  std::string password;
  std::string name;  // shown to others; by default the login up to its "@"
  bool admin = false;
};

struct StageDef {
  std::string title;
  int theme_index = 0;
  int picker_id = 1;
  int required_score_to_unlock = 0;
};

// Returns the user id.
int AddWizard(Store& store, const WizardDef& wizard);

// Makes a submitted level live, at the end of the stage. With `newStage` the stage is made first,
// at the end of its track.
void AcceptLevel(Store& store, int level_id, int stage_id,
                 const std::optional<StageDef>& newStage = std::nullopt);
void RemoveLevel(Store& store, int level_id);

void SetConfig(Store& store, const std::string& key, const std::string& value);

}  // namespace Studio
