#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Why a start could neither be the game of its data folder nor hand its link to that game.
struct LinkHandOverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One game to a data folder. A later start on the folder hands its link to the game that runs there
// and ends, so that a link opened in a browser or the launcher reaches the game already open. Only
// the player who runs the game can hand it a link. Games on other folders know nothing of each
// other.
class LinkInbox {
 public:
  struct HandedOver {};

  static constexpr std::size_t kLongestLink = 8192;  // bytes

  // Claims the folder, making it if need be, for as long as the inbox lives; or, if another game
  // holds it, hands that game the link, which may be empty just to bring it to the front. Where the
  // folder cannot hold a claim, such as a read-only one, the inbox hears nothing and the game runs
  // as if alone. Throws LinkHandOverError.
  static std::variant<LinkInbox, HandedOver> Claim(const std::filesystem::path& dataFolder,
                                                   std::string_view link);

  LinkInbox(LinkInbox&&) noexcept;
  LinkInbox& operator=(LinkInbox&&) noexcept;
  ~LinkInbox();

  // The links handed over since the last call, in the order they came in, without waiting for any.
  std::vector<std::string> Receive();

  bool listening() const;

 private:
  struct State;
  explicit LinkInbox(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};
