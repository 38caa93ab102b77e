#pragma once

#include <string>
#include <vector>

struct AnalyticsConfig {
  double senderWaitInterval = 5.0;  // seconds between pushes
  int maxEventsPerFile = 50;
  double sessionIdRenewal = 300.0;         // seconds without an event that end a session
  std::vector<std::string> enabledEvents;  // by name; empty for all
};
