#pragma once

#include <string>
#include <variant>
#include <vector>

struct EventProperty {
  bool operator==(const EventProperty&) const = default;

  std::string name;
  std::variant<int, double, bool, std::string> value;
};

// What an analytics event says, in order: {{"level", 3}, {"rv_type", "skin"}}.
using EventProperties = std::vector<EventProperty>;
