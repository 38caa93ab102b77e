#pragma once

#include <string>

// As the studio rates a level. Level rows hold it as a number.
enum class Difficulty { Undefined, Easy, Medium, Hard };

inline std::string NameOf(Difficulty difficulty) {
  constexpr const char* kNames[] = {"Undefined", "Easy", "Medium", "Hard"};
  const int number = static_cast<int>(difficulty);
  return number >= 0 && number < std::ssize(kNames) ? kNames[number] : std::to_string(number);
}
