#pragma once

#include <string>

struct Platform;

// Asks for a rating in the store: only a player who has stayed, seldom, and a few times at most.
class AppRater {
 public:
  // Without a store address it never asks.
  AppRater(Platform& platform, std::string storeUrl);

  // Call at each good moment, such as a solved level. Most are let pass.
  void TryToShow();

 private:
  Platform& platform_;
  const std::string storeUrl_;
};
