/*
 * Keeps accounts and their logins in the store's Account table. CreateAccount makes a row that has
 * no login yet, SetLogin gives it one, and FindByLogin checks a password and then leaves it to
 * FindAccount to build the result. The two that deal with passwords start libsodium first.
 */
#include "studio/Accounts.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "studio/Store.h"

namespace Studio {
namespace {

// Lower ids belong to the authors of the shipped levels, and the game treats some specially.
constexpr int kFirstUserId = 5001;

// May run before each use: sodium_init returns 1 if the library is already set up, and a negative
// number only on failure.
void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("Cannot start libsodium");
}

}  // namespace

Account CreateAccount(Store& store) {
  // On an empty table max(id) + 1 is null, so the first account gets 5001; after 5001 and 5007
  // comes 5008.
  const int id = store.Value("SELECT ifnull(max(id) + 1, ?) FROM Account", {kFirstUserId});
  store.Run("INSERT INTO Account (id, last_active) VALUES (?, ?)", {id, store.Now()});
  return FindAccount(store, id).value();
}

std::optional<Account> FindAccount(Store& store, int id) {
  const auto row = store.Row(
      "SELECT username, admin_level, ifnull(googleplay_id, '') AS googleplay_id, last_active"
      " FROM Account WHERE id = ?",
      {id});
  if (!row) return std::nullopt;
  return Account{.id = id,
                 .username = row->at("username"),
                 .admin_level = row->at("admin_level"),
                 .googleplay_id = row->at("googleplay_id"),
                 .last_active = row->at("last_active")};
}

void SetLogin(Store& store, int id, const std::string& email, const std::string& password) {
  StartSodium();
  // The text holds the salt and the cost limits beside the hash, so verifying needs no other
  // column.
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("Not enough memory to hash the password");
  }
  store.Run("UPDATE Account SET email = ?, password_hash = ? WHERE id = ?",
            {email, std::string(hash), id});
}

std::optional<Account> FindByLogin(Store& store, const std::string& email,
                                   const std::string& password) {
  StartSodium();
  const auto row = store.Row("SELECT id, password_hash FROM Account WHERE email = ?", {email});
  if (!row) return std::nullopt;
  const std::string hash = row->at("password_hash");
  // A wrong password gives the same empty result as an unknown login.
  if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) {
    return std::nullopt;
  }
  return FindAccount(store, row->at("id"));
}

}  // namespace Studio
