#include "data/DataFixture.h"

namespace {

constexpr int kFramesToSettle = 200;
constexpr int kLongestRestore = 10'000;  // rows

DeviceInfo FixedInfo() {
  DeviceInfo info = TestPlatform::DefaultInfo();
  info.appVersion = "1.2.0";
  info.model = "Big Box";
  info.packageId = "org.example.pobrix";
  return info;
}

std::string Schema(std::string_view name) {
  return Files::Read(fmt::format("{}/schema/{}.sql", POBRIX_CONTENT_SOURCE, name)).value();
}

}  // namespace

DataFixture::DataFixture() : platform(FixedInfo(), Resources(package.path())) {
  const std::string hasty = "PRAGMA synchronous=OFF;";
  Database(package.path() / "LocalDB006.db")
      .ExecuteScript(hasty + Schema("content") + "INSERT INTO app_config VALUES ('packaged', '1')");
  Database(package.path() / "PlayerDB.db").ExecuteScript(hasty + Schema("player"));
  GameGlobals::UseServer(server.url("scripts"), kSecret);
  server.HandleOthers([](const auto&) { return LoopbackServer::Reply{.text = "{}"}; });
  platform->preferences.SetString("user_id", "12");
  Start();
}

void DataFixture::Start() {
  player.emplace(platform->preferences);
  db.emplace(platform->preferences.GetString("user_id", "0"), server.url(), *platform, *player,
             listener);
}

void DataFixture::Quit() {
  db.reset();
  player.reset();
}

void DataFixture::Restart(std::string_view appVersion) {
  Quit();
  if (!appVersion.empty()) platform.info.appVersion = appVersion;
  platform.Restart();
  Start();
}

void DataFixture::Settle() {
  platform.Settle();
  for (int frame = 0; frame < kFramesToSettle; ++frame) db->Tick();
  for (int row = 0; row < kLongestRestore && db->IsRestoringProgress(); ++row) db->Tick();
  platform.Settle();
}

void DataFixture::AddStage(int id, float order, int levels, std::string stagedata, int track) {
  db->UpdateStage({.id = id,
                   .state = LevelState::Live,
                   .stagedata = std::move(stagedata),
                   .picker_id = track,
                   .sort_order = order});
  for (int place = 1; place <= levels; ++place) {
    db->UpdateLevel({.id = 100 * id + place,
                     .stage_id = id,
                     .sort_order = static_cast<float>(place) * 1.1f,
                     .state = LevelState::Live});
  }
}

void DataFixture::SolveLevels(int first, int last) {
  Database file = PlayerFile();
  file.ExecuteScript("PRAGMA synchronous=OFF");
  for (int id = first; id <= last; ++id) {
    WriteRow(file, LevelStats{.level_id = id, .unlocked = 1, .solved = 1, .uploaded = 1});
  }
}

void DataFixture::SetSetting(std::string_view prop, std::string_view val) {
  ContentFile().ExecuteNonQuery("INSERT OR REPLACE INTO app_config VALUES (?, ?)", {prop, val});
}

std::vector<std::string> DataFixture::Posts(std::string_view path) {
  platform.Settle();
  std::vector<std::string> posts;
  for (const LoopbackServer::Request& request : server.requests(path)) {
    const std::string parameters = UrlUnescape(request.body).value();
    EXPECT_EQ(request.Header("TQchksum"), MD5Tool::md5(parameters + kSecret)) << parameters;
    posts.push_back(parameters);
  }
  return posts;
}
