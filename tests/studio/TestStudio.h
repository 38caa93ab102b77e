#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "studio/Commands.h"
#include "studio/Server.h"
#include "studio/Store.h"

// The real studio server in this process, on a free port, with a new database that holds the
// shipped content. Link pobrix_studio.
class TestStudio {
 public:
  static constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
  static constexpr const char* kPassword = "dig & roll = fun";  // every designer's

  // Give it the game's clock: the showroom lists only levels of the last few days.
  explicit TestStudio(const Clock& clock,
                      const std::filesystem::path& shipped = Studio::ShippedContent())
      : store(folder.path(), shipped, clock) {}

  const std::string& url() const { return server_.url(); }
  std::string feedbackUrl() const { return server_.feedbackUrl(); }

  // Both return the user id.
  int AddWizard(const std::string& login) { return Studio::AddWizard(store, {login, kPassword}); }
  int AddAdmin(const std::string& login) {
    return Studio::AddWizard(store, {.email = login, .password = kPassword, .admin = true});
  }

  void Accept(int level_id, int stage_id, const std::optional<Studio::StageDef>& newStage = {}) {
    Studio::AcceptLevel(store, level_id, stage_id, newStage);
  }
  void Remove(int level_id) { Studio::RemoveLevel(store, level_id); }
  void SetConfig(const std::string& key, const std::string& value) {
    Studio::SetConfig(store, key, value);
  }

  const Files::TemporaryFolder folder;
  Studio::Store store;

 private:
  Studio::Server server_{store, {.secret = kSecret}};
};
