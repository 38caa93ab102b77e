#pragma once

#include <memory>

// A callback that does nothing once its owner has expired.
template <class Callback>
auto WhileAlive(std::weak_ptr<const void> owner, Callback callback) {
  return [owner = std::move(owner), callback = std::move(callback)](const auto&... arguments) {
    if (!owner.expired()) callback(arguments...);
  };
}
