#pragma once

#include <gmock/gmock.h>

#include "data/LocalDB.h"
#include "data/NotingListener.h"
#include "data/PlayerData.h"
#include "data/Tables.h"
#include "records/GameGlobals.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TestPlatform.h"

using LevelState = Rows::LevelState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The data layer of user 12 on real files, with a real server that accepts whatever it has no
// answer for. The packaged content has no rows but the setting "packaged".
class DataFixture : public testing::Test {
 protected:
  static constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

  DataFixture();
  ~DataFixture() override { GameGlobals::ResetSettings(); }

  void Start();
  void Quit();
  void Restart(std::string_view appVersion = "");

  // Runs frames until nothing is in flight or spread over frames any more.
  void Settle();

  // A live stage whose live levels have the ids 100 * id + 1, + 2 and so on.
  void AddStage(int id, float order, int levels, std::string stagedata = "", int track = 1);
  void SolveLevels(int first, int last);
  void SetSetting(std::string_view prop, std::string_view val);

  // Second connections to the working copies.
  Database ContentFile() { return Database(platform.folder.path() / "LocalDB006.db"); }
  Database PlayerFile() { return Database(platform.folder.path() / "PlayerDB.db"); }

  // The parameters of each request to the path, having checked its signature.
  std::vector<std::string> Posts(std::string_view path);

  static JsonNode Json(std::string_view text) { return JsonNode::Parse(text).value(); }

  LogCapture log;
  const Files::TemporaryFolder package;
  LoopbackServer server;
  TestPlatform platform;
  NotingListener listener;
  std::optional<PlayerData> player;
  std::optional<LocalDB> db;
};
