#pragma once

#include <optional>
#include <string>

namespace Studio {

class Store;

// The bits of an account's "admin_level".
inline constexpr int kAdminRight = 2;
inline constexpr int kWizardRight = 4;

// The default is a player who has not signed in.
struct Account {
  bool isAdmin() const { return admin_level & kAdminRight; }
  bool isWizard() const { return admin_level & kWizardRight; }

  int id = 0;
  std::string username;
  int admin_level = 0;
  std::string googleplay_id;
  std::string last_active;
};

Account CreateAccount(Store& store);
std::optional<Account> FindAccount(Store& store, int id);

// The store keeps only the password's hash.
void SetLogin(Store& store, int id, const std::string& email, const std::string& password);
std::optional<Account> FindByLogin(Store& store, const std::string& email,
                                   const std::string& password);

}  // namespace Studio
