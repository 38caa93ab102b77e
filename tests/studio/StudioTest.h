#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/Http.h"
#include "studio/Refusal.h"
#include "studio/TestStudio.h"
#include "support/TestPlatform.h"

// A server on a clock that stands still, and requests made the way the game makes them.
class StudioTest : public testing::Test {
 protected:
  using Json = nlohmann::json;
  using Error = Studio::Error;
  using Fields = std::vector<std::pair<std::string, Json>>;

  static constexpr int kNewStage = 900;
  static constexpr std::string_view kJpeg{"\xFF\xD8\xFF\xE0\0\r\n--pixels", 15};

  StudioTest();
  ~StudioTest() override;

  // A compressed hint; different `x`, different hint.
  static std::string Hint(int x = 1);

  static WebForm FormOf(const Fields& fields);
  static std::vector<int> Column(const Json& rows, const char* name = "id");

  // The form of a save or, with a screenshot added, of a submission. `changes` replace its fields.
  static Fields Upload(int user, int level, const Fields& changes = {});

  HttpReply Send(HttpRequest request);
  Json Signed(const std::string& path, const Fields& fields);
  Json Unsigned(const std::string& path, const Fields& fields, std::string_view screenshot = "");

  int NewPlayer();
  int NewLevel(int user);
  int SubmittedLevel(int user, int hint = 1);

  // The time of the latest change.
  std::string Latest();

  // Every row of every table.
  Json Everything();

  VirtualClock clock{TestPlatform().clock.Now()};  // where the games' clocks stand
  TestStudio studio{clock};
  HttpClient http;
};
