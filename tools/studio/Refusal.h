#pragma once

#include <stdexcept>
#include <string>

namespace Studio {

// The values of a reply's "error".
enum class Error {
  None,
  BadRequest,
  WrongChecksum,
  UnknownUser,
  NotAllowed,
  NotFound,
  WrongLogin,
  TooLarge,
  Internal,
};

// Ends a request or a command. Its transaction is rolled back, so nothing has changed.
struct Refusal : std::runtime_error {
  Refusal(Error error, const std::string& why) : std::runtime_error(why), error(error) {}

  Error error;
};

}  // namespace Studio
